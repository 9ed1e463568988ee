// The program's own colour scheme keeps its light system colours under a
// dark desktop palette; with the desktop's colours asked for, the desktop's
// palette comes back.
#include "forms/AppPalette.h"
#include "forms/Units.h"
#include "support/DarkPalette.h"

#include <gtest/gtest.h>

namespace {

TEST(AppPalette, TheOwnSchemeIsLightUnderADarkDesktopPalette)
{
    const DarkDesktopPalette dark;

    forms::UseDesktopPalette(false);
    EXPECT_LT(forms::toQColor(forms::SystemColor(forms::vbWindowText)).lightness(), 64);
    EXPECT_GT(forms::toQColor(forms::SystemColor(forms::vbWindowBackground)).lightness(), 192);
    EXPECT_GT(forms::toQColor(forms::SystemColor(forms::vbButtonFace)).lightness(), 192);

    forms::UseDesktopPalette(true);
    EXPECT_EQ(forms::toQColor(forms::SystemColor(forms::vbWindowText)), QColor(227, 228, 229));
}

} // namespace
