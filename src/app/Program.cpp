#include "Program.h"

#include "buttons/Buttons.h"
#include "lifecycle/Lifecycle.h"
#include "pages/Pages.h"
#include "window/Window.h"

namespace app {

Program::Program(forms::Environment env, core::Platform platform) : app_(env), main_(app_, platform)
{
    app_.setMainForm(main_);
    pages::ConnectPageEvents(main_);
    buttons::ConnectButtonEvents(main_);
    window::ConnectWindowEvents(main_);
    lifecycle::ConnectUnload(main_);
    started_ = lifecycle::Form_Load(main_);
}

} // namespace app
