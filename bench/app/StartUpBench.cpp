// A large TaskBook: 2,000 buttons on 20 pages (text blocks, separators,
// group titles, stored files, web addresses, page buttons, Button Strips with
// members) and 100 boxes (folder lists, Running Programs, empty boxes), with
// a Stored Section. StartUp is the program's start on it until it has painted
// everything and waits; FirstStart the same with no data files;
// ShutdownSave writes the data files as closing the window does.
// The real services and platform of the program, headless unless a display
// is chosen.
#include "Settled.h"
#include "support/PeakMemory.h"

#include "app/Program.h"
#include "core/DataDirectory.h"
#include "core/DataRecords.h"
#include "core/PlatformServices.h"
#include "forms/RealServices.h"
#include "lifecycle/StartUp.h"
#include "lifecycle/Timers.h"
#include "pages/Pages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

namespace {

constexpr int Pages = 20;
constexpr int ButtonsPerPage = 100;
constexpr int BoxesPerPage = 5;
constexpr int StoredButtons = 20;
constexpr int Files = 40;

void WriteRecords(const QString& path, const QList<core::RecordBuffer>& records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    for (const core::RecordBuffer& r : records)
        file.write(r.bytes());
}

// The site's icon as a fetch on an earlier run left it in the cache: starts
// of the program take no time on the web.
void WriteSiteIcon(const QString& dir, int bidx)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(QColor(40, 90, 160));
    if (!icon.save(dir + QStringLiteral("cache/_PMfav%1.ico").arg(bidx), "PNG"))
        qFatal("cannot write the icon of button %d", bidx);
}

QString PageKey(int page) { return QStringLiteral("%1,%2").arg(45 + (page - 1) * 285, 6).arg(page); }

// The data folder of the TaskBook, made once for all runs.
class TaskBook {
public:
    TaskBook()
    {
        qputenv("XDG_DATA_HOME", home_.path().toLocal8Bit());
        const QString dir = home_.path() + QStringLiteral("/Pendrowmack/");
        const QString files = home_.path() + QStringLiteral("/Documents/");
        QDir().mkpath(dir + QStringLiteral("cache"));
        QDir().mkpath(files);
        for (int f = 0; f < Files; ++f) {
            QFile file(
                files +
                QStringLiteral("report-%1.%2").arg(f).arg(f % 2 ? QStringLiteral("txt") : QStringLiteral("pdf")));
            file.open(QIODevice::WriteOnly);
            file.write("x");
        }
        WriteRecords(dir + QStringLiteral("_PMbuttons.dat"), Buttons(dir, files));
        WriteRecords(dir + QStringLiteral("_PMboxes.dat"), Boxes(files));
    }

private:
    static QList<core::RecordBuffer> Buttons(const QString& dir, const QString& files)
    {
        QList<core::RecordBuffer> out;
        int bidx = 0;
        const auto add = [&out, &bidx](core::ButtRecord r) {
            r.index = ++bidx;
            out << core::EncodeButtRecord(r);
            return bidx;
        };
        for (int p = 1; p <= Pages; ++p) {
            const QString name = QStringLiteral("Page %1").arg(p);
            core::ButtRecord onPage;
            onPage.pageName = name;
            onPage.containerCode = PageKey(p);
            onPage.containerIndex = p;
            core::ButtRecord marker = onPage;
            marker.kind = QStringLiteral("page");
            marker.position = -2580;
            add(marker);
            double top = 30;
            for (int n = 0; n < ButtonsPerPage; ++n) {
                core::ButtRecord r = onPage;
                r.position = top;
                r.cls = 10;
                switch (n % 10) {
                case 0:
                    r.kind = QStringLiteral("Editable Group Title");
                    r.nickname = QStringLiteral("Group %1 of page %2").arg(n / 10).arg(p);
                    r.text = r.kind;
                    break;
                case 1:
                    r.kind = QStringLiteral("Separator Line");
                    r.nickname = QStringLiteral("Separator Line(Grouper)");
                    break;
                case 2:
                case 3:
                    r.kind = QStringLiteral("Text Block");
                    r.nickname = r.kind;
                    r.text = QStringLiteral("Notes for item %1: what to do next, whom to call and where the files are.")
                                 .arg(n);
                    break;
                case 4:
                case 5:
                case 6:
                    r.cls = 0;
                    r.kind = files + QStringLiteral("report-%1.%2")
                                         .arg(n % Files)
                                         .arg(n % 2 ? QStringLiteral("txt") : QStringLiteral("pdf"));
                    r.nickname = QStringLiteral("report-%1").arg(n % Files);
                    r.text = r.kind;
                    break;
                case 7:
                    r.cls = 0;
                    r.kind = dir + QStringLiteral("_PM.htm");
                    r.nickname = QStringLiteral("Site %1").arg(n);
                    r.text = QStringLiteral("https://www.example.com/%1/%2").arg(p).arg(n);
                    break;
                case 8:
                    r.cls = 20;
                    r.kind = QString::number(p % Pages + 1);
                    r.nickname = QStringLiteral("Page %1").arg(p % Pages + 1);
                    r.text = r.nickname;
                    break;
                default:
                    r.kind = QStringLiteral("Button Strip");
                    r.nickname = r.kind;
                    break;
                }
                const int added = add(r);
                if (n % 10 == 7)
                    WriteSiteIcon(dir, added);
                top += r.kind == u"Button Strip" ? 990 : 630;
                if (r.kind != u"Button Strip")
                    continue;
                // Its two members are buttons of the page as well.
                for (int m = 0; m < 2 && ++n < ButtonsPerPage; ++m) {
                    core::ButtRecord member;
                    member.cls = 10;
                    member.kind = QStringLiteral("Separator Dots");
                    member.nickname = member.kind;
                    member.containerCode = QStringLiteral("BS");
                    member.containerIndex = added;
                    member.position = 30 + m * 900;
                    add(member);
                }
            }
        }
        for (int s = 0; s < StoredButtons; ++s) {
            core::ButtRecord r;
            r.containerCode = QStringLiteral("AS");
            r.position = s * 480;
            r.cls = 0;
            r.kind = files + QStringLiteral("report-%1.txt").arg(2 * s + 1);
            r.nickname = QStringLiteral("report-%1").arg(2 * s + 1);
            r.text = r.kind;
            add(r);
        }
        return out;
    }

