// One key typed into CLIF searches every page and both MainPanel stacks: a
// TaskBook of 100 pages with 100 buttons each, CLIF open as a user opens it.
// A text that fits nothing walks everything; a text that fits everything
// stops at 21 listed entries. The goal is under 5 ms a key.
#include "support/PeakMemory.h"

#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/TestPlatform.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"

#include "forms/App.h"
#include "forms/TestServices.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Pages = 100;
constexpr int ButtonsPerPage = 100;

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
        form.MaxPageCidx = Pages;
        form.TopPageButText.Tag = QStringLiteral("1");
        infobar::ConnectInfoBarEvents(form);
        form.StartingUp = false;
        infobar::ShowCLIF(form);
    }
};

// Each key changes the text to one that cannot narrow the last result, so
// every key searches afresh.
void typeKeys(benchmark::State& state, const QString& a, const QString& b, int expected)
{
    TaskBook book;
    bool flip = false;
    for (auto _ : state) {
        book.form.InfoText.setText(flip ? a : b);
        flip = !flip;
    }
    if (book.form.FileList[book.form.InfoTray.Tag.toInt()].ListItems().Count() != expected)
        state.SkipWithError("unexpected number of results");
    state.counters["peak_rss_kib"] = double(peakResidentKiB());
}

void BM_ClifKeyNoHit(benchmark::State& state) { typeKeys(state, QStringLiteral("zzq"), QStringLiteral("zzx"), 0); }
void BM_ClifKeyCutAt21(benchmark::State& state) { typeKeys(state, QStringLiteral("item"), QStringLiteral("ite"), 21); }

} // namespace

BENCHMARK(BM_ClifKeyNoHit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClifKeyCutAt21)->Unit(benchmark::kMillisecond);
