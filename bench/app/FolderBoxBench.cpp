// A folder box as the user opens it: the program started on the start-up
// TaskBook, its window shown, and a click on a box-clone button of the
// current page whose box lists a folder of 1,000, 10,000 or 100,000 empty
// files (two thirds "document-NNNNNN.txt", one third "photo-NNNNNN.jpg")
// through a "*.*" filter. The time is from the click until the new box's list
// is painted; cpu_ms the process's CPU time (user and system) in that time,
// a figure a busy machine does not inflate; added_KiB is the resident memory
// the open box holds.
#include "Settled.h"
#include "TaskBook.h"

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
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include <sys/resource.h>

namespace {

double CpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

long ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void ClickBoxCloneButton(benchmark::State& state)
{
    QTemporaryDir home, folder;
    const int files = int(state.range(0));
    for (int f = 0; f < files; ++f) {
        QFile file(folder.path() + (f % 3 == 2 ? QStringLiteral("/photo-%1.jpg") : QStringLiteral("/document-%1.txt"))
                                       .arg(f, 6, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the folder's files");
    }
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    WriteTaskBook(home.path());
    forms::RealServices services;
    core::PlatformServices os;
    app::Program program(services.environment(), os.platform());
    services.app = &program.app();
    if (!program.started())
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
    long added = 0;
    double cpu = 0;
    for (auto _ : state) {
        const long before = ResidentKiB();
        const double cpuBefore = CpuMs();
        clock.start();
        input.click(form.ButtTray[bidx]);
        const double painted = counter.settle(clock, 100);
        // The quiet wait after the last paint costs next to nothing.
        cpu += CpuMs() - cpuBefore;
        state.SetIterationTime(painted / 1e3);
        added = ResidentKiB() - before;
        boxes::RemoveBoxx(form, form.NewBoxxIdx);
        QApplication::processEvents();
    }
    state.counters["files"] = files;
    state.counters["cpu_ms"] = cpu / double(state.iterations());
    state.counters["added_KiB"] = double(added);
    form.DataLoaded = false;
}
BENCHMARK(ClickBoxCloneButton)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
