#include "buttons/PressFixture.h"

#include "core/PageLookup.h"

namespace {

// Pages turned to through the PageMenu, both without boxes.
struct PageWidths : PressFixture {
    const double edge = form.MPEdgeWidth * 15.0;

    PageWidths()
    {
        for (int page : {1, 2})
            form.PageMenuItem[page].setVisible(true);
        form.Show();
        double w = form.ScaleWidth() - 8000;
        window::SetMainPanelWidth(form, w);
    }
    void turnTo(int page)
    {
        input.click(form.viewer, QPointF(60, 500), forms::vbRightButton);
        ASSERT_TRUE(form.PageMenuTray_tray.Visible());
        input.click(form.PageMenuItem[page], QPointF(30, 15));
        ASSERT_EQ(core::GetCurrentPage(form), page);
    }
};

// A page whose buttons need more room than the MainPanel leaves them gets
// it, and the MainPanel moves right onto the divider strip: the closed Box
// Section lies between them and covers nothing. A page that fits leaves the
// MainPanel where it is.
TEST_F(PageWidths, AWiderPageMovesTheMainPanelOntoTheDividerStrip)
{
    const double mainPanelLeft = form.MainPanel.Left();
    form.CompMaxW[2] = mainPanelLeft + 1500;
    turnTo(2);
    EXPECT_EQ(form.SidePanelTray_tray.Width(), form.CompMaxW[2]);
    EXPECT_GE(form.viewer.Left(), form.SidePanelTray_tray.Width());
    EXPECT_EQ(form.viewer.Width(), edge) << "the Box Section closed to its divider strip";
    EXPECT_EQ(form.MainPanel.Left(), form.viewer.Left() + edge);
    EXPECT_EQ(form.MainPanel.Left() + form.MainPanel.Width(), form.ScaleWidth());

    const double widerLeft = form.MainPanel.Left();
    form.CompMaxW[1] = 3000;
    turnTo(1);
    EXPECT_EQ(form.SidePanelTray_tray.Width(), 3000);
    EXPECT_EQ(form.MainPanel.Left(), widerLeft) << "room enough: the MainPanel stays";
    EXPECT_EQ(form.viewer.Left() + form.viewer.Width(), widerLeft);
}

} // namespace
