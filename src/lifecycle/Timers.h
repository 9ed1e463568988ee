#pragma once

#include "lifecycle/Lifecycle.h"

namespace core {
class BaseForm;
}

namespace lifecycle {

// Everything that runs without a direct user action: the 300 ms running-window
// tick that also ends start-up, the clock tick, the one-shot deferred job and
// click job, the deletion of temporary files and the end of the period after
// a launch from a page.

// Connects the tick handlers to the main window's timers.
void ConnectTimers(core::BaseForm& form);

// The first TimerAA tick: shows the window's areas and the saved page.
void FinishStartUp(core::BaseForm& form);
// The page start-up shows: the one shown last, else the last in page order.
int StartPage(const core::BaseForm& form);
// The clock tick, the end of the period after a launch from a page, the
// deferred job and the click job.
void TimerDate_Timer(core::BaseForm& form);
void TimerBC_Timer(core::BaseForm& form);
void Timer4Bars_Timer(core::BaseForm& form);
void TimerSFP_Timer(core::BaseForm& form);

} // namespace lifecycle
