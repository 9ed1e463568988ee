#include "core/BaseForm.h"

#include "forms/App.h"
#include "forms/TestServices.h"

#include <gtest/gtest.h>

namespace {

struct BaseFormTest : ::testing::Test {
    forms::TestServices services;
    forms::App app{services.environment()};
    core::BaseForm form{app};
    BaseFormTest() { services.app = &app; }
};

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
    core::BaseForm other{app};
    form.ButtTray.load(3);
    EXPECT_FALSE(other.ButtTray.exists(3));
    EXPECT_TRUE(form.StartingUp);
}

} // namespace
