#include "lifecycle/DataFixture.h"

#include "boxes/BoxxCreation.h"
#include "buttons/Buttons.h"
#include "core/DataDirectory.h"
#include "lifecycle/Timers.h"
#include "pages/PageOrder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <iostream>

// Plausible TaskBooks built the way a user builds them: pages, buttons of
// every kind on pages, stacks and strips, boxes of every saved kind with odd
// geometry, list entries. Each is started, ticked, closed, started again
// and closed again: no file of the program's own may read as damaged (any
// message box fails the run) and the second save writes the same records.
// ctest runs fixed seeds; scripts/fuzz.sh runs random ones for a while.
namespace {

const QString Names[] = {QStringLiteral("Buttons"), QStringLiteral("Boxes"), QStringLiteral("Settings"),
                         QStringLiteral("Copyto"), QStringLiteral("Commands")};

QString FileOf(const QString& name) { return QStringLiteral("_PM") + name.toLower() + QStringLiteral(".dat"); }

class TaskBookMaker {
public:
    TaskBookMaker(quint64 seed, const QString& folder) : rng_(seed), folder_(folder) {}

    // The files every run of this TaskBook finds on the disk.
    void addFiles(platform::FakeFiles& files) const
    {
        files.addFolder(folder_);
        for (int n = 0; n < 4; ++n)
            files.addFile(FilePath(n));
    }

    void build(core::BaseForm& form)
    {
        const int pages = pick(0, 3);
        for (int p = 0; p < pages; ++p) {
            AddPageNamed(form, text(1, 140));
            fillPage(form);
        }
        if (pages == 0)
            fillPage(form);
        for (int n = pick(0, 4); n > 0; --n)
            button(form, form.AllStoredTray);
        for (int n = pick(0, 2); n > 0; --n)
            buttons::CreateButtonAt(form, 0, pick(0, 3000), 10, QStringLiteral("Separator Line(Grouper)"),
                                    QStringLiteral("Se..."), QStringLiteral("Separator Line"), form.AllActiveTray);
        // A list entry keeps no spaces around it: the file pads with them.
        for (int n = pick(0, 3); n > 0; --n)
            form.ListCopTo.AddItem(text(1, 600).trimmed());
        for (int n = pick(0, 3); n > 0; --n)
            form.ListCR.AddItem(text(1, 80).trimmed());
    }

    // Box records as a damaged or hand-made file may hold them: any width
    // and height from 0 up, at least one box too narrow to draw, and roots
    // whose bytes are not UTF-8. Appended to the boxes file's records.
    QByteArray rawBoxes()
    {
        const float sizes[] = {0, 1e-42f, 1e-30f, 0.4f, 1, 7, 15, 150, 600};
        QByteArray out;
        for (int n = 0, count = pick(1, 6); n < count; ++n) {
            core::BoxxRecord r;
            r.index = 32000 + n;
            r.page = 1;
            r.left = float(position() / 10);
            r.top = float(position() / 10);
            r.width = n == 0 || pick(0, 1) ? sizes[pick(0, 8)] : float(size());
            r.height = pick(0, 1) ? sizes[pick(0, 8)] : float(size());
            // The end mark is a height of 0.
            if (r.height == 0)
                r.height = 1e-42f;
            r.root = pick(0, 1) ? QStringLiteral("Running Programs") : folder_;
            QByteArray record = core::EncodeBoxxRecord(r).bytes();
            if (pick(0, 1)) {
                const QByteArray odd = QByteArray("/media/old/caf\xe9 \xff\xfe x\xc3(y \xed\xa0\x80");
                record.replace(2, odd.size(), odd);
            }
            out += record;
        }
        return out;
    }

private:
    int pick(int lo, int hi) { return int(rng_.bounded(lo, hi + 1)); }

    QString FilePath(int n) const { return folder_ + QStringLiteral("/file %1 ü.txt").arg(n); }

    QString text(int lo, int hi)
    {
        static const QString alphabet = QStringLiteral("abc XYZ 019 &|,.:;\"'/\\ äöü ж 日本 \t");
        QString out;
        for (int n = pick(lo, hi); n > 0; --n)
            out += alphabet[pick(0, int(alphabet.size()) - 1)];
        return out;
    }

    double position()
    {
        switch (pick(0, 3)) {
        case 0:
            return pick(0, 32767);
        case 1:
            return pick(32768, 200000);
        case 2:
            return pick(-3000, 0);
        default:
            return pick(0, 60) * 630;
        }
    }

    double size()
    {
        switch (pick(0, 3)) {
        case 0:
            return pick(0, 7) * 0.9; // flatter than a pixel
        case 1:
            return pick(8, 20000);
        case 2:
            return rng_.bounded(1e7);
        default:
            return pick(300, 5000);
        }
    }

