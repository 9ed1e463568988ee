#pragma once

#include "core/BaseForm.h"
#include "core/TestPlatform.h"

#include "forms/App.h"
#include "forms/TestServices.h"

// A main window on the test doubles: manual clock, scripted prompts, fake
// clipboard, fixed-width text, a 1024 x 768 screen, fake windows, files and
// web, and a shell that only records the programs it would start.
struct BaseFormFixture {
    forms::TestServices services;
    forms::App app{services.environment()};
    core::TestPlatform os;
    core::BaseForm form{app, os.platform()};

    BaseFormFixture() { services.app = &app; }
};
