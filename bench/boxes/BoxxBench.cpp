// Boxes: making and removing many boxes of a page, and drawing a box on every
// pointer move of a live edge resize, where an unchanged size must write
// nothing.
#include "support/PeakMemory.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxCreation.h"
#include "core/BoxxModel.h"

#include "core/BaseForm.h"
#include "core/TestPlatform.h"

#include "forms/App.h"
#include "forms/TestServices.h"

#include "pages/PageCreation.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Page {
    forms::TestServices services;
    forms::App app{services.environment()};
    core::TestPlatform os;
    core::BaseForm form{app, os.platform()};

    Page()
    {
        services.app = &app;
        form.StartingUp = false;
        form.TopPageButText.Tag = QStringLiteral("1");
        pages::AddLoadedPageTrays(form, 1);
        pages::LoadPageMenuItem(form, 1);
    }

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
        for (int i = 0; i < count; ++i)
            page.make(i % 2 ? core::KindRunning : core::KindFolder,
                      i % 2 ? QStringLiteral("Running Programs") : dir.path());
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
        step = (step + 1) % 100;
        page.form.Boxx[i].Move(300, 300, 4005 + step * 15, 3600 + step * 15);
        boxes::DrawBoxx(page.form, i, core::KindFolder, false);
    }
}
BENCHMARK(LiveResizeFolderBox)->Unit(benchmark::kMicrosecond);

} // namespace
