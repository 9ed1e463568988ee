#pragma once

#include "RecordingShell.h"

#include "core/BaseForm.h"
#include "core/TestPlatform.h"

#include "forms/App.h"
#include "forms/TestServices.h"

// A main window on the test doubles whose shell records every request.
struct ShellFormFixture {
    forms::TestServices services;
    forms::App app{services.environment()};
    core::TestPlatform os;
    RecordingShell shell;
    core::BaseForm form{app, withShell(os.platform(), shell)};

    ShellFormFixture() { services.app = &app; }

private:
    static core::Platform withShell(core::Platform platform, platform::Shell& shell)
    {
        platform.shell = &shell;
        return platform;
    }
};
