/*
 * Answers the mouse and sizing events of a box's tray, and folds or unfolds the history strip and
 * folder list of a folder box. Each mouse handler checks the pointer against the menu bar's base
 * and passes on what falls there, except that a secondary release is dealt with first. A splitter
 * drag runs through three events: the press sets SplitterDrag and DragDistY, moves shift the
 * splitter, and the release clears SplitterDrag. Arr1Click and Arr2Click decide what an arrow
 * does, and both the release and the hint ask them, so the text shown matches the action taken.
 */
#include "boxes/MenuBar.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxEvents.h"
#include "boxes/FolderBoxxLayout.h"

#include "infobar/InfoBar.h"

#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ControlSetters.h"

#include "engine/Engine.h"

namespace boxes {

namespace {

using forms::Px;

bool HasFolderEntries(const core::BaseForm& form, int index)
{
    // A box without a folder list counts as one without entries.
    const forms::ListView* folders = form.FolderList.find(index);
    return folders && folders->ListItems().Count() > 0;
}

// The filter right under the history strip.
bool IsUnderHist(const core::BaseForm& form, int index)
{
    // The doubles are compared exactly. That works because HideFolderList places the filter by
    // this same sum, so a change to one formula must be made in the other.
    const forms::PictureBox& strip = form.FoldHistTray[index];
    return strip.Top() + strip.Height() + core::BoxxRowHeight() == form.Filter[index].Top();
}

// The entries stay in the list, so HasFolderEntries gives the same answer afterwards and the
// arrows can still offer to show them.
void EmptyFolderList(core::BaseForm& form, int index)
{
    forms::ListView& folders = form.FolderList[index];
    folders.setHeight(0);
    folders.setVisible(false);
}

} // namespace

bool IsPlainFolderBoxx(const core::BaseForm& form, int i)
{
    return core::IsFolderBoxx(form, i) && !core::IsSpecialBoxx(form, i);
}

bool IsOutsideBoxxMenuBar(const core::BaseForm& form, int index, double X, double Y)
{
    // X and Y are measured in the tray, like the base's own position. The edges count as inside:
    // with Left 10 and Width 100, X = 110 is still on the menu bar.
    const forms::PictureBox& base = form.BoxxMenuBar_base[index];
    const bool inside =
        base.Left() <= X && X <= base.Left() + base.Width() && base.Top() <= Y && Y <= base.Top() + base.Height();
    return !inside;
}

void BoxxTray_MouseDown(core::BaseForm& form, int index, int Button, int Shift, double X, double Y)
{
    const forms::PictureBox& tray = form.BoxxTray[index];
    // Recorded before any branch returns, because BoxxTray_MouseUp drops a release whose press was
    // not recorded on this tray.
    engine::SetMouseDownObject(form, tray);
    if (!IsOutsideBoxxMenuBar(form, index, X, Y)) {
        BoxxMenuBar_tray_MouseDown(form, index, Button, Shift, X, Y);
        return;
    }
    ActivateBoxx(form, index, false);
    FocusBoxx(form, index);
    // A press with Shift prepares a drag of the whole box. The point is stored with the tray's
    // offset added, the same form in which BoxxTray_MouseMove hands it to DragBoxxOrNot, and the
    // return keeps the splitter out of it.
    if (Button == 1 && Shift == 1) {
        form.Boxx[index].ZOrder(0);
        core::SetPointer(form, 1);
        engine::SetMouseDownXY(form, tray.Left() + X, tray.Top() + Y);
        return;
    }
    if (!IsPlainFolderBoxx(form, index))
        return;
    const forms::PictureBox& strip = form.FoldHistTray[index];
    const forms::Line& splitter = form.drag1[index];
    if (strip.Top() + strip.Height() < Y && Y < form.Filter[index].Top() && splitter.X1() < X && X < splitter.X2()) {
        // Keeps the distance between pointer and splitter for the whole drag. With Y1 at 100 and a
        // press at 103 it is 3 + Px(2), so a move to 123 asks MoveBoxxSplitter for 120 - Px(2).
        form.DragDistY = Y - splitter.Y1() + Px(2);
        form.SplitterDrag = 1;
    }
}

void BoxxTray_MouseMove(core::BaseForm& form, int index, int Button, int Shift, double X, double Y)
{
    if (!IsOutsideBoxxMenuBar(form, index, X, Y)) {
        BoxxMenuBar_base_MouseMove(form, index, Button, Shift, X, Y);
        return;
    }
    // During a splitter drag the pointer keeps its sizing shape; otherwise it is reset here and
    // may be changed again at the end.
    if (form.SplitterDrag != 1)
        core::SetPointer(form, 1);
    const bool plain = IsPlainFolderBoxx(form, index);
    if (plain)
        infobar::SetMainTitle(form, QStringLiteral("Click with secondary mouse button for Available Actions."));
    // A drag goes on only while the splitter exists and is visible. If not, the move is handled as
    // a plain hover, up to the SplitterDrag test further down.
    if (core::IsFolderBoxx(form, index) && form.SplitterDrag == 1 && form.drag1.exists(index) &&
        form.drag1[index].Visible()) {
        MoveBoxxSplitter(form, index, Y - form.DragDistY);
        return;
    }
    const forms::PictureBox& tray = form.BoxxTray[index];
    if (Shift == 1)
        DragBoxxOrNot(form, index, Button, Shift, tray.Left() + X, tray.Top() + Y);
    core::SetObjectVis(form.BoxxTop, false);
    if (!plain)
        return;
    forms::Label& cover = form.ShowFilesText[index];
    // The font is set only when there is an underline to remove, not on each move.
    if (cover.font().Underline) {
        forms::Font plainFont = cover.font();
        plainFont.Underline = false;
        cover.setFont(plainFont);
    }
    if (form.SplitterDrag == 1)
        return;
    const forms::Line& upper = form.drag1[index];
    // The sensitive band reaches Px(2) above drag1 and Px(2) below drag4, so the splitter can be
    // found without hitting its lines exactly.
    const bool overSplitter = upper.Visible() && upper.Y1() - Px(2) <= Y && Y <= form.drag4[index].Y2() + Px(2) &&
                              upper.X1() < X && X < upper.X2();
    core::SetPointer(form, overSplitter ? 7 : 1);
}

void BoxxTray_MouseUp(core::BaseForm& form, int index, int Button, int Shift, double X, double Y)
{
    if (!engine::IsMouseDownObject(form, form.BoxxTray[index]))
        return;
    // The secondary button is tested before the menu bar, so its release is never passed on to the
    // menu bar from here.
    if (Button == 2) {
        if (IsPlainFolderBoxx(form, index))
            CreateBoxxSAB(form, index, X, BoxxActionsTop(form, index));
    } else if (!IsOutsideBoxxMenuBar(form, index, X, Y)) {
        BoxxMenuBar_tray_MouseUp(form, index, Button, Shift, X, Y);
    }
    form.SplitterDrag = 0;
}

void BoxxTray_Resize(core::BaseForm& form, int index)
{
    const double width = form.BoxxTray[index].Width();
    // Leaves the same margin on the right as on the left, less a kind's own allowance. A tray 300
    // wide with rows at Left 5 gives 290 with no allowance. A holder that does not exist is
    // skipped.
    const auto widen = [width](forms::PictureBox* rows, double less) {
        if (rows)
            rows->setWidth(width - 2 * rows->Left() - less);
    };
    switch (core::BoxxKindOf(form, index)) {
    case core::KindStoredAction:
        widen(form.SABTray.find(index), 0);
        break;
    case core::KindActiveAction:
        widen(form.AABTray.find(index), 0);
        break;
    case core::KindPageAction:
    case core::KindMPStoredAction:
        widen(form.CompActionBoxxTray.find(index), Px());
        break;
    case core::KindBoxxAreaAction:
        widen(form.BABTray.find(index), Px());
        break;
    default:
        break;
    }
}

namespace {

// What a click on an arrow of the folder part does, in the state the part
// is in: the release acts by it and the hint names it.
enum class ArrowClick { ShowList, HideList, HideListAndHist };

ArrowClick Arr1Click(core::BaseForm& form, int index)
{
    // A list that is open but not yet at its full height is extended first; only at the full
    // height does this arrow start hiding.
    if (!form.FoldHistTray[index].Visible() || !IsFolderListAtMax(form, index))
        return ArrowClick::ShowList;
    return HasFolderEntries(form, index) ? ArrowClick::HideList : ArrowClick::HideListAndHist;
}

ArrowClick Arr2Click(core::BaseForm& form, int index)
{
    const bool hiddenList = !form.FolderList[index].Visible();
    // With nothing left to fold in the list, the history goes next if the filter is right under
    // it; otherwise this arrow acts like the first. A list with entries that is open part way is
    // hidden first, and one at its full height goes together with the history.
    if (!HasFolderEntries(form, index) || (hiddenList && !IsFolderListAtMax(form, index)))
        return IsUnderHist(form, index) ? ArrowClick::HideListAndHist : Arr1Click(form, index);
    return IsFolderListAtMax(form, index) ? ArrowClick::HideListAndHist : ArrowClick::HideList;
}

ArrowClick ArrowClickOf(core::BaseForm& form, int index, int arrow)
{
    return arrow == 1 ? Arr1Click(form, index) : Arr2Click(form, index);
}

void DoArrowClick(core::BaseForm& form, int index, ArrowClick click)
{
    switch (click) {
    case ArrowClick::ShowList:
        ShowFolderList(form, index);
        break;
    case ArrowClick::HideList:
        HideFolderList(form, index);
        break;
    case ArrowClick::HideListAndHist:
        // The list already has height 0 and is hidden when HideFolderListAndHist runs.
        // HideFolderList does this step itself.
        EmptyFolderList(form, index);
        HideFolderListAndHist(form, index);
        break;
    }
}

} // namespace

void BoxxArr1_MouseUp(core::BaseForm& form, int index)
{
    if (engine::WasPressed(form.BoxxArr1[index]))
        DoArrowClick(form, index, Arr1Click(form, index));
}

void BoxxArr2_MouseUp(core::BaseForm& form, int index)
{
    if (engine::WasPressed(form.BoxxArr2[index]))
        DoArrowClick(form, index, Arr2Click(form, index));
}

QString FolderArrowHint(core::BaseForm& form, int index, int arrow)
{
    const bool histShown = form.FoldHistTray[index].Visible();
    const bool listShown = form.FolderList[index].Visible();
    switch (ArrowClickOf(form, index, arrow)) {
    case ArrowClick::ShowList:
        // ShowList covers several states, so the wording depends on what is visible now. With the
        // history hidden and no entries, only the history is promised.
        if (!histShown)
            return HasFolderEntries(form, index)
                       ? QStringLiteral("Click to show the folder history and the folder list.")
                       : QStringLiteral("Click to show the folder history.");
        return listShown ? QStringLiteral("Click to extend the folder list.")
                         : QStringLiteral("Click to show the folder list.");
    case ArrowClick::HideList:
        return QStringLiteral("Click to hide the folder list.");
    case ArrowClick::HideListAndHist:
        break;
    }
    return listShown ? QStringLiteral("Click to hide the folder list and the folder history.")
                     : QStringLiteral("Click to hide the folder history.");
}

void HideFolderList(core::BaseForm& form, int index)
{
    EmptyFolderList(form, index);
    const forms::PictureBox& strip = form.FoldHistTray[index];
    // One row's height is left between strip and filter: a strip at Top 40 with Height 60 and a
    // row of 20 put the filter at 120. The filter moves before the splitter and the file list are
    // placed, so both calls find it in its new position.
    form.Filter[index].setTop(strip.Top() + strip.Height() + core::BoxxRowHeight());
    SetBoxxSplitter(form, index);
    PlaceFileList(form, index);
    NoteFolderPartSet(form, index, {core::FolderPartState::ListHidden});
}

} // namespace boxes