    void button(core::BaseForm& form, forms::Container& place)
    {
        const double top = position();
        switch (pick(0, 6)) {
        case 0:
            buttons::CreateButtonAt(form, 0, top, 10, QStringLiteral("Text Block"), text(0, 700),
                                    QStringLiteral("Text Block"), place);
            break;
        case 1:
            buttons::CreateButtonAt(form, 0, top, 10, QStringLiteral("Separator Line(Grouper)"),
                                    QStringLiteral("Se..."), QStringLiteral("Separator Line"), place);
            break;
        case 2:
            buttons::CreateButtonAt(form, 0, top, 10, QStringLiteral("Separator Dots"),
                                    QStringLiteral("Separator Dots"), QStringLiteral("Separator Dots"), place);
            break;
        case 3:
            buttons::CreateButtonAt(form, 0, top, 10, text(1, 300), QStringLiteral("Editable Group Title"),
                                    QStringLiteral("Editable Group Title"), place);
            break;
        case 4: {
            const QString file = FilePath(pick(0, 3));
            buttons::CreateButtonAt(form, 0, top, 0, text(1, 40), file, file, place);
            break;
        }
        case 5:
            buttons::CreateButtonAt(form, 0, top, 0, text(1, 60),
                                    QStringLiteral("https://example.com/") + text(0, 600).remove(u' ').remove(u'\t'),
                                    core::PMDirectory() + QLatin1String(core::HtmIconFileName), place);
            break;
        default: {
            if (!buttons::CreateButtonAt(form, 0, top, 10, QStringLiteral("Button Strip"), QString(),
                                         QStringLiteral("Button Strip"), place))
                break;
            const int strip = form.NewBidx;
            // Members side by side, as drops into a strip place them.
            for (int n = pick(0, 3); n > 0; --n)
                buttons::CreateButtonAt(form, 30 + 900 * n, 0, 10, QStringLiteral("Text Block"), text(0, 100),
                                        QStringLiteral("Text Block"), form.ButtStrip[strip]);
            break;
        }
        }
    }

    void box(core::BaseForm& form)
    {
        struct Kind {
            int kind;
            QString root;
        };
        const Kind kinds[] = {{-1, QStringLiteral("Empty Box")},
                              {1, QStringLiteral("Running Programs")},
                              {0, folder_},
                              // Records pad with blanks: a root cannot end in one.
                              {0, QStringLiteral("/media/absent/") + text(1, 20).remove(u'/') + u'x'},
                              {4, QStringLiteral("COMPARTMENT ACTION")},
                              {6, QStringLiteral("BOXXAREA ACTION")}};
        const Kind& k = kinds[pick(0, 5)];
        double left = position() / 10, top = position() / 10, width = size(), height = size();
        boxes::CreateBoxx(form, left, top, width, height, k.kind, k.root, false);
        if (form.Boxx.exists(form.NewBoxxIdx))
            form.Boxx[form.NewBoxxIdx].setVisible(true);
    }

    void fillPage(core::BaseForm& form)
    {
        forms::PictureBox& page = form.SidePanelTray[core::GetCurrentPage(form)];
        for (int n = pick(0, 60); n > 0; --n)
            button(form, page);
        for (int n = pick(0, 4); n > 0; --n)
            box(form);
    }

