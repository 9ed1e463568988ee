#pragma once

#include "buttons/PressFixture.h"
#include "lifecycle/DataFixture.h"

#include "core/DataDirectory.h"

// The program's main window wired as main() wires it, with a private data
// folder, shown; the configuration screen is opened by the user's click on
// "...More Options".
struct ConfigFixture : DataFolder, PressFixture {
    core::ConfigForm& config = form.ConfigForm;

    ConfigFixture()
    {
        lifecycle::ConnectTimers(form);
        form.Show();
    }

    void open()
    {
        input.click(form.BigButton);
        services.clock.advance(200);
    }
    // Leaves the screen by its exit label.
    void exit() { input.click(config.StuffBack); }
};
