#include "support/BaseFormFixture.h"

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

} // namespace
