/*
 * Sizes and places the list inside a box according to the kind of box, and works out list heights
 * from entry counts. PlaceFolderList sets width and top first, then either fills the tray
 * downwards or lets ExtendListToCount fit the height to the entries. The list's Tag remembers the
 * count it was last fitted to, so an unchanged count costs no new layout. SetFolderListVis reads
 * the resulting height and count, so it belongs after the sizing.
 */
#include "boxes/BoxxLists.h"

#include "boxes/FolderBoxxLayout.h"
#include "core/BoxxModel.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"

#include <algorithm>

namespace boxes {

namespace {

// Row height used by ExtendListToCount; AllRowsHeight uses the list control's own row size
// instead.
constexpr int kRowPixels = 18;

} // namespace

void PlaceFolderList(core::BaseForm& form, int index)
{
    forms::ListView& folders = form.FolderList[index];
    const forms::PictureBox& tray = form.BoxxTray[index];
    const double MB = form.BoxxMenuBar_base[index].Width();
    // Reads the list's Top when called, so the top must be set before it. With no room left above
    // the 2 pixel margin, the old height stays.
    const auto fillDown = [&] {
        const double height = tray.Height() - folders.Top() - forms::Px(2);
        if (height > 0)
            core::SetObjectHeight(folders, height);
    };
    const int kind = BoxxKindOf(form, index);
    if (kind == core::KindRunning) {
        if (folders.ColumnHeaders().Count() >= 1)
            folders.ColumnHeaders().item(1).setWidth(MB);
        core::SetObjectWidth(folders, MB);
        const forms::TextBox& filter = form.Filter[index];
        core::SetObjectTop(folders, filter.Top() + filter.Height() + forms::Px(4));
        fillDown();
    } else if (kind == core::KindFolder && IsSpecialBoxx(form, index)) {
        core::SetObjectWidth(folders, MB);
        const forms::PictureBox& strip = form.BoxxMenuBar_tray[index];
        core::SetObjectTop(folders, strip.Top() + strip.Height() + forms::Px(8));
        fillDown();
        FitFolderListColumns(form, index);
    } else if (kind == core::KindFolder) {
        core::SetObjectWidth(folders, MB);
        const forms::PictureBox& history = form.FoldHistTray[index];
        core::SetObjectTop(folders, history.Top() + history.Height() + forms::Px(6));
        if (folders.Tag != QString::number(folders.ListItems().Count()))
            ExtendListToCount(form, index, folders);
    } else if (kind == core::KindActiveAction) {
        core::SetObjectWidth(folders, MB);
        // The width is compared as text with 12 digits, against the text kept in the h1 Tag; on a
        // match the column is left alone.
        if (form.h1[index].Tag != QString::number(form.Boxx[index].Width(), 'g', 12) &&
            folders.ColumnHeaders().Count() >= 1)
            folders.ColumnHeaders().item(1).setWidth(folders.Width() - forms::Px(4));
        ExtendListToCount(form, index, folders);
        // Caps the height at 3000 however many entries there are; further rows are reached by
        // scrolling.
        folders.setHeight(std::min(folders.Height(), 3000.0));
        const forms::PictureBox& strip = form.BoxxMenuBar_tray[index];
        folders.setTop(form.BoxxMenuBar_tray[0].Top());
        if (SizeChangedSinceDrawn(form, index))
            form.AABTray[index].setTop(strip.Top() + strip.Height() + forms::Px(8));
    }
}

double AllRowsHeight(int count)
{
    // Summed in pixels and scaled once at the end. A count of 0 still gives the header and both
    // borders.
    return (forms::ListView::HeaderPixels + forms::ListView::RowPixels * count + 2 * forms::ListView::BorderPixels) *
           forms::Px();
}

void ExtendListToCount(core::BaseForm& form, int index, forms::ListView& list)
{
    const int count = list.ListItems().Count();
    // Only the count is checked: to refit after another change, such as a new font, the Tag must
    // be cleared first.
    if (list.Tag == QString::number(count))
        return;
    list.Tag = QString::number(count);
    const double px = forms::Px();
    // The font's height in pixels: points x 20 twips over the twips per pixel.
    double extra = list.font().Size * 20 / px > 11 ? 3 : 1;
    if (list.ColumnHeaders().Count() >= 1 && list.ColumnHeaders().item(1).Width() > list.Width())
        extra += 10;
    // A row for each entry and one for the header.
    const double needed = (kRowPixels * (count + 1) + 6 + extra) * px;
    const int kind = core::BoxxKindOf(form, index);
    if (kind == core::KindStoredAction || kind == core::KindActiveAction) {
        core::SetObjectHeight(list, needed + 8 * px);
        return;
    }
    if (core::IsItemFindBoxx(form, index)) {
        core::SetObjectHeight(list, needed);
        return;
    }
    const double trayHeight = form.BoxxTray[index].Height();
    // Keeps the list inside the tray. In a tray of 300 pixels with the list at 200, needing 115,
    // 315 passes 288, so it gets the 100 left less one box row, and never less than zero.
    if (list.Top() + needed > trayHeight - 12 * px) {
        core::SetObjectHeight(list, std::max(0.0, trayHeight - core::BoxxRowHeight() - list.Top()));
        return;
    }
    core::SetObjectHeight(list, needed);
    // Items count from 1, so the last but one exists only from two entries on.
    if (count > 1)
        list.ListItems().item(count - 1).EnsureVisible();
}

void SetFolderListVis(core::BaseForm& form, int index)
{
    forms::ListView& folders = form.FolderList[index];
    // A list that is empty or lower than 8 pixels is hidden.
    core::SetObjectVis(folders, folders.Height() >= forms::Px(8) && folders.ListItems().Count() > 0);
}

} // namespace boxes
