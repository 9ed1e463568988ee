#pragma once

#include "platform/DesktopWindows.h"

namespace core {
class BaseForm;
}

// Active buttons: one per running application window, in the ActiveStack and,
// after a launch from a page, on that page; each shows its window's icon and
// caption and a miniature of the screen with the window's place on it.
namespace buttons {

// Makes buttons for the windows that have none in the ActiveStack, newest on
// top, with a copy on the launching page while a launch from a page is
// recent. Does nothing while the set of windows is the one of its last run.
void AddToAllActive(core::BaseForm& form);

// The window an active button stands for, from its icon's Tag; 0 for "dupe"
// or any other text that names no window.
platform::WindowId GetButtonWindow(const core::BaseForm& form, int bidx);

// Fills button bidx from window hwnd: icon, kind, nickname, full name, width
// and miniature. A window that gives no information leaves a blank icon and
// the names as they were.
void SetActiveIconAndInfo(core::BaseForm& form, platform::WindowId hwnd, int bidx);

// Draws the window's rectangle and title bar into the miniature of button
// bidx and marks the foreground window. force redraws an unchanged rectangle.
void DrawWinPlacement(core::BaseForm& form, platform::WindowId hwnd, int bidx, bool force);

// Starts (or ends) the period in which new windows also get a button on page
// cidx. The number has no effect.
void SetLaunchedFromPage(core::BaseForm& form, bool flag, double number, int cidx);

} // namespace buttons
