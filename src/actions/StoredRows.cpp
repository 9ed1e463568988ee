/*
 * Gives the rows of a Stored Action box their hints, presses and keyboard handling, and carries
 * out what each row does. ConnectStoredRowEvents attaches the handlers to whole control arrays,
 * and a handler passes on the index lidx of the box it was raised for. Most of the work on entries
 * goes through boxes::SubForSelectedItems, told by a word what to do with the selection, and a
 * finished action ends in ActionRowDone. An action that is refused returns before that call. State
 * between calls lives in the controls' Tags: the tray's Tag names the source box or text block,
 * and the Delete row's Tag tells folders from files.
 */
#include "actions/ActionRows.h"
#include "actions/Actions.h"

#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ControlSetters.h"
#include "core/FileExistence.h"
#include "core/ListControls.h"
#include "core/NumberText.h"
#include "core/PageLookup.h"
#include "core/PathHelpers.h"
#include "core/TagChain.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include "forms/App.h"
#include "forms/ComboBox.h"
#include "forms/KeyCodes.h"
#include "names/FileNames.h"
#include "platform/HomeFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace actions {

namespace {

using forms::Control;

const QChar Quote = u'"';

QString Quoted(const QString& text) { return Quote + text + Quote; }

forms::ListView& ItemList(core::BaseForm& form, int lidx) { return form.FileList[lidx]; }

int SelectedCount(core::BaseForm& form, int lidx)
{
    return boxes::SubForSelectedItems(form, ItemList(form, lidx), QStringLiteral("IsSelected"), true);
}

// The first selected entry: its text and the item its key names.
struct Entry {
    // text is what the list shows for the entry; item is decoded from its key and is the path, or
    // the address in a link box.
    QString text, item;
};
std::optional<Entry> FirstSelected(core::BaseForm& form, int lidx)
{
    forms::ListView& list = ItemList(form, lidx);
    const int at = boxes::SubForSelectedItems(form, list, QStringLiteral("FirstSelected"), true);
    // Positions count from 1, so 0 means no entry. The upper bound also keeps a position past the
    // end of the list away from item().
    if (at < 1 || at > list.ListItems().Count())
        return std::nullopt;
    const forms::ListItem& entry = list.ListItems().item(at);
    return Entry{entry.Text(), boxes::ItemFromKey(entry.Key(), core::KindStoredAction)};
}

// Zero selected entries take the plural wording, as two or more do.
QString ByCount(core::BaseForm& form, int lidx, const char* one, const char* more)
{
    return QString::fromLatin1(SelectedCount(form, lidx) == 1 ? one : more);
}

// The hint of a copy row: what the clipboard would receive, from the first
// selected entry; nothing while no entry is selected.
QString CopyHint(core::BaseForm& form, int lidx, const std::function<QString(const Entry&)>& what)
{
    const std::optional<Entry> entry = FirstSelected(form, lidx);
    return entry ? QStringLiteral("Click to put ") + what(*entry) + QStringLiteral(" in the OS clipboard.") : QString();
}

// The two forms match the words CopyForumURL and CopyFileName that the row's press uses. A link
// shown as Home with item X hints [URL="X"]Home[/URL]; a file shown as notes.txt hints
// "notes.txt".
QString CopyFileNameHint(core::BaseForm& form, int lidx)
{
    const bool url = IsSABForURL(form, lidx);
    return CopyHint(form, lidx, [url](const Entry& e) {
        return url ? QStringLiteral("[URL=") + Quoted(e.item) + u']' + e.text + QStringLiteral("[/URL]")
                   : Quoted(e.text);
    });
}

// Hints at an HTML link for a link box and at the parent folder for a file, so /a/b.txt is
// announced by its folder and not by its name. This must stay in step with the press of SAB_CopPT.
QString CopyPathHint(core::BaseForm& form, int lidx)
{
    const bool url = IsSABForURL(form, lidx);
    return CopyHint(form, lidx, [url](const Entry& e) {
        return url ? QStringLiteral("<a href=") + Quoted(e.item) + u'>' + e.text + QStringLiteral("</a>")
                   : Quoted(core::ParentDir(e.item));
    });
}

QString CopyItemHint(core::BaseForm& form, int lidx)
{
    return CopyHint(form, lidx, [](const Entry& e) { return Quoted(e.item); });
}

// The selected entries' texts on the clipboard, by the item action's word.
void CopyToClipboard(core::BaseForm& form, int lidx, const QString& word, bool noPointer)
{
    // Emptied before the selection is handled, so with nothing selected the earlier contents do
    // not remain.
    form.app().env().clipboard->clear();
    boxes::SubForSelectedItems(form, ItemList(form, lidx), word, noPointer);
    ActionRowDone(form, lidx);
}

void CopyTextBlockOrItem(core::BaseForm& form, int lidx)
{
    forms::TextClipboard& clipboard = *form.app().env().clipboard;
    clipboard.clear();
    if (IsSABForFancy(form, lidx)) {
        // A Text Block gone since leaves the clipboard empty.
        const int bidx = core::ValInt16(form.SABTray[lidx].Tag);
        if (const forms::TextBox* block = bidx > 0 ? form.ButtText.find(bidx) : nullptr)
            clipboard.setText(block->Text());
    } else {
        boxes::SubForSelectedItems(
            form, ItemList(form, lidx),
            IsSABForURL(form, lidx) ? QStringLiteral("CopyURL") : QStringLiteral("CopyPath&FileName"), true);
    }
    ActionRowDone(form, lidx);
}

// The box a Stored Action box was opened from lists its folder again once
// items were made or deleted there.
void RefreshSABSourceBoxx(core::BaseForm& form, int lidx)
{
    const int source = core::ValInt16(form.SABTray[lidx].Tag);
    // Three conditions must hold for a refresh: the tag names a box, that box still exists, and
    // this box's check box is tagged "X". Otherwise the call does nothing, so callers need not
    // test first.
    if (source <= 0 || !form.Boxx.exists(source) || form.CloseBoxx[lidx].Tag != u"X")
        return;
    const QString root = form.BoxxTitleText[source].Tag;
    // The last argument is false just when SetSABDelTag marked the Delete row "Folder".
    boxes::ParsePath(form, root, source, form.SAB_Del[lidx].Tag != u"Folder");
    boxes::ShowBoxxSpace(form, source, root);
}

// The selected files to the trash; the box stays when nothing went.
void DeleteSelected(core::BaseForm& form, int lidx)
{
    forms::ListView& list = ItemList(form, lidx);
    // Counted before the deletion, as the comparison below needs the old length of the list.
    const int before = list.ListItems().Count();
    boxes::shfileDELETE(form, lidx);
    RefreshSABSourceBoxx(form, lidx);
    // The purge has to follow the deletion, because the new count shows whether entries went.
    PurgeSABList(form, list, true);
    // The box stays just when the user aborted and the list kept its length. With 3 entries, an
    // abort that leaves 2 still finishes the box, and so does a run without an abort that leaves
    // 3.
    if (list.ListItems().Count() != before || !form.UserAborted)
        ActionRowDone(form, lidx);
}

void OpenSelected(core::BaseForm& form, int lidx)
{
    engine::ReleaseButtonC(form);
    boxes::SubForSelectedItems(form, ItemList(form, lidx),
                               IsSABForURL(form, lidx) ? QStringLiteral("OpenURL") : QStringLiteral("Open"), false);
    ActionRowDone(form, lidx);
}

// The file manager in the folder of the list's first entry, or in that
// folder itself.
void ExploreSABItem(core::BaseForm& form, int lidx)
{
    buttons::SetLaunchedFromPage(form, true, 0, core::GetCurrentPage(form));
    // The first entry of the list decides, whether or not it is selected.
    const forms::ListItemCollection& items = ItemList(form, lidx).ListItems();
    // An empty list opens nothing, but the press handler still calls ActionRowDone afterwards.
    if (items.Count() < 1)
        return;
    const QString item = boxes::ItemFromKey(items.item(1).Key(), core::KindStoredAction);
    engine::ShellOpenItem(form, core::DoesFolderExist(*form.os().files, item) ? item : core::ParentDir(item));
}

void RemoveSelectedButtons(core::BaseForm& form, int lidx)
{
    boxes::SubForSelectedItems(form, ItemList(form, lidx), QStringLiteral("Remove"), false);
    // The ActiveStack closes up; an empty one sorts nothing to restack.
    const QString stack = form.AllActiveTray.Tag;
    if (!core::ChainItems(stack).isEmpty()) {
        engine::ActionLoop(form, stack, QStringLiteral("ADDLOCSTOLISTS"));
        buttons::SkootchButts(form, 1, false);
    }
    ActionRowDone(form, lidx);
}

void Tell(core::BaseForm& form, const QString& text)
{
    form.app().env().prompt->MsgBox(text, forms::vbOKOnly | forms::vbExclamation, QStringLiteral("Pendrowmack"));
}

// A destination is remembered once a copy into it succeeded. One the field
// stopped at its limit is the head of a longer path: it names another
// folder, or none, and nothing is copied there.
void CopySelectedTo(core::BaseForm& form, int lidx)
{
    engine::ReleaseButtonC(form);
    const forms::ComboBox& field = form.SAB_CopToDD[lidx];
    if (field.Stopped()) {
        Tell(form, QStringLiteral("Nothing was copied: the destination entered is longer than the %1 bytes this "
                                  "field keeps, and what it shows may name another folder.")
                       .arg(field.MaxBytes()));
        return;
    }
    // Spaces around the entry are dropped, so a folder whose name starts or ends with one cannot
    // be reached by typing its bare name.
    const QString destination = field.Text().trimmed();
    // Two forms are kept apart: the expanded folder is where the copy goes and what the message
    // shows, while the destination as typed is what gets remembered.
    const QString folder = platform::expandHome(destination);
    const int copied = boxes::shfileCOPY(form, boxes::SelectedFiles(form, lidx), folder);
    // After an abort the box stays open and the destination is not remembered, even if some files
    // were copied before it.
    if (form.UserAborted)
        return;
    // Passing the Return key stands in for Enter typed in the field, since this routine may have
    // been started by the mouse.
    core::AddItemOnEnter(destination, form.ListCopTo, forms::vbKeyReturn);
    ActionRowDone(form, lidx);
    // Nothing in sight changes with a copy made elsewhere: the InfoBar says
    // it was done, held a while against the hints of the next moves.
    infobar::SetMainTitle(form,
                          boxes::PluralizeCount(copied, QStringLiteral(" item")) + QStringLiteral(" copied to \"") +
                              folder + QStringLiteral("\"."),
                          true);
}

QString CopyToHint()
{
    return QStringLiteral(
        "Select or enter a destination below then press this button to copy the file to that location.");
}

// The new item's name and the folder it goes into; a name ending in "/"
// asks for a folder.
struct NewItem {
    // name keeps its trailing slash as typed; folder is empty when no entry is selected.
    QString name, folder;
    bool isFolder() const { return name.endsWith(u'/'); }
};
NewItem NewItemOf(core::BaseForm& form, int lidx)
{
    const std::optional<Entry> entry = FirstSelected(form, lidx);
    return {form.SAB_NewDD[lidx].Text(), entry ? entry->item : QString()};
}

// Runs on pointing at the row and on each change of the name field, so the caption follows the
// typing: "docs" reads as a file and "docs/" as a folder. An empty name counts as a file.
void HoverNewRow(core::BaseForm& form, int lidx)
{
    forms::Label& row = form.SAB_New[lidx];
    HoverRow(form, row);
    const NewItem item = NewItemOf(form, lidx);
    const QString what = item.isFolder() ? QStringLiteral("folder") : QStringLiteral("file");
    core::SetCaptionIfChanged(row, QStringLiteral("Create and Open this new ") + what + u':');
    // Without a selected entry there is no folder to name, so just the caption is updated.
    if (!item.folder.isEmpty())
        infobar::SetMainTitle(form, QStringLiteral("Click to create a new ") + what + QStringLiteral(" entitled: ") +
                                        Quoted(item.name) + QStringLiteral(" in the ") + Quoted(item.folder) +
                                        QStringLiteral(" directory."));
}

// Makes the new file or folder, never over an existing one, and opens it. A
// name that is not a plain name, or an item that cannot be made, is told and
// keeps the box open.
void CreateNewItem(core::BaseForm& form, int lidx)
{
    const NewItem item = NewItemOf(form, lidx);
    // Covers both an empty selection and a folder that has gone or was never a folder. Nothing is
    // told, and the box stays open.
    if (item.folder.isEmpty() || !core::DoesFolderExist(*form.os().files, item.folder))
        return;
    QString name = item.name;
    // One slash is taken off, the mark for a folder. "docs/" becomes "docs", "a//" becomes "a/"
    // and is refused below for its slash, and "/" becomes empty and is refused too.
    if (item.isFolder())
        name.chop(1);
    // Built before the name is checked because the refusal message quotes it. Stripping the
    // folder's slash first avoids a doubled one.
    const QString path = core::StripTrailingSlash(item.folder) + u'/' + name;
    // A slash would lead into another folder, a null character would cut the path short in the
    // system calls, and "." and ".." name folders that exist already.
    if (name.isEmpty() || name.contains(u'/') || name.contains(QChar(0)) || name == u"." || name == u"..") {
        Tell(form, Quoted(path) + QStringLiteral(" is an invalid file name."));
        return;
    }
    // An existing item is opened instead of made, and the action then finishes like a successful
    // one.
    if (core::DoesFileReallyExist(*form.os().files, path)) {
        Tell(form, Quoted(path) + QStringLiteral(" already exists."));
        engine::ShellOpenItem(form, path);
    } else {
        // The folder's own bytes: its name need not be UTF-8.
        const QByteArray local = names::encodeFileName(path);
        // Both calls fail if the name has appeared since the test above: mkdir does so by itself,
        // open because of O_EXCL. The modes are narrowed by the process's umask. mkdir returns 0
        // and open a descriptor, so a negative value means failure for either.
        const int made = item.isFolder() ? ::mkdir(local.constData(), 0777)
                                         : ::open(local.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (made < 0) {
            // The reason is taken before Tell runs, as later calls may change errno.
            const QString why = QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
            Tell(form, Quoted(path) + QStringLiteral(" could not be created") + why + u'.');
            return;
        }
        // For a folder, made is mkdir's 0 and not a descriptor; closing it would close standard
        // input.
        if (!item.isFolder())
            ::close(made);
        engine::ShellOpenItem(form, path);
    }
    RefreshSABSourceBoxx(form, lidx);
    ActionRowDone(form, lidx);
}

// Ctrl+D or Alt+D empties a name field; Enter, Esc and Ctrl+D type nothing.
bool IsClearKey(int keyCode, int shift)
{
    // The shift state must match exactly, so Ctrl+Shift+D does not clear the field.
    return keyCode == forms::vbKeyD && (shift == forms::vbCtrlMask || shift == forms::vbAltMask);
}
void SwallowFieldKeys(forms::Handlers& field)
{
    field.KeyPress = [](Control&, int& keyAscii) {
        // Ctrl+D arrives as character 4, Enter as 13 and Esc as 27. KeyDown and KeyUp act on the
        // keys themselves, so zeroing the characters here does not stop those actions.
        if (keyAscii == 4 || keyAscii == 13 || keyAscii == 27)
            keyAscii = 0;
    };
}

// The keyboard's press and release of a row.
void PressAndRelease(forms::ControlArray<forms::Label>& rows, int lidx)
{
    forms::Label& row = rows[lidx];
    // Goes through the row's own handlers, so Enter in a field runs the same code as a click. They
    // are looked up at the time of the call, and one that is not set is skipped.
    if (const auto& down = rows.on().MouseDown)
        down(row, forms::vbLeftButton, 0, 0, 0);
    if (const auto& up = rows.on().MouseUp)
        up(row, forms::vbLeftButton, 0, 0, 0);
}

void ConnectCopyToField(core::BaseForm& form)
{
    forms::Handlers& field = form.SAB_CopToDD.on();
    // Refilled on each opening from ListCopTo, the list CopySelectedTo adds to, so a destination
    // used in one box is offered in the others.
    field.DropDown = [&form](Control& c) {
        forms::ComboBox& combo = form.SAB_CopToDD[c.Index()];
        combo.Clear();
        for (const QString& destination : core::ListRows(form.ListCopTo))
            combo.AddItem(destination);
        infobar::SetMainTitle(form, QString::number(c.Index()));
    };
    // Pointed at or clicked, the field says how it is used.
    field.Click = [&form](Control&) { infobar::SetMainTitle(form, CopyToHint()); };
    field.MouseMove = [&form](Control&, int, int, double, double) { infobar::SetMainTitle(form, CopyToHint()); };
    field.KeyDown = [&form](Control& c, int& keyCode, int shift) {
        if (IsClearKey(keyCode, shift))
            form.SAB_CopToDD[c.Index()].setText(QString());
    };
    // The copy starts when Enter is released; the new-name field starts its action on the press.
    field.KeyUp = [&form](Control& c, int& keyCode, int) {
        if (keyCode == forms::vbKeyReturn)
            PressAndRelease(form.SAB_CopTo, c.Index());
    };
    SwallowFieldKeys(field);
    ForwardDropsToBoxxTray(form, form.SAB_CopToDD);
}

void ConnectNewNameField(core::BaseForm& form)
{
    forms::Handlers& field = form.SAB_NewDD.on();
    const auto hover = [&form](Control& c) { HoverNewRow(form, c.Index()); };
    field.Change = hover;
    field.Click = hover;
    // hover is captured by value because the local variable is gone once this function returns,
    // while the handler lives on.
    field.MouseMove = [hover](Control& c, int, int, double, double) { hover(c); };
    field.KeyDown = [&form](Control& c, int& keyCode, int shift) {
        if (IsClearKey(keyCode, shift))
            form.SAB_NewDD[c.Index()].setText(QString());
        else if (keyCode == forms::vbKeyReturn)
            PressAndRelease(form.SAB_New, c.Index());
    };
    SwallowFieldKeys(field);
    ForwardDropsToBoxxTray(form, form.SAB_NewDD);
}

} // namespace

// Handlers hold the form by reference, so the form must outlive its controls' events. Hints are
// attached first, then presses, then drops and the two fields.
void ConnectStoredRowEvents(core::BaseForm& form)
{
    WireHint(form, form.SAB_Ope, [&form](int lidx) {
        return ByCount(form, lidx, "Click to open the selected item.", "Click to open the selected items.");
    });
    WireHint(form, form.SAB_Exp, [&form](int lidx) {
        return ByCount(form, lidx, "Click to open the file manager in the item's parent folder.",
                       "Click to open the file manager in the items' parent folder.");
    });
    WireHint(form, form.SAB_Cop, nullptr);
    WireHint(form, form.SAB_Del, [&form](int lidx) {
        return ByCount(form, lidx, "Click to delete this item from the file system.",
                       "Click to delete these items from the file system.");
    });
    WireHint(form, form.SAB_Pri, [](int) { return QStringLiteral("Click to print the selected item(s)."); });
    WireHint(form, form.SAB_CopTo, [](int) { return CopyToHint(); });
    WireHint(form, form.SAB_CopFT, [&form](int lidx) { return CopyFileNameHint(form, lidx); });
    WireHint(form, form.SAB_CopPT, [&form](int lidx) { return CopyPathHint(form, lidx); });
    WireHint(form, form.SAB_CopPFT, [&form](int lidx) { return CopyItemHint(form, lidx); });
    WireHint(form, form.SAB_Rem, [&form](int lidx) {
        return ByCount(form, lidx,
                       "Click to remove only the button associated with the selected item(the source file is not "
                       "touched).",
                       "Click to remove only the buttons associated with the selected items(the source files are "
                       "not touched).");
    });
    // Wired by hand instead of through WireHint, because pointing at this row also rewrites its
    // caption.
    form.SAB_New.on().MouseMove = [&form](Control& row, int, int, double, double) { HoverNewRow(form, row.Index()); };

    WireTagRow(form, form.SAB_Ope, [&form](int lidx, int) { OpenSelected(form, lidx); });
    // ExploreSABItem does not finish the box itself, so ActionRowDone is called here.
    WireTagRow(form, form.SAB_Exp, [&form](int lidx, int) {
        ExploreSABItem(form, lidx);
        ActionRowDone(form, lidx);
    });
    WireTagRow(form, form.SAB_Pri, [&form](int lidx, int) {
        boxes::SubForSelectedItems(form, ItemList(form, lidx), QStringLiteral("Print"), false);
        ActionRowDone(form, lidx);
    });
    WireTagRow(form, form.SAB_Rem, [&form](int lidx, int) { RemoveSelectedButtons(form, lidx); });
    WireTagRow(form, form.SAB_CopTo, [&form](int lidx, int) { CopySelectedTo(form, lidx); });
    WireTagRow(form, form.SAB_New, [&form](int lidx, int) { CreateNewItem(form, lidx); });
    WireTagRow(form, form.SAB_CopFT, [&form](int lidx, int) {
        CopyToClipboard(form, lidx,
                        IsSABForURL(form, lidx) ? QStringLiteral("CopyForumURL") : QStringLiteral("CopyFileName"),
                        true);
    });
    WireTagRow(form, form.SAB_CopPT, [&form](int lidx, int) {
        // The kind of box picks both the word and the last argument: CopyHTMLURL goes with false,
        // CopyPath with true.
        const bool url = IsSABForURL(form, lidx);
        CopyToClipboard(form, lidx, url ? QStringLiteral("CopyHTMLURL") : QStringLiteral("CopyPath"), !url);
    });
    // The Tags of these two rows already carry meaning, the variant's mark and "Folder" or "File",
    // so they are wired as pressed rows and not as tag rows.
    WirePressedRow(form, form.SAB_CopPFT, [&form](int lidx, int) { CopyTextBlockOrItem(form, lidx); });
    WirePressedRow(form, form.SAB_Del, [&form](int lidx, int) { DeleteSelected(form, lidx); });
    // "Copy" never shows and does nothing; its press leaves the look alone.
    form.SAB_Cop.on().MouseDown = [](Control& row, int, int, double, double) { row.Tag = QStringLiteral("1"); };
    form.SAB_Cop.on().MouseUp = [](Control& row, int, int, double, double) { engine::WasPressed(row); };

    for (forms::ControlArray<forms::Label>* rows : form.sabRows())
        ForwardDropsToBoxxTray(form, *rows);
    ConnectCopyToField(form);
    ConnectNewNameField(form);

    forms::Handlers& tray = form.SABTray.on();
    tray.Click = [&form](Control& c) { engine::PlaceButtonBorder(form, form.butbord, form.SABTray[c.Index()]); };
    ForwardDropsToBoxxTray(form, form.SABTray);
}

// Finishes a rename made from this box. The refresh comes first because it reads this box's tags,
// before ActionRowDone is done with the box.
void SABItemRenamed(core::BaseForm& form, int lidx)
{
    RefreshSABSourceBoxx(form, lidx);
    ActionRowDone(form, lidx);
}

} // namespace actions
