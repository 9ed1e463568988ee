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

// Each sizer shows what its action does: compressing and hiding point the
// way the section grows, the tidy actions share one picture, and the sizer
// no action shows is blank.
TEST_F(BaseFormTest, EverySizerActionHasItsPicture)
{
    const auto ink = [](const QImage& picture) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 0)
                    return true;
        return false;
    };
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(ink(form.MPsizer[i].Picture()), i != 3) << i;
    const QImage& widen = form.MPsizer[1].Picture();
    EXPECT_EQ(form.MPsizer[2].Picture(), form.MPsizer[7].Picture());
    EXPECT_NE(widen, form.MPsizer[2].Picture());
    for (int tidy : {5, 6, 8})
        EXPECT_EQ(form.MPsizer[tidy].Picture(), form.MPsizer[4].Picture()) << tidy;
    EXPECT_NE(form.MPsizer[4].Picture(), widen);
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
