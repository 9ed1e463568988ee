/*
 * Checks the order of the pages in the menu and what is derived from it. Tests place entries at
 * chosen Tops, then RestackPageMenu sorts them, packs them from 45 down and writes their sort keys
 * to cat_list. PageCursor is a row in that list, counted from 1, and stepping to the previous page
 * moves along it. The current page comes from the heading's Tag instead, and it decides which
 * button and box chains count as in use.
 */
#include "pages/PageOrder.h"
#include "pages/PageCreation.h"

#include "support/BaseFormFixture.h"

#include <gtest/gtest.h>

using namespace pages;

namespace {

struct PageOrderTest : BaseFormFixture, ::testing::Test {
    // A page loaded at the given entry Top, as a drop or the loader leaves it.
    void page(int cidx, double top)
    {
        AddLoadedPageTrays(form, cidx);
        LoadPageMenuItem(form, cidx);
        form.PageMenuItem[cidx].setTop(top);
        form.MaxPageCidx = std::max(form.MaxPageCidx, cidx);
    }
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < form.cat_list.ListCount(); ++i)
            out << form.cat_list.List(i);
        return out;
    }
};

TEST(PageSortKey, FormatAndRead)
{
    BaseFormFixture f;
    AddLoadedPageTrays(f.form, 12);
    LoadPageMenuItem(f.form, 12);
    struct Case {
        double top;
        QString key;
    };
    // The Top is padded to six characters with its sign included, so -120 takes two blanks and 45
    // takes four. Both parts must read back as numbers.
    for (const Case& c :
         {Case{45, "    45,12"}, Case{-120, "  -120,12"}, Case{330, "   330,12"}, Case{0, "     0,12"}}) {
        f.form.PageMenuItem[12].setTop(c.top);
        EXPECT_EQ(GetPageSortKey(f.form, 12), c.key) << c.top;
        EXPECT_EQ(core::SortKeyTop(c.key), c.top);
        EXPECT_EQ(core::SortKeyPage(c.key), 12);
    }
}

TEST_F(PageOrderTest, RestackPacksTwoPixelsApartInTopOrder)
{
    // Gaps close and overlaps open; order follows the old Tops.
    page(1, 2000);
    // Entries are 255 high, so this one at 400 overlaps the next at 410. Packed, the three stand
    // at 45, 330 and 615, which leaves 900 free.
    page(7, 400);
    page(3, 410);
    RestackPageMenu(form);
    EXPECT_EQ(rows(), (QStringList{"    45,7", "   330,3", "   615,1"}));
    EXPECT_EQ(form.PageMenuItem[7].Tag, "    45,7");
    EXPECT_EQ(form.NextPageMenuTop, 900);
    EXPECT_EQ(form.LastMenuPageCidx, 1);
}

TEST_F(PageOrderTest, EntryDroppedAboveTheFirstBecomesFirst)
{
    page(1, 45);
    page(2, 330);
    // The order must go by the Top as a number: compared as text, "   -60,3" would come after "
    // 45,1", because a blank sorts before a minus sign.
    page(3, -60);
    RestackPageMenu(form);
    EXPECT_EQ(rows(), (QStringList{"    45,3", "   330,1", "   615,2"}));
}

TEST_F(PageOrderTest, TieGoesByIndexAsText)
{
    page(3, 330);
    page(12, 330);
    // Equal Tops leave the index to decide, and as text "12" comes before "3".
    RestackPageMenu(form);
    EXPECT_EQ(rows(), (QStringList{"    45,12", "   330,3"}));
}

TEST_F(PageOrderTest, EmptyListCreatesExactlyOneFirstPage)
{
    RestackPageMenu(form);
    ASSERT_EQ(form.cat_list.ListCount(), 1);
    // Index 0 is there beside the new page 1 but has no row in the list.
    EXPECT_EQ(form.PageMenuItem.indices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(rows(), (QStringList{"    45,1"}));
    EXPECT_EQ(form.SidePanelTray.indices(), (std::vector<int>{0, 1}));
    // The page marker: hidden above the Button Section, in the page's chain.
    ASSERT_EQ(form.ButtTray.indices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(form.ButtTray[1].Top(), -172 * 15);
    EXPECT_EQ(form.ButtIcon[1].Tag, "page");
    EXPECT_EQ(form.SidePanelTray[1].Tag, ",1,");
}

TEST_F(PageOrderTest, PreviousWraps)
{
    page(4, 45);
    page(2, 330);
    page(9, 615);
    RestackPageMenu(form);
    // The rows hold pages 4, 2 and 9, so the page before row 1 is 9. The false argument only
    // looks; true moves the cursor too, here from row 2 to 1 and then round to 3.
    form.PageCursor = 1;
    EXPECT_EQ(GetPrevPageCidx(form, false), 9);
    EXPECT_EQ(form.PageCursor, 1);
    form.PageCursor = 2;
    EXPECT_EQ(GetPrevPageCidx(form, true), 4);
    EXPECT_EQ(form.PageCursor, 1);
    EXPECT_EQ(GetPrevPageCidx(form, true), 9);
    EXPECT_EQ(form.PageCursor, 3);
}

TEST_F(PageOrderTest, OnePageIsItsOwnNeighbour)
{
    page(5, 45);
    RestackPageMenu(form);
    form.PageCursor = 1;
    EXPECT_EQ(GetPrevPageCidx(form, true), 5);
    EXPECT_EQ(form.PageCursor, 1);
}

TEST_F(PageOrderTest, CursorFollowsIndexAndIgnoresUnloaded)
{
    page(4, 45);
    page(2, 330);
    RestackPageMenu(form);
    SetPageCursorFromIndex(form, 2);
    EXPECT_EQ(form.PageCursor, 2);
    // Page 8 is not loaded, so the cursor stays on row 2.
    SetPageCursorFromIndex(form, 8);
    EXPECT_EQ(form.PageCursor, 2);
}

TEST_F(PageOrderTest, ChainsAreTheCurrentPagesOnly)
{
    page(1, 45);
    page(2, 330);
    form.SidePanelTray[1].Tag = ",5,";
    form.SidePanelTray[2].Tag = ",6,";
    form.BoxxArea[1].Tag = ",3,";
    form.TopPageButText.Tag = "1";
    EXPECT_EQ(GetCurrentPage(form), 1);
    EXPECT_TRUE(IsPageButtChain(form, ",5,"));
    EXPECT_FALSE(IsPageButtChain(form, ",6,"));
    EXPECT_TRUE(IsPageBoxxChain(form, ",3,"));
    // No page 7 is loaded, so even the chain that belonged to page 1 a moment ago no longer
    // counts.
    form.TopPageButText.Tag = "7";
    EXPECT_FALSE(IsPageButtChain(form, ",5,"));
}

} // namespace
