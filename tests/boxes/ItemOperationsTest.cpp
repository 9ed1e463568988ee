#include "ItemsFixture.h"
#include "boxes/FolderBoxxLayout.h"

#include "core/DropRefusal.h"
#include "core/PageLookup.h"
#include "core/TagChain.h"
#include "engine/Engine.h"
#include "forms/Environment.h"
#include "forms/KeyCodes.h"
#include "names/FileNames.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ItemOperations = ItemsFixture;

constexpr int KeyF2 = 113;

// F2 on the selected entry, the new name typed, Enter.
void RenameInPlace(forms::InputSim& input, forms::ListView& list, const QString& name)
{
    input.key(list, KeyF2);
    QLineEdit* editor = qobject_cast<QTreeView*>(list.widget())->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(name);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    // The commit and then AfterLabelEdit come through the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

TEST_F(ItemOperations, ARenamedFileIsRenamedOnDiskAndListedUnderItsNewName)
{
    forms::ListView& files = form.FileList[a];
    select(files, {"notes.txt"});
    files.setSelectedItem(entry(files, "notes.txt"));
    RenameInPlace(input, files, QStringLiteral("renamed.txt"));
    EXPECT_TRUE(QFileInfo::exists(at("a/renamed.txt")));
    EXPECT_FALSE(QFileInfo::exists(at("a/notes.txt")));
    EXPECT_NE(entry(files, "renamed.txt"), nullptr);
    EXPECT_EQ(entry(files, "notes.txt"), nullptr);
    EXPECT_TRUE(services.prompt.shown().isEmpty());
}

// A button of the renamed file says at once that its item is gone, and a
// press on it says so again while it shows the item's folder.
TEST_F(ItemOperations, AButtonOfARenamedFileIsMarkedAtOnce)
{
    button(20, 0, at("a/notes.txt"), form.SidePanelTray[1]);
    const QString name = form.ButtNickname[20].Tag;
    engine::ActionLoop(form, form.SidePanelTray[1].Tag, QStringLiteral("SETMAXW"));
    const double needed = form.CompMaxW[1];
    forms::ListView& files = form.FileList[a];
    select(files, {"notes.txt"});
    files.setSelectedItem(entry(files, "notes.txt"));
    RenameInPlace(input, files, QStringLiteral("renamed.txt"));
    ASSERT_TRUE(QFileInfo::exists(at("a/renamed.txt")));
    EXPECT_EQ(form.ButtNickname[20].Tag, name + QStringLiteral(" (Not Currently Available)"));
    // The page's width follows the longer nickname at once, to the twip:
    // measuring the page again finds no other width.
    EXPECT_GT(form.CompMaxW[1], needed);
    const double marked = form.CompMaxW[1];
    engine::ActionLoop(form, form.SidePanelTray[1].Tag, QStringLiteral("SETMAXW"));
    EXPECT_EQ(form.CompMaxW[1], marked);

    shell.calls.clear();
    click(20);
    services.clock.advance(200);
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("open ") + at("a/notes.txt")});
    EXPECT_TRUE(form.InfoCaption.Caption().contains(QStringLiteral("Not Currently Available")));
}

