#include "Events.h"

#include "buttons/ButtonParts.h"
#include "core/StartUp.h"
#include "pages/PageEvents.h"
#include "window/Layout.h"

namespace app {

void ConnectEvents(core::BaseForm& form)
{
    pages::ConnectPageEvents(form);
    buttons::ConnectButtonEvents(form);
    window::ConnectWindowEvents(form);
    core::ConnectUnload(form);
}

} // namespace app
