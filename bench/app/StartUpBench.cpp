// A large TaskBook: 2,000 buttons on 20 pages (text blocks, separators,
// group titles, stored files, web addresses, page buttons, Button Strips with
// members) and 100 boxes (folder lists, Running Programs, empty boxes), with
// a Stored Section. StartUp is the program's start on it until it has painted
// everything and waits; FirstStart the same with no data files;
// ShutdownSave writes the data files as closing the window does;
// RunningButtonsSave the buttons file as each change of the window list does.
// The real services and platform of the program, headless unless a display
// is chosen.
#include "Settled.h"
#include "TaskBook.h"
#include "support/PeakMemory.h"

#include "app/Program.h"
#include "core/BaseForm.h"
#include "core/DataDirectory.h"
#include "core/PlatformServices.h"
#include "forms/RealServices.h"
#include "lifecycle/Lifecycle.h"
#include "pages/Pages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The data folder of the TaskBook, made once for all runs.
class TaskBook {
public:
    TaskBook()
    {
        qputenv("XDG_DATA_HOME", home_.path().toLocal8Bit());
        WriteTaskBook(home_.path());
    }

private:
    QTemporaryDir home_;
};

TaskBook& Book()
{
    static TaskBook book;
    return book;
}

struct Started {
    forms::RealServices services;
    core::PlatformServices os;
    std::unique_ptr<app::Program> program;

    // The steps of a start, in ms (showing the window holds the first tick),
    // then from its beginning until the main window is shown and until the
    // last paint, and the paints it took.
    double loadMs = 0, showMs = 0, firstTickMs = 0, shownMs = 0, settledMs = 0;
    int paints = 0, widgets = 0;

    // Load, show the window with the first tick that ends start-up and shows
    // the saved page, and the paints that follow.
    Started()
    {
        PaintCounter counter;
        QElapsedTimer start, step;
        start.start();
        step.start();
        program = std::make_unique<app::Program>(services.environment(), os.platform());
        services.app = &program->app();
        if (!program->start())
            qFatal("start-up stopped");
        loadMs = double(step.restart());
        // Showing the window runs start-up's first tick before it appears.
        core::BaseForm& form = program->mainForm();
        form.onShow = [this, tick = form.onShow](forms::Form& shown) {
            QElapsedTimer timer;
            timer.start();
            tick(shown);
            firstTickMs = double(timer.nsecsElapsed()) / 1e6;
        };
        form.Show();
        showMs = double(step.restart());
        shownMs = double(start.nsecsElapsed()) / 1e6;
        settledMs = counter.settle(start);
        paints = counter.paints();
        widgets = int(QApplication::allWidgets().size());
    }
    // Ends without saving: the TaskBook stays as generated.
    ~Started() { program->mainForm().DataLoaded = false; }
};

// With PM_BENCH_PICTURES naming a folder, the window as the start left it
// and with two more pages shown is saved there as PNGs, so that starts of
// two builds can be compared by eye and by pixel.
void SavePictures(core::BaseForm& form, const QString& name)
{
    const QString folder = qEnvironmentVariable("PM_BENCH_PICTURES");
    if (folder.isEmpty())
        return;
    const auto save = [&](const QString& what) {
        const QString path = QStringLiteral("%1/%2-%3.png").arg(folder, name, what);
        if (!form.snapshot().save(path))
            qFatal("cannot write %s", qPrintable(path));
    };
    save(QStringLiteral("started"));
    for (const int page : {2, TaskBookPages}) {
        if (!form.SidePanelTray.exists(page))
            continue;
        pages::ShowPage(form, page, true, false);
        save(QStringLiteral("page%1").arg(page));
    }
}

int CountButtons(core::BaseForm& form)
{
    int n = 0;
    for (int i : form.ButtTray.indices())
        n += i > 0;
    return n;
}

