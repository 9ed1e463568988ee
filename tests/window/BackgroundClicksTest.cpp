#include "buttons/PressFixture.h"

#include "window/BackgroundClicks.h"
#include "window/Layout.h"
#include "window/MainPanel.h"

#include "core/Geometry.h"

namespace {

// The bare background of the main window as a layout control: the hints a
// user reads there, and what a click or double click does, through the
// input simulation on a window wired as the program wires it.
struct BackgroundClicks : PressFixture {
    const double px = 15;
    double edge() const { return form.MPEdgeWidth * px; }
    QString hint() const { return form.InfoCaption.Caption(); }
    // The one action picture of the Caddie on show, 0 for none.
    int picture() const
    {
        for (int i = 1; i <= 6; ++i)
            if (form.MPsizer[i].Visible())
                return i;
        return 0;
    }
    // Button Section, Box Section and MainPanel side by side; the MainPanel
    // exactly as wide as its 3000-twip buttons need.
    void split()
    {
        window::SetSPWidth(form, 3000);
        form.MainMaxW = form.StoredMaxW = 3000;
        double w = 3000;
        window::SetMainPanelWidth(form, w);
    }
    // A MainPanel twice as wide as its 3000-twip buttons need.
    void wideMainPanel()
    {
        form.MainMaxW = form.StoredMaxW = 3000;
        double w = 6000;
        window::SetMainPanelWidth(form, w);
    }
    // A point on the top bar, the window's own background, at form X.
    QPointF topBar(double X) const { return {X, 10}; }
};

// Which action a point offers, by where it lies: the MainPanel edge, the
// MainPanel, the Button Section, the divider strip and the Box Section.
TEST_F(BackgroundClicks, TheHintFollowsTheAreaUnderThePoint)
{
    split();
    const double M = form.MainPanel.Left(), V = form.viewer.Left(), E = edge();
    const QString taskBook = QStringLiteral("Click to tidy the Button Section, then tidy the Box Section of the page");
    const QString divider = QStringLiteral("Double click to fully expand the Button Section of the page ");
    const struct {
        const char* what;
        double x;
        QString hint;
        int picture;
    } cases[] = {
        {"the MainPanel edge", M, "Click to fully expand the MainPanel, hiding the TaskBook.", 0},
        {"the edge's last pixel", M + E - 1, "Click to fully expand the MainPanel, hiding the TaskBook.", 0},
        {"the tidy MainPanel", M + E, "Click to hide the Box Section of the page", 1},
        {"the Button Section", V - 1, taskBook, 4},
        {"the divider's left end", V, divider, 0},
        {"the divider's right end", V + E, divider, 0},
        {"the Box Section, its boxes fitting", V + E + 1, taskBook, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 1; i <= 6; ++i)
            form.MPsizer[i].setVisible(false);
        EXPECT_EQ(window::ClickActionAtX(form, c.x, true, QStringLiteral("Click")), c.hint);
        EXPECT_EQ(picture(), c.picture);
        EXPECT_EQ(form.MainPanel.Left(), M) << "a hint changes no width";
        EXPECT_EQ(form.viewer.Left(), V);
    }
    EXPECT_EQ(window::ClickActionForArea(form, QStringLiteral("Elsewhere"), false, QStringLiteral("Click")), QString());
}

// The top bar over the MainPanel says what a double click does, and the
// double click tidies the MainPanel to its buttons and gives the rest to the
// page's buttons.
TEST_F(BackgroundClicks, TopBarDoubleClickTidiesTheMainPanel)
{
    wideMainPanel();
    const double x = form.MainPanel.Left() + edge() + 150;
    input.move(form, topBar(x));
    EXPECT_EQ(hint(), QStringLiteral("Double click to tidy the MainPanel, then tidy the Box Section of the page / "
                                     "Click with secondary mouse button for Available Actions."));
    ASSERT_FALSE(window::IsMainPanelTidy(form));
    input.dblClick(form, topBar(x));
    EXPECT_TRUE(window::IsMainPanelTidy(form));
    EXPECT_NEAR(form.MainPanel.Width(), 3000 + 2 * edge(), 2 * px);
    EXPECT_TRUE(window::IsSPAtFullWidth(form));
}

// The splitter's two pictures: 8 tidies the MainPanel, 7 compresses it to
// its narrowest; both name their action and the PageMenu.
TEST_F(BackgroundClicks, SplitterPicturesTidyAndCompress)
{
    wideMainPanel();
    forms::Image& tidy = form.MPsizer[8];
    forms::Image& compress = form.MPsizer[7];
    ASSERT_TRUE(tidy.Visible());
    input.move(tidy);
    EXPECT_EQ(hint(), QStringLiteral("Click to tidy the MainPanel, then tidy the Box Section of the page / Click "
                                     "with the secondary mouse button to display the PageMenu."));
    input.click(tidy, {}, forms::vbRightButton);
    EXPECT_TRUE(form.PageMenuTray_tray.Visible());
    EXPECT_FALSE(window::IsMainPanelTidy(form)) << "only the primary button acts";
    pages::SetVisPageMenu(form, false);
    input.click(tidy);
    EXPECT_TRUE(window::IsMainPanelTidy(form));

    ASSERT_TRUE(compress.Visible());
    input.move(compress);
    EXPECT_EQ(hint(), QStringLiteral("Click to compress the MainPanel / Click with the secondary mouse button to "
                                     "display the PageMenu."));
    input.click(compress);
    EXPECT_EQ(form.MainPanel.Width(), core::SnapToPixels(window::GetMinMainPanelWidth()) + 2 * edge() + px);
}

// A double click on the page background right of the divider spreads the
// Box Section over the window beside the narrowest MainPanel; one left of
// the divider does nothing.
TEST_F(BackgroundClicks, PageBackgroundDoubleClickSpreadsTheBoxSection)
{
    split();
    const double V = form.viewer.Left();
    const double y = 60;
    input.dblClick(form.PageBack, QPointF{V / 2, y});
    EXPECT_EQ(form.viewer.Left(), V);
    input.move(form.PageBack, QPointF{V + 300, y});
    EXPECT_EQ(hint(), QStringLiteral("Double click to fully expand or tidy the Box Section of the page."));
    input.dblClick(form.PageBack, QPointF{V + 300, y});
    EXPECT_EQ(form.viewer.Left(), 0);
    EXPECT_EQ(form.SidePanelTray_tray.Width(), 0);
    EXPECT_TRUE(window::IsBoxxAreaFullWidth(form));
}

// "...More Options": a click queues the configuration screen, a middle click
// CLIF; a double click cancels the job and acts on the background under it.
// The first-start label stands for it.
TEST_F(BackgroundClicks, MoreOptionsClicksQueueTheirJobs)
{
    input.click(form.BigButton);
    EXPECT_TRUE(form.Timer4Bars.Enabled());
    EXPECT_EQ(form.PendingClickJob, 3);
    form.Timer4Bars.setEnabled(false);
    input.click(form.BigButton, {}, forms::vbMiddleButton);
    EXPECT_EQ(form.PendingClickJob, 4);
    form.Timer4Bars.setEnabled(false);

    wideMainPanel();
    input.dblClick(form.BigButton);
    EXPECT_FALSE(form.Timer4Bars.Enabled());
    EXPECT_TRUE(window::IsMainPanelTidy(form));

    form.FirstStart.setVisible(true);
    form.PendingClickJob = 0;
    input.press(form.FirstStart);
    EXPECT_EQ(form.PendingClickJob, 3);
    EXPECT_TRUE(form.Timer4Bars.Enabled());
}

} // namespace