// An entry of the Available Actions box of a folder box's selection renames
// its file in place: the folder box lists the new name, and the box ends as
// after any of its rows (it goes, as "(Also Remove This Box)" is ticked).
TEST_F(ItemOperations, AnEntryOfAStoredActionBoxRenamesItsFile)
{
    forms::ListView& files = form.FileList[a];
    select(files, {"notes.txt", "xray.txt"});
    input.click(files, rowOf(files, "notes.txt"), forms::vbRightButton);
    const int actions = form.NewBoxxIdx;
    ASSERT_EQ(form.Boxx[actions].Tag, QString::number(core::KindStoredAction));
    forms::ListView& items = form.FileList[actions];
    select(items, {"xray.txt"});
    items.setSelectedItem(entry(items, "xray.txt"));
    form.CloseBoxx[actions].setValue(0);

    RenameInPlace(input, items, QStringLiteral("zulu.txt"));
    EXPECT_TRUE(QFileInfo::exists(at("a/zulu.txt")));
    EXPECT_FALSE(QFileInfo::exists(at("a/xray.txt")));
    ASSERT_EQ(items.ListItems().Count(), 2) << "the box keeps its entries";
    EXPECT_EQ(boxes::ItemFromKey(entry(items, "zulu.txt")->Key(), core::KindStoredAction), at("a/zulu.txt"));
    EXPECT_NE(entry(files, "zulu.txt"), nullptr) << "the folder box lists the new name";

    form.CloseBoxx[actions].setValue(1);
    select(items, {"notes.txt"});
    items.setSelectedItem(entry(items, "notes.txt"));
    RenameInPlace(input, items, QStringLiteral("memo.txt"));
    EXPECT_TRUE(QFileInfo::exists(at("a/memo.txt")));
    EXPECT_FALSE(form.Boxx.exists(actions));
}

// A slow second click on the selected entry arms its rename: keys that come
// before the editor shows open it at once and are typed into it, Ctrl+A
// included, never taken by the list.
TEST_F(ItemOperations, KeysAfterASlowSecondClickGoToTheRename)
{
    forms::ListView& files = form.FileList[a];
    input.click(files, rowOf(files, "notes.txt"));
    input.click(files, rowOf(files, "notes.txt"));
    input.key(files, forms::vbKeyA, forms::vbCtrlMask);
    input.typeText(files, QStringLiteral("memo.txt"));
    input.key(files, forms::vbKeyReturn);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFileInfo::exists(at("a/memo.txt")));
    EXPECT_FALSE(QFileInfo::exists(at("a/notes.txt")));
    EXPECT_TRUE(shell.calls.isEmpty()) << "Enter ends the rename, it opens nothing";
    EXPECT_TRUE(services.prompt.shown().isEmpty());
}

// A file another program takes away while its new name is typed: the box
// lists its folder again only once the rename has ended, so the Enter still
// finds the entry and says why nothing was renamed, and the list then loses
// it.
TEST_F(ItemOperations, AFileGoneWhileItsNameIsTypedIsToldAtTheEnter)
{
    forms::ListView& files = form.FileList[a];
    input.click(files, rowOf(files, "xray.txt"));
    input.key(files, KeyF2);
    input.key(files, forms::vbKeyA, forms::vbCtrlMask);
    input.typeText(files, QStringLiteral("renamed.txt"));
    ASSERT_TRUE(QFile::remove(at("a/xray.txt")));
    os.folders.changed(at("a"));
    ASSERT_TRUE(files.LabelEditing());
    EXPECT_NE(entry(files, "xray.txt"), nullptr) << "the box waits for the rename to end";
    services.prompt.expect(QStringLiteral("The item is no longer there."));

    input.key(form, forms::vbKeyReturn);
    // The box listing its folder again is the end of the rename.
    for (int round = 0; round < 100 && entry(files, "xray.txt"); ++round)
        QCoreApplication::processEvents();
    EXPECT_EQ(entry(files, "xray.txt"), nullptr);
    EXPECT_EQ(services.prompt.shown().size(), 1);
    EXPECT_TRUE(services.prompt.allAnswered()) << "the user is told the item is no longer there";
    EXPECT_FALSE(QFileInfo::exists(at("a/renamed.txt")));
    EXPECT_TRUE(shell.calls.isEmpty()) << "the Enter ends the rename and opens nothing";
}

