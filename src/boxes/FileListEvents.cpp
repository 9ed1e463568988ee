/*
 * Answers keyboard, mouse, drag and drop events on the boxes' file lists, with the kind of box
 * deciding what each event does. ConnectFileListEvents hangs one set of handlers on the whole list
 * array, and each handler learns its box from the control's Index. A press records the list and
 * the point, a later move compares against them to start a drag, and a release or double click
 * clears the press. Enter and Backspace reuse the mouse paths, so opening a file or going up a
 * folder has one route for both.
 */
#include "boxes/ListEvents.h"

#include "actions/Actions.h"
#include "boxes/Boxes.h"
#include "boxes/BoxxLists.h"
#include "boxes/ButtonEntries.h"
#include "boxes/FolderHistory.h"
#include "boxes/ItemOperations.h"
#include "boxes/ListActionBoxes.h"
#include "boxes/ListEntryDrag.h"
#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ControlSetters.h"
#include "core/FileExistence.h"
#include "core/NumberText.h"
#include "core/PageLookup.h"
#include "core/TagChain.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include "forms/KeyCodes.h"
#include "forms/ListView.h"

#include <cmath>

namespace boxes {

namespace {

using forms::Control;

// The box number is kept as text in InfoTray's Tag, where PopulateItemLister also reads its target
// box.
int ClifBoxx(const core::BaseForm& form) { return core::ValInt16(form.InfoTray.Tag); }

// A folder box that lists a folder: Enter and Backspace work there.
bool IsPlainFolderBoxx(const core::BaseForm& form, int lidx)
{
    return core::IsFolderBoxx(form, lidx) && !core::IsSpecialBoxx(form, lidx);
}

void FileList_KeyDown(core::BaseForm& form, int Index, int KeyCode)
{
    // An item find list takes no keys of its own: focus goes back to InfoText, and none of the
    // keys below act.
    if (core::IsItemFindBoxx(form, Index)) {
        form.InfoText.SetFocus();
        return;
    }
    // F5 is tested before the plain folder check, so it also works in special boxes and other
    // kinds. The title's Tag holds the root that is parsed again.
    if (KeyCode == forms::vbKeyF5)
        ParsePath(form, form.BoxxTitleText[Index].Tag, Index, true);
    if (!IsPlainFolderBoxx(form, Index))
        return;
    if (KeyCode == forms::vbKeyReturn)
        FileListEnter(form, Index);
    else if (KeyCode == forms::vbKeyBack)
        GoUpOneFolder(form, Index);
}

void FileList_ColumnClick(core::BaseForm& form, int Index, const forms::ColumnHeader& column)
{
    if (!core::IsItemFindBoxx(form, Index))
        ActivateBoxx(form, Index, false);
    forms::ListView& list = form.FileList[Index];
    // Column headers count from 1 and sort keys from 0, so a click on the first column sorts by
    // key 0.
    list.setSortKey(column.Index() - 1);
    list.setSorted(true);
    // The order turns over at each click, whichever column it lands on: a list in ascending order
    // becomes descending even when the sort moves to another column.
    list.setSortOrder(list.SortOrder() == forms::lvwAscending ? forms::lvwDescending : forms::lvwAscending);
}

void FileList_MouseMove(core::BaseForm& form, int Index, int Button, double X, double Y)
{
    forms::ListView& list = form.FileList[Index];
    const QString count = PluralizeCount(list.ListItems().Count(), QStringLiteral(" item"));
    // A stored action box leads with the hint for its action; other kinds lead with the count of
    // entries.
    if (core::BoxxKindOf(form, Index) != core::KindStoredAction)
        infobar::SetMainTitle(form, QStringLiteral("This Box currently lists ") + count +
                                        QStringLiteral(" / Press secondary mouse button for Available Actions."));
    else
        infobar::SetMainTitle(form, ActionEntryClickHint(form.SAB_Rem.find(Index)) +
                                        QStringLiteral(" / This box currently lists ") + count);
    core::SetPointer(form, 1);
    // Passing ListDragDistance on one axis is enough. The threshold keeps the small slip of a hand
    // during a click from turning into a drag.
    const bool moved =
        std::abs(X - form.ListDownX) > ListDragDistance || std::abs(Y - form.ListDownY) > ListDragDistance;
    // The press must have begun on this very list: a button held down elsewhere and moved over it
    // drags nothing.
    if (form.MouseIsDown && Button == forms::vbLeftButton && moved && engine::IsMouseDownObject(form, list)) {
        if (core::IsItemFindBoxx(form, Index)) {
            // The tip is hidden before the drag begins. In fancy mode the drag picture comes from
            // the form's shared FancyImages, otherwise from the box's own images.
            core::SetObjectVis(form.InfoTip, false);
            SetDragIcons(form, list, infobar::IsCLIFFancyMode(form) ? form.FancyImages : form.FileImages[Index]);
        } else if (!actions::IsSABForPageButton(form, Index) && !actions::IsSABForBoxxButton(form, Index) &&
                   !actions::IsSABForBoxxCloneButton(form, Index)) {
            SetDragIcons(form, list, form.FileImages[Index]);
        }
    }
    infobar::ShowTextTarget(form, list);
}

void FileList_MouseUp(core::BaseForm& form, int Index, int Button, double X, double Y)
{
    // Comes before the button test, so the release of either button ends the press and a later
    // move cannot start a drag from it.
    engine::ClearMouseDown(form);
    if (Button != forms::vbRightButton)
        return;
    if (core::BoxxKindOf(form, Index) == core::KindFolder) {
        OpenListActionBoxx(form, Index, form.FileList[Index], Y);
    } else if (core::BoxxKindOf(form, Index) == core::KindStoredAction) {
        // Runs the move handler again to set the title and pointer. It is given the right button,
        // so its left button test fails and no drag can start.
        engine::SetHoverBorderVis(form, false);
        FileList_MouseMove(form, Index, Button, X, Y);
    }
}

} // namespace

// Opens the selected entry; Enter arrives here too, through FileListEnter. The launch page is
// noted before the selection is looked at, so it is set even when nothing is selected and nothing
// opens.
void FileList_DblClick(core::BaseForm& form, int Index)
{
    engine::ClearMouseDown(form);
    buttons::SetLaunchedFromPage(form, true, 0, core::GetCurrentPage(form));
    forms::ListView& list = form.FileList[Index];
    forms::ListItem* entry = list.SelectedItem();
    if (!entry)
        return;
    // Item find results are handled by the info bar and must leave here, before the folder box
    // check below.
    if (core::IsItemFindBoxx(form, Index)) {
        infobar::ActivateCLIFItem(form, ClifBoxx(form), *entry, 0);
        return;
    }
    if (!core::IsFolderBoxx(form, Index))
        return;
    // The path is taken from the entry's key, since the visible text may be just the file name.
    // The kind is needed to tell the key's prefix from the path.
    const QString item = ItemFromKey(entry->Key(), core::BoxxKindOf(form, Index));
    // A file deleted or renamed since the listing is not opened; the folder is listed again, so
    // the stale entry goes.
    if (core::DoesFileReallyExist(*form.os().files, item))
        engine::ShellOpenItem(form, item);
    else
        PopulateFileList(form, Index, false);
}

void FileListEnter(core::BaseForm& form, int lidx)
{
    // A Running Programs box lists its windows in its folder list: Enter
    // restores the selected one, as the box's key hint says.
    if (core::IsActiveItemBoxx(form, lidx))
        FolderList_DblClick(form, lidx);
    else if (form.FileList.exists(lidx))
        FileList_DblClick(form, lidx);
}

// Shows in the title where a drop would copy to. ButtTray is let through by name alone and gets
// the plain offer, while a copy source has its text worded by CopyOffer.
void FileList_DragOver(core::BaseForm& form, int Index, const Control& Source)
{
    if (Source.Name() != u"ButtTray" && !IsCopyDropSource(form, Source, Index))
        return;
    const QString root = form.BoxxTitleText[Index].Tag;
    const QString offer = QStringLiteral("Drop to copy item(s) to: \"") + root + u'"';
    infobar::SetMainTitle(form, IsCopyDropSource(form, Source, Index) ? CopyOffer(form, Source, root, offer) : offer);
}

void GoUpOneFolder(core::BaseForm& form, int lidx)
{
    // The last index in the history strip's Tag names the entry to go to; 0 means there is no
    // folder above, and nothing happens.
    const int above = core::LastTagIndex(form.FoldHistTray[lidx].Tag);
    if (above == 0)
        return;
    // Plays a left click on that entry, press before release, so going up by key follows the same
    // steps as going up by mouse.
    FoldHist_text_MouseDown(form, above, forms::vbLeftButton, 0, 1, 1);
    FoldHist_text_MouseUp(form, above, forms::vbLeftButton, 0, 1, 1);
}

void FileList_MouseDown(core::BaseForm& form, int Index, int, int, double X, double Y)
{
    // FileList_MouseMove tests against this list and point, so both must be set before any move
    // can count as a drag.
    engine::SetMouseDownObject(form, form.FileList[Index]);
    engine::SetListMouseDownXY(form, X, int(Y));
}

// The handlers hold the form by reference, so it must outlive the lists.
void ConnectFileListEvents(core::BaseForm& form)
{
    forms::Handlers& on = form.FileList.on();
    on.KeyDown = [&form](Control& c, int& KeyCode, int) {
        const int lidx = c.Index();
        FileList_KeyDown(form, lidx, KeyCode);
        // Tested after the key was handled, so it sees the box as going up left it. Focus moves
        // only to a folder list that exists and is showing.
        if (KeyCode == forms::vbKeyBack && IsPlainFolderBoxx(form, lidx) && form.FolderList.exists(lidx) &&
            form.FolderList[lidx].isShowing())
            form.FolderList[lidx].SetFocus();
    };
    // Setting KeyAscii to 0 drops the character. Enter was already acted on in KeyDown, so its
    // character has no further use here.
    on.KeyPress = [](Control&, int& KeyAscii) {
        if (KeyAscii == forms::KeyAsciiCtrlD || KeyAscii == forms::vbKeyReturn || KeyAscii == forms::vbKeyEscape)
            KeyAscii = 0;
    };
    on.ColumnClick = [&form](Control& c, forms::ColumnHeader& column) {
        FileList_ColumnClick(form, c.Index(), column);
    };
    on.DblClick = [&form](Control& c) { FileList_DblClick(form, c.Index()); };
    on.MouseDown = [&form](Control& c, int b, int s, double x, double y) {
        FileList_MouseDown(form, c.Index(), b, s, x, y);
    };
    on.MouseMove = [&form](Control& c, int b, int, double x, double y) {
        FileList_MouseMove(form, c.Index(), b, x, y);
    };
    on.MouseUp = [&form](Control& c, int b, int, double x, double y) { FileList_MouseUp(form, c.Index(), b, x, y); };
    on.DragOver = [&form](Control& c, Control& source, double, double, int) {
        FileList_DragOver(form, c.Index(), source);
    };
    on.AfterLabelEdit = [&form](Control& c, int& Cancel, QString& NewString) {
        FileList_AfterLabelEdit(form, c.Index(), Cancel, NewString);
    };
    on.DragDrop = [&form](Control& c, Control& source, double x, double y) {
        FileList_DragDrop(form, c.Index(), source, x, y);
    };
    on.OLEStartDrag = ListDragOut(form);
    // Files dropped from another program are copied into the box's folder.
    form.FileList[0].OLEDropMode = forms::vbOLEDropManual;
    on.OLEDragOver = [&form](Control& c, forms::DataObject& data, int& Effect, int, int, double, double, int) {
        BoxxList_OLEDragOver(form, c.Index(), data, Effect);
    };
    on.OLEDragDrop = [&form](Control& c, forms::DataObject& data, int& Effect, int, int, double, double) {
        FileList_OLEDragDrop(form, c.Index(), data, Effect);
    };
}

} // namespace boxes
