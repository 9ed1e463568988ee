#include "actions/ActionRows.h"
#include "actions/Actions.h"

namespace actions {

void ConnectActionRowEvents(core::BaseForm& form)
{
    ConnectPageRowEvents(form);
    ConnectBoxSectionRowEvents(form);
    ConnectCloseBoxxEvents(form);
}

} // namespace actions
