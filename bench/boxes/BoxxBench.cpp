// Boxes: making and removing many boxes of a page, drawing a box on every
// pointer move of a live edge resize, where an unchanged size must write
// nothing, and listing a folder of many files into a box (the plain listing
// a user gets for any folder of more than ten files).
#include "support/PeakMemory.h"

#include "boxes/Boxes.h"
#include "core/BoxxModel.h"

#include "core/BaseForm.h"
#include "core/TestPlatform.h"

#include "forms/App.h"
#include "forms/TestServices.h"

#include "pages/Pages.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The members are built in the order they stand, and each takes from those above it: app needs the
// environment of services, form needs app and the platform of os. Form is therefore also destroyed
// first.
struct Page {
    forms::TestServices services;
    forms::App app{services.environment()};
    core::TestPlatform os;
    core::BaseForm form{app, os.platform()};

    Page()
    {
        // Can only be set here, since app is itself built from services.
        services.app = &app;
        form.StartingUp = false;
        form.TopPageButText.Tag = QStringLiteral("1");
        pages::AddLoadedPageTrays(form, 1);
        pages::LoadPageMenuItem(form, 1);
    }

    // CreateBoxx leaves the index of the new box in form.NewBoxxIdx, so it is read straight after
    // the call.
    int make(int kind, const QString& root)
    {
        double l = 300, t = 300, w = 4005, h = 3600;
        boxes::CreateBoxx(form, l, t, w, h, kind, root, true);
        return form.NewBoxxIdx;
    }
};

void CreateAndRemoveBoxes(benchmark::State& state)
{
    Page page;
    QTemporaryDir dir;
    const int count = int(state.range(0));
    for (auto _ : state) {
        // Even turns make a folder box and odd turns a running-programs box, so a count of 50
        // gives 25 of each kind.
        for (int i = 0; i < count; ++i)
            page.make(i % 2 ? core::KindRunning : core::KindFolder,
                      i % 2 ? QStringLiteral("Running Programs") : dir.path());
        // Counts on the new boxes having the indexes 1 to count, and leaves the page without them
        // for the next iteration.
        for (int i = count; i >= 1; --i)
            boxes::RemoveBoxx(page.form, i);
    }
    state.counters["boxes"] = count;
    state.counters["peak_KiB"] = double(peakResidentKiB());
}
BENCHMARK(CreateAndRemoveBoxes)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void RedrawUnchangedFolderBox(benchmark::State& state)
{
    Page page;
    QTemporaryDir dir;
    const int i = page.make(core::KindFolder, dir.path());
    for (auto _ : state)
        boxes::DrawBoxx(page.form, i, core::KindFolder, false);
}
BENCHMARK(RedrawUnchangedFolderBox)->Unit(benchmark::kMicrosecond);

void LiveResizeFolderBox(benchmark::State& state)
{
    Page page;
    QTemporaryDir dir;
    const int i = page.make(core::KindFolder, dir.path());
    int step = 0;
    for (auto _ : state) {
        // Step runs 1 to 99, then 0, so the width goes from 4020 up to 5490 and falls back to
        // 4005: no two draws in a row see the same size.
        step = (step + 1) % 100;
        page.form.Boxx[i].Move(300, 300, 4005 + step * 15, 3600 + step * 15);
        boxes::DrawBoxx(page.form, i, core::KindFolder, false);
    }
}
BENCHMARK(LiveResizeFolderBox)->Unit(benchmark::kMicrosecond);

void ListFolderIntoBox(benchmark::State& state)
{
    Page page;
    QTemporaryDir dir;
    const int files = int(state.range(0));
    // The temporary QFile closes at the end of the statement and leaves an empty file, such as
    // "file 00042.txt".
    for (int f = 0; f < files; ++f)
        QFile(dir.filePath(QStringLiteral("file %1.txt").arg(f, 5, 10, QLatin1Char('0')))).open(QIODevice::WriteOnly);
    const int i = page.make(core::KindFolder, dir.path());
    for (auto _ : state)
        boxes::PopulateFileList(page.form, i, true);
    // The same box is filled on every iteration, so the count matches only if a listing replaces
    // the one before.
    if (page.form.FileList[i].ListItems().Count() != files)
        state.SkipWithError("not every file was listed");
    state.counters["files"] = files;
    state.counters["time_per_file"] =
        benchmark::Counter(double(files), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_KiB"] = double(peakResidentKiB());
}
BENCHMARK(ListFolderIntoBox)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