// Starts the program on the current data folder; the iteration time is
// the time until settled. `fresh` makes the data folder of each run.
template <class Fresh>
void MeasureStarts(benchmark::State& state, Fresh fresh, const QString& name)
{
    int buttons = 0, boxes = 0;
    bool pictured = false;
    double load = 0, show = 0, firstTick = 0, shown = 0, paints = 0, widgets = 0;
    for (auto _ : state) {
        // The data folder of this run, kept until it ends.
        [[maybe_unused]] const auto folder = fresh();
        auto started = std::make_unique<Started>();
        state.SetIterationTime(started->settledMs / 1e3);
        buttons = CountButtons(started->program->mainForm());
        boxes = int(started->program->mainForm().Boxx.indices().size()) - 1;
        load += started->loadMs;
        show += started->showMs;
        firstTick += started->firstTickMs;
        shown += started->shownMs;
        paints += started->paints;
        widgets += started->widgets;
        if (!std::exchange(pictured, true))
            SavePictures(started->program->mainForm(), name);
    }
    const double runs = double(state.iterations());
    state.counters["buttons"] = buttons;
    state.counters["boxes"] = boxes;
    state.counters["load_ms"] = load / runs;
    state.counters["show_ms"] = show / runs;
    state.counters["first_tick_ms"] = firstTick / runs;
    state.counters["shown_ms"] = shown / runs;
    state.counters["paints"] = paints / runs;
    state.counters["widgets"] = widgets / runs;
    state.counters["peak_KiB"] = double(peakResidentKiB());
}

void StartUp(benchmark::State& state)
{
    Book();
    MeasureStarts(
        state, [] { return 0; }, QStringLiteral("StartUp"));
}
BENCHMARK(StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The first start: no data folder yet, the sample page and the default boxes.
void FirstStart(benchmark::State& state)
{
    const QByteArray book = qgetenv("XDG_DATA_HOME");
    MeasureStarts(
        state,
        [] {
            auto home = std::make_unique<QTemporaryDir>();
            qputenv("XDG_DATA_HOME", home->path().toLocal8Bit());
            return home;
        },
        QStringLiteral("FirstStart"));
    qputenv("XDG_DATA_HOME", book);
}
BENCHMARK(FirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The saves of the shutdown sequence: buttons, boxes, settings, the lists.
void ShutdownSave(benchmark::State& state)
{
    Book();
    Started started;
    core::BaseForm& form = started.program->mainForm();
    for (auto _ : state)
        lifecycle::Form_Unload(form);
    state.counters["buttons_file_KiB"] =
        double(QFile(core::PMDirectory() + QStringLiteral("_PMbuttons.dat")).size()) / 1024;
    state.counters["peak_KiB"] = double(peakResidentKiB());
}
BENCHMARK(ShutdownSave)->Unit(benchmark::kMillisecond);

// The save that follows each change of the window list: the buttons file
// rebuilt from the buttons and written past the page cache. Between saves
// other memory fills the caches, as a running program's restack and painting
// leave them. With range(0) 1 each save is the first after a quiet tick,
// which drops the memory the file was gathered in.
void RunningButtonsSave(benchmark::State& state)
{
    Book();
    Started started;
    core::BaseForm& form = started.program->mainForm();
    std::vector<char> other(size_t(64) << 20, 1);
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < other.size(); i += 64)
            ++other[i];
        if (state.range(0) == 1)
            form.ButtonsMemory = {};
        state.ResumeTiming();
        lifecycle::ButtonsSave(form);
    }
    benchmark::DoNotOptimize(other.data());
}
BENCHMARK(RunningButtonsSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The floor beside ShutdownSave: the same bytes of the five files it writes
// (three data files, two lists), each written to a new file in the same folder, synced and renamed
// over the old one, one file after the other.
void SaveFloor(benchmark::State& state)
{
    Book();
    {
        Started started;
        lifecycle::Form_Unload(started.program->mainForm());
    }
    const QDir folder(core::PMDirectory());
    std::vector<std::pair<QByteArray, QByteArray>> files;
    for (const char* name : {core::ButtonsFileName, core::BoxesFileName, core::SettingsFileName, core::CopyToFileName,
                             core::CommandsFileName}) {
        QFile file(folder.filePath(QLatin1String(name)));
        if (file.open(QIODevice::ReadOnly))
            files.emplace_back(QFile::encodeName(folder.filePath(QStringLiteral("floor") + QLatin1String(name))),
                               file.readAll());
    }
    for (auto _ : state) {
        for (const auto& [path, bytes] : files) {
            const QByteArray fresh = path + ".new";
            const int fd = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::fsync(fd) != 0 ||
                ::close(fd) != 0 || ::rename(fresh.constData(), path.constData()) != 0)
                state.SkipWithError("the floor's write failed");
        }
    }
    state.counters["files"] = double(files.size());
}
BENCHMARK(SaveFloor)->Unit(benchmark::kMillisecond);

} // namespace
