// The ActiveStack under churn: a TaskBook of 5,000 buttons on 50 pages (the
// start-up benchmarks' mix, page buttons and boxes included), 100
// application windows, and for 30 s ten of them closing or opening a second,
// each 300 ms tick seeing three changes. The program's own work on the fake
// window list, its main window shown. cpu_ms_per_tick is the mean CPU time
// of a tick, max_cpu_ms_per_tick the worst one, last_ticks_cpu_ms the mean of
// the last ten: bounded, it does not grow with the run. events_ms_per_tick is
// what the event loop then does (painting) before the next tick.
// stale_buttons and missing_windows compare the stack with the windows open
// at the end: both 0.
#include "app/TaskBook.h"
#include "support/PeakMemory.h"

#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/TagChain.h"
#include "core/TestPlatform.h"
#include "forms/App.h"
#include "forms/TestServices.h"
#include "lifecycle/Lifecycle.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <set>

namespace {

constexpr int Pages = 50;
constexpr int Windows = 100;
constexpr int Ticks = 100; // 30 s of 300 ms ticks
constexpr int ChangesPerTick = 3;

double CpuMs() { return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC; }

void ChurnOnALargeTaskBook(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        WriteTaskBook(home.path(), Pages);

        forms::TestServices services;
        forms::App app{services.environment()};
        services.app = &app;
        core::TestPlatform os;
        std::set<platform::WindowId> open;
        platform::WindowId next = 0x1000000;
        const auto openOne = [&] {
            os.windows.open(next, QStringLiteral("Window %1 - a document").arg(next, 0, 16));
            open.insert(next);
            next += 0x10000;
        };
        for (int w = 0; w < Windows; ++w)
            openOne();
        core::BaseForm form{app, os.platform()};
        if (!lifecycle::Form_Load(form))
            qFatal("start-up stopped");
        form.Show();
        lifecycle::TimerAA_Timer(form);

        QRandomGenerator random(17);
        std::vector<double> ticks;
        double events = 0;
        for (int t = 0; t < Ticks; ++t) {
            for (int c = 0; c < ChangesPerTick; ++c) {
                if (random.bounded(2) == 0 && !open.empty()) {
                    auto gone = open.begin();
                    std::advance(gone, random.bounded(int(open.size())));
                    os.windows.close(*gone);
                    open.erase(gone);
                } else {
                    openOne();
                }
            }
            const double start = CpuMs();
            lifecycle::TimerAA_Timer(form);
            ticks.push_back(CpuMs() - start);
            const double eventsStart = CpuMs();
            QCoreApplication::processEvents();
            events += CpuMs() - eventsStart;
        }

        std::set<platform::WindowId> stacked;
        int stale = 0;
        for (const QString& item : core::ChainItems(form.AllActiveTray.Tag)) {
            const platform::WindowId id = buttons::GetButtonWindow(form, item.toInt());
            stale += !open.contains(id) || !stacked.insert(id).second;
        }
        int missing = 0;
        for (platform::WindowId id : open)
            missing += !stacked.contains(id);

        double total = 0, last = 0;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            total += ticks[i];
            if (i + 10 >= ticks.size())
                last += ticks[i] / 10;
        }
        state.counters["cpu_ms_per_tick"] = total / double(ticks.size());
        state.counters["max_cpu_ms_per_tick"] = *std::max_element(ticks.begin(), ticks.end());
        state.counters["last_ticks_cpu_ms"] = last;
        state.counters["events_ms_per_tick"] = events / double(ticks.size());
        state.counters["stale_buttons"] = stale;
        state.counters["missing_windows"] = missing;
        state.counters["open_windows"] = double(open.size());
        state.counters["peak_rss_kib"] = double(peakResidentKiB());
        form.DataLoaded = false;
    }
}
BENCHMARK(ChurnOnALargeTaskBook)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
