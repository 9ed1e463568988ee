#include "buttons/PressFixture.h"

#include "core/Geometry.h"
#include "infobar/Clif.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"

namespace {

// The window as the program wires it, its clocks included.
struct InfoBar : PressFixture {
    InfoBar() { lifecycle::ConnectTimers(form); }
};

// The InfoBar spans the window, so its caption has room to show a hint; an
// ampersand in a hint shows as itself.
TEST_F(InfoBar, HintLineSpansTheWindowAndShowsAmpersands)
{
    const double px = 15;
    for (double width : {800 * px, 1280 * px}) {
        SCOPED_TRACE(width);
        form.Move(form.Left(), form.Top(), width, 9000);
        EXPECT_EQ(form.InfoTray.Width(), form.ScaleWidth());
        // Both end at the window's right edge, within a pixel.
        EXPECT_NEAR(form.InfoCaption.Left() + form.InfoCaption.Width(), form.ScaleWidth(), px);
        EXPECT_NEAR(form.InfoText.Left() + form.InfoText.Width(), form.ScaleWidth(), px);
        EXPECT_GT(form.InfoCaption.Height(), 0);
    }
    infobar::SetMainTitle(form, QStringLiteral("Copy & paste"));
    EXPECT_EQ(form.InfoCaption.shownText(), QStringLiteral("Copy & paste"));
}

// A held hint stays for four seconds whatever else is written, held or not;
// its end alone changes nothing.
TEST_F(InfoBar, HeldHintStaysUntilTheTimerTicks)
{
    infobar::SetMainTitle(form, QStringLiteral("held"), true);
    infobar::SetMainTitle(form, QStringLiteral("plain"));
    infobar::SetMainTitle(form, QStringLiteral("held too"), true);
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("held"));
    services.clock.advance(3900);
    infobar::SetMainTitle(form, QStringLiteral("plain"));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("held"));
    services.clock.advance(100);
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("held"));
    infobar::SetMainTitle(form, QStringLiteral("plain"));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("plain"));
}

TEST_F(InfoBar, PageMenuHintEndsLeftOfTheWindowsRightEdge)
{
    const QString sentence = QStringLiteral(" / Click with the secondary mouse button to display the PageMenu.");
    EXPECT_EQ(infobar::PageMenuHint(form, -300), sentence);
    EXPECT_EQ(infobar::PageMenuHint(form, form.Width() - 1), sentence);
    EXPECT_EQ(infobar::PageMenuHint(form, form.Width()), QStringLiteral("."));
}

// A primary press on the caption shows CLIF a moment later; a second press
// while that waits, or a press while the PageMenu is open, only cancels; the
// middle button does nothing.
TEST_F(InfoBar, CaptionPressShowsCLIFAfterAMoment)
{
    input.click(form.InfoCaption, QPointF(300, 100));
    EXPECT_FALSE(form.InfoText.Visible());
    services.clock.advance(200);
    EXPECT_TRUE(form.InfoText.Visible());
    infobar::HideCLIF(form);

    input.click(form.InfoCaption, QPointF(300, 100));
    input.click(form.InfoCaption, QPointF(300, 100));
    services.clock.advance(200);
    EXPECT_FALSE(form.InfoText.Visible());

    double x = 300, y = 300;
    pages::PopPageMenu(form, x, y, 0);
    ASSERT_TRUE(form.PageMenuTray_tray.Visible());
    input.click(form.InfoCaption, QPointF(300, 100));
    services.clock.advance(200);
    EXPECT_FALSE(form.PageMenuTray_tray.Visible());
    EXPECT_FALSE(form.InfoText.Visible());

    input.click(form.InfoCaption, QPointF(300, 100), forms::vbMiddleButton);
    EXPECT_FALSE(form.Timer4Bars.Enabled());
}

// The tip is as wide as its text plus a margin, centred on x and kept one
// pixel inside the window; never over the open PageMenu; the Caddie goes.
TEST_F(InfoBar, InfoTipStaysInsideTheWindow)
{
    const double px = 15;
    form.InfoTipText.setCaption(QStringLiteral("Short"));
    const double shortTip = form.InfoTip.Width();
    form.InfoTipText.setCaption(QStringLiteral("Click to display or hide CLIF"));
    EXPECT_GT(form.InfoTip.Width(), shortTip);
    EXPECT_GT(shortTip, 17 * px);
    EXPECT_EQ(form.InfoTipText.Width(), form.InfoTip.Width());
    EXPECT_EQ(form.InfoTipText.Top(), px);
    const double w = form.InfoTip.Width();
    const struct {
        double x;
        double left;
    } cases[] = {
        {0, px},
        {form.ScaleWidth() / 2, core::SnapToPixels(form.ScaleWidth() / 2 - w / 2)},
        {form.ScaleWidth(), form.ScaleWidth() - w - px},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        form.Floater.setVisible(true);
        infobar::PlaceInfoTip(form, c.x, 4000);
        EXPECT_EQ(form.InfoTip.Left(), c.left);
        EXPECT_EQ(form.InfoTip.Top(), core::SnapToPixels(4000));
        EXPECT_TRUE(form.InfoTip.Visible());
        EXPECT_FALSE(form.Floater.Visible());
    }
    form.InfoTip.setVisible(false);
    double x = 300, y = 300;
    pages::PopPageMenu(form, x, y, 0);
    infobar::PlaceInfoTip(form, 3000, 4000);
    EXPECT_FALSE(form.InfoTip.Visible());
}

// Over the bar the tip tells what a press and a double click at that X do;
// the double click then does it, instead of the waiting press showing CLIF.
// While CLIF is open the bar offers no tip.
TEST_F(InfoBar, HoverTellsAndDoubleClickDoesTheActionUnderThePointer)
{
    form.Show();
    const double edge = form.MainPanel.Left() + form.MPEdgeWidth * 15 / 2;
    const QPointF onEdge(edge - form.InfoCaption.Left(), 100);
    input.move(form.InfoCaption, onEdge);
    EXPECT_TRUE(form.InfoTip.Visible());
    EXPECT_EQ(form.InfoTipText.Caption(),
              QStringLiteral("Click to display or hide CLIF / Double click to fully expand the MainPanel, hiding the "
                             "TaskBook. / Click with secondary mouse button for Available Actions."));
    EXPECT_EQ(form.InfoCaption.Caption(), QString());
    EXPECT_NEAR(form.MouseDownX, edge, 1);

    input.dblClick(form.InfoCaption, onEdge);
    services.clock.advance(200);
    EXPECT_EQ(form.MainPanel.Left(), 0);
    EXPECT_FALSE(form.InfoText.Visible());

    infobar::ShowCLIF(form);
    form.InfoTip.setVisible(false);
    input.move(form.InfoTray, QPointF(3000, 30));
    EXPECT_FALSE(form.InfoTip.Visible());
    input.dblClick(form.InfoText, QPointF(300, 30));
    EXPECT_FALSE(form.InfoText.Visible());
}

} // namespace
