// Window churn beside the window manager: the real executable started on the
// start-up TaskBook of range(0) pages (20: 2,040 buttons, 50: 5,070) on a
// private X display with openbox, 100 small client windows (xlogo) opened,
// then for 30 s one opened or closed every 100 ms, keeping 90 to 110 open.
// program_ms_per_s and openbox_ms_per_s are the CPU (user and system) each
// spent per second over those 30 s; ratio is the first over the second.
// PM_BENCH_EXECUTABLE names another build's executable to measure in its
// place.
#include "TaskBook.h"
#include "XScreen.h"

#include "platform/X11Session.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int ChurnSeconds = 30;
constexpr int ChangePeriodMs = 100;

void WindowChurn(benchmark::State& state)
{
    X11Session session;
    const std::unique_ptr<XScreen> desktop = StartDesktop(session, state);
    if (!desktop)
        return;
    const qint64 openbox = session.windowManagerPid();
    const KeptEnvironment kept;
    double program = 0, manager = 0;
    for (auto _ : state) {
        QTemporaryDir home;
        WriteTaskBook(home.path(), int(state.range(0)));
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        QProcess* pm =
            session.startClient(qEnvironmentVariable("PM_BENCH_EXECUTABLE", QStringLiteral(PM_EXECUTABLE)), {});
        if (!PollFor([&] { return desktop->findWindow(QStringLiteral("Pendrowmack"), 640, 200).has_value(); }, 60000)) {
            state.SkipWithError("the program's main window did not appear");
            break;
        }
        std::mt19937 random(17);
        const auto between = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        std::vector<QProcess*> windows;
        const auto openOne = [&] {
            const QString geometry = QStringLiteral("%1x%2+%3+%4")
                                         .arg(between(100, 300))
                                         .arg(between(100, 300))
                                         .arg(between(0, 700))
                                         .arg(between(0, 500));
            windows.push_back(session.startClient(QStringLiteral("xlogo"), {QStringLiteral("-geometry"), geometry}));
        };
        for (int w = 0; w < 100; ++w) {
            openOne();
            QThread::msleep(20);
        }
        // The program and openbox take in the first hundred.
        QThread::sleep(6);
        const double program0 = ProcessCpuMs(pm->processId()), manager0 = ProcessCpuMs(openbox);
        QElapsedTimer clock;
        clock.start();
        for (int change = 1; clock.elapsed() < ChurnSeconds * 1000; ++change) {
            const bool close = windows.size() >= 110 || (windows.size() > 90 && between(0, 1) == 0);
            if (close) {
                const auto gone = windows.begin() + between(0, int(windows.size()) - 1);
                (*gone)->terminate();
                windows.erase(gone);
            } else {
                openOne();
            }
            const qint64 wait = qint64(change) * ChangePeriodMs - clock.elapsed();
            if (wait > 0)
                QThread::msleep(wait);
        }
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        program += (ProcessCpuMs(pm->processId()) - program0) / seconds;
        manager += (ProcessCpuMs(openbox) - manager0) / seconds;
        state.SetIterationTime(seconds);
        for (QProcess* w : windows)
            w->terminate();
        pm->kill();
        pm->waitForFinished(5000);
    }
    const double runs = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["program_ms_per_s"] = program / runs;
    state.counters["openbox_ms_per_s"] = manager / runs;
    state.counters["ratio"] = program / std::max(manager, 1e-9);
}
BENCHMARK(WindowChurn)->Arg(TaskBookPages)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
