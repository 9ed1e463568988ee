#pragma once

#include "buttons/Buttons.h"

#include "platform/DesktopWindows.h"

namespace core {
class BaseForm;
}

// Active buttons: one per running application window, in the ActiveStack and,
// after a launch from a page, on that page; each shows its window's icon and
// caption and a miniature of the screen with the window's place on it.
namespace buttons {

// Draws the window's rectangle and title bar into the miniature of button
// bidx and marks the foreground window. force redraws an unchanged rectangle.
void DrawWinPlacement(core::BaseForm& form, platform::WindowId hwnd, int bidx, bool force);
// Renews an active button from its window, or removes it when the window is
// gone or hidden; an ActiveStack button's removal also closes the stack's gap
// and sweeps the pages for the window's other buttons.
void RefreshActiveButt(core::BaseForm& form, int bidx);

} // namespace buttons
