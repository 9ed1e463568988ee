// A folder box as the user opens it: the program started on the start-up
// TaskBook, its window shown, and a click on a box-clone button of the
// current page whose box lists a folder of 1,000, 10,000 or 100,000 empty
// files (two thirds "document-NNNNNN.txt", one third "photo-NNNNNN.jpg")
// through a "*.*" filter. The time is from the click until the new box's list
// is painted; cpu_ms the process's CPU time (user and system) in that time,
// a figure a busy machine does not inflate; added_KiB is the resident memory
// the open box holds, peak_added_KiB the most the click held above what was
// there before it (both for the first box, which takes fresh memory). LsFloor
// is `ls -l` of the same folder, run from the same process: its time, its
// CPU and its peak resident memory (max_KiB).
#include "Settled.h"
#include "TaskBook.h"
#include "support/PeakMemory.h"

#include "app/Program.h"
#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/PageLookup.h"
#include "core/PlatformServices.h"
#include "forms/InputSim.h"
#include "forms/RealServices.h"
#include "lifecycle/Lifecycle.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <utility>

#include <sys/resource.h>

namespace {

double Ms(const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; }

double CpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Ms(usage.ru_utime) + Ms(usage.ru_stime);
}

// The folder of `files` empty files.
void WriteFolder(const QTemporaryDir& folder, int files)
{
    for (int f = 0; f < files; ++f) {
        QFile file(folder.path() + (f % 3 == 2 ? QStringLiteral("/photo-%1.jpg") : QStringLiteral("/document-%1.txt"))
                                       .arg(f, 6, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the folder's files");
    }
}

void ClickBoxCloneButton(benchmark::State& state)
{
    QTemporaryDir home, folder;
    const int files = int(state.range(0));
    WriteFolder(folder, files);
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    WriteTaskBook(home.path());
    forms::RealServices services;
    core::PlatformServices os;
    app::Program program(services.environment(), os.platform());
    services.app = &program.app();
    if (!program.start())
        qFatal("start-up stopped");
    core::BaseForm& form = program.mainForm();
    form.Show();
    if (form.StartingUp)
        lifecycle::TimerAA_Timer(form);
    QApplication::processEvents();

    // The box-clone button, first on the current page.
    const int bidx = form.MaxBidx + 1;
    forms::PictureBox& page = form.SidePanelTray[core::GetCurrentPage(form)];
    buttons::LoadButton(form, bidx, core::ClassBoxxClone, QString());
    form.ButtIcon[bidx].Tag = QStringLiteral("*.*");
    form.ButtFullname[bidx].Tag = folder.path();
    form.ButtNickname[bidx].Tag = QStringLiteral("New box like the folder");
    form.ButtTray[bidx].setContainer(page);
    form.ButtTray[bidx].Move(0, 30, 1500, 450);
    form.ButtTray[bidx].setVisible(true);
    page.Tag += QString::number(bidx) + u',';
    form.MaxBidx = bidx;

    forms::InputSim input(program.app());
    PaintCounter counter;
    QElapsedTimer clock;
    long added = 0, peak = 0;
    double cpu = 0;
    for (auto _ : state) {
        resetPeakResident();
        const long before = residentKiB().now;
        const double cpuBefore = CpuMs();
        clock.start();
        input.click(form.ButtTray[bidx]);
        const double painted = counter.settle(clock, 100);
        // The quiet wait after the last paint costs next to nothing.
        cpu += CpuMs() - cpuBefore;
        state.SetIterationTime(painted / 1e3);
        // The first box takes fresh memory; later ones reuse what it freed.
        const auto [now, high] = residentKiB();
        added = std::max(added, now - before);
        peak = std::max(peak, high - before);
        boxes::RemoveBoxx(form, form.NewBoxxIdx);
        QApplication::processEvents();
    }
    state.counters["files"] = files;
    state.counters["cpu_ms"] = cpu / double(state.iterations());
    state.counters["added_KiB"] = double(added);
    state.counters["peak_added_KiB"] = double(peak);
    form.DataLoaded = false;
}
BENCHMARK(ClickBoxCloneButton)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void LsFloor(benchmark::State& state)
{
    QTemporaryDir folder;
    WriteFolder(folder, int(state.range(0)));
    const QString report = folder.filePath(QStringLiteral(".peak"));
    QElapsedTimer clock;
    double cpu = 0;
    long peak = 0;
    for (auto _ : state) {
        rusage before{};
        getrusage(RUSAGE_CHILDREN, &before);
        clock.start();
        // Through time(1): a child of this process would count this
        // process's memory as its own until it runs ls.
        QProcess ls;
        ls.setStandardOutputFile(QProcess::nullDevice());
        ls.start(QStringLiteral("/usr/bin/time"), {QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral("-o"),
                                                   report, QStringLiteral("ls"), QStringLiteral("-l"), folder.path()});
        if (!ls.waitForFinished(60000) || ls.exitCode() != 0)
            qFatal("ls -l failed");
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        rusage after{};
        getrusage(RUSAGE_CHILDREN, &after);
        cpu += Ms(after.ru_utime) + Ms(after.ru_stime) - Ms(before.ru_utime) - Ms(before.ru_stime);
        QFile peakFile(report);
        if (peakFile.open(QIODevice::ReadOnly))
            peak = std::max(peak, peakFile.readAll().trimmed().toLong());
    }
    state.counters["files"] = double(state.range(0));
    state.counters["cpu_ms"] = cpu / double(state.iterations());
    state.counters["max_KiB"] = double(peak);
}
BENCHMARK(LsFloor)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
