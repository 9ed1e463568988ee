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
// Removes an active button lying directly on a page whose window is gone.
void RemoveOldActiveButt(core::BaseForm& form, int bidx);
// Sets the deferred job that presses every button of ButtonMoveList.
void StartGroupOpenJob(core::BaseForm& form);

} // namespace buttons
