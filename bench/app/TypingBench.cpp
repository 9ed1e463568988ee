// Keys typed into the program's fields as the user types them: the program
// started on a one-page TaskBook, its window shown, and each key sent
// through the forms layer's input; the time is until the result is painted.
//
// CommandRunnerKey: one character typed at the end of a Command Runner that
// holds a line of the given length (a history of 20 commands to complete
// from, none of which fits), then taken back. held_chars is what the field
// holds: as any single-line field, at most 32,767 characters.
// NativeFieldKey is the floor: the same key into a bare Qt line field
// holding the same line, which lays its whole text out again for a key too.
//
// FilterKey: "file19*" typed key by key into the filter of a folder box of
// the given number of files ("fileNNNNNN.dat"), each key until its list is
// painted; the time is for the seven keys. Then the filter is emptied.
#include "RunningProgram.h"
#include "Settled.h"

#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/PageLookup.h"
#include "forms/InputSim.h"
#include "forms/KeyCodes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Each iteration: a key, timed until what it changed is painted, then the
// key taken back, untimed.
void TimeKeys(benchmark::State& state, const std::function<void()>& key, const std::function<void()>& back)
{
    PaintCounter counter;
    QElapsedTimer clock;
    clock.start();
    counter.settle(clock, 50);
    for (auto _ : state) {
        clock.start();
        key();
        state.SetIterationTime(counter.settle(clock, 20) / 1e3);
        back();
        counter.settle(clock, 20);
    }
}

// Words of a typed line: letters and blanks.
QString Line(qsizetype length)
{
    QString line(length, u'a');
    for (qsizetype i = 7; i < length; i += 8)
        line[i] = u' ';
    return line;
}

// A line of 100 characters, 10 KB and 100 KB.
void LineLengths(benchmark::internal::Benchmark* b)
{
    b->Arg(100)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
}

void CommandRunnerKey(benchmark::State& state)
{
    RunningProgram running(1);
    core::BaseForm& form = running.form();
    for (int i = 0; i < 20; ++i)
        form.ListCR.AddItem(QStringLiteral("command-%1 --option").arg(i));
    forms::PictureBox& page = form.SidePanelTray[core::GetCurrentPage(form)];
    const QString kind = QStringLiteral("Command Runner");
    if (!buttons::CreateButtonAt(form, 0, 300, core::ClassFancy, kind, kind, kind, page))
        qFatal("no Command Runner was made");
    forms::ComboBox& field = form.CommandRunner[form.NewBidx];
    field.setText(Line(state.range(0)));
    forms::InputSim input(running.program->app());
    TimeKeys(
        state, [&] { input.typeText(field, QStringLiteral("x")); }, [&] { input.key(field, forms::vbKeyBack); });
    state.counters["held_chars"] = double(field.Text().size());
}
BENCHMARK(CommandRunnerKey)->Apply(LineLengths);

void NativeFieldKey(benchmark::State& state)
{
    QLineEdit field;
    field.setText(Line(state.range(0)));
    field.show();
    TimeKeys(
        state,
        [&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QApplication::sendEvent(&field, &press);
        },
        [&] { field.backspace(); });
    state.counters["held_chars"] = double(field.text().size());
}
BENCHMARK(NativeFieldKey)->Apply(LineLengths);

void FilterKey(benchmark::State& state)
{
    QTemporaryDir folder;
    const int files = int(state.range(0));
    for (int f = 0; f < files; ++f)
        if (!QFile(folder.filePath(QStringLiteral("file%1.dat").arg(f, 6, 10, QLatin1Char('0'))))
                 .open(QIODevice::WriteOnly))
            qFatal("cannot write the folder's files");
    RunningProgram running(1);
    core::BaseForm& form = running.form();
    double left = 300, top = 300, width = 4005, height = 3600;
    boxes::CreateBoxx(form, left, top, width, height, core::KindFolder, folder.path(), true);
    const int lidx = form.NewBoxxIdx;
    boxes::ShowFolderList(form, lidx);
    forms::TextBox& filter = form.Filter[lidx];
    forms::InputSim input(running.program->app());
    PaintCounter counter;
    QElapsedTimer clock;
    clock.start();
    counter.settle(clock, 50);
    const QString typed = QStringLiteral("file19*");
    for (auto _ : state) {
        double ms = 0;
        for (QChar c : typed) {
            clock.start();
            input.typeText(filter, QString(c));
            ms += counter.settle(clock, 20);
        }
        state.SetIterationTime(ms / 1e3);
        input.key(filter, forms::vbKeyD, forms::vbCtrlMask);
        counter.settle(clock, 20);
    }
    state.counters["keys"] = double(typed.size());
    state.counters["files"] = files;
    state.counters["listed"] = form.FileList[lidx].ListItems().Count();
}
BENCHMARK(FilterKey)->Arg(2000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
