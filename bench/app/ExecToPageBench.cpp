// A start as the user meets it: the real executable launched on a private X
// display with openbox, from exec until the page is on the screen. StartUp
// starts it on the start-up TaskBook (a fresh copy each run), FirstStart with
// no data folder. Counters, in ms from exec:
//   shown_ms    the main window mapped and viewable;
//   painted_ms  the window's pixels as they stay once start-up is done (the
//               iteration time);
//   quiet_ms    the end of the last busy 100 ms (10 ms of CPU or more)
//               before a quiet second;
//   cpu_ms      the program's CPU until then.
// frames_before_page counts the different pictures the window showed before
// the page: 0 when its first frame already held the page. With
// PM_BENCH_PICTURES naming a folder, the first frame grabbed after the window
// was mapped and the last one are saved there. PM_BENCH_EXECUTABLE names
// another build's executable to measure in its place.
#include "TaskBook.h"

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
#include <utility>
#include <vector>

namespace {

// The few questions asked of the X server: which client window is the
// program's main window, and what it shows.
class Screen {
public:
    explicit Screen(const QByteArray& display) : c_(xcb_connect(display.constData(), nullptr))
    {
        if (xcb_connection_has_error(c_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        idMask_ = xcb_get_setup(c_)->resource_id_mask;
        clientList_ = atom("_NET_CLIENT_LIST");
        wmCheck_ = atom("_NET_SUPPORTING_WM_CHECK");
        wmName_ = atom("_NET_WM_NAME");
        utf8_ = atom("UTF8_STRING");
    }
    ~Screen() { xcb_disconnect(c_); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    bool connected() const { return root_ != 0; }

    // True once a window manager has taken the screen (its check window is
    // on the root window).
    bool managed() { return !property<xcb_window_t>(root_, wmCheck_, XCB_ATOM_WINDOW).empty(); }

    // Every client window of the window manager's list.
    std::vector<xcb_window_t> clients() { return property<xcb_window_t>(root_, clientList_, XCB_ATOM_WINDOW); }

    // True while the list holds a window of the X client that made win.
    bool listsClientOf(xcb_window_t win)
    {
        const uint32_t base = win & ~idMask_;
        return std::ranges::any_of(clients(), [&](xcb_window_t w) { return (w & ~idMask_) == base; });
    }

    // The viewable client window of that title larger than w x h.
    std::optional<xcb_window_t> findWindow(const QString& title, int w, int h)
    {
        for (const xcb_window_t win : clients()) {
            const std::vector<char> name = property<char>(win, wmName_, utf8_);
            if (QString::fromUtf8(name.data(), qsizetype(name.size())) != title)
                continue;
            const QSize size = sizeOf(win);
            if (size.width() > w && size.height() > h && viewable(win))
                return win;
        }
        return std::nullopt;
    }

    QImage grab(xcb_window_t win)
    {
        const QSize size = sizeOf(win);
        xcb_get_image_reply_t* reply =
            xcb_get_image_reply(c_,
                                xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, win, 0, 0, uint16_t(size.width()),
                                              uint16_t(size.height()), ~0u),
                                nullptr);
        if (!reply)
            return {};
        QImage image(xcb_get_image_data(reply), size.width(), size.height(), QImage::Format_RGB32);
        QImage copy = image.copy();
        std::free(reply);
        return copy;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    template <class T>
    std::vector<T> property(xcb_window_t win, xcb_atom_t prop, xcb_atom_t type)
    {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, win, prop, type, 0, 4096), nullptr);
        std::vector<T> out;
        if (reply) {
            const auto* data = static_cast<const T*>(xcb_get_property_value(reply));
            out.assign(data, data + xcb_get_property_value_length(reply) / int(sizeof(T)));
            std::free(reply);
        }
        return out;
    }

    QSize sizeOf(xcb_window_t win)
    {
        xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, win), nullptr);
        const QSize size = reply ? QSize(reply->width, reply->height) : QSize();
        std::free(reply);
        return size;
    }