// An edit ended without a change renames nothing and says nothing, also
// when the click that ended it left no entry selected.
TEST_F(ItemOperations, AnEditEndedWithoutAChangeRenamesNothing)
{
    button(20, 0, at("a/notes.txt"), form.SidePanelTray[1]);
    const QString name = form.ButtNickname[20].Tag;
    forms::ListView& files = form.FileList[a];
    for (const bool keepsSelection : {true, false}) {
        SCOPED_TRACE(keepsSelection);
        select(files, {"notes.txt"});
        files.setSelectedItem(entry(files, "notes.txt"));
        input.key(files, KeyF2);
        QLineEdit* editor = qobject_cast<QTreeView*>(files.widget())->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        if (!keepsSelection)
            select(files, {});
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_TRUE(services.prompt.shown().isEmpty());
        EXPECT_TRUE(QFileInfo::exists(at("a/notes.txt")));
        EXPECT_NE(entry(files, "notes.txt"), nullptr);
        EXPECT_EQ(form.ButtNickname[20].Tag, name) << "the file's button still finds it";
    }
}

// A rename that would replace or escape the folder changes nothing and says
// why; with several entries selected only the edited one is renamed.
TEST_F(ItemOperations, ARenameThatCannotBeDoneChangesNothing)
{
    struct Case {
        const char* what;
        QString name;
        QStringList selected;
    };
    const Case cases[] = {
        {"an existing name", "xray.txt", {"notes.txt"}},
        {"a slash", "/", {"notes.txt"}},
        {"a path up", "..", {"notes.txt"}},
        {"a name into another folder", "b/x.txt", {"notes.txt"}},
    };
    write(at("a/xray.txt"), "xray");
    forms::ListView& files = form.FileList[a];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        select(files, c.selected);
        ASSERT_NE(entry(files, "notes.txt"), nullptr);
        files.setSelectedItem(entry(files, "notes.txt"));
        for (const QString& text : c.selected) {
            ASSERT_NE(entry(files, text), nullptr) << text.toStdString();
            entry(files, text)->setSelected(true);
        }
        services.prompt.expect(QStringLiteral("Problem renaming this item."));
        RenameInPlace(input, files, c.name);
        EXPECT_TRUE(QFileInfo::exists(at("a/notes.txt")));
        EXPECT_EQ(read(at("a/xray.txt")), "xray");
        EXPECT_NE(entry(files, "notes.txt"), nullptr) << "the edit is cancelled";
    }
    EXPECT_EQ(services.prompt.shown().size(), std::size(cases)) << "each refusal said once";
    EXPECT_EQ(QDir(at("a")).entryList(QDir::Files | QDir::Hidden).size(), 3);

    select(files, {"notes.txt", "xray.txt"});
    files.setSelectedItem(entry(files, "notes.txt"));
    RenameInPlace(input, files, QStringLiteral("both.txt"));
    EXPECT_TRUE(QFileInfo::exists(at("a/both.txt")));
    EXPECT_FALSE(QFileInfo::exists(at("a/notes.txt")));
    EXPECT_EQ(read(at("a/xray.txt")), "xray");
}

TEST_F(ItemOperations, ARenamedFolderKeepsItsPlaceAndItsKeyNamesTheNewPath)
{
    forms::ListView& folders = form.FolderList[a];
    select(folders, {"b"});
    folders.setSelectedItem(entry(folders, "b"));
    RenameInPlace(input, folders, QStringLiteral("c"));
    EXPECT_TRUE(QFileInfo(at("a/c")).isDir());
    ASSERT_NE(entry(folders, "c"), nullptr);
    EXPECT_EQ(entry(folders, "c")->Key(), QStringLiteral("      ") + at("a/c"));
    EXPECT_EQ(form.BoxxTitleText[a].Tag, at("a/")) << "the Enter that ends the edit enters nothing";
}

