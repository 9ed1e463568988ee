#include "ItemsFixture.h"

#include "forms/App.h"
#include "forms/InputRouter.h"
#include "forms/KeyCodes.h"
#include "platform/SpecialFolders.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

using ListEvents = ItemsFixture;

// A double click opens what the entry stands for, by the box's kind; the
// shell only records what it was asked.
TEST_F(ListEvents, ADoubleClickOpensTheEntryByTheBoxsKind)
{
    forms::ListView& files = form.FileList[a];
    input.dblClick(files, rowOf(files, "notes.txt"));
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("open ") + at("a/notes.txt")});

    shell.calls.clear();
    QFile::remove(at("a/xray.txt"));
    os.files.items.remove(at("a/xray.txt"));
    input.dblClick(files, rowOf(files, "xray.txt"));
    EXPECT_TRUE(shell.calls.isEmpty()) << "a file gone meanwhile opens nothing";
    EXPECT_EQ(entry(files, "xray.txt"), nullptr) << "the list is read again";

    const int fancy = box(7600, 0, 3000, 5000, core::KindFolder, QStringLiteral("Fancy Buttons"));
    forms::ListView& kinds = form.FolderList[fancy];
    input.dblClick(kinds, rowOf(kinds, "Date & Time"));
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("datetime")});
    input.dblClick(kinds, rowOf(kinds, "Spacer(Grouper)"));
    EXPECT_EQ(shell.calls.size(), 1) << "other kinds open nothing";

    shell.failWith = QStringLiteral("No date and time settings are installed.");
    input.dblClick(kinds, rowOf(kinds, "Date & Time"));
    input.move(kinds, rowOf(kinds, "Spacer(Grouper)"));
    EXPECT_EQ(form.InfoCaption.Caption(), shell.failWith) << "a missing settings program is named, and stays a while";
}

// A special folder opened from the Special Folders box is the box's new root:
// its title, history, listing and menu bar row follow it.
TEST_F(ListEvents, ADoubleClickOnASpecialFolderListsThatFolder)
{
    os.files.driveList = {{QStringLiteral("/"), QStringLiteral("/dev/vda"), "ext4", platform::DriveType::Fixed}};
    os.files.specialFolders[platform::SpecialFolder::ProgramFiles] = at("a");
    const int special = box(7600, 0, 3000, 5000, core::KindFolder, QStringLiteral("Special Folders"));
    forms::ListView& places = form.FolderList[special];
    input.dblClick(places, rowOf(places, "Program Files"));
    EXPECT_EQ(form.BoxxTitleText[special].Tag, at("a/"));
    EXPECT_EQ(texts(form.FolderList[special]), (QStringList{QStringLiteral(".hidden"), QStringLiteral("b")}));
    EXPECT_EQ(form.BoxxMenuBar_text[special].Caption(), QStringLiteral("/  (Local Hard Disk)"))
        << "the menu bar shows the folder's drive";
}

// The pointer stays over a list a double click fills anew: the InfoBar
// counts the new entries at once, not those the pointer last moved over.
TEST_F(ListEvents, ADoubleClickCountsTheNewEntriesAtOnce)
{
    for (const char* sub : {"a/b/x", "a/b/y", "a/b/z"})
        QDir().mkpath(at(QString::fromLatin1(sub)));
    forms::ListView& folders = form.FolderList[a];
    input.dblClick(folders, rowOf(folders, "b"));
    ASSERT_EQ(texts(folders).size(), 3);
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("This box currently lists 3 items"));

    const int special = box(7600, 0, 3000, 5000, core::KindFolder, QStringLiteral("Special Folders"));
    forms::ListView& places = form.FolderList[special];
    const int before = places.ListItems().Count();
    input.dblClick(places, rowOf(places, "Fancy Buttons"));
    const int fancy = places.ListItems().Count();
    ASSERT_NE(fancy, before);
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("This box currently lists %1 items").arg(fancy));
}

