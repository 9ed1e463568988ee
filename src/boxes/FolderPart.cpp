/*
 * Shows, hides, resizes and remembers the folder part of a box: the history strip and folder list
 * that stand above the filter and the file list. Its state is read back from the layout where
 * possible, by where the filter stands and how high the list is. FolderPartsKept holds the state
 * where the layout cannot tell it, as with an empty list, and wins over the layout when it has an
 * entry. Changes are laid out downwards, from the folder list through filter and splitter to the
 * file list.
 */
#include "boxes/Boxes.h"

#include "boxes/BoxxLists.h"
#include "boxes/FolderBoxxLayout.h"
#include "boxes/MenuBar.h"
#include "core/BoxxModel.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/Geometry.h"

#include <cmath>

namespace boxes {

namespace {

// The folder list at the height the splitter held it to, the filter and
// the file list under it.
void HoldFolderList(core::BaseForm& form, int index, double height)
{
    core::SetObjectHeight(form.FolderList[index], height);
    SetFolderListVis(form, index);
    PlaceFilter(form, index);
    SetBoxxSplitter(form, index);
    PlaceFileList(form, index);
}

} // namespace

// Stores the state whatever the list holds, replacing an earlier one. PopulateFolderList reads the
// state before it clears the list and passes it here when a filled list comes out empty.
void KeepFolderPart(core::BaseForm& form, int index, core::FolderPartLeft left)
{
    form.FolderPartsKept.insert(index, left);
}

// With a filled list the layout tells the state, so nothing new is stored. An entry already kept
// is still updated, since FolderPartLeftOf would otherwise go on returning the old one.
void NoteFolderPartSet(core::BaseForm& form, int index, core::FolderPartLeft left)
{
    const forms::ListView* folders = form.FolderList.find(index);
    if (!folders || folders->ListItems().Count() == 0 || form.FolderPartsKept.contains(index))
        form.FolderPartsKept.insert(index, left);
}

void SetBoxxVis(core::BaseForm& form, int lidx, bool vis)
{
    form.BoxxMenuBar_base[lidx].setVisible(vis);
    form.BoxxMenuBar_tray[lidx].setVisible(vis);
    form.BoxxMenuBar_text[lidx].setVisible(vis);
    const int kind = BoxxKindOf(form, lidx);
    // Kinds from KindStoredAction to KindBoxxAreaAction keep this image hidden even in a visible
    // box; the test relies on the order of those constants.
    form.BoxxMenuBar_img[lidx].setVisible(kind >= core::KindStoredAction && kind <= core::KindBoxxAreaAction ? false
                                                                                                             : vis);
    form.BoxxLineT[lidx].setVisible(vis);
    form.BoxxLineL[lidx].setVisible(vis);
    form.BoxxTitleTray[lidx].setVisible(vis);
    form.BoxxTitleText[lidx].setVisible(vis);
    form.titLeft[lidx].setVisible(vis);
    form.titTop[lidx].setVisible(vis);
    form.BoxxTray[lidx].setVisible(vis);
    SetTrayVis(form, lidx, true);
}

void SetTrayVis(core::BaseForm& form, int index, bool bSwitch)
{
    // A filter right under the menu bar means a collapsed part, whose strip must not come back
    // when the rest is shown.
    if (forms::PictureBox* strip = form.FoldHistTray.find(index))
        if (!IsFilterUnderMenuBar(form, index) && form.BoxxEdgeDrag == 0)
            strip->setVisible(bSwitch);
    if (forms::ListView* folders = form.FolderList.find(index))
        if (form.BoxxEdgeDrag == 0)
            folders->setVisible(bSwitch);
    if (forms::ListView* files = form.FileList.find(index))
        core::SetObjectVis(*files, bSwitch);
    if (forms::TextBox* filter = form.Filter.find(index))
        filter->setVisible(bSwitch);
    // A box switched from a folder to Running Programs keeps its splitter
    // loaded, but the folder part's arrows are no part of its kind.
    if (BoxxKindOf(form, index) == core::KindFolder && form.BoxxArr1.exists(index) && form.drag1.exists(index))
        SetBoxxArrVis(form, index, bSwitch);
    if (forms::PictureBox* space = form.spacetray.find(index))
        space->setVisible(bSwitch);
    if (forms::Shape* bar = form.gauge.find(index))
        bar->setVisible(bSwitch);
    const int kind = BoxxKindOf(form, index);
    if (kind == core::KindFolder || kind == core::KindRunning)
        form.BoxxMenuBar_ico[index].setVisible(bSwitch);
    form.BoxxTray[index].Refresh();
}

// Drops a height the splitter had set; RestoreFolderPart applies such a height again afterwards.
void ShowFolderList(core::BaseForm& form, int index)
{
    // The list's height is worked out afresh.
    form.FolderList[index].Tag = QStringLiteral("0");
    PlaceFolderList(form, index);
    SetFolderListVis(form, index);
    form.FoldHistTray[index].setVisible(true);
    PlaceFilter(form, index);
    SetBoxxSplitter(form, index);
    PlaceFileList(form, index);
    NoteFolderPartSet(form, index, {core::FolderPartState::Open});
}

// The filter goes to the very position IsFilterUnderMenuBar tests for, which is how the collapsed
// state is recognised later, so the two formulas must stay alike.
void HideFolderListAndHist(core::BaseForm& form, int index)
{
    forms::ListView& folders = form.FolderList[index];
    folders.setHeight(0);
    SetFolderListVis(form, index);
    form.FoldHistTray[index].setVisible(false);
    folders.setVisible(false);
    const forms::PictureBox& base = form.BoxxMenuBar_base[index];
    form.Filter[index].setTop(base.Top() + base.Height() + core::BoxxRowHeight());
    SetBoxxSplitter(form, index);
    PlaceFileList(form, index);
    NoteFolderPartSet(form, index, {core::FolderPartState::Collapsed});
}

// Compared as float, so that differences below float precision do not count. With the base at 0,
// 300 high, and a row of 240, the filter must stand at 540.
bool IsFilterUnderMenuBar(const core::BaseForm& form, int index)
{
    const forms::TextBox* filter = form.Filter.find(index);
    if (!filter)
        return false;
    const forms::PictureBox& base = form.BoxxMenuBar_base[index];
    return float(base.Top() + base.Height() + core::BoxxRowHeight()) == float(filter->Top());
}

// True when the folder list takes no room between strip and filter. The strip's visibility is not
// looked at, so FolderPartLeftOf tests for a collapsed part first.
bool IsFilterUnderFoldHist(const core::BaseForm& form, int index)
{
    const forms::TextBox* filter = form.Filter.find(index);
    const forms::PictureBox* strip = form.FoldHistTray.find(index);
    if (!filter || !strip)
        return false;
    return float(strip->Top() + strip->Height() + core::BoxxRowHeight()) == float(filter->Top());
}

core::FolderPartLeft FolderPartLeftOf(const core::BaseForm& form, int index)
{
    using State = core::FolderPartState;
    if (!IsPlainFolderBoxx(form, index) || !form.Filter.exists(index))
        return {State::Collapsed};
    const forms::ListView* folders = form.FolderList.find(index);
    const bool noFolders = !folders || folders->ListItems().Count() == 0;
    // A box whose folder is not listed, or has no sub-folders, lists none
    // or its parent's: its part is as it was left, not as that list lays
    // it out.
    if (const auto kept = form.FolderPartsKept.constFind(index); kept != form.FolderPartsKept.cend())
        return *kept;
    if (IsFilterUnderMenuBar(form, index))
        return {State::Collapsed};
    // Without sub-folders to list, and never set since, the part reads as
    // list hidden: an empty list puts the filter under the strip.
    if (noFolders || IsFilterUnderFoldHist(form, index))
        return {State::ListHidden};
    // A list the splitter holds short of its rows keeps that height; one
    // at its most is laid out again by its rows.
    if (IsFolderListAtMax(form, index))
        return {State::Open};
    // folders is not null here, since a missing list has already returned as ListHidden. The
    // height is rounded to a whole number, 1234.6 to 1235.
    return {State::Open, float(std::lrint(folders->Height()))};
}

core::FolderPartState FolderPartStateOf(const core::BaseForm& form, int index)
{
    return FolderPartLeftOf(form, index).state;
}

void RestoreFolderPart(core::BaseForm& form, int lidx, core::FolderPartLeft left)
{
    switch (left.state) {
    case core::FolderPartState::Open:
        ShowFolderList(form, lidx);
        // The list has just been laid out afresh, so a kept height can only shorten it: 900 is
        // applied to a list 1500 high, while one now 600 high stays as it is.
        if (left.listHeight > 0 && left.listHeight < form.FolderList[lidx].Height())
            HoldFolderList(form, lidx, left.listHeight);
        break;
    case core::FolderPartState::ListHidden:
        if (form.FolderList[lidx].ListItems().Count() > 0)
            HideFolderList(form, lidx);
        else
            ShowFolderList(form, lidx);
        break;
    case core::FolderPartState::Collapsed:
        HideFolderListAndHist(form, lidx);
        break;
    }
    // Comes last because the calls above note a state of their own: for an empty list
    // ShowFolderList has just noted Open, which gives way here to the state asked for.
    NoteFolderPartSet(form, lidx, left);
}

// The list ends half a row above the upper line and the filter starts half a row below it. With
// the line at 3000, a row of 240 and the list's top at 600, the list is 2280 high and the filter
// stands at 3120.
void MoveBoxxSplitter(core::BaseForm& form, int index, double Y)
{
    const double H = form.BoxxTray[index].Height();
    const double R = core::BoxxRowHeight();
    forms::Line& upper = form.drag1[index];
    forms::Line& lower = form.drag4[index];
    core::SetLineY1(upper, core::GetSafeValue(Y + forms::Px(2), 0, H - R / 2));
    // Taken from Y1 after it is set, so both ends share the corrected value and the line stays
    // level.
    core::SetLineY2(upper, upper.Y1());
    core::SetLineY1(lower, Y + forms::Px());
    core::SetLineY2(lower, lower.Y1());
    const forms::PictureBox& strip = form.FoldHistTray[index];
    // The lower bound, one row below the strip, is the position IsFilterUnderFoldHist tests, so a
    // splitter pushed up to the strip reads as list hidden.
    core::SetObjectTop(form.Filter[index], core::GetSafeValue(upper.Y2() + R / 2, strip.Top() + strip.Height() + R, H));
    forms::ListView& folders = form.FolderList[index];
    core::SetObjectHeight(folders, core::GetSafeValue(upper.Y2() - folders.Top() - R / 2, 0, 0));
    SetFolderListVis(form, index);
    SetBoxxSplitter(form, index);
    PlaceFileList(form, index);
    form.Boxx[index].Refresh();
}

// The cover takes its place from the file list, so it has to be placed again after that list
// moves. A negative list height counts as zero.
void PlaceShowFiles(core::BaseForm& form, int index)
{
    forms::PictureBox& cover = form.ShowFiles[index];
    const forms::ListView& files = form.FileList[index];
    cover.Move(files.Left(), files.Top(), form.Filter[index].Width() + forms::Px(), std::max(0.0, files.Height()));
    cover.ZOrder(0);
}

} // namespace boxes
