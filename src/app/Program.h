#pragma once

#include "core/BaseForm.h"
#include "forms/App.h"

namespace app {

// The running program: its forms on a given set of services, with every
// handler connected and start-up run. The executable shows it; the snapshot
// tool renders it.
class Program {
public:
    Program(forms::Environment env, core::Platform platform);
    forms::App& app() { return app_; }
    core::BaseForm& mainForm() { return main_; }
    // False when start-up had to stop: the program ends without saving.
    bool started() const { return started_; }

private:
    forms::App app_;
    core::BaseForm main_;
    bool started_ = false;
};

} // namespace app
