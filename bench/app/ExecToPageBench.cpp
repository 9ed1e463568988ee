// A start as the user meets it: the real executable launched on a private X
// display with openbox, from exec until the page is on the screen. StartUp
// starts it on the start-up TaskBook of 20 pages (2,040 buttons) or 324
// pages (32,744 buttons, next to the most a TaskBook holds), a fresh copy
// each run, FirstStart with no data folder; BareWindow is the floor, a bare
// Qt window of the same title and size. Counters, in ms from exec:
//   shown_ms    the main window mapped and viewable;
//   painted_ms  the window's pixels as they stay once start-up is done (the
//               iteration time);
//   quiet_ms    the end of the last busy 100 ms (10 ms of CPU or more)
//               before a quiet second;
//   cpu_ms      the program's CPU until then;
//   rss_MiB     its resident memory then, peak_MiB the most it held.
// frames_before_page counts the different pictures the window showed before
// the page: 0 when its first frame already held the page. The window's coming
// and its paints are told by the X server's events, so the watching takes no
// turn of the server or of a processor while the program starts: the window
// is grabbed once when it is mapped and then once after each change of its
// pixels. With
// PM_BENCH_PICTURES naming a folder, the first frame grabbed after the window
// was mapped and the last one are saved there. PM_BENCH_EXECUTABLE names
// another build's executable to measure in its place.
#include "TaskBook.h"
#include "XScreen.h"

#include "platform/X11Session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// CPU time of every thread of the process, in ms.
double CpuMs(qint64 pid)
{
    double ns = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks + u'/' + task + QStringLiteral("/schedstat"));
        if (stat.open(QIODevice::ReadOnly))
            ns += stat.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e6;
}

// The resident memory of a process now and at its peak, in MiB.
std::pair<double, double> ResidentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    double now = 0, peak = 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const double kib = line.mid(6).trimmed().split(' ').value(0).toDouble();
        if (line.startsWith("VmRSS:"))
            now = kib / 1024;
        else if (line.startsWith("VmHWM:"))
            peak = kib / 1024;
    }
    return {now, peak};
}

struct Run {
    double shown = 0, painted = 0, quiet = 0, cpu = 0, rss = 0, peak = 0;
    int framesBeforePage = 0;
    QImage first, last;
};

// One start of the program with XDG_DATA_HOME at `data`, measured until a
// quiet second; then it is killed, so nothing it would save is written, and
// the window manager has let go of its windows before the next start (the X
// server hands the next client the same window ids). Nothing, with `failure`
// saying why, when the main window does not appear.
std::optional<Run> Start(X11Session& session, XScreen& screen, const QString& executable, const QString& data,
                         QString* failure)
{
    constexpr qint64 FramePeriodMs = 10, BusyWindowMs = 100, QuietMs = 1000, GiveUpMs = 30000;
    constexpr int WaitMs = 5;
    constexpr double BusyCpuMs = 10;
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QElapsedTimer clock;
    clock.start();
    QProcess* program = session.startClient(executable, {});
    const qint64 pid = program->processId();
    Run run;
    std::optional<xcb_window_t> window;
    while (!(window = screen.findWindow(QStringLiteral("Pendrowmack"), 640, 200))) {
        // Without an event loop only a wait tells the process's end.
        if (program->waitForFinished(0)) {
            *failure = QStringLiteral("the program ended before its main window appeared (exit code %1)")
                           .arg(program->exitCode());
            return std::nullopt;
        }
        if (clock.elapsed() > GiveUpMs) {
            *failure = QStringLiteral("the program's main window did not appear in %1 s (%2 client windows listed)")
                           .arg(GiveUpMs / 1000)
                           .arg(screen.clients().size());
            program->kill();
            program->waitForFinished(5000);
            return std::nullopt;
        }
        // A new client window or a window mapped is told by an event; the
        // wait is bounded only to notice the process's end.
        screen.waitForEvents(WaitMs);
    }
    run.shown = double(clock.nsecsElapsed()) / 1e6;
    const bool painting = screen.watchPaints(*window);

    struct Frame {
        double at;
        size_t hash;
    };
    struct Load {
        qint64 at;
        double cpu;
    };
    std::vector<Frame> frames;
    std::vector<Load> loads;
    qint64 lastBusy = clock.elapsed();
    bool painted = true;
    while (clock.elapsed() - lastBusy < QuietMs && clock.elapsed() < GiveUpMs) {
        const double at = double(clock.nsecsElapsed()) / 1e6;
        // With paints told by the server the window is grabbed once per
        // change, as it reaches the screen; without, every frame period.
        if (painted || !painting) {
            run.last = screen.grab(*window);
            if (run.first.isNull())
                run.first = run.last;
            frames.push_back({at, qHashBits(run.last.constBits(), size_t(run.last.sizeInBytes()))});
        }
        const Load now{clock.elapsed(), CpuMs(pid)};
        loads.push_back(now);
        for (const Load& before : loads)
            if (now.at - before.at <= BusyWindowMs) {
                if (now.cpu - before.cpu >= BusyCpuMs)
                    lastBusy = now.at;
                break;
            }
        run.quiet = double(lastBusy);
        run.cpu = now.cpu;
        painted = false;
        if (painting)
            screen.waitForEvents(int(FramePeriodMs), &painted);
        else
            QThread::msleep(FramePeriodMs);
    }
    std::tie(run.rss, run.peak) = ResidentMiB(pid);
    program->kill();
    program->waitForFinished(5000);
    PollFor([&] { return !screen.listsClientOf(*window); }, GiveUpMs);

    // The page is the last picture; it was painted where its last run began.
    size_t pictures = 0;
    for (size_t i = 0; i < frames.size(); ++i)
        if (i == 0 || frames[i].hash != frames[i - 1].hash) {
            ++pictures;
            run.painted = frames[i].at;
        }
    run.framesBeforePage = int(pictures) - 1;
    return run;
}

