/*
 * Checks the turn from one page to another and the layout around it: heading, counter, cursor, the
 * sections in view and the divider between them. ShowPage does the switch and leaves a refresh
 * queued in TimerBC, so the timer and its Tag show whether a switch really ran. The fixture
 * therefore turns to page 1 first and then clears both. Other tests resize the viewer or drag its
 * divider strip and read the resulting positions.
 */
#include "PageFixture.h"

#include "pages/PageShow.h"
#include "pages/PageTurner.h"
#include "pages/Pages.h"

#include <gtest/gtest.h>

using namespace pages;

namespace {

struct PageShowTest : PageFixture, ::testing::Test {
    PageShowTest()
    {
        pages({"Home", "Work", "Games", "Music", "Mail"});
        ShowPage(form, 1, true, false);
        // The turn just made has started the timer; left running, it would hide whether a later
        // call queued a refresh.
        form.TimerBC.setEnabled(false);
        form.TimerBC.Tag.clear();
    }
};

TEST_F(PageShowTest, SwitchShowsHeadingCounterAndQueuesRefresh)
{
    // Page 3 stands second: the entries are reordered by their Tops.
    form.PageMenuItem[3].setTop(100);
    // Page 1 stays at 45 and page 2 at 330, so a Top of 100 puts page 3 in the second row.
    // ShowPage takes the counter and cursor from that row, not from the index.
    RestackPageMenu(form);
    ShowPage(form, 3, true, false);
    EXPECT_EQ(GetCurrentPage(form), 3);
    EXPECT_EQ(form.TopPageButText.Caption(), "Games");
    EXPECT_EQ(form.TopPageButCount.Caption(), " (2 of 5)");
    EXPECT_EQ(form.PageCursor, 2);
    EXPECT_EQ(form.TimerBC.Tag, "MAYTURNPAGE");
    EXPECT_TRUE(form.TimerBC.Enabled());
    EXPECT_EQ(form.LastMenuPageCidx, 3);
    EXPECT_EQ(form.WorkPageCidx, 3);
    EXPECT_TRUE(form.SidePanelTray[3].Visible());
    EXPECT_TRUE(form.BoxxArea[3].Visible());
    // The Box Section fills the viewer right of the divider strip.
    EXPECT_EQ(form.BoxxArea[3].Left(), form.MPEdgeWidth * 15);
    EXPECT_EQ(form.BoxxArea[3].Width(), form.viewer.Width() - form.MPEdgeWidth * 15);
}

TEST_F(PageShowTest, ShowingTheCurrentPageAgainChangesNothing)
{
    // A marker value: a full switch sets it to 0, as the next test shows, so finding 7 again
    // proves that none ran.
    form.HoverBidx = 7;
    const double spWidth = form.SidePanelTray_tray.Width();
    ShowPage(form, 1, false, false);
    EXPECT_EQ(form.TopPageButText.Tag, "1");
    EXPECT_FALSE(form.TimerBC.Enabled());
    EXPECT_TRUE(form.TimerBC.Tag.isEmpty());
    EXPECT_EQ(form.HoverBidx, 7);
    EXPECT_EQ(form.SidePanelTray_tray.Width(), spWidth);
    EXPECT_EQ(form.TopPageButCount.Caption(), " (1 of 5)");
}

TEST_F(PageShowTest, OverRideRunsTheWholeSwitchForTheCurrentPage)
{
    form.HoverBidx = 7;
    TurnToPage(form, 1);
    EXPECT_EQ(form.HoverBidx, 0);
    EXPECT_TRUE(form.TimerBC.Enabled());
}

TEST_F(PageShowTest, UnloadedPageIsRefused)
{
    ShowPage(form, 9, true, false);
    // Neither an index that was not loaded nor 0 counts as a page, even with the third argument
    // true.
    ShowPage(form, 0, true, false);
    EXPECT_EQ(GetCurrentPage(form), 1);
    EXPECT_FALSE(form.TimerBC.Enabled());
}

TEST_F(PageShowTest, ViewerFramesTheDividerStrip)
{
    form.viewer.setHeight(3000);
    // Two pixels left of the strip's right edge. The lines follow the viewer's new height with no
    // further call, the third ending one pixel above the bottom at 2985.
    const double r = form.MPEdgeWidth * 15 - 30;
    EXPECT_EQ(form.Div1Line[2].X1(), r);
    EXPECT_EQ(form.Div1Line[2].Y2(), 3000);
    EXPECT_EQ(form.Div1Line[3].Y1(), 3000 - 15);
}

TEST_F(PageShowTest, SecondaryClickOnDividerPopsThenHidesThePageMenu)
{
    input.click(form.viewer, QPointF(60, 500), forms::vbRightButton);
    EXPECT_TRUE(form.PageMenuBase.Visible());
    // Lower on the divider, clear of the PageMenu.
    input.click(form.viewer, QPointF(60, 9000), forms::vbRightButton);
    EXPECT_FALSE(form.PageMenuBase.Visible());
}

TEST_F(PageShowTest, DividerDragStopsAtTheLimits)
{
    form.MainPanel.Move(11000, 500, 4000, 9000);
    input.press(form.viewer, QPointF(60, 500));
    // Both moves aim far beyond the limits: the left one is fixed at 690, the right one keeps the
    // strip's own width clear of the MainPanel, whose Left is 11000.
    input.move(form.viewer, QPointF(-5000, 500));
    EXPECT_EQ(form.viewer.Left(), 690);
    input.move(form.viewer, QPointF(50000, 500));
    EXPECT_EQ(form.viewer.Left(), 11000 - form.MPEdgeWidth * 15);
    input.release(form.viewer, QPointF(0, 0));
    EXPECT_EQ(form.SizerDragMode, 0);
}

TEST(PageTurner, ArrowWidths)
{
    PageFixture f;
    f.form.PageTurner.Move(0, 0, 600, 360);
    SizePageTurnerArrows(f.form);
    // In 600 twips the second arrow starts at 315 and ends at 570, one gap of 30 short of the
    // right edge.
    EXPECT_EQ(f.form.Comp_prev.Width(), 270);
    EXPECT_EQ(f.form.Comp_nex.Width(), 255);
    EXPECT_EQ(f.form.Comp_nex.Left(), 315); // 20 + 270 + 2 pixels, snapped to a pixel
    // Each arrow's picture stays in its middle.
    for (auto [arrow, picture] :
         {std::pair{&f.form.Comp_prev, &f.form.Comp_prev_img}, std::pair{&f.form.Comp_nex, &f.form.Comp_nex_img}}) {
        // Twice the offset plus the picture's size equals the arrow's size when centred; snapping
        // to pixels may shift that by 15.
        EXPECT_NEAR(2 * picture->Left() + picture->Width(), arrow->Width(), 15);
        EXPECT_NEAR(2 * picture->Top() + picture->Height(), arrow->Height(), 15);
    }
}

} // namespace