// Entries of one folder box dropped on another box's file list are copied
// into its folder; an existing name is replaced only when the user says so.
TEST_F(ItemOperations, ACopyConflictAsksAndNeverReplacesSilently)
{
    write(at("a/notes.txt"), "new");
    write(at("a/b/notes.txt"), "old");
    forms::ListView& files = form.FileList[a];
    select(files, {"notes.txt"});

    startDrag(files, "notes.txt");
    input.move(form.FileList[b], QPointF(600, 600));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Drop to copy item(s) to: \"%1\"").arg(at("a/b/")));
    services.prompt.expect(QStringLiteral("is already there"), forms::vbNo);
    input.release(form.FileList[b], QPointF(600, 600));
    EXPECT_EQ(read(at("a/b/notes.txt")), "old");

    services.prompt.expect(QStringLiteral("is already there"), forms::vbYes);
    dragEntries(files, "notes.txt", form.FileList[b], QPointF(600, 600));
    EXPECT_EQ(read(at("a/b/notes.txt")), "new");
    EXPECT_NE(entry(form.FileList[b], "notes.txt"), nullptr) << "the box lists its folder again";
}

// Copies that cannot be right are refused before anything is written.
TEST_F(ItemOperations, CopiesOntoThemselvesIntoTheirSubfoldersOrIntoNoFolderAreRefused)
{
    const int special = box(7600, 0, 3000, 4000, core::KindFolder, QStringLiteral("Special Folders"));
    struct Case {
        const char* what;
        forms::ControlArray<forms::ListView>* from;
        QString entry;
        forms::ListView* onto;
        const char* refusal;
    };
    const Case cases[] = {
        {"a file onto its own folder", &form.FileList, "notes.txt", &form.FileList[a], "already in this folder"},
        {"a folder into itself", &form.FolderList, "b", &form.FileList[b], "cannot be copied into itself"},
        {"a file onto the Special Folders", &form.FileList, "xray.txt", &form.FolderList[special],
         "not an existing folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::ListView& list = (*c.from)[a];
        select(list, {c.entry});
        services.prompt.expect(QString::fromLatin1(c.refusal));
        dragEntries(list, c.entry, *c.onto, QPointF(300, 300));
        EXPECT_TRUE(form.UserAborted);
    }
    EXPECT_FALSE(QFileInfo::exists(at("a/b/b")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Special Folders")));
}

// A box's entries dragged back over the box's own lists: where the copy is
// refused (onto its own folder, into itself) the words say so before letting
// go, and the drop copies nothing.
TEST_F(ItemOperations, EntriesOverTheirOwnBoxSayTheCopyIsRefused)
{
    struct Case {
        const char* what;
        forms::ListView* from;
        QString grab;
        forms::ListView* over;
        QPointF at;
        QString words;
        const char* refusal;
    };
    forms::ListView& folders = form.FolderList[a];
    const Case cases[] = {
        {"a file onto its own file list", &form.FileList[a], "xray.txt", &form.FileList[a], QPointF(600, 300),
         QStringLiteral("Can't copy here: %1: already in this folder.").arg(at("a/xray.txt")),
         "already in this folder"},
        {"a folder onto its own entry", &folders, "b", &folders, rowOf(folders, "b"),
         QStringLiteral("Can't copy here: %1: cannot be copied into itself.").arg(at("a/b")),
         "cannot be copied into itself"},
        {"a folder onto its own folder list", &folders, "b", &folders,
         QPointF(folders.Width() / 3, folders.Height() - 60),
         QStringLiteral("Can't copy here: %1: already in this folder.").arg(at("a/b")), "already in this folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        select(*c.from, {c.grab});
        startDrag(*c.from, c.grab);
        input.move(*c.over, c.at);
        EXPECT_EQ(form.InfoCaption.Caption().toStdString(), c.words.toStdString());
        services.prompt.expect(QString::fromLatin1(c.refusal));
        input.release(*c.over, c.at);
        EXPECT_TRUE(form.UserAborted);
    }
    EXPECT_FALSE(QFileInfo::exists(at("a/b/b")));
}

// Dropped on a subfolder's entry, entries go into that subfolder; files
// from another program go where the drop is too.
TEST_F(ItemOperations, DropsOnASubfolderEntryAndFromOtherProgramsCopyThere)
{
    forms::ListView& folders = form.FolderList[a];
    select(form.FileList[a], {"xray.txt"});
    startDrag(form.FileList[a], "xray.txt");
    input.move(folders, rowOf(folders, "b"));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Drop to copy item to: \"%1\"").arg(at("a/b/")));
    EXPECT_EQ(folders.DropHighlight(), entry(folders, "b"));
    input.release(folders, rowOf(folders, "b"));
    EXPECT_TRUE(QFileInfo::exists(at("a/b/xray.txt")));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(at("a/[notes]"))});
    input.oleDrop(form.FileList[b], data, QPointF(600, 600));
    EXPECT_TRUE(QFileInfo::exists(at("a/b/[notes]")));
    EXPECT_NE(entry(form.FileList[b], "[notes]"), nullptr);
}

