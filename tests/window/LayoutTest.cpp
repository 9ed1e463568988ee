#include "lifecycle/DataFixture.h"

#include "core/Geometry.h"
#include "forms/InputSim.h"
#include "forms/Units.h"
#include "lifecycle/Timers.h"
#include "window/Layout.h"
#include "window/Window.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using forms::Px;

struct Laid : DataFolder, StartedForm {
    Laid()
    {
        start();
        form.DataLoaded = false;
        lifecycle::TimerAA_Timer(form);
    }
};

// The window narrowed and lowered: the MainPanel keeps its limits.
TEST(Layout, ResizeTable)
{
    Laid t;
    core::BaseForm& form = t.form;
    // The edge put inside both limits stays, on its pixel; put past the
    // MainPanel's limit (740 twips and the edges from the right), it stops
    // on the last whole pixel within it. A window too narrow for both
    // limits: the MainPanel's wins, as the clamping order has it, and every
    // resize gives the same edge.
    struct Case {
        double width, height, mainPanelLeft;
        bool atLimit;
    };
    const double e = form.MPEdgeWidth * 15;
    for (const Case c : {Case{15000, 9000, 5000, false}, Case{1500, 9000, 690, true}, Case{15000, 9000, 14000, true}}) {
        SCOPED_TRACE(c.mainPanelLeft);
        form.MainPanel.setLeft(c.mainPanelLeft);
        form.Move(form.Left(), form.Top(), c.width, c.height);
        window::Form_Resize(form);
        const double limit = core::SnapToPixels(form.ScaleWidth() - (740 + 2 * e));
        const double left = c.atLimit ? limit : core::SnapToPixels(c.mainPanelLeft);
        EXPECT_EQ(form.MainPanel.Left(), left);
        window::Form_Resize(form);
        EXPECT_EQ(form.MainPanel.Left(), left) << "resized again";
        EXPECT_EQ(form.MainPanel.Width(), form.ScaleWidth() - form.MainPanel.Left());
        EXPECT_EQ(form.InfoTray.Top(), form.ScaleHeight() - form.InfoTray.Height());
        EXPECT_GE(form.SidePanelTray_tray.Height(), 4000);
        EXPECT_LE(form.MainPanelSplitter.Top() + form.MainPanelSplitter.Height(), form.Printertray.Top());
    }
}

// The screen shrinks under the window (2560 x 1440 to 1920 x 1080): the
// window comes back onto it as a start-up places it, shrunk where it is
// larger. A window that fits stays where it is.
TEST(Layout, AWindowOffAShrunkScreenComesBackOntoIt)
{
    Laid t;
    core::BaseForm& form = t.form;
    forms::InputSim input(t.app);
    const auto place = [&form] { return QRectF(form.Left(), form.Top(), form.Width(), form.Height()); };
    t.services.screen.screen_ = QRect(0, 0, 2560, 1440);
    input.screenChange();
    form.Move(Px(213), Px(180), Px(2133), Px(1080));
    form.Show();
    const QRectF shown = place();
    input.screenChange();
    EXPECT_EQ(place(), shown);

    t.services.screen.screen_ = QRect(0, 0, 1920, 1080);
    input.screenChange();
    const QRectF screen(0, 0, Px(1920), Px(1080));
    EXPECT_TRUE(screen.contains(place())) << "the window lies within the screen";
    EXPECT_EQ(place().size(), screen.size()) << "shrunk to the screen, as a start-up shrinks it";
    EXPECT_EQ(form.InfoTray.Top() + form.InfoTray.Height(), form.ScaleHeight());

    form.Move(Px(100), Px(900), Px(800), Px(600));
    input.screenChange();
    EXPECT_TRUE(screen.contains(place()));
    EXPECT_EQ(place().bottom(), screen.bottom()) << "moved up no further than it must";
}

TEST(Layout, DividerLimits)
{
    Laid t;
    core::BaseForm& form = t.form;
    window::SetSPWidth(form, 100);
    EXPECT_EQ(form.SidePanelTray_tray.Width(), 690);
    EXPECT_EQ(form.viewer.Left(), 705);
    window::SetSPWidth(form, 1500);
    EXPECT_EQ(form.SidePanelTray_tray.Width(), 1500);
    double huge = 1e6;
    window::SetMainPanelWidth(form, huge);
    EXPECT_EQ(form.MainPanel.Left(), 690);
    double tiny = 0;
    window::SetMainPanelWidth(form, tiny);
    // Snapped down to a whole pixel.
    const auto pixel = [](double twips) { return std::floor(twips / 15) * 15; };
    EXPECT_EQ(form.MainPanel.Left(), pixel(window::GetMaxViewerWidth(form)));
    EXPECT_GE(form.MainPanel.Width(), 740);
}

TEST(Layout, FitActiveStackEmptyAndTooTall)
{
    Laid t;
    core::BaseForm& form = t.form;
    form.ActiveStackH = 0;
    window::FitActiveStack(form);
    EXPECT_EQ(form.MainPanelSplitter.Top(), std::floor((form.MainPanelSplitter.Height() + 15) / 15) * 15);
    EXPECT_TRUE(window::IsActiveStackFullyShown(form));

    form.ActiveStackH = 1e6;
    window::FitActiveStack(form);
    EXPECT_EQ(form.MainPanelSplitter.Top(), window::GetMaxSplitterTop(form));
    EXPECT_TRUE(window::IsActiveStackFullyShown(form));
    window::MPdaAction(form, 1, 0, 1, 1);
    EXPECT_TRUE(window::IsActiveStackHidden(form));
    window::MPuaAction(form, 1, 0, 1, 1);
    EXPECT_EQ(form.MainPanelSplitter.Top(), window::GetMaxSplitterTop(form));
}

// Each scrolling area moves and shows its own arrows, never the Button
// Section's.
TEST(Layout, ScrollArrowsOfTheStoredSectionAreItsOwn)
{
    Laid t;
    core::BaseForm& form = t.form;
    const QPointF pageArrow(form.Bpanel_Up.Left(), form.Bpanel_Up.Top());
    const bool pageArrowShown = form.Bpanel_Up.Visible();
    forms::PictureBox& viewport = form.AllStoredTray_tray;
    form.AllStoredTray.setTop(-300);
    form.AllStoredTray.setHeight(viewport.Height() * 3);
    window::SetScrollArrows(form, form.AllStoredTray);
    EXPECT_EQ(QPointF(form.Bpanel_Up.Left(), form.Bpanel_Up.Top()), pageArrow);
    EXPECT_EQ(form.Bpanel_Up.Visible(), pageArrowShown);
    // Scrolled down, the Stored Section shows its own up arrow, just above its viewport.
    EXPECT_TRUE(form.AllStored_up.Visible());
    EXPECT_LT(form.AllStored_up.Top(), viewport.Top());

    form.AllStoredTray.setTop(0);
    form.AllStoredTray.setHeight(viewport.Height() / 2);
    window::SetScrollArrows(form, form.AllStoredTray);
    EXPECT_FALSE(form.AllStored_up.Visible());
    EXPECT_FALSE(form.AllStored_down.Visible());
}

} // namespace
