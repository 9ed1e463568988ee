#include "boxes/Boxes.h"
#include "boxes/BoxxSpace.h"

#include "core/BaseForm.h"
#include "infobar/InfoBar.h"

namespace boxes {

namespace {

bool PassesFilter(const core::BaseForm& form, const QString& caption, const QString& filter)
{
    return filter == u"Show All Programs" || infobar::MatchItemFind(form, caption, filter, true);
}

} // namespace

void PopulateRunningList(core::BaseForm& form, int lidx)
{
    form.Runners.Refresh();
    const QString filter = form.Filter[lidx].Text();
    const QString fingerprint = filter + core::FingerprintText(form.Runners.Fingerprint());
    forms::PictureBox& tray = form.BoxxTray[lidx];
    if (tray.Tag == fingerprint && !form.ActiveIconsChanged)
        return;
    tray.Tag = fingerprint;
    forms::ListView& list = form.FolderList[lidx];
    forms::ListItemCollection& items = list.ListItems();
    items.Clear();
    for (int i = 1; i <= form.Runners.Count(); ++i) {
        const QString caption = form.Runners.Caption(i);
        if (PassesFilter(form, caption, filter))
            items.Add({}, QStringLiteral("hwnd:") + QString::number(form.Runners.hwnd(i)), caption);
    }
    list.Refresh();
    FitBoxxTitle(form, lidx);
    ShowBoxxSpace(form, lidx, QStringLiteral("Running Programs"));
    form.updateNow();
}

} // namespace boxes
