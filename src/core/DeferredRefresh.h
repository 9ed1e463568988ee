#pragma once

namespace core {

class BaseForm;

// Arms the one-shot TimerBC with its present job: with an empty job its tick
// refreshes the current page.
void SetTimerBCOn(BaseForm& form);

} // namespace core
