// A 10 MB text pasted into each field that keeps a limited text, in the
// program started on a one-page TaskBook with its window shown: the field
// opened as a user opens it, the text put on the clipboard, then the paste
// key (Shift+Insert in a Command Runner and in "Copy to", whose type-ahead
// takes Ctrl+V as a character; Ctrl+V elsewhere). peak_MiB is the most the
// paste held above what was resident before it, kept_bytes what the field
// then holds. The time is the paste's, until the event loop is idle.
#include "RunningProgram.h"
#include "support/PeakMemory.h"

#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/PageLookup.h"
#include "forms/App.h"
#include "forms/ComboBox.h"
#include "forms/InputSim.h"
#include "forms/TextBox.h"
#include "window/Window.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

namespace {

constexpr qsizetype PastedBytes = 10 << 20;

// Runs the event loop until test holds, for up to 5 s (a press held on a
// name or the heading opens its editor after 600 ms).
bool Until(const std::function<bool()>& test)
{
    QElapsedTimer clock;
    clock.start();
    while (!test() && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return test();
}

// Runs the event loop until the pointer at a point of control (its middle
// when none is given) would reach it: the page takes no press until the
// start-up's last steps are done.
void UntilItTakesThePointer(forms::App& app, forms::Control& control, std::optional<QPointF> at = {})
{
    const QPointF pixels = forms::InputSim::formPixels(control, at);
    if (!Until([&] { return app.input().hitTest(control.form(), pixels).control == &control; }))
        qFatal("%s takes no press", qPrintable(control.Name()));
}

// A stored button, on the page shown, for a file the program's folder holds.
int StoredButton(RunningProgram& running)
{
    core::BaseForm& form = running.form();
    const QString file = running.home.filePath(QStringLiteral("notes.txt"));
    QFile(file).open(QIODevice::WriteOnly);
    forms::PictureBox& page = form.SidePanelTray[core::GetCurrentPage(form)];
    if (!buttons::CreateButtonAt(form, 0, 300, core::ClassStored, file, file, file, page))
        qFatal("no stored button was made");
    // The Button Section as wide as the button, as a user drags it open.
    window::SetSPWidth(form, form.ButtTray[form.NewBidx].Width());
    return form.NewBidx;
}

// Each field, opened as a user opens it.
struct Field {
    const char* name;
    std::function<forms::Control&(RunningProgram&, forms::InputSim&)> open;
};

const Field Fields[] = {
    {"CommandRunner",
     [](RunningProgram& running, forms::InputSim&) -> forms::Control& {
         core::BaseForm& form = running.form();
         const QString kind = QStringLiteral("Command Runner");
         forms::PictureBox& page = form.SidePanelTray[core::GetCurrentPage(form)];
         if (!buttons::CreateButtonAt(form, 0, 300, core::ClassFancy, kind, kind, kind, page))
             qFatal("no Command Runner was made");
         return form.CommandRunner[form.NewBidx];
     }},
    {"CopyTo",
     [](RunningProgram& running, forms::InputSim& input) -> forms::Control& {
         core::BaseForm& form = running.form();
         forms::PictureBox& icon = form.ButtIcon[StoredButton(running)];
         UntilItTakesThePointer(running.program->app(), icon);
         input.click(icon, {}, forms::vbRightButton);
         const int lidx = form.NewBoxxIdx;
         // Its rows take input once it has caught up with the selection.
         if (!Until([&] {
                 return form.SAB_CopToDD.exists(lidx) && form.SAB_CopToDD[lidx].Visible() &&
                        form.SAB_CopToDD[lidx].Enabled() && form.SABTray[lidx].Enabled();
             }))
             qFatal("no Stored Action box opened");
         // Ctrl+D empties the field of the destination it offers.
         input.key(form.SAB_CopToDD[lidx], 'D', forms::vbCtrlMask);
         return form.SAB_CopToDD[lidx];
     }},
    {"PageName",
     [](RunningProgram& running, forms::InputSim& input) -> forms::Control& {
         core::BaseForm& form = running.form();
         UntilItTakesThePointer(running.program->app(), form.viewer, QPointF(60, 500));
         input.click(form.viewer, QPointF(60, 500), forms::vbRightButton);
         input.click(form.NewPageButtText);
         if (!form.EditOrAddPage.Visible())
             qFatal("the page name field did not open");
         return form.EditOrAddPage;
     }},
    {"Heading",
     [](RunningProgram& running, forms::InputSim& input) -> forms::Control& {
         core::BaseForm& form = running.form();
         UntilItTakesThePointer(running.program->app(), form.TopPageButText);
         input.press(form.TopPageButText);
         if (!Until([&] { return form.EditComp1.Visible(); }))
             qFatal("the heading's editor did not open");
         input.release(form.TopPageButText);
         return form.EditComp1;
     }},
    {"Nickname",
     [](RunningProgram& running, forms::InputSim& input) -> forms::Control& {
         core::BaseForm& form = running.form();
         forms::Label& nick = form.ButtNickname[StoredButton(running)];
         const QPointF on(nick.Width() / 4, nick.Height() / 2);
         UntilItTakesThePointer(running.program->app(), nick, on);
         input.press(nick, on);
         if (!Until([&] { return form.EditNickname.Visible(); }))
             qFatal("the nickname editor did not open");
         input.release(nick, on);
         return form.EditNickname;
     }},
    {"BoxFilter",
     [](RunningProgram& running, forms::InputSim& input) -> forms::Control& {
         core::BaseForm& form = running.form();
         double left = 300, top = 300, width = 3000, height = 2500;
         boxes::CreateBoxx(form, left, top, width, height, core::KindRunning, QStringLiteral("Running Programs"),
                           false);
         const int lidx = form.NewBoxxIdx;
         form.Boxx[lidx].setVisible(true);
         forms::TextBox& filter = form.Filter[lidx];
         input.key(filter, forms::vbKeyA, forms::vbCtrlMask);
         return filter;
     }},
};

qsizetype KeptBytes(forms::Control& field)
{
    if (const auto* box = dynamic_cast<const forms::TextBox*>(&field))
        return box->Text().toUtf8().size();
    return dynamic_cast<const forms::ComboBox&>(field).Text().toUtf8().size();
}

void PasteIntoField(benchmark::State& state)
{
    const Field& field = Fields[state.range(0)];
    state.SetLabel(field.name);
    RunningProgram running(1);
    forms::InputSim input(running.program->app());
    forms::Control& target = field.open(running, input);
    QGuiApplication::clipboard()->setText(QString(PastedBytes, u'x'));
    const bool combo = dynamic_cast<forms::ComboBox*>(&target) != nullptr;
    QApplication::processEvents();
    for (auto _ : state) {
        resetPeakResident();
        const long before = residentKiB().now;
        if (combo)
            input.key(target, forms::vbKeyInsert, forms::vbShiftMask);
        else
            input.key(target, 'V', forms::vbCtrlMask);
        QApplication::processEvents();
        state.counters["peak_MiB"] = double(residentKiB().peak - before) / 1024;
    }
    state.counters["kept_bytes"] = double(KeptBytes(target));
    QGuiApplication::clipboard()->clear();
}
BENCHMARK(PasteIntoField)
    ->DenseRange(0, std::size(Fields) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
