// Keeping the buttons of a tray stacked without overlaps.
#include "support/TrayFixture.h"

#include "buttons/Stacking.h"
#include "engine/ActionLoop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The tests place buttons at chosen tops, in twips, restack them and read the tops back. A
// button's index is independent of its place in the column.
struct StackingTest : TrayFixture, testing::Test {
    forms::PictureBox& one = page(1);

    // The action loop has to run first: SkootchButts is given no tray and works from the sort
    // lists, which the loop fills from the button indices in the tray's Tag.
    void restack(forms::Container& tray, int closeGaps, bool noResize = false)
    {
        engine::ActionLoop(form, tray.Tag, QStringLiteral("ADDLOCSTOLISTS"));
        buttons::SkootchButts(form, closeGaps, noResize);
    }
};

TEST_F(StackingTest, MoveListTakesTheButtonsAtOrBelowInPositionOrder)
{
    button(1, one, 1500, 600);
    button(2, one, 100, 600);
    button(3, one, 800, 600);
    button(4, one, 800, 600); // the new button
    // Button 4 spans 800 to 1400. Button 2 at 100 lies above it and stays out of the list, button
    // 3 is in because it shares the same top, and button 4 itself is left out.
    buttons::CreateMoveList(form, form.ButtTray[4]);
    EXPECT_EQ(form.ButtonMoveList, ",3,1,");
    EXPECT_EQ(one.Tag, ",2,3,4,1,");

    // The first listed button goes 37.5 twips below button 4's bottom at 1400, the next one its
    // height plus the same gap further down, so button 1 lands at 2075.
    buttons::RelocateMoveList(form, form.ButtTray[4]);
    EXPECT_EQ(top(3), 1400 + 37.5);
    EXPECT_EQ(top(1), 1400 + 37.5 + 600 + 37.5);
    EXPECT_EQ(top(2), 100);
}

TEST_F(StackingTest, MoveListWhoseFirstButtonIsClearMovesNothing)
{
    button(1, one, 0, 600);
    button(2, one, 2000, 600);
    button(3, one, 2100, 600);
    // Button 1 ends at 600, clear of button 2 at 2000, so the list stays put even though buttons 2
    // and 3 overlap each other.
    form.ButtonMoveList = QStringLiteral(",2,3,");
    buttons::RelocateMoveList(form, form.ButtTray[1]);
    EXPECT_EQ(top(2), 2000);
    EXPECT_EQ(top(3), 2100);

    form.ButtonMoveList.clear();
    form.PageStackH[1] = 1;
    buttons::RelocateMoveList(form, form.ButtTray[1]);
    EXPECT_EQ(form.PageStackH[1], form.SidePanelTray_tray.Height()); // still re-fitted
}

// Entry k of both lists belongs to button k + 1, whatever its place in the column. With closeGaps
// 1 the buttons are packed from 30 down; with 0 a button moves only to clear the one above, so
// {30, 500} gives 30 + 600 + 30 = 660.
struct SkootchCase {
    std::vector<double> tops;
    int closeGaps;
    std::vector<double> expected;
};

class Skootch : public StackingTest, public testing::WithParamInterface<SkootchCase> {};

TEST_P(Skootch, RestacksTheTray)
{
    const SkootchCase& c = GetParam();
    for (std::size_t k = 0; k < c.tops.size(); ++k)
        button(int(k) + 1, one, c.tops[k], 600);
    restack(one, c.closeGaps);
    for (std::size_t k = 0; k < c.tops.size(); ++k)
        EXPECT_EQ(top(int(k) + 1), c.expected[k]) << k;
}

// 15 twips to the pixel: the gap is 30 twips.
INSTANTIATE_TEST_SUITE_P(Table, Skootch,
                         testing::Values(SkootchCase{{300, 2000}, 1, {30, 660}},
                                         SkootchCase{{300, 2000}, 0, {300, 2000}}, SkootchCase{{30, 500}, 0, {30, 660}},
                                         SkootchCase{{-200, 300, 2000}, 1, {30, 660, 1290}},
                                         SkootchCase{{-200, 700, 2000}, 0, {30, 700, 2000}},
                                         SkootchCase{{-200, 300, 2000}, 0, {30, 660, 2000}},
                                         // Above the top the top-most comes back first.
                                         SkootchCase{{-100, -900, 300}, 1, {660, 30, 1290}}));

TEST_F(StackingTest, SkootchReFitsTheTrayItRestacked)
{
    button(1, one, 0, 600);
    // A width no button here needs, so the check passes only if restacking measures the tray
    // again.
    form.CompMaxW[1] = 99999;
    restack(one, 1);
    // The nickname "b1" (2 x 6 px) from its Left, and 24 px.
    EXPECT_EQ(form.CompMaxW[1], 180 + form.ButtNickname[1].Left() + 24 * 15);
}

// Button 2 starts higher and so goes first, at 30; button 1 follows at 30 + 450 + 30 = 510.
// ActiveStackH is still updated, to 1005, while the tray keeps its height.
TEST_F(StackingTest, ActiveStackKeepsItsSizeWithNoResize)
{
    const double height = form.AllActiveTray.Height();
    button(1, form.AllActiveTray, 9000, 450, Active);
    button(2, form.AllActiveTray, 8000, 450, Active);
    restack(form.AllActiveTray, 1, true);
    EXPECT_EQ(top(2), 30);
    EXPECT_EQ(top(1), 510);
    EXPECT_EQ(form.ActiveStackH, 510 + 450 + 45);
    EXPECT_EQ(form.AllActiveTray.Height(), height);
}

TEST_F(StackingTest, EmptyListsRestackNothing)
{
    // With both lists empty even the width is not measured again, so the planted value survives.
    form.SortListNeg.Clear();
    form.SortListPos.Clear();
    form.CompMaxW[1] = 99999;
    buttons::SkootchButts(form, 1, false);
    EXPECT_EQ(form.CompMaxW[1], 99999);
}

} // namespace
