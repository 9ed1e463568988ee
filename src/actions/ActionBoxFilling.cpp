/*
 * Fills the list of a Stored or Active Action box and sets the title and row captions from the
 * counts passed in. The fillers share one path: reset the list and its images, add entries from a
 * button, a chain of buttons, another list or a path, then finish by selecting the entries and
 * tagging the title. The box's controls are looked up by index and not loaded here, so they must
 * exist already. The delete row's Tag has to be set before the finish, because the count captions
 * take their noun from it.
 */
#include "actions/ActionBoxFilling.h"

#include "actions/ActionRows.h"
#include "actions/ListUpkeep.h"
#include "actions/StoredActionLayout.h"
#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/FileExistence.h"
#include "engine/Engine.h"
#include "forms/ImageList.h"

#include <algorithm>
#include <initializer_list>

namespace actions {

namespace {

// The action lists keep the order their entries are added in.
void ResetListImages(forms::ListView& list, forms::ImageList& images)
{
    boxes::ResetListImages(list, images);
    // Set after the shared reset, so that it holds whatever sorting the reset leaves.
    list.setSorted(false);
}

void SelectAll(forms::ListView& list)
{
    forms::ListItemCollection& items = list.ListItems();
    for (int i = 1; i <= items.Count(); ++i)
        items.item(i).setSelected(true);
}

// The first column fits its widest entry.
void FitFirstColumn(core::BaseForm& form, forms::ListView& list)
{
    forms::ColumnHeaderCollection& columns = list.ColumnHeaders();
    if (columns.Count() < 1)
        return;
    // Starting from 0 lets an empty list through: its column becomes just the "WWW" margin. With a
    // margin of 400 and a widest entry of 1500 the column is 1900 wide.
    double widest = 0;
    const forms::ListItemCollection& items = list.ListItems();
    for (int i = 1; i <= items.Count(); ++i)
        widest = std::max(widest, form.TextWidth(items.item(i).Text()));
    columns.item(1).setWidth(form.TextWidth(QStringLiteral("WWW")) + widest);
}

QString Count(int n) { return QString::number(n); }

// With kind "Stored", r = 0 gives "No Stored Items Selected", 1 gives "1 Stored Item Selected" and
// 3 gives "3 Stored Items Selected".
QString CountTitle(int r, const char* kind)
{
    const QString noun = QString::fromLatin1(kind);
    if (r == 0)
        return QStringLiteral("No ") + noun + QStringLiteral(" Items Selected");
    return Count(r) + u' ' + noun + (r == 1 ? QStringLiteral(" Item Selected") : QStringLiteral(" Items Selected"));
}

void EnableRows(const std::vector<forms::Control*>& rows, bool enabled)
{
    for (forms::Control* row : rows)
        core::SetObjectEnabled(*row, enabled);
}

// Every entry of a filled Stored Action box selected, the rows for that
// selection, the title, the menu bar and the counts, which the upkeep
// catches up.
void FinishSAB(core::BaseForm& form, const QString& path, int lidx)
{
    forms::ListView& list = form.FileList[lidx];
    // Selected first, so that the rows suit what was opened: one file keeps
    // "Print", one folder gets the new-file row.
    SelectAll(list);
    SetSABForSelection(form, lidx);
    FitFirstColumn(form, list);
    // PopulateSABFromList reads this Tag from the box it copies from, so the path passes on from
    // one box to the next.
    form.BoxxTitleText[lidx].Tag = path;
    form.BoxxMenuBar_text[lidx].setCaption(QStringLiteral("Available Actions:"));
    if (IsSABForURL(form, lidx))
        SetSABURLCountCaptions(form, lidx, 0);
    else
        SetSABCountCaptions(form, lidx, 0, 0);
}

// A Stored Action box for items rather than buttons starts empty.
void StartItemsSAB(core::BaseForm& form, int lidx)
{
    form.ScratchK = 0;
    ResetFileListImages(form, lidx);
}

// The entry of item with its shell icon, keyed by the number n.
void AddItemWithIcon(core::BaseForm& form, const QString& item, int n, int lidx)
{
    // The number n keeps the key of one row apart from that of another, even for the same item.
    // The picture and the entry are both made with the same n.
    const QString key = boxes::ItemKeyPrefix(n, core::KindStoredAction) + item;
    form.FileImages[lidx].ListImages().Add({}, key, boxes::GetIconAndDrawToPix(form, item, 0));
    boxes::GetFileInfoAndAddToList(form, item, lidx, n);
}

// Its entries stand for no button, so it has no "Remove Button"; they are
// the user's files and folders, renamed in place.
void EndItemsSAB(core::BaseForm& form, const QString& path, int lidx)
{
    form.FileList[lidx].setLabelEdit(forms::lvwAutomatic);
    form.SAB_Rem[lidx].setVisible(false);
    form.CloseBoxx[lidx].Tag = QStringLiteral("X");
    FinishSAB(form, path, lidx);
}

// The Active Action box n's list: one "Program Name" column, empty.
forms::ListView& StartAAB(core::BaseForm& form, int n)
{
    forms::ListView& list = form.FolderList[n];
    forms::ColumnHeaderCollection& columns = list.ColumnHeaders();
    // Removing from the end keeps the lower indexes valid and stops with column 1 left. A list
    // that has no column passes through both tests unchanged.
    while (columns.Count() > 1)
        columns.Remove(columns.Count());
    if (columns.Count() == 1)
        columns.item(1).setText(QStringLiteral("Program Name"));
    ResetFolderList(form, n);
    return list;
}

void FinishAAB(core::BaseForm& form, const QString& path, int n)
{
    forms::ListView& list = form.FolderList[n];
    form.BoxxTitleText[n].Tag = path;
    // Zero counts disable the selection rows and title the box "No Active Items Selected". The
    // entries are selected afterwards, once the list is visible.
    SetAABCountCaptions(form, n, 0, 0);
    list.setLabelEdit(forms::lvwManual);
    list.setVisible(true);
    SelectAll(list);
}

} // namespace

void ResetFileListImages(core::BaseForm& form, int lidx)
{
    ResetListImages(form.FileList[lidx], form.FileImages[lidx]);
}

// Both kinds of list draw on FileImages at the box's index, so a reset through either function
// works on the same image list.
void ResetFolderList(core::BaseForm& form, int lidx) { ResetListImages(form.FolderList[lidx], form.FileImages[lidx]); }

// Expects AListStored and AListURL to be filled beforehand when bidx heads a group. A button that
// heads no group, or one with both chains empty, is added alone; otherwise ActionLoop walks a
// chain and adds its members.
void PopulateSAB(core::BaseForm& form, const QString& path, int bidx, int lidx)
{
    ResetFileListImages(form, lidx);
    forms::ListView& list = form.FileList[lidx];
    list.setLabelEdit(forms::lvwManual);
    const bool members = !form.AListStored.isEmpty() || !form.AListURL.isEmpty();
    if (!members || !core::HeadsGroup(form, bidx)) {
        // Must come before FinishSAB, whose captions are built from the delete row's Tag.
        SetSABDelTag(form, path, false, nullptr);
        boxes::AddButtToBoxxList(form, bidx, path);
        // "Copy Text Block" reads the block's button from the tray.
        form.SABTray[lidx].Tag = QString::number(bidx);
    } else {
        form.SAB_Del[lidx].Tag = QStringLiteral("Item");
        // The stored chain wins when both are filled; the web address chain is walked if there are
        // no stored members.
        const QString& chain = form.AListStored.isEmpty() ? form.AListURL : form.AListStored;
        engine::ActionLoop(form, chain, QStringLiteral("POPULATESAB"));
    }
    FinishSAB(form, path, lidx);
}

// The source list's own index also picks the title whose Tag gives the path, so it has to be the
// list of a box with a title at that index.
void PopulateSABFromList(core::BaseForm& form, const forms::ListView& sourceList, int lidx)
{
    StartItemsSAB(form, lidx);
    SetSABDelTag(form, QString(), true, &sourceList);
    const forms::ListItemCollection& rows = sourceList.ListItems();
    // i is the row's place in the source list and becomes the number in the new key. If rows 2 and
    // 5 are selected, the new entries are numbered 2 and 5, not 1 and 2.
    for (int i = 1; i <= rows.Count(); ++i) {
        if (rows.item(i).Selected())
            AddItemWithIcon(form, boxes::ItemFromKey(rows.item(i).Key(), 0), i, lidx);
    }
    EndItemsSAB(form, form.BoxxTitleText[sourceList.Index()].Tag, lidx);
}

void PopulateSABForPath(core::BaseForm& form, const QString& path, int lidx)
{
    StartItemsSAB(form, lidx);
    QString item = path;
    // "/home/a/" becomes "/home/a", while the size test leaves the root "/" whole. One slash is
    // cut at most.
    if (item.size() > 1 && item.endsWith(u'/'))
        item.chop(1);
    SetSABDelTag(form, item, false, nullptr);
    AddItemWithIcon(form, item, lidx, lidx);
    EndItemsSAB(form, item, lidx);
}

// Works on the box at NewBoxxIdx, which the caller must have set and loaded. A group head whose
// AListActive is empty leaves the list empty.
void PopulateAAB(core::BaseForm& form, const QString& path, int bidx)
{
    const int n = form.NewBoxxIdx;
    StartAAB(form, n);
    if (!core::HeadsGroup(form, bidx))
        boxes::AddButtToBoxxList(form, bidx, QString());
    else if (!form.AListActive.isEmpty())
        engine::ActionLoop(form, form.AListActive, QStringLiteral("POPULATEAAB"));
    // A button in the tray of all active programs gets a box without the remove row, and its check
    // box is tagged "MP" instead of the "X" used for boxes copied from a list.
    const forms::Container* tray = form.ButtTray[bidx].container();
    if (tray && tray->Name() == u"AllActiveTray") {
        HideAABRemove(form, n);
        form.CloseBoxx[n].Tag = QStringLiteral("MP");
    }
    FinishAAB(form, path, n);
}

void PopulateAABFromList(core::BaseForm& form, const QString& path, int source)
{
    const int n = form.NewBoxxIdx;
    forms::ListView& list = StartAAB(form, n);
    const forms::ListItemCollection& rows = form.FolderList[source].ListItems();
    for (int i = 1; i <= rows.Count(); ++i) {
        const forms::ListItem& row = rows.item(i);
        if (!row.Selected())
            continue;
        const QString key = u' ' + row.Key();
        // The key's item is read as a number to ask for the window's icon; text that is not a
        // number converts to 0.
        const auto info = form.Runners.GetActiveIconAndInfo(boxes::ItemFromKey(row.Key(), 1).toULongLong());
        // A window that gives no icon gets the blank picture.
        forms::ListImageCollection& images = form.FileImages[n].ListImages();
        images.Add({}, key, info && !info->smallIcon.isNull() ? info->smallIcon : boxes::BlankListImage());
        // Count() is the index of the picture just added, as the collection counts from 1. Adding
        // the entry before the picture would tie it to the previous one.
        list.ListItems().Add({}, key, row.Text(), {}, images.Count());
    }
    form.CloseBoxx[n].Tag = QStringLiteral("X");
    HideAABRemove(form, n);
    FinishAAB(form, path, n);
}

void SetSABCountCaptions(core::BaseForm& form, int lidx, int q, int r)
{
    core::SetCaptionIfChanged(form.BoxxTitleText[lidx], CountTitle(r, "Stored"));
    forms::Label& remove = form.SAB_Rem[lidx];
    // Set before the delete caption is built, because that caption looks at whether this row is
    // enabled. With q = 0 the row is disabled and keeps its last wording.
    core::SetObjectEnabled(remove, q != 0);
    // "Copy Text Block" needs the block's button.
    if (IsSABForTextBlock(form, lidx))
        core::SetObjectVis(form.SAB_CopPFT[lidx], q != 0);
    if (q == 1)
        core::SetCaptionIfChanged(remove, QStringLiteral("Remove Button"));
    else if (q > 1)
        core::SetCaptionIfChanged(remove, QStringLiteral("Remove Buttons"));

    const QString noun = form.SAB_Del[lidx].Tag;
    forms::Label& del = form.SAB_Del[lidx];
    // With the noun "Item" and the remove row enabled, r = 1 gives "Delete Item && Remove Button"
    // and r = 3 gives "Delete Items && Remove Buttons". With r = 0 the old caption stays and the
    // row is disabled below.
    if (r == 1)
        core::SetCaptionIfChanged(del, QStringLiteral("Delete ") + noun +
                                           (remove.Enabled() ? QStringLiteral(" && Remove Button") : QString()));
    else if (r > 1)
        core::SetCaptionIfChanged(del,
                                  QStringLiteral("Delete ") + noun +
                                      (remove.Enabled() ? QStringLiteral("s && Remove Buttons") : QStringLiteral("s")));
    if (r == 0)
        engine::SetHoverBorderVis(form, false);
    // The rows that work on the selection; "Remove Button" follows the
    // buttons, and a new file needs no selection.
    EnableRows(RowsAt(Except(form.sabRows(), {&form.SAB_Rem, &form.SAB_New}), lidx, {&form.SAB_CopToDD[lidx]}), r != 0);
}

void SetAABCountCaptions(core::BaseForm& form, int lidx, int q, int r)
{
    core::SetCaptionIfChanged(form.BoxxTitleText[lidx], CountTitle(r, "Active"));
    forms::Label& remove = form.AAB_Rem[lidx];
    core::SetObjectEnabled(remove, q != 0);
    if (q == 1)
        remove.setCaption(QStringLiteral("Remove Button"));
    else if (q > 1)
        remove.setCaption(QStringLiteral("Remove Buttons"));
    if (r == 0)
        engine::SetHoverBorderVis(form, false);
    EnableRows(RowsAt(Except(form.aabRows(), {&form.AAB_Rem}), lidx), r != 0);
}

void SetSABURLCountCaptions(core::BaseForm& form, int lidx, int q)
{
    const int c = form.FileList[lidx].ListItems().Count();
    core::SetCaptionIfChanged(form.BoxxTitleText[lidx],
                              Count(c) + (c > 1 ? QStringLiteral(" URLs") : QStringLiteral(" URL")));
    // For a list of 3 addresses, q = 0 passes 3 on and q = 2 passes 2, while the title reads "3
    // URLs" in both cases.
    SetSABRemoveCaption(form, lidx, q == 0 ? c : q);
}

} // namespace actions
