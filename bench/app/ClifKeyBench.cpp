// One key typed into CLIF as the user meets it: the program started on the
// start-up TaskBook (2,000 buttons), its window shown, CLIF opened, and each
// key typed through the forms layer's input; the time is until the result is
// painted (the key's handler and the paints that follow). "report-1" fits
// buttons on every page (the result stops at 21 entries); "zqx" fits nothing,
// so the whole TaskBook is walked. paints_per_key counts the paint events.
#include "RunningProgram.h"
#include "Settled.h"

#include "core/BaseForm.h"
#include "forms/InputSim.h"
#include "forms/KeyCodes.h"
#include "infobar/InfoBar.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

struct Running : RunningProgram {
    Running()
    {
        infobar::ShowCLIF(form());
        QApplication::processEvents();
    }
};

// Types the text's last character after the rest, then takes it back, so
// every measured key searches and shows a result anew.
void TypeKeys(benchmark::State& state, const QString& text)
{
    Running running;
    core::BaseForm& form = running.form();
    forms::InputSim input(running.program->app());
    input.typeText(form.InfoText, text.chopped(1));
    PaintCounter counter;
    QElapsedTimer clock;
    int keys = 0;
    for (auto _ : state) {
        clock.start();
        input.typeText(form.InfoText, text.right(1));
        counter.settle(clock, 50);
        state.PauseTiming();
        input.key(form.InfoText, forms::vbKeyBack);
        counter.settle(clock, 50);
        state.ResumeTiming();
        ++keys;
    }
    state.counters["results"] = form.FileList.exists(form.InfoTray.Tag.toInt())
                                    ? form.FileList[form.InfoTray.Tag.toInt()].ListItems().Count()
                                    : 0;
    state.counters["paints_per_key"] = double(counter.paints()) / std::max(1, 2 * keys);
}

void ClifKeyHit(benchmark::State& state) { TypeKeys(state, QStringLiteral("report-1")); }
BENCHMARK(ClifKeyHit)->Unit(benchmark::kMillisecond)->Iterations(20);

void ClifKeyNoHit(benchmark::State& state) { TypeKeys(state, QStringLiteral("zqx")); }
BENCHMARK(ClifKeyNoHit)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
