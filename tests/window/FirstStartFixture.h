#pragma once

#include "lifecycle/DataFixture.h"

#include "app/Events.h"
#include "core/PageLookup.h"
#include "lifecycle/Timers.h"

#include "forms/InputSim.h"

#include <gtest/gtest.h>

// The program after its first start on a private data folder: the sample
// page shown, every event wired as main() wires it, and a user's mouse.
struct FirstStart : DataFolder, BaseFormFixture {
    forms::InputSim input{app};

    explicit FirstStart(QSize screen = {1024, 768})
    {
        services.screen.screen_ = services.screen.workArea_ = QRect(QPoint(), screen);
        app::ConnectEvents(form);
        EXPECT_TRUE(lifecycle::Form_Load(form));
        form.DataLoaded = false;
        lifecycle::TimerAA_Timer(form);
    }
    forms::PictureBox& page() { return form.SidePanelTray[core::GetCurrentPage(form)]; }
    // A hold on the page heading: its editor opens.
    void holdHeading()
    {
        input.press(form.TopPageButText);
        services.clock.advance(600);
        input.release(form.TopPageButText);
    }
};
