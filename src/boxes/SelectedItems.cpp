/*
 * Carries out one command word on the entries of a box's list view, and collects selected files or
 * folders as path text. SubForSelectedItems answers the words that count, trim, select, raise or
 * copy entries itself and returns; the other words go entry by entry through ActOnSelected.
 * Entries are told apart by their keys, from which the item text or button index is read. Words
 * that touch a window first ask the tracker in form.Runners whether it still knows that window.
 */
#include "boxes/Boxes.h"
#include "boxes/ItemOperations.h"

#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ControlSetters.h"
#include "core/NumberText.h"
#include "core/PathHelpers.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include "forms/App.h"
#include "forms/ListView.h"

namespace boxes {

namespace {

constexpr int HourglassPointer = 11;
constexpr int ArrowPointer = 1;

// The hourglass while the walk runs, the arrow on every way out.
class BusyPointer {
public:
    // With noPointer the stored form is null, and that one test keeps both the constructor and the
    // destructor from touching the pointer.
    BusyPointer(core::BaseForm& form, bool noPointer) : form_(noPointer ? nullptr : &form)
    {
        if (form_)
            core::SetPointer(*form_, HourglassPointer);
    }
    ~BusyPointer()
    {
        if (form_)
            core::SetPointer(*form_, ArrowPointer);
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    core::BaseForm* form_;
};

const QString CrLf = QStringLiteral("\r\n");

bool IsCopyWord(const QString& word)
{
    static const QStringList words = {
        QStringLiteral("CopyFileName"), QStringLiteral("CopyPath"),     QStringLiteral("CopyPath&FileName"),
        QStringLiteral("CopyURL"),      QStringLiteral("CopyForumURL"), QStringLiteral("CopyHTMLURL"),
    };
    return words.contains(word);
}

// The clipboard piece a copy word makes of one entry.
QString CopyText(const QString& word, const forms::ListItem& entry)
{
    const QString item = ItemFromKey(entry.Key(), 0);
    if (word == u"CopyFileName")
        return core::GetFileNameOnly(item);
    if (word == u"CopyPath")
        return core::ParentDir(item);
    if (word == u"CopyForumURL")
        return QStringLiteral("[URL=") + item + u']' + entry.Text() + QStringLiteral("[/URL]");
    if (word == u"CopyHTMLURL")
        return QStringLiteral("<a href=\"") + item + QStringLiteral("\">") + entry.Text() + QStringLiteral("</a>");
    // CopyPath&FileName and CopyURL have no branch above and end here, with the item unchanged.
    return item;
}

// A window word reaches only a window the tracker still lists: ids are reused.
std::optional<platform::WindowId> ListedWindow(const core::BaseForm& form, const QString& item)
{
    // Text that is no window id, an id the tracker does not hold as active and a platform without
    // a window service all give nothing, so a caller that gets an id may use the window service
    // without a further test.
    const std::optional<platform::WindowId> id = platform::windowIdFromText(item);
    if (!id || !form.Runners.IsActive(*id) || !form.os().windows)
        return std::nullopt;
    return id;
}

void CloseWindow(core::BaseForm& form, const QString& item)
{
    if (const auto id = ListedWindow(form, item)) {
        form.os().windows->close(*id);
        // A program that asks first shows its question in front.
        form.Runners.BringForward(*id);
    }
}

void SetOnTop(core::BaseForm& form, const QString& item, bool onTop)
{
    if (const auto id = ListedWindow(form, item))
        form.os().windows->setAlwaysOnTop(*id, onTop);
}

void BringToFront(core::BaseForm& form, const QString& item)
{
    if (const auto id = ListedWindow(form, item))
        for (int n = 0; n < 4; ++n)
            form.Runners.BringForward(*id);
}

void RemoveEntryButton(core::BaseForm& form, const QString& key, int kind)
{
    // The index is read from the key only once the key is known to belong to a button of this
    // kind; otherwise nothing is removed.
    if (!IsEntryOfButton(form, key, kind))
        return;
    engine::RemoveButton(form, ButtIndexFromKey(key, kind), 1, true);
}

// Does what word asks of the selected entry; false for a word this step does
// not know.
bool ActOnSelected(core::BaseForm& form, const QString& word, forms::ListItem& entry, int kind, int inData)
{
    // The words read the key differently: 0 for opening, the box's own kind for Print and Close,
    // and KindActiveAction for the on-top pair whatever the box is.
    const QString& key = entry.Key();
    if (word == u"Open")
        engine::ShellOpenItem(form, ItemFromKey(key, 0));
    else if (word == u"OpenURL")
        engine::StartURL(form, ItemFromKey(key, 0));
    else if (word == u"Print")
        engine::PrintItem(form, ItemFromKey(key, kind));
    else if (word == u"Close")
        CloseWindow(form, ItemFromKey(key, kind));
    else if (word == u"OnTop" || word == u"NotOnTop")
        SetOnTop(form, ItemFromKey(key, core::KindActiveAction), word == u"OnTop");
    else if (word == u"Remove")
        RemoveEntryButton(form, key, kind);
    else if (word == u"PressButton")
        infobar::ActivateCLIFItem(form, core::ValInt16(form.InfoTray.Tag), entry, inData);
    else
        return false;
    return true;
}

// Compares addresses only and reads nothing from list, so it can be asked about a list that an
// earlier action has already unloaded.
bool IsListLoaded(const core::BaseForm& form, const forms::ListView& list, int lidx)
{
    return form.FileList.find(lidx) == &list || form.FolderList.find(lidx) == &list;
}

int CountSelected(const forms::ListView& list)
{
    int n = 0;
    for (const auto& entry : list.ListItems())
        n += entry->Selected();
    return n;
}

// Positions count from 1, which leaves 0 free to say that nothing is selected.
int FirstSelected(const forms::ListView& list)
{
    const forms::ListItemCollection& items = list.ListItems();
    for (int i = 1; i <= items.Count(); ++i)
        if (items.item(i).Selected())
            return i;
    return 0;
}

void TrimItemFind(core::BaseForm& form, forms::ListView& list)
{
    forms::ListItemCollection& items = list.ListItems();
    const QString query = form.InfoText.Text();
    // The index moves on only past an entry that stays, because Remove pulls the next one into its
    // place. With A, B, C and only B failing, i goes 1, 2, stays 2 for C and stops at 3, with
    // Count now 2.
    for (int i = 1; i <= items.Count();) {
        if (infobar::MatchItemFind(form, items.item(i).Text(), query, false))
            ++i;
        else
            items.Remove(i);
    }
}

void CopySelected(core::BaseForm& form, const forms::ListView& list, const QString& word)
{
    QString text;
    for (const auto& entry : list.ListItems())
        if (entry->Selected())
            text += CopyText(word, *entry) + CrLf;
    // Each piece ends in a line break, so two entries give two full lines. A single entry is
    // copied without one, which also takes out any break inside its own text.
    if (CountSelected(list) == 1)
        text.remove(CrLf);
    form.app().env().clipboard->setText(text);
}

// The path of a folder entry: its name in the box's folder, nothing for a
// name that would point at the folder itself or outside it.
std::optional<QString> FolderEntryPath(const QString& root, const QString& name)
{
    // A slash would let a name such as ../x lead out of the box's folder, so it is refused like
    // the two dot names.
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/'))
        return std::nullopt;
    // The separator is added only if root lacks it: / and etc give /etc, /home and a give /home/a.
    return root.endsWith(u'/') ? root + name : root + u'/' + name;
}

} // namespace

// Gives a count for IsSelected, a position for FirstSelected and 0 for every other word, known or
// not.
int SubForSelectedItems(core::BaseForm& form, forms::ListView& itemList, const QString& ActionSub, bool noPointer,
                        int inData)
{
    const BusyPointer pointer(form, noPointer);
    if (ActionSub == u"IsSelected")
        return CountSelected(itemList);
    if (ActionSub == u"FirstSelected")
        return FirstSelected(itemList);
    if (ActionSub == u"TrimItemFind") {
        TrimItemFind(form, itemList);
        return 0;
    }
    forms::ListItemCollection& items = itemList.ListItems();
    if (ActionSub == u"Select") {
        for (int i = 1; i <= items.Count(); ++i)
            items.item(i).setSelected(true);
        return 0;
    }
    // Takes all entries, selected or not, from first to last, so the last entry's window is the
    // last to be raised.
    if (ActionSub == u"BringToFront") {
        for (int i = 1; i <= items.Count(); ++i)
            BringToFront(form, ItemFromKey(items.item(i).Key(), core::KindActiveAction));
        return 0;
    }
    // The clipboard gets one text for the whole selection, so copy words cannot go through the
    // walk below, which handles one entry at a time.
    if (IsCopyWord(ActionSub)) {
        CopySelected(form, itemList, ActionSub);
        return 0;
    }
    const int kind = core::BoxxKindOf(form, itemList.Index());
    // An action may change the list or take its box away: the entries are
    // taken first, and each is looked for again before its step.
    const int lidx = itemList.Index();
    std::vector<forms::ListItem*> chosen;
    for (const auto& entry : items)
        if (entry->Selected())
            chosen.push_back(entry.get());
    for (forms::ListItem* entry : chosen) {
        // The list must be tested first: items comes from it and may be asked only while the list
        // is still loaded.
        if (!IsListLoaded(form, itemList, lidx) || !items.contains(entry))
            continue;
        // A word unknown for one entry is unknown for all of them, so the walk ends at once.
        if (!ActOnSelected(form, ActionSub, *entry, kind, inData))
            return 0;
    }
    return 0;
}

// Every path is closed by a null character, the last one too; no selection gives an empty string.
QString SelectedFiles(const core::BaseForm& form, int lidx)
{
    QString paths;
    for (const auto& entry : form.FileList[lidx].ListItems())
        if (entry->Selected())
            paths += ItemFromKey(entry->Key(), 2) + QChar(0);
    return paths;
}

// The path is put together from the root in the box title's Tag and the entry's text, not from its
// key. Names that FolderEntryPath refuses are skipped and leave no gap between the null
// characters.
QString SelectedFolders(const core::BaseForm& form, int lidx)
{
    QString paths;
    const QString& root = form.BoxxTitleText[lidx].Tag;
    for (const auto& entry : form.FolderList[lidx].ListItems())
        if (entry->Selected())
            if (const auto path = FolderEntryPath(root, entry->Text()))
                paths += *path + QChar(0);
    return paths;
}

} // namespace boxes
