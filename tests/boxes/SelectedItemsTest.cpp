/*
 * Checks what a command word does to the selected entries of a box's file or folder list. The
 * fixture supplies three stored buttons and two open windows, and fill() puts entries naming them
 * into both lists. A test then runs a word through boxes::SubForSelectedItems, and journal() folds
 * the fakes' records, the clipboard, the surviving buttons and both lists into one string, so an
 * unwanted side effect fails the comparison too. Separate tests cover single entries, empty lists,
 * reused button indexes and the joined path strings.
 */
#include "BoxxInputFixture.h"

#include "boxes/Boxes.h"
#include "boxes/ItemOperations.h"
#include "core/BoxxModel.h"
#include "engine/Engine.h"

#include "forms/ListView.h"

namespace {

QString Text(const char* s) { return QString::fromUtf8(s); }

// A box whose lists hold stored buttons' entries and windows' entries, as the
// action boxes and Running Programs boxes hold them.
struct SelectedItems : BoxxInputFixture {
    int lidx = 0;

    SelectedItems()
    {
        lidx = folderBox(QStringLiteral("/data/a"));
        forms::Container& page = form.SidePanelTray[1];
        button(21, 0, QStringLiteral("/data/a/c.txt"), page, 300);
        button(22, 0, QStringLiteral("/data/a/b.txt"), page, 800);
        button(23, 0, QStringLiteral("http://example.org/x"), page, 1300);
        // Window 103 is never opened, so the entry fill() makes for it names a window that does
        // not exist. Refresh() has to follow both calls, or the running-window list would not yet
        // hold 101 and 102.
        os.windows.open(102, QStringLiteral("Two"));
        os.windows.open(101, QStringLiteral("One"));
        form.Runners.Refresh();
    }

    forms::ListView& files() { return form.FileList[lidx]; }
    forms::ListView& folders() { return form.FolderList[lidx]; }

    // Three file entries, the first not selected; three window entries, the
    // second not selected, the third a window that is gone.
    void fill(int kind)
    {
        // The kind is decimal text in the box's Tag, so one box can play every kind in turn.
        form.Boxx[lidx].Tag = QString::number(kind);
        forms::ListItemCollection& f = files().ListItems();
        f.Clear();
        // A key is a prefix made from the button index, followed by the path. The shown text is
        // separate: the third entry reads Home while its key ends in the address, so a copied text
        // reveals which of the two was used.
        f.Add({}, boxes::ItemKeyPrefix(21, 2) + "/data/a/c.txt", QStringLiteral("c.txt"));
        f.Add({}, boxes::ItemKeyPrefix(22, 2) + "/data/a/b.txt", QStringLiteral("b.txt")).setSelected(true);
        f.Add({}, boxes::ItemKeyPrefix(23, 2) + "http://example.org/x", QStringLiteral("Home")).setSelected(true);
        forms::ListItemCollection& w = folders().ListItems();
        w.Clear();
        for (int id : {101, 102, 103}) {
            // Whichever prefix is used, the window id follows it as decimal text, so the key leads
            // back to the window.
            const QString prefix = kind == core::KindRunning ? QStringLiteral("hwnd:") : boxes::ItemKeyPrefix(5, 3);
            w.Add({}, prefix + QString::number(id), QString::number(id)).setSelected(id != 102);
        }
    }

    // Writes the texts in list order with a star after each selected one: after fill() the file
    // list reads c.txt b.txt* Home*.
    static QString entries(const forms::ListView& list)
    {
        QStringList out;
        for (const auto& entry : list.ListItems())
            out << entry->Text() + (entry->Selected() ? "*" : "");
        return out.join(u' ');
    }

