#pragma once

namespace core {
class BaseForm;
}

namespace lifecycle {

// The running-window share of every TimerAA tick: re-lists the windows and,
// only when the list changed (a window opened, closed, moved, was renamed or
// raised), makes buttons for new windows and refreshes or removes those of
// the current page and the ActiveStack. Without a window list it says so once.
// True when the list changed.
bool WatchRunningWindows(core::BaseForm& form);

} // namespace lifecycle