// A Running Programs box has no folder: neither a folder from another
// program nor a box entry is offered a copy there, and nothing is copied.
TEST_F(ItemOperations, NothingIsCopiedIntoARunningProgramsBox)
{
    os.windows.open(101, QStringLiteral("Terminal"));
    const int running = box(7400, 0, 3600, 5000, core::KindRunning, QStringLiteral("Running Programs"));
    forms::ListView& programs = form.FolderList[running];
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(at("a/b"))});
    // The drag came across the MainPanel, whose hint promises a button.
    form.InfoCaption.setCaption(QStringLiteral("Drop items here to create a Button for it."));
    EXPECT_EQ(input.oleOver(programs, data, QPointF(600, 600)), forms::vbDropEffectNone);
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Nothing will happen if this is dropped here."));
    input.oleDrop(programs, data, QPointF(600, 600));
    EXPECT_TRUE(services.prompt.shown().isEmpty()) << "no copy was tried";

    select(form.FileList[a], {"xray.txt"});
    startDrag(form.FileList[a], "xray.txt");
    input.move(programs, QPointF(600, 600));
    EXPECT_FALSE(form.InfoCaption.Caption().startsWith(QStringLiteral("Drop to copy")));
    input.release(programs, QPointF(600, 600));
    EXPECT_TRUE(services.prompt.shown().isEmpty());
}

// The "Show Files" cover and its label take the drops of the file list under
// them: files from another program and entries of another box are copied
// into the box's folder.
TEST_F(ItemOperations, TheShowFilesCoverTakesTheDropsOfItsFileList)
{
    forms::PictureBox& cover = form.ShowFiles[b];
    boxes::PlaceShowFiles(form, b);
    cover.setVisible(true);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(at("a/[notes]"))});
    input.oleDrop(form.ShowFilesText[b], data);
    EXPECT_TRUE(QFileInfo::exists(at("a/b/[notes]")));

    select(form.FileList[a], {"xray.txt"});
    dragEntries(form.FileList[a], "xray.txt", cover, QPointF(150, 150));
    EXPECT_TRUE(QFileInfo::exists(at("a/b/xray.txt")));
}

// A folder box's title bar shows the copy hint of its file list and copies
// what is dropped on it, its title's label included, into the box's folder.
TEST_F(ItemOperations, AFolderBoxsTitleBarTakesTheDropsOfItsFileList)
{
    write(at("a/b/inner.txt"), "inside");
    os.files.addRealTree(dir.path());
    boxes::PopulateFileList(form, b, false);
    forms::ListView& files = form.FileList[b];
    select(files, {"inner.txt"});
    startDrag(files, "inner.txt");
    // The label takes drops but no drags passing over: the hint shows on the
    // bar beside it.
    forms::PictureBox& bar = form.BoxxTitleTray[a];
    input.move(bar, QPointF(bar.Width() - 30, bar.Height() / 2));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Drop to copy item(s) to: \"%1\"").arg(at("a/")));
    forms::Label& title = form.BoxxTitleText[a];
    input.move(title, QPointF(300, title.Height() / 2));
    input.release(title, QPointF(300, title.Height() / 2));
    EXPECT_EQ(read(at("a/inner.txt")), "inside");
    EXPECT_TRUE(QFileInfo::exists(at("a/b/inner.txt")));
}