    bool viewable(xcb_window_t win)
    {
        xcb_get_window_attributes_reply_t* reply =
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, win), nullptr);
        const bool shown = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return shown;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
    uint32_t idMask_ = 0;
    xcb_atom_t clientList_ = 0, wmCheck_ = 0, wmName_ = 0, utf8_ = 0;
};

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

struct Run {
    double shown = 0, painted = 0, quiet = 0, cpu = 0;
    int framesBeforePage = 0;
    QImage first, last;
};

// Polls `done` every millisecond for up to `ms`.
bool PollFor(const std::function<bool()>& done, qint64 ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QThread::msleep(1);
    }
    return true;
}

// One start of the program with XDG_DATA_HOME at `data`, measured until a
// quiet second; then it is killed, so nothing it would save is written, and
// the window manager has let go of its windows before the next start (the X
// server hands the next client the same window ids). Nothing, with `failure`
// saying why, when the main window does not appear.
std::optional<Run> Start(X11Session& session, Screen& screen, const QString& data, QString* failure)
{
    constexpr qint64 FramePeriodMs = 10, BusyWindowMs = 100, QuietMs = 1000, GiveUpMs = 30000;
    constexpr double BusyCpuMs = 10;
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QElapsedTimer clock;
    clock.start();
    QProcess* program =
        session.startClient(qEnvironmentVariable("PM_BENCH_EXECUTABLE", QStringLiteral(PM_EXECUTABLE)), {});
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
        QThread::usleep(500);
    }
    run.shown = double(clock.nsecsElapsed()) / 1e6;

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
    while (clock.elapsed() - lastBusy < QuietMs && clock.elapsed() < GiveUpMs) {
        const double at = double(clock.nsecsElapsed()) / 1e6;
        run.last = screen.grab(*window);
        if (run.first.isNull())
            run.first = run.last;
        frames.push_back({at, qHashBits(run.last.constBits(), size_t(run.last.sizeInBytes()))});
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
        QThread::msleep(FramePeriodMs);
    }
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

void Measure(benchmark::State& state, bool withTaskBook, const QString& name)
{
    X11Session session;
    if (!session.startServer() || !session.startWindowManager()) {
        state.SkipWithError("Xvfb and openbox cannot start here");
        return;
    }
    Screen screen(session.display());
    if (!screen.connected()) {
        state.SkipWithError("the private X display cannot be reached");
        return;
    }
    // A start before openbox has taken the screen would time its start too.
    if (!PollFor([&] { return screen.managed(); }, 30000)) {
        state.SkipWithError("openbox did not take the screen");
        return;
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM"), data = qgetenv("XDG_DATA_HOME");
    double shown = 0, painted = 0, quiet = 0, cpu = 0, before = 0;
    bool pictured = false;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir home;
        if (withTaskBook)
            WriteTaskBook(home.path());
        state.ResumeTiming();
        QString failure;
        const std::optional<Run> run = Start(session, screen, home.path(), &failure);
        if (!run) {
            state.SkipWithError(failure.toStdString().c_str());
            break;
        }
        state.SetIterationTime(run->painted / 1e3);
        shown += run->shown;
        painted += run->painted;
        quiet += run->quiet;
        cpu += run->cpu;
        before += run->framesBeforePage;
        if (!std::exchange(pictured, true))
            SavePictures(*run, name);
    }
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("XDG_DATA_HOME", data);
    const double runs = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["shown_ms"] = shown / runs;
    state.counters["painted_ms"] = painted / runs;
    state.counters["quiet_ms"] = quiet / runs;
    state.counters["cpu_ms"] = cpu / runs;
    state.counters["frames_before_page"] = before / runs;
}

void StartUp(benchmark::State& state) { Measure(state, true, QStringLiteral("StartUp")); }
BENCHMARK(StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void FirstStart(benchmark::State& state) { Measure(state, false, QStringLiteral("FirstStart")); }
BENCHMARK(FirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
