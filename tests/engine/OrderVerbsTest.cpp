// Re-sorting, stacking, skootching and spacing the buttons of a tray or strip,
// and the heights and widths the trays need.
#include "support/TrayFixture.h"

#include "engine/ActionLoop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ActionLoop;

struct OrderVerbsTest : TrayFixture, testing::Test {
    // Buttons 1, 2, ... at the Tops given, in that chain order, on page 1
    // (whose page marker, 50, stands in the middle of the chain).
    forms::PictureBox& pageAt(const std::vector<double>& tops, bool withMarker = false)
    {
        // The marker goes in before the second button, so three tops with a marker give the chain
        // ,1,50,2,3, and a single top would give no marker at all.
        forms::PictureBox& one = page(1);
        for (std::size_t k = 0; k < tops.size(); ++k) {
            if (withMarker && k == 1)
                marker(50, 1);
            button(int(k) + 1, one, tops[k]);
        }
        return one;
    }
};

// One row: the button at place k of tops gets index k + 1, so {300, 0, 900} puts button 2 highest
// and the REORGTAG chain reads 2, 1, 3. The marker 50 comes first in both directions.
struct ReSortCase {
    std::vector<double> tops;
    const char* verb;
    const char* chain;
};

class ReSort : public OrderVerbsTest, public testing::WithParamInterface<ReSortCase> {};

TEST_P(ReSort, RebuildsThePageChainInPositionOrder)
{
    forms::PictureBox& one = pageAt(GetParam().tops, true);
    ActionLoop(form, one.Tag, QString::fromLatin1(GetParam().verb));
    EXPECT_EQ(one.Tag, GetParam().chain);
    EXPECT_TRUE(services.prompt.shown().isEmpty());
}

// Negative positions sort in numeric order: the mark of this system's
// re-sort, so that a stack scrolled above the top keeps its order.
INSTANTIATE_TEST_SUITE_P(Table, ReSort,
                         testing::Values(ReSortCase{{300, 0, 900}, "REORGTAG", ",50,2,1,3,"},
                                         ReSortCase{{0, 300, 900}, "REORGTAGR", ",50,3,2,1,"},
                                         ReSortCase{{-15, -150, 0, 300}, "REORGTAG", ",50,2,1,3,4,"},
                                         ReSortCase{{-15, -150, 0, 300}, "REORGTAGR", ",50,4,3,1,2,"},
                                         ReSortCase{{150000, -120000, 5}, "REORGTAG", ",50,2,3,1,"}));

// Indices are compared as text on a tie, so 12 comes before 7 because the character 1 sorts before
// 7.
TEST_F(OrderVerbsTest, EqualPositionsFollowTheTextOrderOfTheirIndices)
{
    forms::PictureBox& one = page(1);
    button(7, one, 450);
    button(12, one, 450);
    ActionLoop(form, one.Tag, QStringLiteral("REORGTAG"));
    EXPECT_EQ(one.Tag, ",12,7,");
}

// Members lie side by side, so Left 0 puts 7 ahead of 6 at Left 600. The strip's own chain is
// rewritten, while the page still lists just the strip.
TEST_F(OrderVerbsTest, StripReSortsByLeftAndLeavesThePageAlone)
{
    forms::PictureBox& one = page(1);
    strip(5, one, 0);
    member(6, 5, 600);
    member(7, 5, 0);
    ActionLoop(form, form.ButtStrip[5].Tag, QStringLiteral("REORGTAG"));
    EXPECT_EQ(form.ButtStrip[5].Tag, ",7,6,");
    EXPECT_EQ(one.Tag, ",5,");
}

TEST_F(OrderVerbsTest, AnotherPagesReSortRebuildsThatPage)
{
    forms::PictureBox& two = page(2);
    button(3, two, 900);
    button(4, two, 0);
    forms::PictureBox& one = page(1);
    button(1, one, 0);
    ActionLoop(form, two.Tag, QStringLiteral("REORGTAG"));
    EXPECT_EQ(two.Tag, ",4,3,");
    EXPECT_EQ(one.Tag, ",1,");
}

