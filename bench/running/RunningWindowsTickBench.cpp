// The running-window share of the 300 ms tick with 50 application windows
// whose list has not changed: all it may cost is one listing and one
// comparison. On the fake list this is the program's own work; on a private
// X server with openbox and 50 real clients it includes the window manager's
// answers. idle_cpu_percent is the tick's CPU time over its 300 ms period.
#include "support/PeakMemory.h"

#include "core/BaseForm.h"
#include "core/TestPlatform.h"
#include "forms/App.h"
#include "forms/TestServices.h"
#include "lifecycle/Lifecycle.h"
#include "platform/X11Session.h"
#include "platform/x11/X11DesktopWindows.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

constexpr int Windows = 50;
constexpr double TickPeriodMs = 300;

struct Desk {
    // Every change of the window list saves the data files.
    QTemporaryDir home;
    forms::TestServices services;
    forms::App app{services.environment()};
    core::TestPlatform os;
    Desk()
    {
        services.app = &app;
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        QDir(home.path()).mkpath(QStringLiteral("Pendrowmack"));
    }
};

// Runs the tick under the benchmark and reports its CPU time per period.
void Measure(benchmark::State& state, core::BaseForm& form)
{
    lifecycle::WatchRunningWindows(form);
    const std::clock_t start = std::clock();
    for (auto _ : state)
        lifecycle::WatchRunningWindows(form);
    const double cpuMsPerTick = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC /
                                double(std::max<benchmark::IterationCount>(1, state.iterations()));
    int buttons = 0;
    for (int i : form.ButtTray.indices())
        buttons += i > 0;
    state.counters["active_buttons"] = buttons;
    state.counters["peak_rss_kib"] = double(peakResidentKiB());
    state.counters["cpu_ms_per_tick"] = cpuMsPerTick;
    state.counters["idle_cpu_percent"] = 100.0 * cpuMsPerTick / TickPeriodMs;
}

void TickUnchangedFakeList(benchmark::State& state)
{
    Desk desk;
    for (int i = 0; i < Windows; ++i)
        desk.os.windows.open(platform::WindowId(0x1000000 + i * 0x10000),
                             QStringLiteral("Window %1 - a document with a long enough title").arg(i),
                             QRect(10 * i, 5 * i, 640, 480));
    core::BaseForm form{desk.app, desk.os.platform()};
    form.StartingUp = false;
    Measure(state, form);
}
BENCHMARK(TickUnchangedFakeList)->Unit(benchmark::kMicrosecond);

void TickUnchangedX11(benchmark::State& state)
{
    X11Session session;
    if (!session.startServer() || !session.startWindowManager()) {
        state.SkipWithError("Xvfb and openbox cannot start here");
        return;
    }
    platform::X11DesktopWindows windows(session.display());
    if (!waitUntil([&] { return windows.isAvailable(); })) {
        state.SkipWithError("openbox did not come up");
        return;
    }
    for (int i = 0; i < Windows; ++i)
        session.startClient("xlogo", {"-title", QStringLiteral("client %1").arg(i)});
    if (!waitUntil([&] { return int(windows.windows().size()) == Windows; }, std::chrono::seconds(30))) {
        state.SkipWithError("the clients did not all come up");
        return;
    }
    Desk desk;
    core::Platform platform = desk.os.platform();
    platform.windows = &windows;
    core::BaseForm form{desk.app, platform};
    form.StartingUp = false;
    Measure(state, form);
}
BENCHMARK(TickUnchangedX11)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

} // namespace
