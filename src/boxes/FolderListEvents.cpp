#include "boxes/ListEvents.h"
#include "boxes/MenuBar.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxCreation.h"
#include "boxes/BoxxLists.h"
#include "boxes/ButtonEntries.h"
#include "boxes/FolderBoxxLayout.h"
#include "boxes/FolderHistory.h"
#include "boxes/ItemOperations.h"
#include "boxes/ListActionBoxes.h"
#include "boxes/ListEntryDrag.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/IndexAllocation.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include "forms/App.h"
#include "forms/InputRouter.h"
#include "forms/KeyCodes.h"
#include "forms/ListView.h"

#include <cmath>

namespace boxes {

namespace {

using forms::Control;

bool IsFancyButtonsBoxx(const core::BaseForm& form, int lidx)
{
    return form.BoxxTitleText[lidx].Caption() == u"Fancy Buttons";
}

// The subfolder of a folder box's entry becomes the box's folder, one more
// entry in its history; its files are listed unless the "Show Files" cover
// stands in for them. False when the box stays where it is.
bool EnterSubfolder(core::BaseForm& form, int Index, const forms::ListItem& entry)
{
    const QString folder = ItemFromKey(entry.Key(), core::KindFolder);
    if (folder.isEmpty() || !BoxxKeepsFolder(form, folder))
        return false;
    form.NewFidx = core::NextAvl(form.FoldHist_text);
    if (form.NewFidx == 0)
        return false;
    QString path = folder + u'/';
    FolderHistPlace(form, Index, entry.Text(), false, path);
    SetFoldHistHeight(form, Index, form.NewFidx);
    PopulateFolderList(form, path, Index);
    PlaceFolderList(form, Index);
    PlaceFilter(form, Index);
    SetBoxxSplitter(form, Index);
    PlaceFileList(form, Index);
    if (!form.ShowFiles[Index].Visible())
        PopulateFileList(form, Index, false);
    return true;
}

// An entry of the "Special Folders" or "Fancy Buttons" list; false when the
// box stays as it is.
bool OpenSpecialEntry(core::BaseForm& form, int Index, const forms::ListItem& entry)
{
    if (IsFancyButtonsBoxx(form, Index)) {
        if (entry.Text() == u"Date & Time") {
            // Held, so the list's own hover hint does not hide why at once.
            engine::TellFailure(form, form.os().shell->openDateTimeSettings(),
                                [&form](const QString& why) { infobar::SetMainTitle(form, why, true); });
        }
        return false;
    }
    if (entry.Text() == u"Fancy Buttons") {
        PopulateFancyList(form, form.FolderList[Index], false);
        return false;
    }
    QString root = entry.SubItems(1);
    form.BoxxTitleText[Index].Tag = root;
    SetTrayVis(form, Index, false);
    LoadStoredItemBoxx(form, Index);
    // The menu bar takes the row of the new root's drive; the lookup gets a
    // copy, since it turns its text into that drive's root.
    PlaceItemsPanel(form, Index);
    QString drive = root;
    UpdateItemBar(form, GetItemIndex(form, drive), root);
    ParsePath(form, root, Index, false);
    DrawBoxx(form, Index, core::GetBoxxKind(root), false);
    return true;
}

void FolderList_ColumnClick(core::BaseForm& form, int Index)
{
    ActivateBoxx(form, Index, false);
    if (core::BoxxKindOf(form, Index) == core::KindRunning)
        infobar::SetMainTitle(
            form, QStringLiteral("This listing is not sortable. Items are sorted automatically based on use."), true);
}

// The InfoBar's word on what the list holds.
void ShowFolderListHint(core::BaseForm& form, int Index)
{
    const int n = form.FolderList[Index].ListItems().Count();
    const int kind = core::BoxxKindOf(form, Index);
    if (kind == core::KindRunning)
        infobar::SetMainTitle(form, QStringLiteral("This box currently lists ") +
                                        PluralizeCount(n, QStringLiteral(" task")) +
                                        QStringLiteral(" in order of most recently used  / Click with secondary "
                                                       "mouse button for Available Actions."));
    else if (kind != core::KindActiveAction)
        infobar::SetMainTitle(form,
                              QStringLiteral("This box currently lists ") + PluralizeCount(n, QStringLiteral(" item")));
    else
        infobar::SetMainTitle(form, ActionEntryClickHint(form.AAB_Rem.find(Index)) +
                                        QStringLiteral(" / This Box currently lists ") +
                                        PluralizeCount(n, QStringLiteral(" item")) + u'.');
}

void FolderList_MouseMove(core::BaseForm& form, int Index, int Button, double X, double Y)
{
    forms::ListView& list = form.FolderList[Index];
    ShowFolderListHint(form, Index);
    infobar::ShowTextTarget(form, list);
    list.MousePointer = 1;
    const bool moved =
        std::abs(X - form.ListDownX) > ListDragDistance || std::abs(Y - form.ListDownY) > ListDragDistance;
    if (!form.MouseIsDown || Button != forms::vbLeftButton || !moved)
        return;
    if (core::IsActiveItemBoxx(form, Index))
        SetDragIcons(form, list, form.FileImages[Index]);
    else
        SetDragIcons(form, list, IsFancyButtonsBoxx(form, Index) ? form.FancyImages : form.FolderImages);
    form.ListDownX = X;
    form.ListDownY = int(Y);
}

void FolderList_MouseUp(core::BaseForm& form, int Index, int Button, double X, double Y)
{
    engine::ClearMouseDown(form);
    if (Button == forms::vbRightButton) {
        OpenListActionBoxx(form, Index, form.FolderList[Index], Y);
    } else if (core::BoxxKindOf(form, Index) == core::KindActiveAction) {
        FolderList_MouseMove(form, Index, Button, X, Y);
        engine::SetHoverBorderVis(form, false);
    }
}

// The entry under the pointer is where a drop copies to; the hint names it.
// Source is the dragged control, none for files from another program.
void HighlightCopyTarget(core::BaseForm& form, int Index, double X, double Y, const forms::Control* Source = nullptr)
{
    forms::ListView& list = form.FolderList[Index];
    forms::ListItem* entry = list.HitTest(X, Y);
    list.setDropHighlight(entry);
    const QString root = form.BoxxTitleText[Index].Tag;
    const QString offer =
        QStringLiteral("Drop to copy item to: \"") + (entry ? root + entry->Text() + u'/' : root) + u'"';
    infobar::SetMainTitle(form, Source ? CopyOffer(form, *Source, FolderUnder(form, Index), offer) : offer);
}

} // namespace

void FolderList_DblClick(core::BaseForm& form, int Index)
{
    forms::ListItem* entry = form.FolderList[Index].SelectedItem();
    if (!entry)
        return;
    const int kind = core::BoxxKindOf(form, Index);
    if (kind == core::KindRunning || kind == core::KindActiveAction) {
        if (const auto id = platform::windowIdFromText(ItemFromKey(entry->Key(), kind)))
            form.Runners.BringForward(*id);
        return;
    }
    if (!core::IsSpecialBoxx(form, Index) ? !EnterSubfolder(form, Index, *entry)
                                          : !OpenSpecialEntry(form, Index, *entry))
        return;
    SetTrayVis(form, Index, true);
}

void ConnectFolderListEvents(core::BaseForm& form)
{
    forms::Handlers& on = form.FolderList.on();
    on.KeyPress = [&form](Control& c, int& KeyAscii) {
        const int lidx = c.Index();
        if (!core::IsFolderBoxx(form, lidx) || core::IsSpecialBoxx(form, lidx))
            return;
        if (KeyAscii == forms::vbKeyReturn)
            FolderList_DblClick(form, lidx);
        else if (KeyAscii == forms::vbKeyBack)
            GoUpOneFolder(form, lidx);
        else
            return;
        if (form.FolderList.exists(lidx) && form.FolderList[lidx].isShowing())
            form.FolderList[lidx].SetFocus();
    };
    on.ColumnClick = [&form](Control& c, forms::ColumnHeader&) { FolderList_ColumnClick(form, c.Index()); };
    on.DblClick = [&form](Control& c) {
        FolderList_DblClick(form, c.Index());
        // The pointer rests over a box laid out anew: the list listed again,
        // or, where that list is now empty and hidden, the filter or the
        // files. The InfoBar tells of what lies under it now.
        form.app().input().hoverAgain();
    };
    on.MouseDown = [&form](Control&, int, int, double x, double y) { engine::SetListMouseDownXY(form, x, int(y)); };
    on.MouseMove = [&form](Control& c, int b, int, double x, double y) {
        FolderList_MouseMove(form, c.Index(), b, x, y);
    };
    on.MouseUp = [&form](Control& c, int b, int, double x, double y) { FolderList_MouseUp(form, c.Index(), b, x, y); };
    on.DragOver = [&form](Control& c, Control& source, double x, double y, int) {
        if (IsCopyDropSource(form, source, c.Index()))
            HighlightCopyTarget(form, c.Index(), x, y, &source);
    };
    on.OLEDragOver = [&form](Control& c, forms::DataObject& data, int& Effect, int, int, double x, double y, int) {
        // The hint of the area the drag crossed last does not stay: it would
        // promise another drop.
        BoxxList_OLEDragOver(form, c.Index(), data, Effect);
        if (TakesDroppedFiles(form, c.Index(), data))
            HighlightCopyTarget(form, c.Index(), x, y);
    };
    on.AfterLabelEdit = [&form](Control& c, int& Cancel, QString& NewString) {
        FolderList_AfterLabelEdit(form, c.Index(), Cancel, NewString);
    };
    on.DragDrop = [&form](Control& c, Control& source, double x, double y) {
        FolderList_DragDrop(form, c.Index(), source, x, y);
    };
    on.OLEStartDrag = ListDragOut(form);
    form.FolderList[0].OLEDropMode = forms::vbOLEDropManual;
    on.OLEDragDrop = [&form](Control& c, forms::DataObject& data, int& Effect, int, int, double, double) {
        FolderList_OLEDragDrop(form, c.Index(), data, Effect);
    };
}

} // namespace boxes
