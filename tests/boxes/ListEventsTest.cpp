#include "ItemsFixture.h"

#include "forms/KeyCodes.h"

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

// The first click on a column heading sorts the list the other way, the
// next one back again.
TEST_F(ListEvents, AColumnClickFlipsTheOrder)
{
    forms::ListView& files = form.FileList[a];
    files.setSortOrder(forms::lvwAscending);
    const QPointF heading(300, forms::ListView::HeaderPixels * core::Px() / 2);
    input.click(files, heading);
    EXPECT_EQ(files.SortOrder(), forms::lvwDescending);
    input.click(files, heading);
    EXPECT_EQ(files.SortOrder(), forms::lvwAscending);
}

} // namespace