// A folder of files alone hides the folder list the double click was on: the
// InfoBar tells of the files now under the pointer, not of the hidden list.
TEST_F(ListEvents, ADoubleClickIntoAFolderOfFilesCountsTheFilesUnderThePointer)
{
    for (const char* sub : {"a/m1", "a/m2", "a/m3", "a/m4", "a/m5", "a/m6", "a/z"})
        QDir().mkpath(at(QString::fromLatin1(sub)));
    for (const char* file : {"a/z/one.txt", "a/z/two.txt"})
        write(at(QString::fromLatin1(file)), "");
    os.files.addRealTree(dir.path());
    boxes::ParsePath(form, at("a/"), a, true);
    boxes::ShowFolderList(form, a);
    forms::ListView& folders = form.FolderList[a];
    input.dblClick(folders, rowOf(folders, "z"));
    ASSERT_FALSE(folders.Visible());
    forms::InputRouter& router = form.app().input();
    ASSERT_EQ(router.hitTestScreen(router.pointer()).control, &form.FileList[a]);
    ASSERT_EQ(texts(form.FileList[a]).size(), 2);
    EXPECT_EQ(form.InfoCaption.Caption(),
              QStringLiteral("This Box currently lists 2 items / Press secondary mouse button for Available Actions."));
}

// Enter in the file list or in the filter opens the selected file as a
// double click does, and types nothing into the filter.
TEST_F(ListEvents, EnterInTheFileListOrItsFilterOpensTheSelectedFile)
{
    forms::ListView& files = form.FileList[a];
    for (forms::Control* where :
         {static_cast<forms::Control*>(&files), static_cast<forms::Control*>(&form.Filter[a])}) {
        SCOPED_TRACE(where->Name().toStdString());
        shell.calls.clear();
        select(files, {"notes.txt"});
        files.setSelectedItem(entry(files, "notes.txt"));
        const QString filter = form.Filter[a].Text();
        input.key(*where, forms::vbKeyReturn);
        EXPECT_EQ(shell.calls, QStringList{QStringLiteral("open ") + at("a/notes.txt")});
        EXPECT_EQ(form.Filter[a].Text(), filter);
    }
}

// A subfolder is entered by a double click or Enter, and Backspace goes back
// up; the history follows.
TEST_F(ListEvents, SubfoldersAreEnteredAndLeftFromTheKeyboardAndTheMouse)
{
    forms::ListView& folders = form.FolderList[a];
    input.dblClick(folders, rowOf(folders, "b"));
    EXPECT_EQ(form.BoxxTitleText[a].Tag, at("a/b/"));
    EXPECT_EQ(history(a).last(), QStringLiteral("b=") + at("a/b/"));

    input.key(form.FileList[a], forms::vbKeyBack);
    EXPECT_EQ(form.BoxxTitleText[a].Tag, at("a/"));
    EXPECT_EQ(history(a), historyOf(at("a/")));

    select(folders, {"b"});
    folders.setSelectedItem(entry(folders, "b"));
    input.key(folders, forms::vbKeyReturn);
    EXPECT_EQ(form.BoxxTitleText[a].Tag, at("a/b/"));
}