TEST_F(OrderVerbsTest, AddLocsToListsFillsTheListsAndKeepsTheChain)
{
    forms::PictureBox& one = pageAt({2400, -150, 0}, true);
    const QString chain = one.Tag;
    ActionLoop(form, one.Tag, QStringLiteral("ADDLOCSTOLISTS"));
    EXPECT_EQ(one.Tag, chain);
    ASSERT_EQ(form.SortListPos.ListCount(), 2);
    // An entry is the position padded to six characters, a comma and the index, so text order
    // equals numeric order from 0 up to six digits. Position 0 counts as positive, negatives have
    // their own list, and the marker's index is kept apart in that list's Tag.
    EXPECT_EQ(form.SortListPos.List(0), "     0,3");
    EXPECT_EQ(form.SortListPos.List(1), "  2400,1");
    ASSERT_EQ(form.SortListNeg.ListCount(), 1);
    EXPECT_EQ(form.SortListNeg.List(0), "  -150,2");
    EXPECT_EQ(form.SortListNeg.Tag, "50");
}

TEST_F(OrderVerbsTest, StackHighFromTheTop)
{
    forms::PictureBox& one = page(1);
    button(1, one, 3000, 300);
    button(2, one, 100, 450);
    button(3, one, 50, 600);
    marker(50, 1);
    form.Floater.setVisible(true);
    ActionLoop(form, one.Tag, QStringLiteral("STACKH"));
    // Each top is the one above plus that button's height plus a gap of 30: 30, then 30 + 300 + 30
    // = 360, then 360 + 450 + 30 = 840. The marker keeps its 0.
    EXPECT_EQ(top(1), 30);
    EXPECT_EQ(top(2), 360);
    EXPECT_EQ(top(3), 840);
    EXPECT_EQ(top(50), 0);
    EXPECT_FALSE(form.Floater.Visible());
    EXPECT_EQ(form.PageStackH[1], form.SidePanelTray_tray.Height()); // re-fitted
}

TEST_F(OrderVerbsTest, StackLowFromTheBottomOfTheViewport)
{
    form.SidePanelTray_tray.setHeight(3000);
    forms::PictureBox& one = pageAt({0, 0, 0});
    ActionLoop(form, one.Tag, QStringLiteral("STACKL"));
    // The first member ends 45 above the bottom of the tray, 3000 - 45 - 450 = 2505, and each
    // later one sits 480 higher, a height of 450 and a gap of 30.
    EXPECT_EQ(top(1), 2505);
    EXPECT_EQ(top(2), 2025);
    EXPECT_EQ(top(3), 1545);
}

TEST_F(OrderVerbsTest, StackLowThatOverflowsIsStackedFromTheTop)
{
    form.SidePanelTray_tray.setHeight(3000);
    forms::PictureBox& one = pageAt(std::vector<double>(10, 0));
    ActionLoop(form, one.Tag, QStringLiteral("STACKL"));
    // Ten buttons need 10 x 480 = 4800, more than the 3000 there is. Stacking from the bottom
    // would put button 10 at 2505 - 9 x 480 = -1815, so it starts at 30 instead and button 1 ends
    // lowest, which also turns the chain round.
    EXPECT_EQ(top(10), 30);
    for (int i = 9; i >= 1; --i)
        EXPECT_EQ(top(i), top(i + 1) + 450 + 30) << i;
    EXPECT_EQ(one.Tag, ",10,9,8,7,6,5,4,3,2,1,");
}

TEST_F(OrderVerbsTest, StackVariantsActOnTheirClassOnly)
{
    forms::PictureBox& one = page(1);
    button(1, one, 900, 450, Active);
    button(2, one, 900, 450, Stored);
    button(3, one, 900, 450, Active);
    ActionLoop(form, one.Tag, QStringLiteral("STACKHACTIVE"));
    EXPECT_EQ(top(1), 30);
    EXPECT_EQ(top(2), 900);
    EXPECT_EQ(top(3), 510);
    ActionLoop(form, one.Tag, QStringLiteral("STACKLSTORED"));
    EXPECT_EQ(top(2), 900); // the chain's first member is filtered out: the first acted on stays
}

// A step is 150. At 140 a step up would pass the top, so button 1 stays, while 150 lands exactly
// on 0. The step down moves both, so up and down do not cancel out for button 1.
TEST_F(OrderVerbsTest, SkootchUpLeavesButtonsNearTheTop)
{
    forms::PictureBox& one = pageAt({140, 150, 600});
    ActionLoop(form, one.Tag, QStringLiteral("SKOOTCHUP"));
    EXPECT_EQ(top(1), 140);
    EXPECT_EQ(top(2), 0);
    EXPECT_EQ(top(3), 450);
    ActionLoop(form, one.Tag, QStringLiteral("SKOOTCHDOWN"));
    EXPECT_EQ(top(1), 290);
    EXPECT_EQ(top(2), 150);
}

