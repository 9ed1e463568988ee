/*
 * Wires the events of the action rows and their check box, one group after another.
 */
#include "actions/ActionRows.h"
#include "actions/Actions.h"

namespace actions {

void ConnectActionRowEvents(core::BaseForm& form)
{
    ConnectPageRowEvents(form);
    ConnectBoxSectionRowEvents(form);
    ConnectActiveRowEvents(form);
    ConnectStoredRowEvents(form);
    ConnectCloseBoxxEvents(form);
}

} // namespace actions
