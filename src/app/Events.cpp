/*
 * Passes the one form to the connect functions of the subsystems in turn; Program's constructor
 * runs this before start() calls Form_Load, so the handlers are already connected while the form
 * loads.
 */
#include "Events.h"

#include "actions/Actions.h"
#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "config/Config.h"
#include "infobar/InfoBar.h"
#include "lifecycle/Lifecycle.h"
#include "pages/Pages.h"
#include "window/Window.h"

namespace app {

void ConnectEvents(core::BaseForm& form)
{
    pages::ConnectPageEvents(form);
    buttons::ConnectButtonEvents(form);
    window::ConnectWindowEvents(form);
    infobar::ConnectInfoBarEvents(form);
    boxes::ConnectBoxxEvents(form);
    actions::ConnectActionTrayEvents(form);
    actions::ConnectActionRowEvents(form);
    config::ConnectConfigEvents(form);
    lifecycle::ConnectUnload(form);
}

} // namespace app