// A double click on a list's scroll bar scrolls the list and acts on no
// entry: it opens no file, enters no folder and brings no window forward.
TEST_F(ListEvents, ADoubleClickOnAScrollBarActsOnNoEntry)
{
    for (int i = 0; i < 30; ++i) {
        write(at(QStringLiteral("a/b/f%1.txt").arg(i)), "");
        QDir().mkdir(at(QStringLiteral("a/sub%1").arg(i)));
        os.windows.open(platform::WindowId(0x100 + i), QStringLiteral("Window %1").arg(i));
    }
    os.files.addRealTree(dir.path());
    boxes::ParsePath(form, at("a/"), a, true);
    boxes::ShowFolderList(form, a);
    boxes::ParsePath(form, at("a/b/"), b, true);
    const int running = box(7600, 0, 3000, 3000, core::KindRunning, QStringLiteral("Running Programs"));
    const struct {
        const char* what;
        forms::ListView& list;
        const char* selected;
    } cases[] = {
        {"files", form.FileList[b], "f1.txt"},
        {"folders", form.FolderList[a], "sub1"},
        {"running programs", form.FolderList[running], "Window 28"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString selected = QString::fromLatin1(c.selected);
        input.click(c.list, rowOf(c.list, selected));
        ASSERT_TRUE(entry(c.list, selected)->Selected());
        shell.calls.clear();
        os.windows.requests.clear();
        QScrollBar* bar = qobject_cast<QAbstractScrollArea*>(c.list.widget())->verticalScrollBar();
        // The lists lay out their scroll bars as the event loop goes on.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ASSERT_TRUE(bar->isVisible());
        ASSERT_EQ(bar->value(), 0);
        const QPoint downArrow =
            bar->mapTo(c.list.widget(), QPoint(bar->width() / 2, bar->height() - bar->width() / 2));
        input.dblClick(c.list, QPointF(downArrow) * forms::Px());
        EXPECT_EQ(bar->value(), 2) << "the arrow took both clicks";
        EXPECT_TRUE(shell.calls.isEmpty());
        EXPECT_EQ(history(a), historyOf(at("a/"))) << "no folder entered";
        EXPECT_TRUE(os.windows.requests.empty());
    }
}

// The first click on a column heading sorts the list the other way, the
// next one back again.
TEST_F(ListEvents, AColumnClickFlipsTheOrder)
{
    forms::ListView& files = form.FileList[a];
    files.setSortOrder(forms::lvwAscending);
    const QPointF heading(300, forms::ListView::HeaderPixels * forms::Px() / 2);
    input.click(files, heading);
    EXPECT_EQ(files.SortOrder(), forms::lvwDescending);
    input.click(files, heading);
    EXPECT_EQ(files.SortOrder(), forms::lvwAscending);
}

// A secondary release on a folder box's list opens the Available Actions of
// the selected entries with its top edge at the pointer; the Special Folders
// box opens none.
TEST_F(ListEvents, ASecondaryReleaseOpensTheAvailableActionsOfTheSelection)
{
    forms::ListView& files = form.FileList[a];
    select(files, {QStringLiteral("notes.txt"), QStringLiteral("xray.txt")});
    const QPointF at = rowOf(files, "xray.txt");
    input.click(files, at, forms::vbRightButton);
    const int opened = form.NewBoxxIdx;
    ASSERT_NE(opened, a);
    EXPECT_EQ(form.Boxx[opened].Tag, QString::number(core::KindStoredAction));
    EXPECT_TRUE(form.Boxx[opened].Visible());
    EXPECT_EQ(form.SABTray[opened].Tag, QString::number(a));
    EXPECT_EQ(form.FileList[opened].ListItems().Count(), 2);
    // At the pointer, moved up only as far as the Box Section needs.
    const forms::PictureBox& made = form.Boxx[opened];
    const auto& section = dynamic_cast<const forms::Control&>(*made.container());
    EXPECT_LE(made.Top(), form.Boxx[a].Top() + form.BoxxTray[a].Top() + files.Top() + at.y() + forms::Px());
    EXPECT_LE(made.Top() + made.Height(), section.Height() + forms::Px());
    EXPECT_EQ(form.Boxx[opened].Left(), form.Boxx[a].Left());

    const int special = box(7600, 0, 3000, 5000, core::KindFolder, QStringLiteral("Special Folders"));
    forms::ListView& places = form.FolderList[special];
    ASSERT_GT(places.ListItems().Count(), 0);
    places.ListItems().item(1).setSelected(true);
    input.click(places, rowOf(places, places.ListItems().item(1).Text()), forms::vbRightButton);
    EXPECT_EQ(form.NewBoxxIdx, special) << "the Special Folders box opens no action box";
}

} // namespace