void SavePictures(const Run& run, const QString& name)
{
    const QString folder = qEnvironmentVariable("PM_BENCH_PICTURES");
    if (folder.isEmpty())
        return;
    run.first.save(QStringLiteral("%1/exec-%2-first-frame.png").arg(folder, name));
    run.last.save(QStringLiteral("%1/exec-%2-page.png").arg(folder, name));
}

void Measure(benchmark::State& state, const QString& executable, int pages, const QString& name)
{
    X11Session session;
    const std::unique_ptr<XScreen> desktop = StartDesktop(session, state);
    if (!desktop)
        return;
    XScreen& screen = *desktop;
    screen.watchClients();
    const KeptEnvironment kept;
    double shown = 0, painted = 0, quiet = 0, cpu = 0, rss = 0, peak = 0, before = 0;
    bool pictured = false;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir home;
        if (pages > 0)
            WriteTaskBook(home.path(), pages);
        state.ResumeTiming();
        QString failure;
        const std::optional<Run> run = Start(session, screen, executable, home.path(), &failure);
        if (!run) {
            state.SkipWithError(failure.toStdString().c_str());
            break;
        }
        state.SetIterationTime(run->painted / 1e3);
        shown += run->shown;
        painted += run->painted;
        quiet += run->quiet;
        cpu += run->cpu;
        rss += run->rss;
        peak = std::max(peak, run->peak);
        before += run->framesBeforePage;
        if (!std::exchange(pictured, true))
            SavePictures(*run, name);
    }
    const double runs = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["shown_ms"] = shown / runs;
    state.counters["painted_ms"] = painted / runs;
    state.counters["quiet_ms"] = quiet / runs;
    state.counters["cpu_ms"] = cpu / runs;
    state.counters["rss_MiB"] = rss / runs;
    state.counters["peak_MiB"] = peak;
    state.counters["frames_before_page"] = before / runs;
}

QString Program() { return qEnvironmentVariable("PM_BENCH_EXECUTABLE", QStringLiteral(PM_EXECUTABLE)); }

void StartUp(benchmark::State& state)
{
    const int pages = int(state.range(0));
    Measure(state, Program(), pages, QStringLiteral("StartUp-%1").arg(pages));
}
BENCHMARK(StartUp)->Arg(TaskBookPages)->Arg(324)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void FirstStart(benchmark::State& state) { Measure(state, Program(), 0, QStringLiteral("FirstStart")); }
BENCHMARK(FirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BareWindow(benchmark::State& state)
{
    Measure(state, QStringLiteral(PM_BARE_WINDOW), 0, QStringLiteral("BareWindow"));
}
BENCHMARK(BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
