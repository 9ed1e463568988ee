#pragma once

#include "core/BaseForm.h"
#include "forms/App.h"

namespace app {

// The running program: its forms on a given set of services, with every
// handler connected, then started. The executable shows it; the snapshot
// tool renders it.
class Program {
public:
    Program(forms::Environment env, core::Platform platform);
    forms::App& app() { return app_; }
    core::BaseForm& mainForm() { return main_; }
    // Runs start-up; false when it had to stop: the program then ends
    // without saving.
    bool start();
    bool started() const { return started_; }

private:
    forms::App app_;
    core::BaseForm main_;
    bool started_ = false;
};

} // namespace app
