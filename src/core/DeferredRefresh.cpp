/*
 * Switches on the form's TimerBC and leaves its pending job as it stands.
 */
#include "core/DeferredRefresh.h"

#include "core/BaseForm.h"

namespace core {

void SetTimerBCOn(BaseForm& form) { form.TimerBC.setEnabled(true); }

} // namespace core
