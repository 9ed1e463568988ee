/*
 * Lists the running programs in a box, each with its window's icon and caption. The list is
 * rebuilt only when the filter or the set of windows has changed since the last time, which a
 * fingerprint in the tray's Tag tells, or when form.ActiveIconsChanged is set.
 */
#include "boxes/Boxes.h"
#include "boxes/BoxxSpace.h"
#include "boxes/BoxxTitle.h"
#include "boxes/ListIcons.h"

#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "infobar/InfoBar.h"

#include "forms/ImageList.h"
#include "forms/ListView.h"

namespace boxes {

namespace {

constexpr int ColumnMarginPixels = 8;

bool PassesFilter(const core::BaseForm& form, int i, const QString& filter)
{
    // The form's own windows are left out even under "Show All Programs".
    const QString caption = form.Runners.Caption(i);
    return (filter == u"Show All Programs" || infobar::MatchItemFind(form, caption, filter, true)) &&
           !core::IsOwnWindow(form, form.Runners.hwnd(i));
}

void SetRunningColumn(forms::ListView& list)
{
    list.setSorted(false);
    RemoveColumns(list);
    forms::ColumnHeaderCollection& columns = list.ColumnHeaders();
    // Item 1 is used right below, so there must be at least one column.
    if (columns.Count() < 1)
        columns.Add();
    columns.item(1).setText(QStringLiteral("Running Programs"));
    // Never below zero: a list 5 pixels wide gets width 0, not -3.
    columns.item(1).setWidth(std::max(0.0, list.Width() - ColumnMarginPixels * forms::Px()));
    list.setLabelEdit(forms::lvwManual);
}

} // namespace

void PopulateRunningList(core::BaseForm& form, int lidx)
{
    // Must come before the fingerprint, which would otherwise describe the windows of the last
    // refresh.
    form.Runners.Refresh();
    const QString filter = form.Filter[lidx].Text();
    const QString fingerprint = filter + core::FingerprintText(form.Runners.Fingerprint());
    forms::PictureBox& tray = form.BoxxTray[lidx];
    // A match leaves the gauge, images and entries as they are. Other code that writes this Tag
    // forces a new listing.
    if (tray.Tag == fingerprint && !form.ActiveIconsChanged)
        return;
    ShowBoxxSpace(form, lidx, QStringLiteral("Running Programs"));
    tray.Tag = fingerprint;
    forms::ListView& list = form.FolderList[lidx];
    forms::ImageList& images = form.FileImages[lidx];
    ResetListImages(list, images);
    SetRunningColumn(list);
    forms::ListItemCollection& items = list.ListItems();
    for (int i = 1; i <= form.Runners.Count(); ++i) {
        // A window passed over adds neither image nor entry, so the two stay in step whatever i
        // is.
        if (!PassesFilter(form, i, filter))
            continue;
        // Image n + 1 belongs to entry n: image 1 is the blank.
        const QString key = QStringLiteral("hwnd:") + platform::windowIdText(form.Runners.hwnd(i));
        images.ListImages().Add({}, key, WindowListIcon(form.Runners.hIconSm(i), form.Runners.hIcon(i)));
        // Count is still without the new entry: the first one sees 0 and takes image 2, the second
        // sees 1 and takes image 3.
        items.Add({}, key, form.Runners.Caption(i), {}, items.Count() + 2);
    }
    // The list paints with the window's next paint: listed within a tick, it
    // would otherwise paint the whole window there and then.
    FitBoxxTitle(form, lidx);
}

} // namespace boxes