namespace {

// The Caddie's action picture over the empty Button Section: its hover names
// the action, a primary click takes it and a secondary press opens the
// PageMenu instead.
TEST_F(BackgroundClicks, CaddiePictureTakesTheActionItNames)
{
    form.Show();
    wideMainPanel();
    forms::PictureBox& page = form.SidePanelTray[core::GetCurrentPage(form)];
    input.move(page, QPointF{300, 3000});
    ASSERT_TRUE(form.Floater.Visible());
    const int n = picture();
    ASSERT_NE(n, 0);
    forms::Image& sizer = form.MPsizer[n];
    input.move(sizer);
    const QString offered = hint();
    EXPECT_TRUE(offered.startsWith(QStringLiteral("Click to "))) << offered.toStdString();
    EXPECT_TRUE(offered.endsWith(QStringLiteral("display the PageMenu."))) << offered.toStdString();

    const double M = form.MainPanel.Left();
    input.click(sizer, {}, forms::vbRightButton);
    EXPECT_TRUE(form.PageMenuTray_tray.Visible());
    EXPECT_EQ(form.MainPanel.Left(), M) << "the secondary button takes no action";
    pages::SetVisPageMenu(form, false);

    ASSERT_EQ(offered, QStringLiteral("Click to tidy the Button Section, then tidy the Box Section of the page / "
                                      "Click with the secondary mouse button to display the PageMenu."));
    input.click(sizer);
    // The page's buttons need no more than the narrowest Button Section and
    // its Box Section holds no box: both close, the MainPanel takes the rest.
    EXPECT_EQ(form.SidePanelTray_tray.Width(), window::GetMinSPWidth());
    EXPECT_EQ(form.viewer.Left(), form.SidePanelTray_tray.Width() + px);
    EXPECT_EQ(form.viewer.Width(), edge());
    EXPECT_EQ(form.MainPanel.Left(), form.viewer.Left() + edge());
}

} // namespace

namespace {

// Hiding the ActiveStack changes what the MainPanel needs without resizing
// the splitter: its pictures follow at once.
TEST_F(BackgroundClicks, HidingTheActiveStackReplacesTheSplitterPictures)
{
    showWithActiveStackOpen();
    form.MainMaxW = 4000;
    form.StoredMaxW = 3000;
    double w = 4000;
    window::SetMainPanelWidth(form, w);
    ASSERT_TRUE(window::IsMainPanelTidy(form));
    ASSERT_FALSE(form.MPsizer[8].Visible());
    input.click(form.MPua);
    ASSERT_TRUE(window::IsActiveStackHidden(form));
    EXPECT_FALSE(window::IsMainPanelTidy(form));
    EXPECT_TRUE(form.MPsizer[8].Visible()) << "the tidy picture offers the narrower MainPanel";
}

// A drag of the MainPanel edge shows the page name, and the pointer passing
// the clipboard-text target beside the heading puts it away, as it does the
// box title bar.
TEST_F(BackgroundClicks, DraggingTheMainPanelEdgeClearsTheHeadingRow)
{
    form.Show();
    forms::PictureBox& target = form.TextTarget[0];
    target.Move(300, 30, 255, 255);
    target.setVisible(true);
    form.BoxxTop.setVisible(true);
    form.TopPageButText.setVisible(false);
    forms::PictureBox& edge = form.MPedge[1];
    const QPointF grab(edge.Width() / 2, 3000);
    input.press(edge, grab);
    input.move(edge, grab - QPointF(600, 0));
    input.release(edge, grab - QPointF(600, 0));
    EXPECT_FALSE(target.Visible());
    EXPECT_FALSE(form.BoxxTop.Visible());
    EXPECT_TRUE(form.TopPageButText.Visible());
}

} // namespace
