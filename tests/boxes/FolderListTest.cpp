/*
 * Checks how a folder box fills, sizes and shows its list of subfolders. Each test makes a box
 * through the fixture, then reads the form's control arrays at the index it got back. The sizing
 * tests put in their own entries and call the layout functions directly, so the row sums don't
 * depend on the disk.
 */
#include "FolderBrowseFixture.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxLists.h"

#include "platform/Files.h"

using FolderListFill = FolderBrowseFixture;

TEST_F(FolderListFill, SubfoldersHiddenOnesTooAreKeyedByTheirPath)
{
    // The path is given without its final slash; the root kept in the title's Tag gains one.
    const int lidx = folderBox(top + QStringLiteral("a"));
    forms::ListView& list = form.FolderList[lidx];
    EXPECT_EQ(form.BoxxTitleText[lidx].Tag, top + QStringLiteral("a/"));
    EXPECT_EQ(list.ColumnHeaders().Count(), 1);
    EXPECT_EQ(list.ColumnHeaders().item(1).Text(), QStringLiteral("Folder Name"));
    // "[notes]" is a file, not a folder.
    ASSERT_EQ(texts(list), (QStringList{QStringLiteral(".hidden"), QStringLiteral("b")}));
    // List items count from 1, so item 2 is "b". Its key is six blanks and then the full path
    // without a final slash, and ItemFromKey gives back the bare path.
    EXPECT_EQ(list.ListItems().item(2).Key(), QStringLiteral("      ") + top + QStringLiteral("a/b"));
    EXPECT_EQ(boxes::ItemFromKey(list.ListItems().item(2).Key(), 0), top + QStringLiteral("a/b"));
    EXPECT_TRUE(list.Visible());
}

TEST_F(FolderListFill, AFolderWithoutSubfoldersHidesTheListAndTheSplitter)
{
    const int lidx = folderBox(top + QStringLiteral("a/b/"));
    EXPECT_EQ(form.FolderList[lidx].ListItems().Count(), 0);
    EXPECT_FALSE(form.FolderList[lidx].Visible());
    EXPECT_FALSE(form.drag1[lidx].Visible());
}

// Arial 9 pt: 18 pixels a row, one row for the header, 6 pixels and 3 for
// the font; 10 more when the column is wider than the list.
TEST_F(FolderListFill, AListIsFittedToItsEntryCount)
{
    const double px = forms::Px();
    const struct {
        int kind;
        bool wideColumn;
        // Three entries and the header make 4 rows: 4 * 18 + 6 + 3 = 81.
        double pixels;
    } cases[] = {
        {core::KindFolder, false, 81},
        {core::KindFolder, true, 91},
        {core::KindActiveAction, false, 89},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        const int lidx = folderBox(QStringLiteral("Empty Box"), 7000);
        form.Boxx[lidx].Tag = QString::number(c.kind);
        forms::ListView& list = form.FolderList[lidx];
        list.ListItems().Clear();
        for (const char* name : {"one", "two", "three"})
            list.ListItems().Add({}, {}, QString::fromLatin1(name));
        list.setTop(300);
        list.ColumnHeaders().item(1).setWidth(c.wideColumn ? list.Width() + 15 : list.Width() / 2);
        // With the Tag emptied the next call fits the list afresh; the second call below keeps the
        // Tag, and so leaves the height alone.
        list.Tag.clear();
        boxes::ExtendListToCount(form, lidx, list);
        EXPECT_EQ(list.Height(), c.pixels * px);

        // The same count again changes nothing, even in a resized box.
        list.setHeight(600);
        boxes::ExtendListToCount(form, lidx, list);
        EXPECT_EQ(list.Height(), 600);
        // The box was made as a folder box, so it gets that kind back before it is removed.
        form.Boxx[lidx].Tag = QString::number(core::KindFolder);
        boxes::RemoveBoxx(form, lidx);
    }
}

TEST_F(FolderListFill, AShortBoxEndsTheListARowAboveTheTrayBottom)
{
    const int lidx = folderBox(QStringLiteral("Empty Box"), 7000);
    forms::ListView& list = form.FolderList[lidx];
    // By the sums above 40 entries would take 41 * 18 + 9 = 747 pixels, more than the tray leaves
    // below the list's top.
    for (int i = 0; i < 40; ++i)
        list.ListItems().Add({}, {}, QString::number(i));
    list.setTop(300);
    list.Tag.clear();
    boxes::ExtendListToCount(form, lidx, list);
    EXPECT_EQ(list.Height(), form.BoxxTray[lidx].Height() - forms::Px(14) - 300);
}

TEST_F(FolderListFill, AListIsShownFromEightPixelsHighWithEntries)
{
    const int lidx = folderBox(top + QStringLiteral("a/"));
    forms::ListView& list = form.FolderList[lidx];
    // The list still holds two entries here, so only its height decides.
    list.setHeight(forms::Px(7));
    boxes::SetFolderListVis(form, lidx);
    EXPECT_FALSE(list.Visible());
    list.setHeight(forms::Px(8));
    boxes::SetFolderListVis(form, lidx);
    EXPECT_TRUE(list.Visible());
}