    QRandomGenerator64 rng_;
    QString folder_;
};

// Where two saves differ: the record, the byte in it, and for the buttons
// file both records' fields.
std::string FirstDifference(const QByteArray& a, const QByteArray& b, int file)
{
    const int lengths[] = {core::ButtRecordLength, core::BoxxRecordLength, core::SettingRecordLength, 512, 512};
    const qsizetype size = std::min(a.size(), b.size());
    qsizetype at = 0;
    while (at < size && a[at] == b[at])
        ++at;
    const int length = lengths[file];
    std::string out = " at record " + std::to_string(at / length + 1) + " byte " + std::to_string(at % length) +
                      " (sizes " + std::to_string(a.size()) + ", " + std::to_string(b.size()) + ")";
    if (file == 0 && at < size) {
        for (const QByteArray* bytes : {&a, &b}) {
            const core::ButtRecord r =
                core::DecodeButtRecord(core::RecordBuffer(QByteArrayView(*bytes).sliced(at / length * length), length));
            out += QStringLiteral("\n  %1|%2|%3|%4|%5|%6|%7|%8|%9")
                       .arg(r.index)
                       .arg(r.nickname, r.text.left(60), r.kind)
                       .arg(r.cls)
                       .arg(r.position)
                       .arg(r.pageName, r.containerCode)
                       .arg(r.containerIndex)
                       .toStdString();
        }
    }
    if (file == 1 && at < size) {
        for (const QByteArray* bytes : {&a, &b}) {
            const core::BoxxRecord r =
                core::DecodeBoxxRecord(core::RecordBuffer(QByteArrayView(*bytes).sliced(at / length * length), length));
            out += QStringLiteral("\n  %1|%2|%3,%4 %5x%6|%7,%8|folder part %9 %10")
                       .arg(r.index)
                       .arg(r.root.left(60))
                       .arg(r.left)
                       .arg(r.top)
                       .arg(r.width)
                       .arg(r.height)
                       .arg(r.oldTop)
                       .arg(r.oldHeight)
                       .arg(int(r.folderPart))
                       .arg(r.folderListHeight)
                       .toStdString();
        }
    }
    return out;
}

// The buttons file's records less what a load sets anew: the places of strip
// members, which loading sets side by side, and the text of a Fancy Button
// other than a Text Block, which it derives (a fitted caption, a count).
QByteArray WhatALoadKeeps(const QByteArray& bytes)
{
    QByteArray out;
    for (core::ButtRecord r : ButtonRecords(bytes)) {
        if (r.containerCode == u"BS")
            r.position = 0;
        if (r.cls == 10 && r.kind != u"Text Block")
            r.text.clear();
        out += core::EncodeButtRecord(r).bytes();
    }
    return out;
}

struct Saved {
    QByteArray files[5];
};

Saved ReadAllFiles(const DataFolder& data)
{
    Saved s;
    for (int i = 0; i < 5; ++i)
        s.files[i] = data.read(FileOf(Names[i]));
    // The first setting, the MainPanel's left edge, is written for the record
    // and never read back: it follows the layout of each run.
    s.files[2].remove(0, core::SettingRecordLength);
    return s;
}

void RunTaskBook(quint64 seed)
{
    DataFolder data;
    const QString folder = data.dir.filePath(QStringLiteral("Projects"));
    ASSERT_TRUE(QDir().mkpath(folder));
    TaskBookMaker maker(seed, folder);
    Saved first;
    {
        StartedForm t;
        maker.addFiles(t.os.files);
        t.start();
        lifecycle::TimerAA_Timer(t.form);
        maker.build(t.form);
        t.form.Unload();
        first = ReadAllFiles(data);
    }
    const auto restart = [&](bool widened) {
        StartedForm t;
        maker.addFiles(t.os.files);
        if (widened)
            t.services.prompt.expect(QStringLiteral("too narrow to be drawn"));
        t.start();
        lifecycle::TimerAA_Timer(t.form);
        t.form.Unload();
        return ReadAllFiles(data);
    };
    // The first load changes nothing but what it sets anew, and from then on
    // nothing changes at all. Boxes added to the file by hand come back
    // widened where they are too narrow to draw, and the user is told.
    const bool handMade = QRandomGenerator64(seed).bounded(2) == 1;
    if (handMade)
        data.write(FileOf(Names[1]), first.files[1] + maker.rawBoxes());
    const Saved again = restart(handMade);
    for (int i = handMade ? 2 : 1; i < 5; ++i)
        EXPECT_TRUE(again.files[i] == first.files[i])
            << Names[i].toStdString() << " file changed" << FirstDifference(first.files[i], again.files[i], i);
    const QByteArray before = WhatALoadKeeps(first.files[0]), after = WhatALoadKeeps(again.files[0]);
    EXPECT_TRUE(after == before) << "Buttons file changed" << FirstDifference(before, after, 0);
    const Saved third = restart(false);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(again.files[i] == third.files[i])
            << Names[i].toStdString() << " file changed again" << FirstDifference(again.files[i], third.files[i], i);
}

// A failure names its seed: PM_TASKBOOK_SEED=N runs it again.
void RunSeed(quint64 seed)
{
    SCOPED_TRACE("PM_TASKBOOK_SEED=" + std::to_string(seed));
    try {
        RunTaskBook(seed);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

} // namespace

// A fixed set of seeds, so that a run is the same on every machine and a red
// run can be repeated; PM_TASKBOOK_SEED runs one seed alone.
TEST(TaskBookFuzz, EveryTaskBookComesBackUndamagedAndTheSame)
{
    const quint64 first = qEnvironmentVariableIsSet("PM_TASKBOOK_SEED")
                              ? quint64(qEnvironmentVariable("PM_TASKBOOK_SEED").toULongLong())
                              : 1;
    const quint64 end = qEnvironmentVariableIsSet("PM_TASKBOOK_SEED") ? first + 1 : 13;
    for (quint64 seed = first; seed < end && !::testing::Test::HasFailure(); ++seed)
        RunSeed(seed);
}

// New random seeds for PM_TASKBOOK_FUZZ_SECONDS, run by scripts/fuzz.sh;
// without the variable there is nothing to do.
TEST(TaskBookFuzz, RandomTaskBooksForAFixedTime)
{
    if (!qEnvironmentVariableIsSet("PM_TASKBOOK_FUZZ_SECONDS"))
        GTEST_SKIP() << "PM_TASKBOOK_FUZZ_SECONDS is not set";
    const int seconds = qEnvironmentVariableIntValue("PM_TASKBOOK_FUZZ_SECONDS");
    QElapsedTimer clock;
    clock.start();
    int runs = 0;
    for (quint64 seed = QRandomGenerator::global()->generate64();
         (runs == 0 || clock.elapsed() < seconds * 1000) && !::testing::Test::HasFailure(); ++seed, ++runs)
        RunSeed(seed);
    std::cout << runs << " TaskBooks\n";
}