TEST_F(OrderVerbsTest, SkootchVariantsAndStripMembers)
{
    forms::PictureBox& one = page(1);
    button(1, one, 300, 450, Active);
    button(2, one, 300, 450, Stored);
    strip(5, one, 900);
    member(6, 5, 0);
    // Member 6 is appended to the page chain by hand. The strip counts as stored and moves from
    // 900 to 1050, while the member ends at 30 inside it.
    ActionLoop(form, one.Tag + QStringLiteral("6,"), QStringLiteral("SKOOTCHDOWNSTORED"));
    EXPECT_EQ(top(1), 300);
    EXPECT_EQ(top(2), 450);
    EXPECT_EQ(top(5), 1050);
    EXPECT_EQ(top(6), 30);
}

TEST_F(OrderVerbsTest, SpaceEquallyCentresMembersInEqualSlots)
{
    forms::PictureBox& one = page(1);
    strip(5, one, 0, 2400);
    for (int m = 6; m <= 9; ++m)
        member(m, 5, 0, 200);
    ActionLoop(form, form.ButtStrip[5].Tag, QStringLiteral("SPACEEQUALLY"));
    // 2400 / 4 members = 600 a slot, with centres at 300, 900, 1500 and 2100. A member 200 wide
    // gets its Left 100 before its centre, so the first stands at 200.
    EXPECT_EQ(form.EqualSpacing, 600);
    for (int m = 6; m <= 9; ++m)
        EXPECT_EQ(form.ButtTray[m].Left() + 100, 300 + 600 * (m - 6)) << m;
    EXPECT_EQ(form.ButtFullname[5].Tag, "");
    form.ButtTray[9].setWidth(560);
    ActionLoop(form, form.ButtStrip[5].Tag, QStringLiteral("SPACEEQUALLY"));
    EXPECT_EQ(form.ButtFullname[5].Tag, "1");
}

TEST_F(OrderVerbsTest, StripNicknames)
{
    forms::PictureBox& one = page(1);
    button(1, one, 0);
    strip(5, one, 600);
    member(6, 5, 0);
    form.ButtNickname[1].setTop(90);
    ActionLoop(form, one.Tag, QStringLiteral("CENTERSTRIPNICKS"));
    EXPECT_EQ(form.ButtNickname[1].Top(), 90);
    EXPECT_EQ(form.ButtNickname[6].Top(), -1980);
    EXPECT_TRUE(form.ButtNickname[5].Visible());
}

TEST_F(OrderVerbsTest, SetMaxHRaisesAndResizesThePage)
{
    form.SidePanelTray_tray.setHeight(3000);
    forms::PictureBox& one = pageAt({0, 4000, 600});
    // Starting too high shows that the stack height is worked out afresh and not just raised. It
    // comes to the bottom of the lowest button, 4000 + 450, plus 45.
    form.PageStackH[1] = 99999;
    ActionLoop(form, one.Tag, QStringLiteral("SETMAXH"));
    EXPECT_EQ(form.PageStackH[1], 4000 + 450 + 45);
    EXPECT_EQ(one.Height(), 4495);
}

TEST_F(OrderVerbsTest, SetMaxHNoResizeKeepsTheActiveStack)
{
    page(1);
    const double height = form.AllActiveTray.Height();
    button(1, form.AllActiveTray, 9000, 450, Active);
    ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("SETMAXHNORESIZE"));
    EXPECT_EQ(form.ActiveStackH, 9495);
    EXPECT_EQ(form.AllActiveTray.Height(), height);
    ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("SETMAXH"));
    EXPECT_EQ(form.AllActiveTray.Height(), 9495);
}

TEST_F(OrderVerbsTest, SetMaxWMeasuresStripMembersThroughTheirStrip)
{
    page(1);
    strip(5, form.AllStoredTray, 0);
    member(6, 5, 0, 300);
    member(7, 5, 400, 300);
    member(8, 5, 800, 300);
    form.StoredMaxW = 99999;
    form.MainMaxW = 99999;
    ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("SETMAXW"));
    // The strip's whole row, counted once at its last member: 3 x (300 + 4 px).
    EXPECT_EQ(form.StoredMaxW, 3 * (300 + 60.0));
    EXPECT_EQ(form.MainMaxW, form.StoredMaxW);
}

TEST_F(OrderVerbsTest, SetMaxWStartsAPageAtTheNarrowestSection)
{
    forms::PictureBox& one = page(1);
    marker(50, 1);
    // With just a marker there is no button to measure, and the width falls back to 690 instead of
    // 0.
    form.CompMaxW[1] = 99999;
    ActionLoop(form, one.Tag, QStringLiteral("SETMAXW"));
    EXPECT_EQ(form.CompMaxW[1], 690);
}

} // namespace
