// The pointer moved over a page of many buttons as the user moves it: the
// program started on a one-page TaskBook whose page is filled up to the
// given number of buttons with file buttons of long nicknames, its window
// shown, and each move sent through the forms layer's input and handled
// until what it changed is painted. The time is per move; a user's mouse
// sends 60 to 120 of them a second.
//
// ButtonSectionMove: a sweep along the empty part of the Button Section,
// where the Caddie follows the pointer and the InfoBar says what a click
// there does (the hint decides as the click would, after the page's buttons
// are measured). ButtonMove is the floor: the same page's moves over one of
// its buttons, which say what the button does and measure nothing.
#include "RunningProgram.h"

#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/PageLookup.h"
#include "core/TagChain.h"
#include "forms/InputSim.h"
#include "forms/Units.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace {

using forms::Px;

// The page in sight, filled up to `buttons` with file buttons below the
// TaskBook's own, each of a nickname of some 70 characters.
forms::PictureBox& FilledPage(RunningProgram& running, int buttons)
{
    core::BaseForm& form = running.form();
    forms::PictureBox& page = form.SidePanelTray[core::GetCurrentPage(form)];
    double top = 0;
    int count = 0;
    for (const QString& item : core::ChainItems(page.Tag)) {
        const forms::PictureBox& button = form.ButtTray[item.toInt()];
        top = std::max(top, button.Top() + button.Height());
        ++count;
    }
    const QString file = running.home.filePath(QStringLiteral("Documents/report-1.txt"));
    for (; count < buttons; ++count, top += 630) {
        const QString nickname =
            QStringLiteral("Quarterly report %1 for the northern region, second draft with notes").arg(count);
        if (!buttons::CreateButtonAt(form, 0, top + 30, core::ClassStored, nickname, file, file, page))
            qFatal("no button was made");
    }
    QApplication::processEvents();
    return page;
}

// Each iteration: `ready`, untimed, then `move`, timed until the events it
// left are handled; `held` then tells, untimed, that it went where it was
// meant to.
void TimeMoves(benchmark::State& state, const std::function<void()>& ready, const std::function<void()>& move,
               const std::function<bool()>& held)
{
    QElapsedTimer clock;
    for (auto _ : state) {
        ready();
        QApplication::processEvents();
        clock.start();
        move();
        QApplication::processEvents();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!held()) {
            state.SkipWithError("a move went elsewhere");
            return;
        }
    }
}

void PageSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(100)->Arg(300)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(400);
}

// The pointer sweeps rightwards along a gap between the Button Section's
// buttons in sight, two pixels a move. The Caddie follows with its right
// edge a pixel beyond the pointer, so each move lands on the section beside
// it, and the InfoBar says what a click there does. At the section's right
// the pointer goes back to its left, untimed.
void ButtonSectionMove(benchmark::State& state)
{
    RunningProgram running(1);
    core::BaseForm& form = running.form();
    forms::PictureBox& page = FilledPage(running, int(state.range(0)));
    forms::InputSim input(running.program->app());
    const forms::PictureBox& caddie = form.Floater;
    const double from = caddie.Width();
    double x = from, to = from;
    // The Caddie in sight, beside the pointer on its action half: its other
    // half says what a click adds instead.
    const auto held = [&] {
        return caddie.Visible() && std::abs(caddie.Left() + caddie.Width() - x - Px()) < Px() / 2 &&
               !(caddie.Left() + caddie.Width() / 2 > x && form.Icon2But.Visible());
    };
    const auto backToTheLeft = [&](double y) {
        x = from;
        input.move(page, QPointF(Px(2), y));
        input.move(page, QPointF(x, y));
    };
    // A gap, from the foot of the section in sight upwards, and how far
    // right the section takes the pointer there.
    std::optional<double> gap;
    for (double y = std::min(page.Height(), form.SidePanelTray_tray.Height() - page.Top()) - Px(20); !gap && y > Px();
         y -= Px()) {
        backToTheLeft(y);
        if (held())
            gap = y;
    }
    for (; gap && held(); x += Px(2)) {
        to = x;
        input.move(page, QPointF(x + Px(2), *gap));
    }
    if (!gap || to < from + Px(20)) {
        state.SkipWithError("the Button Section shows no gap for the Caddie to follow the pointer along");
        return;
    }
    backToTheLeft(*gap);
    TimeMoves(
        state,
        [&] {
            if (x + Px(2) > to)
                backToTheLeft(*gap);
        },
        [&] {
            x += Px(2);
            input.move(page, QPointF(x, *gap));
        },
        held);
    state.counters["buttons"] = double(core::ChainItems(page.Tag).size());
}
BENCHMARK(ButtonSectionMove)->Apply(PageSizes);

void ButtonMove(benchmark::State& state)
{
    RunningProgram running(1);
    core::BaseForm& form = running.form();
    forms::PictureBox& page = FilledPage(running, int(state.range(0)));
    forms::InputSim input(running.program->app());
    // The last file button in sight.
    int bidx = 0;
    for (const QString& item : core::ChainItems(page.Tag)) {
        const forms::PictureBox& button = form.ButtTray[item.toInt()];
        if (page.Top() + button.Top() + button.Height() < form.SidePanelTray_tray.Height() &&
            form.ButtNickname[item.toInt()].Visible())
            bidx = item.toInt();
    }
    if (bidx == 0) {
        state.SkipWithError("no button in sight");
        return;
    }
    forms::Label& nickname = form.ButtNickname[bidx];
    bool there = false;
    TimeMoves(
        state, [] {},
        [&] {
            there = !there;
            input.move(nickname, there ? QPointF(Px(7), Px(6)) : QPointF(Px(4), Px(4)));
        },
        [&form, bidx] { return form.HoverBidx == bidx; });
    state.counters["buttons"] = double(core::ChainItems(page.Tag).size());
}
BENCHMARK(ButtonMove)->Apply(PageSizes);

} // namespace