    static QList<core::RecordBuffer> Boxes(const QString& files)
    {
        QList<core::RecordBuffer> out;
        int lidx = 0;
        for (int p = 1; p <= Pages; ++p)
            for (int b = 0; b < BoxesPerPage; ++b) {
                core::BoxxRecord r;
                r.index = ++lidx;
                r.page = p;
                r.root = b == 0 ? QStringLiteral("Running Programs") : b == 4 ? QStringLiteral("Empty Box") : files;
                r.left = float(b % 2 * 4200);
                r.top = float(b / 2 * 3300);
                r.width = 4000;
                r.height = 3200;
                r.filter = b == 2 ? QStringLiteral("*.txt") : QString();
                out << core::EncodeBoxxRecord(r);
            }
        return out;
    }

    QTemporaryDir home_;
};

TaskBook& Book()
{
    static TaskBook book;
    return book;
}

struct Started {
    forms::RealServices services;
    core::PlatformServices os;
    std::unique_ptr<app::Program> program;

    // The steps of a start, in ms, then from its beginning until the main
    // window is shown and until the last paint, and the paints it took.
    double loadMs = 0, showMs = 0, firstTickMs = 0, shownMs = 0, settledMs = 0;
    int paints = 0, widgets = 0;

    // Load, show the window, the first tick that ends start-up and shows the
    // saved page, and the paints that follow.
    Started()
    {
        PaintCounter counter;
        QElapsedTimer start, step;
        start.start();
        step.start();
        program = std::make_unique<app::Program>(services.environment(), os.platform());
        services.app = &program->app();
        if (!program->started())
            qFatal("start-up stopped");
        loadMs = double(step.restart());
        program->mainForm().Show();
        showMs = double(step.restart());
        shownMs = double(start.nsecsElapsed()) / 1e6;
        lifecycle::TimerAA_Timer(program->mainForm());
        firstTickMs = double(step.elapsed());
        settledMs = counter.settle(start);
        paints = counter.paints();
        widgets = int(QApplication::allWidgets().size());
    }
    // Ends without saving: the TaskBook stays as generated.
    ~Started() { program->mainForm().DataLoaded = false; }
};

