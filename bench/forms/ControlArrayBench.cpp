// Loading and unloading 10,000 elements of a control array of picture boxes,
// each with a label inside, hidden and shown. A hidden element must cost no
// Qt widget.
#include "support/PeakMemory.h"

#include "forms/App.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/TestServices.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int Elements = 10000;

struct Family {
    forms::TestServices services;
    forms::App app{services.environment()};
    forms::Form form{app, QStringLiteral("BenchForm")};
    forms::ControlArray<forms::PictureBox> trays{form, QStringLiteral("Tray")};
    forms::ControlArray<forms::Label> names{form, QStringLiteral("Name")};

    Family()
    {
        services.app = &app;
        form.Move(0, 0, 800 * forms::TwipsPerPixel, 600 * forms::TwipsPerPixel);
        // Element 0 of each array is defined here and kept hidden, which leaves indexes 1 and up
        // for loadAll. It has to stay without a widget too, as the check for hidden elements
        // allows none at all.
        forms::PictureBox& tray = trays.define(0, &form);
        tray.Move(0, 0, 1500, 450);
        tray.setVisible(false);
        forms::Label& name = names.define(0, &tray);
        name.Move(60, 60, 1200, 240);
        name.setCaption(QStringLiteral("Nickname"));
        name.setVisible(false);
        form.Show();
    }

    // Expects elements 1 to 10,000 to be unloaded, so each call must be followed by unloading them
    // all.
    void loadAll(bool show)
    {
        for (int i = 1; i <= Elements; ++i) {
            forms::PictureBox& tray = trays.load(i);
            forms::Label& name = names.load(i);
            // Puts each label into the tray of its own index; unloading that tray then removes the
            // label as well.
            name.setContainer(tray);
            // Spreads the trays over 40 rows, 250 to a row: element 41 gets top 450, the same as
            // element 1.
            tray.setTop((i % 40) * 450.0);
            if (show) {
                name.setVisible(true);
                tray.setVisible(true);
            }
        }
    }

    // The search goes through all levels below the form's own widget, which is not counted itself.
    int widgets() const { return int(form.widget()->findChildren<QWidget*>().size()); }
};

void loadAndUnload(benchmark::State& state, bool show)
{
    Family family;
    int widgets = 0;
    for (auto _ : state) {
        family.loadAll(show);
        // Counting walks every widget, so it is kept out of the measured time, and it must come
        // before the unloading.
        state.PauseTiming();
        widgets = family.widgets();
        state.ResumeTiming();
        for (int i = 1; i <= Elements; ++i)
            family.trays.unload(i); // takes its label with it
        state.PauseTiming();
        // No event loop runs here, so widgets waiting in deleteLater would pile up from one
        // iteration to the next.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    // Seconds per element (load and unload).
    state.counters["per_element"] = benchmark::Counter(double(state.iterations()) * Elements,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["widgets_after_load"] = widgets;
    state.counters["peak_rss_kib"] = double(peakResidentKiB());
    if (!show && widgets != 0)
        state.SkipWithError("hidden elements created Qt widgets");
}

void BM_LoadUnloadHidden(benchmark::State& state) { loadAndUnload(state, false); }
void BM_LoadUnloadShown(benchmark::State& state) { loadAndUnload(state, true); }

} // namespace

BENCHMARK(BM_LoadUnloadHidden)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadUnloadShown)->Unit(benchmark::kMillisecond)->Iterations(3);
