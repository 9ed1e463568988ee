#pragma once

#include "app/Events.h"
#include "core/BaseForm.h"
#include "core/TestPlatform.h"
#include "forms/App.h"
#include "forms/RealServices.h"
#include "forms/TestServices.h"
#include "lifecycle/StartUp.h"
#include "lifecycle/Timers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSize>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

// A run of the program on the data folder of XDG_DATA_HOME, its text
// measured in the faces installed, started up as the first tick does.
// `before` readies the test doubles (windows open, say) before the start;
// `windows`, when given, lists the windows of a real desktop instead of the
// fake one.
struct RealFacesRun {
    forms::TestServices services;
    forms::FontMeasurer measurer;
    forms::App app{withRealText()};
    core::TestPlatform os;
    core::BaseForm form;

    forms::Environment withRealText()
    {
        forms::Environment env = services.environment();
        env.measurer = &measurer;
        return env;
    }
    core::Platform platformWith(platform::DesktopWindows* windows)
    {
        core::Platform platform = os.platform();
        if (windows)
            platform.windows = windows;
        return platform;
    }

    explicit RealFacesRun(QSize screen = {1024, 768}, const std::function<void(core::TestPlatform&)>& before = {},
                          platform::DesktopWindows* windows = nullptr)
        : form(app, platformWith(windows))
    {
        services.screen.screen_ = QRect(QPoint(), screen);
        services.app = &app;
        if (before)
            before(os);
        app::ConnectEvents(form);
        EXPECT_TRUE(lifecycle::Form_Load(form));
        lifecycle::TimerAA_Timer(form);
    }
};

// A beat of the running-window timer every 300 ms, the X server's news
// taken in between, until done holds; the limit only ends a wait that a
// fault would make endless.
inline bool TickUntil(RealFacesRun& run, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 30000)
            return false;
        const qint64 next = clock.elapsed() + 300;
        while (clock.elapsed() < next) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        run.services.clock.advance(300);
    }
    return true;
}
