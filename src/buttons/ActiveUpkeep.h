#pragma once

namespace core {
class BaseForm;
}

// Active buttons follow their windows: refreshed while the window runs,
// removed once it no longer counts as a running program.
namespace buttons {

// Renews an active button from its window, or removes it when the window is
// gone or hidden; an ActiveStack button's removal also closes the stack's gap
// and sweeps the pages for the window's other buttons.
void RefreshActiveButt(core::BaseForm& form, int bidx);
// The same, except that an ActiveStack button's removal leaves the stack as
// it is, for one RestackActiveButtons after many removals. True when an
// ActiveStack button was removed.
bool RefreshActiveButtLeavingStack(core::BaseForm& form, int bidx);
// Closes the gaps removals left in the ActiveStack and sweeps the pages for
// the gone windows' other buttons.
void RestackActiveButtons(core::BaseForm& form);
// Removes an active button lying directly on a page whose window is gone.
void RemoveOldActiveButt(core::BaseForm& form, int bidx);
// Sets the deferred job that presses every button of ButtonMoveList.
void StartGroupOpenJob(core::BaseForm& form);

} // namespace buttons
