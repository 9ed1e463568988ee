#pragma once

#include "forms/App.h"
#include "forms/Form.h"
#include "forms/TestServices.h"

#include <memory>

// An App on the test doubles with one 400 x 300 pixel form.
struct FormsFixture {
    forms::TestServices services;
    forms::App app{services.environment()};
    forms::Form form{app, QStringLiteral("TestForm")};

    FormsFixture()
    {
        services.app = &app;
        form.BorderStyle = 0;
        form.Move(0, 0, 400 * forms::TwipsPerPixel, 300 * forms::TwipsPerPixel);
    }
};
