#pragma once

#include "buttons/PressFixture.h"
#include "lifecycle/DataFixture.h"

#include "core/DataDirectory.h"

#include "forms/Units.h"

#include <QRectF>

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
    // Whether the screen, its frame included, lies on the work area.
    bool onWorkArea() const
    {
        const double px = forms::Px();
        const QRectF frame(config.Left() / px, config.Top() / px, config.Width() / px, config.Height() / px);
        return services.screen.workArea().contains(frame.toRect());
    }
    // Leaves the screen by its exit label.
    void exit() { input.click(config.StuffBack); }
};
