#pragma once

#include "forms/App.h"
#include "core/BaseForm.h"

#include <memory>

namespace app {

// The running program: its forms on a given set of services. The executable
// shows it; the snapshot tool renders it.
class Program {
public:
    Program(forms::Environment env, core::Platform platform);
    forms::App& app() { return app_; }
    core::BaseForm& mainForm() { return main_; }

private:
    forms::App app_;
    core::BaseForm main_;
};

} // namespace app
