#include "Program.h"

#include "buttons/ButtonParts.h"
#include "core/StartUp.h"
#include "pages/PageEvents.h"
#include "window/Layout.h"

namespace app {

Program::Program(forms::Environment env, core::Platform platform) : app_(env), main_(app_, platform)
{
    app_.setMainForm(main_);
    pages::ConnectPageEvents(main_);
    buttons::ConnectButtonEvents(main_);
    window::ConnectWindowEvents(main_);
    core::ConnectUnload(main_);
    // A run-time error during start-up is shown like any other; the program
    // then ends without saving over the files it could not load.
    app_.handle([this] { started_ = core::Form_Load(main_); });
}

} // namespace app
