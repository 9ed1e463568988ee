// The CLIF button search runs on every key typed into CLIF, over every page
// and both MainPanel stacks: a TaskBook of 20 pages with 100 buttons each.
// A text that fits nothing walks everything; a text that fits everything
// stops at 21 listed entries. Either must take well under a frame (16 ms).
#include "support/PeakMemory.h"

#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/TestPlatform.h"
#include "engine/ActionLoop.h"
#include "pages/PageCreation.h"

#include "forms/App.h"
#include "forms/TestServices.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Pages = 20;
constexpr int ButtonsPerPage = 100;
constexpr int ResultBox = 1;

struct TaskBook {
    forms::TestServices services;
    forms::App app{services.environment()};
    core::TestPlatform os;
    core::BaseForm form{app, os.platform()};

    TaskBook()
    {
        services.app = &app;
        int bidx = 0;
        for (int p = 1; p <= Pages; ++p) {
            pages::AddLoadedPageTrays(form, p);
            pages::LoadPageMenuItem(form, p);
            form.PageMenuItemText[p].setCaption(QStringLiteral("Page %1").arg(p));
            forms::PictureBox& tray = form.SidePanelTray[p];
            QString chain = QStringLiteral(",");
            for (int n = 0; n < ButtonsPerPage; ++n) {
                buttons::LoadButton(form, ++bidx, 0, QString());
                form.ButtTray[bidx].setContainer(tray);
                form.ButtTray[bidx].Move(0, 500.0 * n, 1500, 450);
                form.ButtIcon[bidx].Tag = QStringLiteral("/data/item%1.txt").arg(bidx);
                form.ButtFullname[bidx].Tag = form.ButtIcon[bidx].Tag;
                form.ButtNickname[bidx].Tag = QStringLiteral("Item %1").arg(bidx);
                chain += QString::number(bidx) + u',';
            }
            tray.Tag = chain;
        }
        form.TopPageButText.Tag = QStringLiteral("1");
        form.Boxx.load(ResultBox).Tag = QStringLiteral("7");
        form.FileList.load(ResultBox);
        form.InfoTray.Tag = QString::number(ResultBox);
    }

    void search(const QString& text)
    {
        form.FileList[ResultBox].ListItems().Clear();
        form.InfoText.setText(text);
        for (int p = 1; p <= Pages; ++p)
            engine::ActionLoop(form, form.SidePanelTray[p].Tag, QStringLiteral("POPULATEBUTTONFIND"));
        engine::ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("POPULATEBUTTONFIND"));
        engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("POPULATEBUTTONFIND"));
    }
};

void searchFor(benchmark::State& state, const QString& text, int expected)
{
    TaskBook book;
    for (auto _ : state)
        book.search(text);
    if (book.form.FileList[ResultBox].ListItems().Count() != expected)
        state.SkipWithError("unexpected number of results");
    state.counters["peak_rss_kib"] = double(peakResidentKiB());
}

void BM_ClifSearchNoHit(benchmark::State& state) { searchFor(state, QStringLiteral("zzz"), 0); }
void BM_ClifSearchCutAt21(benchmark::State& state) { searchFor(state, QStringLiteral("item"), 21); }

} // namespace

BENCHMARK(BM_ClifSearchNoHit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClifSearchCutAt21)->Unit(benchmark::kMillisecond);
