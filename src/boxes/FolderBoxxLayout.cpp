/*
 * Places and sizes the parts inside a box: filter, folder list, file list with its cover, and the
 * splitter between them. Each part's position derives from the one above it, so the order runs
 * downwards: folder list, then filter, then file list. The splitter is drawn from the filter's Top
 * and so comes after it. Widths follow the menu bar, and the box's kind and whether its folder
 * list has entries choose between layouts.
 */
#include "boxes/FolderBoxxLayout.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxLists.h"
#include "core/BoxxModel.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"

#include <algorithm>
#include <cmath>

namespace boxes {

namespace {

double MenuBarWidth(const core::BaseForm& form, int Index) { return form.BoxxMenuBar_base[Index].Width(); }

// A box without a folder list counts as one with no entries, so callers need no check of their
// own.
bool HasEntries(const core::BaseForm& form, int Index)
{
    const forms::ListView* list = form.FolderList.find(Index);
    return list && list->ListItems().Count() > 0;
}

} // namespace

bool SizeChangedSinceDrawn(const core::BaseForm& form, int Index)
{
    // The Tags of h1 and v1 hold the last drawn width and height as text, and must be written in
    // this same 12 digit format to compare equal. A box drawn at 3000 by 2000 and now 3500 by 2000
    // gives false, as its height is the same.
    const forms::PictureBox& box = form.Boxx[Index];
    return form.h1[Index].Tag != QString::number(box.Width(), 'g', 12) &&
           form.v1[Index].Tag != QString::number(box.Height(), 'g', 12);
}

void DrawStoredItemBoxx(core::BaseForm& form, int Index)
{
    // A special box shows just its folder list, so the filter, file list and splitter steps are
    // passed over.
    if (IsSpecialBoxx(form, Index)) {
        PlaceFolderList(form, Index);
        form.FolderList[Index].setVisible(true);
        return;
    }
    const double MB = MenuBarWidth(form, Index);
    const double R = core::BoxxRowHeight();
    forms::PictureBox& tray = form.BoxxTray[Index];
    forms::ListView& files = form.FileList[Index];
    forms::ListView& folders = form.FolderList[Index];
    forms::PictureBox& cover = form.ShowFiles[Index];

    core::SetObjectWidth(form.FoldHistTray[Index], MB);
    // One pixel wider than the file list it covers.
    core::SetObjectWidth(cover, MB + forms::Px());
    if (cover.Visible())
        core::SetObjectVis(files, false);
    core::SetObjectWidth(files, MB);
    core::SetObjectWidth(folders, MB);
    core::SetObjectWidth(form.Filter[Index], MB);
    // A folder list reaching into the tray's last row pushes the splitter back up. With a tray of
    // 6000 and rows of 300 the limit is 5700, and the splitter goes to 5850 less two pixels. This
    // must precede the heights below, because moving the splitter also moves the file list's Top.
    if (folders.Top() + folders.Height() > tray.Height() - R && !IsFilterUnderFoldHist(form, Index) &&
        !IsFilterUnderMenuBar(form, Index))
        MoveBoxxSplitter(form, Index, tray.Height() - R / 2 - forms::Px(2));
    core::SetObjectHeight(cover, tray.Height() - files.Top() - forms::Px(2));
    core::SetObjectHeight(files, tray.Height() - files.Top() - forms::Px(2));
    // Comes last, since the lines are placed from the filter's final Top.
    SetBoxxSplitter(form, Index);
}

// Kinds other than running and folder keep their Top and are only given the width.
void PlaceFilter(core::BaseForm& form, int Index)
{
    forms::TextBox& filter = form.Filter[Index];
    const double R = core::BoxxRowHeight();
    const int kind = BoxxKindOf(form, Index);
    if (kind == core::KindRunning) {
        const forms::PictureBox& base = form.BoxxMenuBar_base[Index];
        filter.setTop(base.Top() + base.Height() + forms::Px(3));
    } else if (kind == core::KindFolder) {
        // One row is left free above the filter for the splitter. A folder list at 600 with height
        // 1400 and rows of 300 puts the filter at 2300; without entries the gap is measured from
        // the history strip instead.
        if (HasEntries(form, Index)) {
            const forms::ListView& folders = form.FolderList[Index];
            filter.setTop(folders.Top() + folders.Height() + R);
        } else {
            const forms::PictureBox& strip = form.FoldHistTray[Index];
            filter.setTop(strip.Top() + strip.Height() + R);
        }
    }
    filter.setWidth(MenuBarWidth(form, Index));
}

void PlaceFileList(core::BaseForm& form, int Index)
{
    forms::ListView& files = form.FileList[Index];
    forms::PictureBox& tray = form.BoxxTray[Index];
    core::SetObjectWidth(files, MenuBarWidth(form, Index));
    const int kind = BoxxKindOf(form, Index);
    if (kind == core::KindFolder) {
        const forms::TextBox& filter = form.Filter[Index];
        // Hangs 20 twips below the filter, so PlaceFilter has to run first.
        core::SetObjectTop(files, filter.Top() + filter.Height() + 20);
        const double room = tray.Height() - files.Top() - forms::Px(2);
        // In a tray too short for the list the old height stays, so a negative one is never set.
        if (room > 0)
            core::SetObjectHeight(files, room);
        PlaceShowFiles(form, Index);
    }
    if (kind != core::KindStoredAction) {
        files.Refresh();
        tray.Refresh();
        form.Boxx[Index].Refresh();
        return;
    }
    // The strip of box 0 gives the common top line for the lists of stored action boxes.
    const forms::PictureBox& strip0 = form.BoxxMenuBar_tray[0];
    if (files.Top() != strip0.Top())
        files.setTop(strip0.Top());
    ExtendListToCount(form, Index, files);
    // The list first grows to its entries and is then held to 3000 twips: one of 3400 ends at
    // 3000.
    files.setHeight(std::clamp(files.Height(), 0.0, 3000.0));
    if (SizeChangedSinceDrawn(form, Index)) {
        const forms::PictureBox& strip = form.BoxxMenuBar_tray[Index];
        form.SABTray[Index].setTop(strip.Top() + strip.Height() + forms::Px(8));
    }
}

void SetBoxxSplitter(core::BaseForm& form, int Index)
{
    const double W = form.BoxxTray[Index].Width();
    // For a tray 3000 wide the lines run from 1000 to 2000, and the arrows are centred in the
    // outer thirds, at 500 and 2500.
    const double third = std::floor(W / 3);
    const double R = core::BoxxRowHeight();
    // Half a row and a pixel above the filter, in the gap that PlaceFilter leaves.
    const double y = form.Filter[Index].Top() - std::floor(R / 2) - forms::Px();
    forms::Image& arr1 = form.BoxxArr1[Index];
    forms::Image& arr2 = form.BoxxArr2[Index];
    const double aw = arr2.Width(), ah = arr2.Height();

    form.drag1[Index].setEnds(third, y, W - third, y);
    form.drag4[Index].setEnds(third, y + forms::Px(2), W - third, y + forms::Px(2));
    form.dragL[Index].setEnds(third, y, third, y + forms::Px(2));
    form.dragR[Index].setEnds(W - third - forms::Px(), y, W - third - forms::Px(), y + forms::Px(3));
    // The first arrow takes the second one's size, which keeps the two level.
    arr1.Move(third / 2 - aw / 2, y - ah / 2, aw, ah);
    arr2.Move(W - (aw / 2 + third / 2), y - arr1.Height() / 2, aw, ah);

    const bool entries = HasEntries(form, Index);
    // Element 0 of each arrow array supplies the plain pictures for the other boxes.
    const QImage& plainDown = form.BoxxArr1[0].Picture();
    const QImage& plainUp = form.BoxxArr2[0].Picture();
    const QImage& upUnderBar = form.UpArr2F.Picture();
    const QImage& downOverBar = form.DownArr1F.Picture();
    if (IsFolderListAtMax(form, Index)) {
        arr1.setPicture(entries ? plainUp : upUnderBar);
        arr2.setPicture(upUnderBar);
    }
    if (!IsFolderListAtMax(form, Index)) {
        arr1.setPicture(plainDown);
        arr2.setPicture(IsFilterUnderFoldHist(form, Index) ? upUnderBar : plainUp);
    }
    // Tested last because it overrides the pictures chosen above: with the filter right under the
    // menu bar both arrows point down and the splitter lines are hidden.
    if (IsFilterUnderMenuBar(form, Index)) {
        arr1.setPicture(downOverBar);
        arr2.setPicture(downOverBar);
        SetSplitterVis(form, Index, false);
    } else if (entries) {
        SetSplitterVis(form, Index, true);
    }
    SetFolderListVis(form, Index);
}

void SetSplitterVis(core::BaseForm& form, int Index, bool visible)
{
    for (auto* lines : {&form.drag1, &form.drag4, &form.dragL, &form.dragR})
        (*lines)[Index].setVisible(visible);
}

// Only the arrows follow visible. The splitter lines follow the folder entries: shown when there
// are some, unless the filter is under the menu bar, and hidden along with the folder list when
// there are none.
void SetBoxxArrVis(core::BaseForm& form, int Index, bool visible)
{
    form.BoxxArr1[Index].setVisible(visible);
    form.BoxxArr2[Index].setVisible(visible);
    if (HasEntries(form, Index)) {
        if (!IsFilterUnderMenuBar(form, Index))
            SetSplitterVis(form, Index, true);
    } else {
        if (forms::ListView* folders = form.FolderList.find(Index))
            folders->setVisible(false);
        SetSplitterVis(form, Index, false);
    }
}

bool IsFolderListAtMax(const core::BaseForm& form, int Index)
{
    const forms::ListView* folders = form.FolderList.find(Index);
    if (!folders)
        return false;
    // An empty list counts as full, while a missing one, above, does not.
    const int N = folders->ListItems().Count();
    if (N == 0)
        return true;
    const double TH = form.TextHeight(folders->ListItems().item(1).Text());
    // The list's rows have a fixed height that the estimate from the text
    // height can pass; a list grown to all its rows shows them all.
    const double needed = std::min(TH * (N + 1) + forms::Px(4) + (TH / 2.6) * N, AllRowsHeight(N));
    // The height the tray leaves below the list's Top. The list is at its limit when this room is
    // used up or when all its rows fit, whichever comes first.
    const double room = form.BoxxTray[Index].Height() - 2 * BoxEdgeTwips(form) - forms::Px(2) - folders->Top();
    return room <= folders->Height() || folders->Height() >= needed;
}

void FitFolderListColumns(core::BaseForm& form, int Index)
{
    forms::ListView& folders = form.FolderList[Index];
    const QString& root = form.BoxxTitleText[Index].Tag;
    auto& columns = folders.ColumnHeaders();
    // These two roots fill the list with the first column alone. For other roots the second column
    // takes what the first leaves: 4000 less 2500 gives 1500, less four pixels.
    if (root == QLatin1String("Special Folders") || root == QLatin1String("Fancy Buttons")) {
        if (columns.Count() >= 1)
            columns.item(1).setWidth(folders.Width() - forms::Px(4));
    } else if (columns.Count() >= 2) {
        columns.item(2).setWidth(folders.Width() - columns.item(1).Width() - forms::Px(4));
    }
    folders.Refresh();
}

} // namespace boxes
