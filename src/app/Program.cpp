#include "Program.h"

#include "Events.h"

#include "lifecycle/Lifecycle.h"

namespace app {

Program::Program(forms::Environment env, core::Platform platform) : app_(env), main_(app_, platform)
{
    app_.setMainForm(main_);
    ConnectEvents(main_);
    // A run-time error during start-up is shown like any other; the program
    // then ends without saving over the files it could not load.
    app_.handle([this] { started_ = lifecycle::Form_Load(main_); });
}

} // namespace app
