#include "Program.h"

#include "Events.h"

#include "lifecycle/Lifecycle.h"

namespace app {

Program::Program(forms::Environment env, core::Platform platform) : app_(env), main_(app_, platform)
{
    app_.setMainForm(main_);
    ConnectEvents(main_);
    started_ = lifecycle::Form_Load(main_);
}

} // namespace app