// With PM_BENCH_PICTURES naming a folder, the window as the start left it
// and with two more pages shown is saved there as PNGs, so that starts of
// two builds can be compared by eye and by pixel.
void SavePictures(core::BaseForm& form, const QString& name)
{
    const QString folder = qEnvironmentVariable("PM_BENCH_PICTURES");
    if (folder.isEmpty())
        return;
    const auto save = [&](const QString& what) {
        const QString path = QStringLiteral("%1/%2-%3.png").arg(folder, name, what);
        if (!form.snapshot().save(path))
            qFatal("cannot write %s", qPrintable(path));
    };
    save(QStringLiteral("started"));
    for (const int page : {2, Pages}) {
        if (!form.SidePanelTray.exists(page))
            continue;
        pages::ShowPage(form, page, true, false);
        save(QStringLiteral("page%1").arg(page));
    }
}

int CountButtons(core::BaseForm& form)
{
    int n = 0;
    for (int i : form.ButtTray.indices())
        n += i > 0;
    return n;
}

// Starts the program on the current data folder; the iteration time is
// the time until settled. `fresh` makes the data folder of each run.
template <class Fresh>
void MeasureStarts(benchmark::State& state, Fresh fresh, const QString& name)
{
    int buttons = 0, boxes = 0;
    bool pictured = false;
    double load = 0, show = 0, firstTick = 0, shown = 0, paints = 0, widgets = 0;
    for (auto _ : state) {
        // The data folder of this run, kept until it ends.
        [[maybe_unused]] const auto folder = fresh();
        auto started = std::make_unique<Started>();
        state.SetIterationTime(started->settledMs / 1e3);
        buttons = CountButtons(started->program->mainForm());
        boxes = int(started->program->mainForm().Boxx.indices().size()) - 1;
        load += started->loadMs;
        show += started->showMs;
        firstTick += started->firstTickMs;
        shown += started->shownMs;
        paints += started->paints;
        widgets += started->widgets;
        if (!std::exchange(pictured, true))
            SavePictures(started->program->mainForm(), name);
    }
    const double runs = double(state.iterations());
    state.counters["buttons"] = buttons;
    state.counters["boxes"] = boxes;
    state.counters["load_ms"] = load / runs;
    state.counters["show_ms"] = show / runs;
    state.counters["first_tick_ms"] = firstTick / runs;
    state.counters["shown_ms"] = shown / runs;
    state.counters["paints"] = paints / runs;
    state.counters["widgets"] = widgets / runs;
    state.counters["peak_KiB"] = double(peakResidentKiB());
}

void StartUp(benchmark::State& state)
{
    Book();
    MeasureStarts(
        state, [] { return 0; }, QStringLiteral("StartUp"));
}
BENCHMARK(StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The first start: no data folder yet, the sample page and the default boxes.
void FirstStart(benchmark::State& state)
{
    const QByteArray book = qgetenv("XDG_DATA_HOME");
    MeasureStarts(
        state,
        [] {
            auto home = std::make_unique<QTemporaryDir>();
            qputenv("XDG_DATA_HOME", home->path().toLocal8Bit());
            return home;
        },
        QStringLiteral("FirstStart"));
    qputenv("XDG_DATA_HOME", book);
}
BENCHMARK(FirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The saves of the shutdown sequence: buttons, boxes, settings, the lists.
void ShutdownSave(benchmark::State& state)
{
    Book();
    Started started;
    core::BaseForm& form = started.program->mainForm();
    for (auto _ : state)
        lifecycle::Form_Unload(form);
    state.counters["buttons_file_KiB"] =
        double(QFile(core::PMDirectory() + QStringLiteral("_PMbuttons.dat")).size()) / 1024;
    state.counters["peak_KiB"] = double(peakResidentKiB());
}
BENCHMARK(ShutdownSave)->Unit(benchmark::kMillisecond);

} // namespace