// Entries dragged from a box's lists over the bare Box Section: the words
// before letting go name the boxes the drop makes, or say that nothing
// happens; the drop makes those boxes and copies nothing.
TEST_F(ItemOperations, EntriesOverTheBoxSectionSayWhichBoxesTheDropMakes)
{
    os.files.specialFolders[platform::SpecialFolder::ProgramFiles] = at("a/b");
    const int special = box(7600, 0, 2900, 3000, core::KindFolder, QStringLiteral("Special Folders"));
    const int fancy = box(7600, 3100, 2900, 4400, core::KindFolder, QStringLiteral("Fancy Buttons"));
    forms::ListView& specials = form.FolderList[special];
    ASSERT_NE(entry(specials, "Program Files"), nullptr);
    const QString specialPath = entry(specials, "Program Files")->SubItems(1);
    const QString one = QStringLiteral("Drop item here to create a box for: \"%1\".");
    struct Case {
        const char* what;
        forms::ListView* from;
        QStringList entries; // selected; the first is grabbed
        QString words;
        QStringList made; // the roots of the boxes made: a file's box lists its folder
    };
    const Case cases[] = {
        {"a folder of a folder box", &form.FolderList[a], {"b"}, one.arg(at("a/b")), {at("a/b/")}},
        {"a file of a folder box", &form.FileList[a], {"xray.txt"}, one.arg(at("a/xray.txt")), {at("a/")}},
        {"two files of a folder box",
         &form.FileList[a],
         {"notes.txt", "xray.txt"},
         QStringLiteral("Drop items here to create a box for each of these 2 items."),
         {at("a/"), at("a/")}},
        {"a special folder", &specials, {"Program Files"}, one.arg(specialPath), {at("a/b/")}},
        {"a Fancy Button", &form.FolderList[fancy], {"Separator Dots"}, core::NothingWhenDroppedHere(), {}},
    };
    forms::PictureBox& area = form.BoxxArea[core::GetCurrentPage(form)];
    const QPointF bare(5000, 7000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        select(*c.from, c.entries);
        const QStringList before = core::ChainItems(area.Tag);
        startDrag(*c.from, c.entries.front());
        // On its way the drag crosses a file list, which offers a copy.
        input.move(form.FileList[b], QPointF(600, 600));
        input.move(area, bare);
        EXPECT_EQ(form.InfoCaption.Caption().toStdString(), c.words.toStdString());
        input.release(area, bare);
        QStringList made;
        for (const QString& item : core::ChainItems(area.Tag))
            if (!before.contains(item))
                made << form.BoxxTitleText[item.toInt()].Tag;
        EXPECT_EQ(made.join(u'|').toStdString(), c.made.join(u'|').toStdString());
        EXPECT_TRUE(os.files.copyCalls.isEmpty()) << "nothing is copied";
        for (const QString& item : core::ChainItems(area.Tag))
            if (!before.contains(item))
                boxes::RemoveBoxx(form, item.toInt());
    }
}

// Entries thrown on the trash go to the trash after one question, and the box
// lists what is left.
TEST_F(ItemOperations, ADeletedFileLandsInTheTrash)
{
    write(at("a/notes.txt"), "keep me");
    forms::ListView& files = form.FileList[a];
    select(files, {"notes.txt"});
    services.prompt.expect(QStringLiteral("Move this item to the trash?"), forms::vbYes);
    dragEntries(files, "notes.txt", form.Recycletray, QPointF(150, 150));
    EXPECT_FALSE(QFileInfo::exists(at("a/notes.txt")));
    EXPECT_EQ(read(dataHome() + QStringLiteral("/Trash/files/notes.txt")), "keep me");
    EXPECT_EQ(entry(files, "notes.txt"), nullptr);
    EXPECT_FALSE(form.UserAborted);

    select(files, {"xray.txt"});
    services.prompt.expect(QStringLiteral("Move this item to the trash?"), forms::vbNo);
    dragEntries(files, "xray.txt", form.Recycletray, QPointF(150, 150));
    EXPECT_TRUE(QFileInfo::exists(at("a/xray.txt")));
    EXPECT_TRUE(form.UserAborted);
}

