#include "Program.h"

#include "Events.h"

#include "lifecycle/Lifecycle.h"

namespace app {

Program::Program(forms::Environment env, core::Platform platform) : app_(env), main_(app_, platform)
{
    app_.setMainForm(main_);
    ConnectEvents(main_);
}

bool Program::start()
{
    // A run-time error during start-up is shown like any other; the program
    // then ends without saving over the files it could not load.
    started_ = app_.loadMainForm([this] { return lifecycle::Form_Load(main_); });
    return started_;
}

} // namespace app
