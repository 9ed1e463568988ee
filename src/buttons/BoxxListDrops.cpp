/*
 * Turns rows dragged from a box's lists into buttons at the drop point. CreateButtonFromBoxx sends
 * a folder-history label down a path of its own; for a list it checks each selected row against
 * the target, has MakeEntryButton build the button and adds it to a batch that is placed as a
 * whole at the end. The builder hands over the new button's index in form.NewBidx. The target
 * travels by reference, so once a strip has been swapped for its tray, the later rows go to that
 * tray too.
 */
#include "buttons/BoxxListDrops.h"

#include "actions/Actions.h"
#include "boxes/Boxes.h"
#include "buttons/ButtonCopying.h"
#include "buttons/Buttons.h"
#include "buttons/OutsideDrops.h"
#include "buttons/Stacking.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/DataDirectory.h"
#include "core/FileExistence.h"
#include "core/IndexAllocation.h"
#include "core/NumberText.h"
#include "core/PathHelpers.h"
#include "engine/Engine.h"
#include "forms/Label.h"
#include "infobar/InfoBar.h"

#include <QDir>

namespace buttons {

namespace {

// AllActiveTray takes these three from any box list; Separator Dots gets in only from a box titled
// Fancy Buttons.
bool IsGroupWord(const QString& t) { return t == u"Separator Line" || t == u"Spacer" || t == u"Editable Group Title"; }

// The button entry of box lidx stands for: a window for a running-program
// entry, else a stored item or a Fancy kind. False when no button was made.
bool MakeEntryButton(core::BaseForm& form, const forms::ListView& list, const forms::ListItem& entry,
                     forms::Container& target)
{
    const int lidx = list.Index();
    const int k = core::BoxxKindOf(form, lidx);
    const bool fancy =
        actions::IsSABForFancy(form, lidx) || IsFancyItemFindSource(form, list) || IsFancyButtonsBoxx(form, lidx);
    const bool running = k == core::KindRunning || k == core::KindActiveAction;
    QString full = boxes::ItemFromKey(entry.Key(), k);
    QString kind = full;
    // A folder row's path doesn't come from its key. A special folder has it in SubItems(1);
    // elsewhere the row's text is joined to the folder in the title's Tag, so D:/Work and Notes
    // give D:/Work/Notes.
    if (!fancy && list.Name() == u"FolderList") {
        full = core::IsSpecialFoldersBoxx(form, lidx) ? entry.SubItems(1)
                                                      : QDir(form.BoxxTitleText[lidx].Tag).filePath(entry.Text());
        kind = full;
    } else if (k == core::KindStoredAction && actions::IsSABForURL(form, lidx)) {
        // Only the icon source changes to the shared file; full keeps the address, which becomes
        // the button's full name below.
        kind = core::PMDirectory() + QLatin1String(core::HtmIconFileName);
    }
    // Tested before an index is taken, so a refused item leaves no half-made button behind. Window
    // entries and Fancy kinds skip the test.
    if (!running && !fancy && !IsKeptWhole(form, full))
        return false;
    const int b = core::NextAvl(form.ButtTray, form.MaxBidx);
    if (b == 0)
        return false;
    form.DragDistY = 0;
    form.NewBidx = b;
    // Fancy wins over the box's own kind, so a Fancy entry gets ClassFancy even from a stored
    // action box.
    LoadButton(form, b, fancy ? core::ClassFancy : k, QString());
    form.ButtTray[b].setContainer(target);
    SetButtonType(form, b);
    if (running) {
        // The key carries the window id as text; text that gives no id becomes window 0.
        const auto hwnd = platform::windowIdFromText(boxes::ItemFromKey(entry.Key(), k));
        SetActiveIconAndInfo(form, hwnd.value_or(0), b);
        // Comes after SetActiveIconAndInfo so that the row's own text is the nickname set last.
        if (k == core::KindActiveAction)
            SetButtonNickname(form, b, entry.Text());
        return true;
    }
    form.ButtIcon[b].Tag = kind;
    if (IsStoredButton(form, b))
        SetStoredIcon(form, kind, b);
    SetButtonFullname(form, b, full);
    const QString name = core::GetFileNameOnly(entry.Text());
    SetButtonNickname(form, b, name + core::NotAvailableSuffix(*form.os().files, full, name));
    SetButtonFancy(form, b);
    // The SABTray Tag of a text block's action box holds the index of the button whose text the
    // new one takes over.
    if (actions::IsSABForFancy(form, lidx) && actions::IsSABForTextBlock(form, lidx))
        engine::CopyButtText(form, core::ValInt16(form.SABTray[lidx].Tag), b);
    return true;
}

// A folder-history entry dragged out makes one stored folder button at the
// drop point, whatever the target.
void MakeHistoryEntryButton(core::BaseForm& form, const forms::Label& entry, double X, double Y,
                            forms::Container& target)
{
    // The label's Tag supplies the full name and the icon, its caption only the nickname.
    if (!IsKeptWhole(form, entry.Tag))
        return;
    const int b = core::NextAvl(form.ButtTray, form.MaxBidx);
    if (b == 0)
        return;
    form.NewBidx = b;
    LoadButton(form, b, core::ClassStored, QString());
    form.ButtTray[b].setContainer(target);
    SetButtonType(form, b);
    SetStoredIcon(form, entry.Tag, b);
    SetButtonNickname(form, b, entry.Caption());
    SetButtonFullname(form, b, entry.Tag);
    form.ButtIcon[b].Tag = entry.Tag;
    ShowButtonParts(form, b);
    PlaceNewButton(form, b, target, X, Y, 0);
    if (target.Name() != u"ButtStrip") {
        RelocateMoveList(form, form.ButtTray[b]);
        KeepTopsWhole(form, target);
    }
}

} // namespace

bool IsBoxxListSource(const forms::Control& Source)
{
    return Source.Name() == u"FolderList" || Source.Name() == u"FileList" || Source.Name() == u"FoldHist_text";
}

bool IsFromItemFindList(const core::BaseForm& form, const forms::Control& Source)
{
    // A list has the same index as the box it belongs to, so the control's index can be tested as
    // a box index.
    return Source.Name() == u"FileList" && core::IsItemFindBoxx(form, Source.Index());
}

bool IsFancyItemFindSource(const core::BaseForm& form, const forms::Control& Source)
{
    return IsFromItemFindList(form, Source) && infobar::IsCLIFFancyMode(form);
}

bool IsFancyButtonsBoxx(const core::BaseForm& form, int lidx)
{
    const forms::Label* title = form.BoxxTitleText.find(lidx);
    return title && title->Tag == u"Fancy Buttons";
}

bool CanCreateFromBoxxHere(core::BaseForm& form, forms::Container*& target, const QString& t, int lidx)
{
    if (t == u"Buttons" && core::IsSpecialFoldersBoxx(form, lidx))
        return false;
    // Decides at once for the active tray; the stored-tray and strip rules below don't apply to
    // it.
    if (target->Name() == u"AllActiveTray")
        return (t == u"Separator Dots" && IsFancyButtonsBoxx(form, lidx)) || IsGroupWord(t);
    if (core::GetTrayNameOf(form, *target) == u"AllStoredTray" && core::IsActiveItemBoxx(form, lidx))
        return false;
    if (target->Name() == u"ButtStrip" &&
        (IsFancyButtonsBoxx(form, lidx) || actions::IsSABForFancy(form, lidx) || core::IsItemFindBoxx(form, lidx))) {
        infobar::SetMainTitle(form, StripRefusal(), true, 0);
        // A strip shares its index with the button that carries it, so that button's container is
        // the tray to use instead.
        target = form.ButtTray[target->Index()].container();
    }
    return true;
}

void CreateButtonFromBoxx(core::BaseForm& form, int /*Index*/, forms::Control& Source, double X, double Y,
                          forms::Container*& inContainer)
{
    if (!IsBoxxListSource(Source))
        return;
    // Buttons and pages found by CLIF are copies, made by their own creator.
    if (IsFromItemFindList(form, Source) && !infobar::IsCLIFFancyMode(form) && !infobar::IsCLIFFileList(form))
        return;
    if (Source.Name() == u"FoldHist_text") {
        MakeHistoryEntryButton(form, static_cast<const forms::Label&>(Source), X, Y, *inContainer);
        return;
    }
    // The label case has returned by now and the name test let in only the two lists, so the cast
    // fits the control.
    const auto& list = static_cast<const forms::ListView&>(Source);
    const forms::ListItemCollection& items = list.ListItems();
    const int count = items.Count();
    int p = 0;
    // Rows count from 1. The current count is tested again on each turn, so a list that shrinks
    // while buttons are made is not read past its end.
    for (int i = 1; i <= count && i <= items.Count(); ++i) {
        const forms::ListItem& entry = items.item(i);
        if (!entry.Selected() ||
            !CanCreateFromBoxxHere(form, inContainer, boxes::ItemFromKey(entry.Key(), 0), list.Index()))
            continue;
        // A refused row above is merely skipped, but a failed build ends the loop. Buttons already
        // made stay in the batch and are still placed: if the third of five rows fails, the first
        // two remain.
        if (!MakeEntryButton(form, list, entry, *inContainer))
            break;
        // p is the batch's latest button, and 0 until one has joined, which is how the code below
        // knows that nothing was made.
        p = AddToListBatch(form, form.NewBidx, *inContainer, X, Y - HalfDragPicture, p);
    }
    if (p == 0)
        return;
    EndListBatch(form, p, *inContainer);
    forms::PictureBox& last = form.ButtTray[p];
    // Top is read after EndListBatch, so the drop is finished from where the batch left its last
    // button, in the container that button has now.
    PlaceDroppedButton(form, last, X, last.Top() + form.MouseDownY, *last.container());
}

} // namespace buttons