// Names that are not UTF-8 are listed, shown readably, and each entry still
// names its own file: copied, renamed and thrown on the trash as it is.
TEST_F(ItemOperations, NamesThatAreNotUtf8AreListedAndHandledAsTheyAre)
{
    const QByteArray folder = QFile::encodeName(at("a"));
    QStringList names;
    for (const QByteArray& name : {QByteArray("caf\xe9"), QByteArray("\xff\xfe"), QByteArray("x\xc3(y")}) {
        ASSERT_EQ(::close(::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT, 0600)), 0);
        os.files.addFile(names::decodeFileName(folder + '/' + name));
        names << names::decodeFileName(name);
    }
    ASSERT_EQ(::mkdir((folder + "/sub\xff").constData(), 0700), 0);
    const QString sub = names::decodeFileName("sub\xff");
    os.files.addFolder(at("a/") + sub);
    const int c = folderBox(at("a/"), 5000, 3600);
    forms::ListView& files = form.FileList[c];
    forms::ListView& folders = form.FolderList[c];
    for (const QString& name : names)
        EXPECT_NE(entry(files, name), nullptr);
    ASSERT_NE(entry(folders, sub), nullptr);
    const QAbstractItemModel* shown = qobject_cast<QTreeView*>(files.widget())->model();
    EXPECT_EQ(shown->data(shown->index(entry(files, names[0])->Index() - 1, 0)).toString(), u"caf\xfffd"_qs);
    const auto there = [](const QByteArray& path) {
        struct stat info {};
        return ::lstat(path.constData(), &info) == 0;
    };

    select(files, {names[0]});
    dragEntries(files, names[0], form.FileList[b], QPointF(600, 600));
    EXPECT_TRUE(there(folder + "/b/caf\xe9"));
    EXPECT_NE(entry(form.FileList[b], names[0]), nullptr);

    select(files, {names[1]});
    files.setSelectedItem(entry(files, names[1]));
    RenameInPlace(input, files, QStringLiteral("renamed"));
    EXPECT_TRUE(there(folder + "/renamed"));
    EXPECT_FALSE(there(folder + "/\xff\xfe"));
    EXPECT_NE(entry(files, QStringLiteral("renamed")), nullptr);

    select(files, {names[0], names[2]});
    services.prompt.expect(QStringLiteral("Move these 2 items to the trash?"), forms::vbYes);
    dragEntries(files, names[0], form.Recycletray, QPointF(150, 150));
    select(folders, {sub});
    services.prompt.expect(QStringLiteral("Move this item to the trash?"), forms::vbYes);
    dragEntries(folders, sub, form.Recycletray, QPointF(150, 150));
    for (const QByteArray& name : {QByteArray("caf\xe9"), QByteArray("x\xc3(y"), QByteArray("sub\xff")}) {
        EXPECT_FALSE(there(folder + '/' + name)) << name.toHex().toStdString();
        EXPECT_TRUE(there(QFile::encodeName(dataHome()) + "/Trash/files/" + name));
    }
    EXPECT_EQ(entry(files, names[0]), nullptr);
}

