#include "support/BaseFormFixture.h"

#include "core/SplashForm.h"

#include <gtest/gtest.h>

namespace {

struct BaseFormTest : BaseFormFixture, ::testing::Test {};

TEST_F(BaseFormTest, TemplatesAreHiddenElementZeroAndLoadsCopyThem)
{
    EXPECT_FALSE(form.ButtTray[0].Visible());
    EXPECT_EQ(form.ButtTray[0].container(), &form.SidePanelTray_tray);
    EXPECT_EQ(form.ButtFullname[0].Tag, "FullName");
    EXPECT_EQ(form.PageMenuItemText[0].Caption(), "Example Page");

    forms::PictureBox& tray = form.ButtTray.load(1);
    EXPECT_EQ(tray.Width(), 750);
    EXPECT_EQ(tray.Top(), -1972);
    EXPECT_EQ(form.ButtIcon.load(1).Tag, "1");
}

TEST_F(BaseFormTest, TwoFormsAreIndependent)
{
    core::BaseForm other{app, os.platform()};
    form.ButtTray.load(3);
    EXPECT_FALSE(other.ButtTray.exists(3));
    EXPECT_TRUE(form.StartingUp);
}

// A message during loading leaves the splash up: its counters stay readable,
// each ending where its "loaded" text begins.
TEST_F(BaseFormTest, SplashCountersStandBesideTheirTexts)
{
    form.StartUp = std::make_unique<core::SplashForm>(app);
    core::SplashForm& splash = *form.StartUp;
    splash.Buttons_total.Tag = QStringLiteral("12345");
    splash.Boxxes_total.Tag = QStringLiteral("21");
    for (qsizetype n : {1, 20, 12345}) {
        core::SplashCount(form, false, n);
        core::SplashCount(form, true, n);
        EXPECT_LE(splash.Buttons.Left() + splash.Buttons.Width(), splash.Buttons_total.Left()) << n;
        EXPECT_LE(splash.Boxxes.Left() + splash.Boxxes.Width(), splash.Boxxes_total.Left()) << n;
        EXPECT_GE(splash.Buttons.Left(), 0);
    }
}

} // namespace
