// Re-sorting and skootching one Button Section of 100, 1,000 and 10,000
// buttons through the verb loop, on a shown main window whose buttons stay
// hidden. The cost must grow no worse than n log n.
#include "support/PeakMemory.h"

#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/TestPlatform.h"
#include "engine/Engine.h"
#include "pages/Pages.h"

#include "forms/App.h"
#include "forms/TestServices.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

struct Section {
    forms::TestServices services;
    forms::App app{services.environment()};
    core::TestPlatform os;
    core::BaseForm form{app, os.platform()};
    forms::PictureBox* tray = nullptr;

    // Builds the whole section before any timing: buttons 1 to n inside the tray of page 1,
    // chained in index order but placed at random heights.
    explicit Section(int buttons)
    {
        services.app = &app;
        pages::AddLoadedPageTrays(form, 1);
        form.TopPageButText.Tag = QStringLiteral("1");
        tray = &form.SidePanelTray[1];
        // The fixed seed gives the same heights on every run, so results can be compared.
        std::mt19937 random(7);
        QString chain = QStringLiteral(",");
        for (int i = 1; i <= buttons; ++i) {
            buttons::LoadButton(form, i, 0, QString());
            forms::PictureBox& button = form.ButtTray[i];
            button.setContainer(*tray);
            button.Move(0, double(random() % 4000000), 1500, 450);
            form.ButtIcon[i].Tag = QStringLiteral("/tmp");
            chain += QString::number(i) + u',';
        }
        // With three buttons the chain reads ",1,2,3,", a comma at both ends.
        tray->Tag = chain;
        form.Show();
    }
};

void verbOverSection(benchmark::State& state, const QString& verb)
{
    // Built once per run, so from the second iteration on the verb meets the layout that the
    // previous one left, and the Tag is read anew each time.
    Section section(int(state.range(0)));
    for (auto _ : state)
        engine::ActionLoop(section.form, section.tray->Tag, verb);
    if (!section.services.prompt.shown().isEmpty())
        state.SkipWithError("the verb loop reported an error");
    // Gives the n that the n log n fit at registration is computed from.
    state.SetComplexityN(state.range(0));
    state.counters["peak_rss_kib"] = double(peakResidentKiB());
}

void BM_ReorgTag(benchmark::State& state) { verbOverSection(state, QStringLiteral("REORGTAG")); }
void BM_SkootchUp(benchmark::State& state) { verbOverSection(state, QStringLiteral("SKOOTCHUP")); }

} // namespace

// Runs with 100, 1,000 and 10,000 buttons; the fit needs these several sizes.
BENCHMARK(BM_ReorgTag)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_SkootchUp)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
