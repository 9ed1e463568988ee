/*
 * Checks which entry a point in the list belongs to, both before a widget exists and after the
 * form is shown, when the answers must match those of the QTreeView. One table of points serves
 * both situations, so the computed layout and the real one cannot drift apart unnoticed. Further
 * tests cover scrolling and the drop highlight, which is set from hit-test results. The fixture
 * leaves the form hidden, and a test that needs the view calls shown().
 */
#include "FormsFixture.h"
#include "forms/ListView.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace forms;

namespace {

constexpr double px = TwipsPerPixel;

// A list of 200 x 100 pixels with one column 100 pixels wide: a 2-pixel
// border, an 18-pixel header, then rows of 18 pixels (four fit).
struct HitTest : FormsFixture, ::testing::Test {
    ListView& list = form.create<ListView>(QStringLiteral("List"), &form);

    HitTest()
    {
        list.Move(10 * px, 20 * px, 200 * px, 100 * px);
        list.ColumnHeaders().Add({}, {}, QStringLiteral("Name"), 100 * px);
    }
    void fill(int n)
    {
        for (int i = 1; i <= n; ++i)
            list.ListItems().Add({}, {}, QStringLiteral("entry %1").arg(i));
    }
    // Indices start at 1, so 0 is free to stand for a null result.
    int hit(int x, int y) const
    {
        const ListItem* item = list.HitTest(x * px, y * px);
        return item ? item->Index() : 0;
    }
    QTreeView* shown()
    {
        form.Show();
        QCoreApplication::processEvents();
        return qobject_cast<QTreeView*>(list.widget());
    }
};

// With three entries, the rows cover y 20 to 37, 38 to 55 and 56 to 73, and the column covers x 2
// to 101. That puts (99, 37) in entry 1, while x 103 and y 80 hit nothing. Changing the fixture's
// sizes or the entry count means working these points out again.
const struct {
    const char* what;
    int x, y;
    int index; // 0: nothing
} points[] = {
    {"header", 10, 10, 0},
    {"top border", 10, 1, 0},
    {"left border", 1, 30, 0},
    {"first row, top pixel", 10, 20, 1},
    {"first row, last pixel", 99, 37, 1},
    {"second row", 50, 38, 2},
    {"third row", 50, 60, 3},
    {"beyond the last column", 103, 30, 0},
    {"below the last entry", 50, 80, 0},
    {"outside the list", 50, 120, 0},
};

TEST_F(HitTest, RowsHeaderAndEmptySpaceWithoutAWidget)
{
    fill(3);
    for (const auto& p : points)
        EXPECT_EQ(hit(p.x, p.y), p.index) << p.what;
    // Still null, so none of the hit tests created a widget on the way.
    EXPECT_EQ(list.widget(), nullptr);
}

TEST_F(HitTest, TheShownListAgreesWithTheQtView)
{
    fill(3);
    QTreeView* view = shown();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->viewport()->geometry().topLeft(), QPoint(2, 20));
    EXPECT_EQ(view->header()->height(), 18);
    EXPECT_EQ(view->visualRect(view->model()->index(1, 0)), QRect(0, 18, 100, 18));
    for (const auto& p : points) {
        EXPECT_EQ(hit(p.x, p.y), p.index) << p.what;
        // The table counts from the list's corner and indexAt from the viewport's: (50, 38)
        // becomes (48, 18), the top pixel of row 1. Points on the border or header fall outside
        // the viewport and are not compared.
        const QPoint at = QPoint(p.x, p.y) - view->viewport()->geometry().topLeft();
        if (view->viewport()->rect().contains(at)) {
            // An invalid index has row -1, so adding 1 gives the table's 0 for empty space.
            EXPECT_EQ(view->indexAt(at).row() + 1, p.index) << p.what;
        }
    }
}

TEST_F(HitTest, ScrolledListsHitTheRowsInView)
{
    fill(10);
    list.ListItems().item(10).EnsureVisible();
    // Four whole rows fit, so bringing entry 10 into view leaves 7 to 10 showing.
    EXPECT_EQ(hit(10, 20), 7);
    list.ListItems().item(2).EnsureVisible();
    EXPECT_EQ(hit(10, 20), 2);

    // The scroll position made without a widget carries over to it.
    list.ListItems().item(4).EnsureVisible();
    QTreeView* view = shown();
    // Entries 2 to 5 were in view already, so asking for 4 scrolled nothing and 2 is still on top.
    EXPECT_EQ(hit(10, 20), 2);
    list.ListItems().item(10).EnsureVisible();
    EXPECT_EQ(hit(10, 20), view->indexAt(QPoint(8, 0)).row() + 1);
    EXPECT_EQ(hit(10, 20 + 3 * 18), 10);
    // Moving the scroll bar directly bypasses the list's own methods, and hit tests must still
    // follow it.
    view->verticalScrollBar()->setValue(0);
    EXPECT_EQ(hit(10, 20), 1);
}

TEST_F(HitTest, DropHighlightFollowsItsEntryAndClearsWhenItGoes)
{
    fill(3);
    list.setDropHighlight(list.HitTest(10 * px, 40 * px));
    EXPECT_EQ(list.DropHighlight(), &list.ListItems().item(2));
    // The highlight reaches the view as a background colour from the model. Row 1 is entry 2, and
    // other rows return an invalid value.
    EXPECT_TRUE(list.model().data(list.model().index(1, 0), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(list.model().data(list.model().index(0, 0), Qt::BackgroundRole).isValid());
    // A y of 90 is below the last entry, so HitTest returns null, and setting null clears the
    // highlight.
    list.setDropHighlight(list.HitTest(10 * px, 90 * px));
    EXPECT_EQ(list.DropHighlight(), nullptr);

    list.setDropHighlight(&list.ListItems().item(3));
    list.ListItems().Remove(3);
    EXPECT_EQ(list.DropHighlight(), nullptr);

    ListView& other = form.create<ListView>(QStringLiteral("Other"), &form);
    ListItem& foreign = other.ListItems().Add({}, {}, QStringLiteral("x"));
    EXPECT_THROW(list.setDropHighlight(&foreign), RuntimeError);
}

} // namespace
