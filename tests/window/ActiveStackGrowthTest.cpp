// The ActiveStack as a user sees it while windows open and close: the
// program started on a private data folder and shown, windows on the fake
// window list, each change seen by a tick of the running-window timer.
#include "lifecycle/DataFixture.h"

#include "core/ButtonModel.h"
#include "core/TagChain.h"
#include "window/Window.h"

#include "forms/InputRouter.h"
#include "forms/InputSim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace {

using platform::WindowId;

struct ActiveStackGrowth : DataFolder, BaseFormFixture, ::testing::Test {
    forms::InputSim input{app};
    platform::FakeDesktopWindows& desk = os.windows;
    const double px = 15;

    // Started with these windows already open. The window is laid out again
    // after the first tick, as when the window manager places the newly
    // mapped window: here by showing it then.
    void start(std::initializer_list<WindowId> open = {})
    {
        for (WindowId id : open)
            desk.open(id, QStringLiteral("Window %1").arg(id));
        app::ConnectEvents(form);
        ASSERT_TRUE(lifecycle::Form_Load(form));
        tick();
        form.Show();
    }
    void tick() { services.clock.advance(300); }

    int buttonOf(WindowId id) const
    {
        for (const QString& item : core::ChainItems(form.AllActiveTray.Tag))
            if (form.ButtIcon[item.toInt()].Tag == platform::windowIdText(id))
                return item.toInt();
        return 0;
    }

    // The button's icon and name are on the screen where they stand, cut off
    // by no edge and covered by nothing.
    bool shownWhole(WindowId id)
    {
        const int b = buttonOf(id);
        if (b == 0)
            return false;
        for (forms::Control* part :
             {static_cast<forms::Control*>(&form.ButtIcon[b]), static_cast<forms::Control*>(&form.ButtNickname[b])}) {
            const forms::Control* hit = app.input().hitTest(form, forms::InputSim::formPixels(*part)).control;
            while (hit && hit != &form.ButtTray[b])
                hit = hit->container();
            if (!hit)
                return false;
        }
        return true;
    }

    // The section shows the stack's buttons and no more.
    bool fitted() const { return std::abs(form.AllActiveTray_tray.Height() - form.ActiveStackH) <= px; }
};

// A first start with no other window open: the ActiveStack is a bare strip,
// and the first windows' buttons open it to their height.
TEST_F(ActiveStackGrowth, AStackThatStartsEmptyGrowsWithItsFirstButtons)
{
    start();
    EXPECT_TRUE(window::IsActiveStackFullyShown(form)) << "no buttons need no height";
    desk.open(101, QStringLiteral("xlogo"));
    tick();
    EXPECT_TRUE(shownWhole(101));
    EXPECT_TRUE(fitted());
    desk.open(102, QStringLiteral("xclock"));
    tick();
    EXPECT_TRUE(shownWhole(101));
    EXPECT_TRUE(shownWhole(102));
    EXPECT_TRUE(fitted());
}

// Windows open at the start, a window resized by the user, the last window
// closed: each time the stack still opens to the next window's button.
TEST_F(ActiveStackGrowth, AFittedStackStaysFittedThroughResizesAndAnEmptySpell)
{
    start({101});
    ASSERT_TRUE(shownWhole(101));
    for (double height : {form.Height() - 600, form.Height() + 900}) {
        form.Move(form.Left(), form.Top(), form.Width(), height);
        EXPECT_TRUE(fitted()) << height;
    }
    desk.open(102, QStringLiteral("Mail"));
    tick();
    EXPECT_TRUE(shownWhole(101));
    EXPECT_TRUE(shownWhole(102));
    EXPECT_TRUE(fitted());

    desk.close(101);
    desk.close(102);
    tick();
    EXPECT_TRUE(window::IsActiveStackHidden(form));
    desk.open(103, QStringLiteral("Terminal"));
    tick();
    EXPECT_TRUE(shownWhole(103));
    EXPECT_TRUE(fitted());
}

// A stack the user hid stays hidden when a window opens; the arrow opens it
// with every button.
TEST_F(ActiveStackGrowth, AStackTheUserHidStaysHiddenUntilOpened)
{
    start({101});
    ASSERT_TRUE(form.MPua.Visible());
    input.click(form.MPua);
    ASSERT_TRUE(window::IsActiveStackHidden(form));
    desk.open(102, QStringLiteral("Mail"));
    tick();
    EXPECT_TRUE(window::IsActiveStackHidden(form));
    EXPECT_FALSE(shownWhole(102));
    input.click(form.MPda);
    EXPECT_TRUE(shownWhole(101));
    EXPECT_TRUE(shownWhole(102));
    EXPECT_TRUE(fitted());
}

} // namespace