// A file whose name is not UTF-8, dropped from another program on the Box
// Section, makes a box narrowed to it that lists that file, as for any other
// name: a name with another byte there, or with the replacement character
// it is shown with, is not that file.
TEST_F(ItemOperations, ABoxNarrowedToANameThatIsNotUtf8ListsThatFile)
{
    const QByteArray folder = QFile::encodeName(at("a"));
    for (const QByteArray& name : {QByteArray("caf\xe9.txt"), QByteArray("caf\xe8.txt"), QByteArray("caf\uFFFD.txt")}) {
        ASSERT_EQ(::close(::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT, 0600)), 0);
        os.files.addFile(names::decodeFileName(folder + '/' + name));
    }
    const QString dropped = names::decodeFileName(folder + "/caf\xe9.txt");
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), names::fileUri(dropped) + "\r\n");
    const std::vector<int> before = form.Boxx.indices();
    // Below both boxes, on the bare Box Section.
    input.oleDrop(form.BoxxArea[1], data, QPointF(300, 6600));
    std::vector<int> made = form.Boxx.indices();
    std::erase_if(made, [&](int i) { return std::ranges::find(before, i) != before.end(); });
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(texts(form.FileList[made[0]]), QStringList{names::decodeFileName("caf\xe9.txt")});
    const int loaded = box(7600, 0, 3000, 3000, core::KindFolder, dropped);
    EXPECT_EQ(texts(form.FileList[loaded]), QStringList{names::decodeFileName("caf\xe9.txt")})
        << "a box of that root, as the boxes file keeps it";
}

// A name of 255 bytes that is not UTF-8 is kept in the trash shortened to
// fit its info file, its first bytes and its extension still there: never a
// hidden name.
TEST_F(ItemOperations, ALongNameThatIsNotUtf8KeepsItsStartInTheTrash)
{
    const QByteArray folder = QFile::encodeName(at("a"));
    const QByteArray names[] = {QByteArray(251, '\xa9') + ".txt", "\xc3\xa9" + QByteArray(249, '\xa9') + ".txt"};
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.left(4).toHex().toStdString());
        ASSERT_EQ(name.size(), NAME_MAX);
        const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_EQ(::write(fd, "long", 4), 4);
        ::close(fd);
        os.files.addFile(names::decodeFileName(folder + '/' + name));
        boxes::PopulateFileList(form, a, false);
        forms::ListView& files = form.FileList[a];
        const QString shown = names::decodeFileName(name);
        ASSERT_NE(entry(files, shown), nullptr);
        select(files, {shown});
        services.prompt.expect(QStringLiteral("Move this item to the trash?"), forms::vbYes);
        dragEntries(files, shown, form.Recycletray, QPointF(150, 150));
        const QByteArray kept = name.left(241) + ".txt";
        std::ifstream trashed((QFile::encodeName(dataHome()) + "/Trash/files/" + kept).toStdString());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(trashed), {}), "long");
        EXPECT_EQ(entry(files, shown), nullptr);
    }
}

// Selected files dropped on the printer print, each once; on the way over
// the trash it says what a drop there would do.
TEST_F(ItemOperations, SelectedFilesDroppedOnThePrinterArePrinted)
{
    forms::PictureBox& printer = form.Printertray;
    printer.Move(form.Recycletray.Left() - form.Recycletray.Width() - 300, form.Recycletray.Top(),
                 form.Recycletray.Width(), form.Recycletray.Height());
    printer.setVisible(true);
    forms::ListView& files = form.FileList[a];
    select(files, {"notes.txt", "xray.txt"});
    startDrag(files, "notes.txt");
    input.move(form.Recycletray, QPointF(150, 150));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Drop this item here to delete the file."));
    input.move(printer, QPointF(150, 150));
    input.release(printer, QPointF(150, 150));
    QStringList printed = shell.calls;
    printed.sort();
    EXPECT_EQ(printed, (QStringList{"print " + at("a/notes.txt"), "print " + at("a/xray.txt")}));
    EXPECT_TRUE(QFileInfo::exists(at("a/notes.txt")));
}

// Only absolute paths go to the trash: a list's pseudo-path such as a Fancy
// kind word never names a file of the working folder.
TEST_F(ItemOperations, ARelativeNameNeverReachesTheTrash)
{
    const QString before = QDir::currentPath();
    QDir::setCurrent(at("a"));
    EXPECT_TRUE(engine::TrashItems(form, {QStringLiteral("notes.txt")}).isEmpty());
    QDir::setCurrent(before);
    EXPECT_TRUE(QFileInfo::exists(at("a/notes.txt")));
    EXPECT_TRUE(services.prompt.shown().isEmpty());
}

} // namespace
