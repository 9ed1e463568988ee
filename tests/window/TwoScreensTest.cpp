// Run with a second monitor right of the first (two_screens.json): the
// ZipLines lie on the outer edges of the whole desktop, where the pointer
// stops, never on the seam between the two.
#include "support/BaseFormFixture.h"

#include "app/Events.h"
#include "forms/RealServices.h"
#include "window/Window.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

TEST(TwoScreens, ZipLinesLieOnTheOuterEdgesOfBothMonitors)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the second monitor is missing";
    BaseFormFixture t;
    // The screens as the desktop's own metrics read them from the toolkit.
    forms::App* none = nullptr;
    const forms::PrimaryScreen real(none);
    t.services.screen.screen_ = real.screen();
    t.services.screen.workArea_ = real.workArea();
    t.services.screen.desktop_ = real.desktop();
    app::ConnectEvents(t.form);
    window::ApplyZipLines(t.form);
    EXPECT_EQ(t.form.zipR.pixelRect(), QRect(2047, 0, 1, 768));
    EXPECT_EQ(t.form.zipL.pixelRect(), QRect(0, 0, 1, 768));
    EXPECT_EQ(t.form.zipT.pixelRect(), QRect(0, 0, 2048, 2));
    EXPECT_EQ(t.form.zipB.pixelRect(), QRect(0, 766, 2048, 2));
}

} // namespace
