#include "buttons/PressFixture.h"

namespace {

struct PageDividerTest : PressFixture {
    QString hint() const { return form.InfoCaption.Caption(); }
    bool buttonSectionFillsTheWindow() const
    {
        return form.SidePanelTray_tray.Width() == form.ScaleWidth() - form.MPEdgeWidth * 15;
    }
};

// The divider's double click gives the whole window to the Button Section;
// the next one gives the Box Section and the MainPanel their room back. The
// hint says which comes.
TEST_F(PageDividerTest, ADoubleClickExpandsTheButtonSectionAndTheNextGivesTheRoomBack)
{
    form.Show();
    const QPointF strip(form.MPEdgeWidth * 15 / 2, 600);
    const QString pageMenu = QStringLiteral(" / Click with the secondary mouse button to display the PageMenu.");
    input.move(form.viewer, strip);
    EXPECT_EQ(hint(), "Double click to fully expand the Button Section of the page" + pageMenu);

    input.dblClick(form.viewer, strip);
    ASSERT_TRUE(buttonSectionFillsTheWindow());
    EXPECT_EQ(form.MainPanel.Width(), 0);
    EXPECT_EQ(form.viewer.Left(), form.ScaleWidth() - form.MPEdgeWidth * 15);

    input.move(form.viewer, strip);
    EXPECT_TRUE(hint().startsWith("Double click to ")) << hint().toStdString();
    EXPECT_TRUE(hint().endsWith(pageMenu));
    EXPECT_NE(hint(), "Double click to fully expand the Button Section of the page" + pageMenu);

    input.dblClick(form.viewer, strip);
    EXPECT_FALSE(buttonSectionFillsTheWindow());
    EXPECT_GT(form.MainPanel.Width(), 0);
    EXPECT_LT(form.MainPanel.Left(), form.ScaleWidth());
    EXPECT_LT(form.viewer.Left(), form.MainPanel.Left());
}

} // namespace