    // What the word did: the shell's calls, the window requests, the
    // clipboard, the buttons left and both lists.
    QString journal()
    {
        QStringList requests;
        // The action's numeric value picks the name, so the order here must match that
        // enumeration, and a new action needs a name here before it can be recorded.
        static const char* names[] = {"forward", "minimise", "restore", "close", "ontop", "offtop"};
        for (const auto& r : os.windows.requests)
            requests << QString::fromLatin1(names[int(r.action)]) + u' ' + QString::number(r.id);
        QStringList buttonsLeft;
        for (int b : {21, 22, 23})
            if (form.ButtTray.exists(b))
                buttonsLeft << QString::number(b);
        QString clip = services.clipboard.text();
        clip.replace(QStringLiteral("\r\n"), QStringLiteral("<CRLF>"));
        // The six fields keep their separators even when empty. A copy row therefore starts with
        // two empty fields, and the Remove row has three before its 21.
        return QStringList{shell.calls.join(u'|'), requests.join(u','), clip,
                           buttonsLeft.join(u','), entries(files()),    entries(folders())}
            .join(QStringLiteral(" ; "));
    }
};

TEST_F(SelectedItems, EveryWordActsOnTheSelectedEntries)
{
    const char* fileEntries = "c.txt b.txt* Home*";
    const char* windowEntries = "101* 102 103*";
    // In the journals, %f and %w stand for the lists as fill() leaves them, so a row spells a list
    // out only where the word changes it. IsSelected counts: on the window list it gives 2 for 101
    // and 103, although the first selected entry is at position 1. FirstSelected's 2 fits the
    // one-based position of b.txt. The lower-case copyfilename row has no effect, as words are
    // matched by exact case.
    const struct {
        const char* word;
        int kind;
        bool folderList;
        int result;
        const char* journal;
    } cases[] = {
        {"Open", 2, false, 0, "open /data/a/b.txt|web http://example.org/x ;  ;  ; 21,22,23 ; %f ; %w"},
        {"OpenURL", 2, false, 0, "web /data/a/b.txt|web http://example.org/x ;  ;  ; 21,22,23 ; %f ; %w"},
        {"Print", 2, false, 0, "print /data/a/b.txt|print http://example.org/x ;  ;  ; 21,22,23 ; %f ; %w"},
        // Window 103 is gone: its id may be another program's by now.
        {"Close", 3, true, 0, " ; close 101,forward 101 ;  ; 21,22,23 ; %f ; %w"},
        {"Close", 1, true, 0, " ; close 101,forward 101 ;  ; 21,22,23 ; %f ; %w"},
        {"OnTop", 3, true, 0, " ; ontop 101 ;  ; 21,22,23 ; %f ; %w"},
        {"NotOnTop", 3, true, 0, " ; offtop 101 ;  ; 21,22,23 ; %f ; %w"},
        {"BringToFront", 3, true, 0,
         " ; forward 101,forward 101,forward 101,forward 101,forward 102,forward 102,forward 102,forward 102 ;  ; "
         "21,22,23 ; %f ; %w"},
        {"Remove", 2, false, 0, " ;  ;  ; 21 ; %f ; %w"},
        {"PressButton", 7, false, 0, "open /data/a/b.txt|web http://example.org/x ;  ;  ; 21,22,23 ; %f ; %w"},
        {"Select", 2, false, 0, " ;  ;  ; 21,22,23 ; c.txt* b.txt* Home* ; %w"},
        {"Select", 3, true, 0, " ;  ;  ; 21,22,23 ; %f ; 101* 102* 103*"},
        {"TrimItemFind", 7, false, 0, " ;  ;  ; 21,22,23 ; c.txt ; %w"},
        {"IsSelected", 2, false, 2, " ;  ;  ; 21,22,23 ; %f ; %w"},
        {"IsSelected", 3, true, 2, " ;  ;  ; 21,22,23 ; %f ; %w"},
        {"FirstSelected", 2, false, 2, " ;  ;  ; 21,22,23 ; %f ; %w"},
        {"CopyFileName", 2, false, 0, " ;  ; b.txt<CRLF>x<CRLF> ; 21,22,23 ; %f ; %w"},
        {"CopyPath", 2, false, 0, " ;  ; /data/a/<CRLF>http://example.org/<CRLF> ; 21,22,23 ; %f ; %w"},
        {"CopyPath&FileName", 2, false, 0, " ;  ; /data/a/b.txt<CRLF>http://example.org/x<CRLF> ; 21,22,23 ; %f ; %w"},
        {"CopyURL", 2, false, 0, " ;  ; /data/a/b.txt<CRLF>http://example.org/x<CRLF> ; 21,22,23 ; %f ; %w"},
        {"CopyForumURL", 2, false, 0,
         " ;  ; [URL=/data/a/b.txt]b.txt[/URL]<CRLF>[URL=http://example.org/x]Home[/URL]<CRLF> ; 21,22,23 ; %f ; %w"},
        {"CopyHTMLURL", 2, false, 0,
         " ;  ; <a href=\"/data/a/b.txt\">b.txt</a><CRLF><a href=\"http://example.org/x\">Home</a><CRLF> ; 21,22,23 "
         "; %f ; %w"},
        {"copyfilename", 2, false, 0, " ;  ;  ; 21,22,23 ; %f ; %w"},
    };
    for (const auto& c : cases) {
        fill(c.kind);
        // TrimItemFind's filter text: c.txt is the one entry containing a c, so it alone is left
        // in that row.
        form.InfoText.setText(QStringLiteral("c"));
        form.InfoTray.Tag = QString::number(lidx);
        shell.calls.clear();
        os.windows.requests.clear();
        services.clipboard.setText(QString());
        // Starting from 0 means the 1 checked below must come from the call, even for a word it
        // does not know.
        form.MousePointer = 0;
        forms::ListView& list = c.folderList ? folders() : files();
        EXPECT_EQ(boxes::SubForSelectedItems(form, list, Text(c.word), false, 0), c.result) << c.word;
        QString expected = Text(c.journal);
        expected.replace(QStringLiteral("%f"), Text(fileEntries)).replace(QStringLiteral("%w"), Text(windowEntries));
        EXPECT_EQ(journal().toStdString(), expected.toStdString()) << c.word << " in a box of kind " << c.kind;
        EXPECT_EQ(form.MousePointer, 1) << c.word << ": the arrow on every way out";
        // The Remove row takes buttons 22 and 23 away. They are made again with the same index,
        // path and place, because the later rows expect all three buttons.
        if (!form.ButtTray.exists(22))
            button(22, 0, QStringLiteral("/data/a/b.txt"), form.SidePanelTray[1], 800);
        if (!form.ButtTray.exists(23))
            button(23, 0, QStringLiteral("http://example.org/x"), form.SidePanelTray[1], 1300);
    }
}

TEST_F(SelectedItems, OneEntryIsCopiedWithoutALineBreak)
{
    // With two entries selected, the table test expects a line break after each line, the last
    // included. A single entry gets none.
    const struct {
        const char* word;
        const char* clip;
    } cases[] = {
        {"CopyFileName", "b.txt"},
        {"CopyPath", "/a/"},
        {"CopyPath&FileName", "/a/b.txt"},
        {"CopyURL", "/a/b.txt"},
        {"CopyForumURL", "[URL=/a/b.txt]Home[/URL]"},
        {"CopyHTMLURL", "<a href=\"/a/b.txt\">Home</a>"},
    };
    form.Boxx[lidx].Tag = QStringLiteral("2");
    // The key's path /a/b.txt differs from button 22's own /data/a/b.txt, so the expected texts
    // show that copying reads the entry and not the button.
    files().ListItems().Add({}, boxes::ItemKeyPrefix(22, 2) + "/a/b.txt", QStringLiteral("Home")).setSelected(true);
    for (const auto& c : cases) {
        boxes::SubForSelectedItems(form, files(), Text(c.word), true);
        EXPECT_EQ(services.clipboard.text(), Text(c.clip)) << c.word;
    }
    files().ListItems().item(1).setSelected(false);
    // The old text tells a clipboard that was emptied from one that was never written.
    services.clipboard.setText(QStringLiteral("old"));
    boxes::SubForSelectedItems(form, files(), QStringLiteral("CopyFileName"), true);
    EXPECT_EQ(services.clipboard.text(), QString()) << "no selection copies the empty text";
}

TEST_F(SelectedItems, AnEmptyListAnswersNothingAndLeavesThePointerAlone)
{
    // 7 is neither the default 0 nor the arrow's 1, so a change to either would show. An unknown
    // word on a filled list does set the arrow; an empty list does not.
    form.MousePointer = 7;
    for (const char* word : {"IsSelected", "FirstSelected", "Select", "TrimItemFind"})
        EXPECT_EQ(boxes::SubForSelectedItems(form, files(), Text(word), true), 0) << word;
    EXPECT_EQ(form.MousePointer, 7);
    EXPECT_EQ(boxes::SelectedFiles(form, lidx), QString());
}

TEST_F(SelectedItems, RemoveLeavesAButtonThatTookAFreedIndex)
{
    fill(core::KindStoredAction);
    // Index 22 passes to a button with another path after the list was filled. The entry's key
    // still names /data/a/b.txt, so the index alone must not decide what is removed. Entry 23
    // still matches its button, and its removal proves that the word ran.
    engine::RemoveButton(form, 22, 1, false);
    button(22, 0, QStringLiteral("/data/other.txt"), form.SidePanelTray[1], 800);
    boxes::SubForSelectedItems(form, files(), QStringLiteral("Remove"), true);
    EXPECT_TRUE(form.ButtTray.exists(22)) << "the entry's button is gone; its index names another";
    EXPECT_FALSE(form.ButtTray.exists(23));
}

TEST_F(SelectedItems, SelectedPathsAreNulSeparated)
{
    fill(core::KindStoredAction);
    const QChar nul(0);
    // A NUL follows each path, the last one too, so two selected entries give two NULs.
    EXPECT_EQ(boxes::SelectedFiles(form, lidx), "/data/a/b.txt" + QString(nul) + "http://example.org/x" + nul);

    form.BoxxTitleText[lidx].Tag = QStringLiteral("/data/a");
    forms::ListItemCollection& folders = form.FolderList[lidx].ListItems();
    folders.Clear();
    // Joined to /data/a, the empty name would give the folder itself, and both ".." and "x/../.."
    // would lead to /data. These three are dropped although selected; sub and two remain, in list
    // order.
    for (const char* name : {"sub", "", "..", "x/../..", "two"})
        folders.Add({}, {}, Text(name)).setSelected(true);
    EXPECT_EQ(boxes::SelectedFolders(form, lidx), "/data/a/sub" + QString(nul) + "/data/a/two" + nul)
        << "an entry without a plain name never yields the folder itself or one outside it";
}

} // namespace
