/*
 * Connects the configuration screen group by group, area hints last because they wrap the handlers
 * already set.
 */
#include "ConfigScreen.h"

#include "config/Config.h"

namespace config {

void ConnectConfigEvents(core::BaseForm& form)
{
    ConnectHintEvents(form);
    ConnectReturnEvents(form);
    ConnectLayoutEvents(form);
    ConnectPageShareEvents(form);
    ConnectSliderEvents(form);
    ConnectHelpEvents(form);
    ConnectAreaHints(form);
}

} // namespace config
