/*
 * Runs scripted user actions against a started form, closes it, then starts and closes it twice
 * more with no input and compares the saved bytes with those of the first close. A Use is one such
 * run: its constructor brings the form up to the first timer tick, its helpers turn gestures into
 * simulated input, and the test unloads the form before it reads the data folder. A new data
 * folder and home are made for each sequence and shared by its three runs, so state passes between
 * the runs through the disk.
 */
#include "lifecycle/DataFixture.h"

#include "core/PageLookup.h"
#include "core/TagChain.h"
#include "forms/InputSim.h"
#include "forms/KeyCodes.h"
#include "forms/ListView.h"
#include "forms/TextBox.h"
#include "forms/Units.h"
#include "lifecycle/Timers.h"
#include "platform/LinuxFiles.h"
#include "support/PageInput.h"
#include "support/ShortTempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

// After each way a user met a changed data file at an untouched restart: a
// start and a close with nothing done keep every data file byte for byte.
namespace {

using forms::Px;

// One run of the program on the test's data folder and a home of real
// files, on a 1280x1024 screen: started, shown and past the first tick.
struct Use : StartedForm {
    // The base part supplies app and form, and user is built on input, so input has to stay
    // declared before user.
    forms::InputSim input{app};
    PageInput user{input, form};
    const QString home;
    // The home's files are real: renames and copies happen on the disk.
    platform::LinuxFiles disk;

    explicit Use(const QString& realHome) : home(realHome)
    {
        // Has to be set before the steps run, so that their renames reach the home on the disk.
        os.files.onDisk = &disk;
        services.screen.screen_ = services.screen.workArea_ = QRect(0, 0, 1280, 1024);
        // Takes in the home as it is now, before the start. A folder that a step makes later has
        // to be added by another call.
        os.files.addRealTree(home);
        start();
        // An ASSERT would not compile here: it returns from the function, which a constructor
        // cannot do with a value.
        EXPECT_TRUE(started);
        form.Show();
        lifecycle::TimerAA_Timer(form);
    }

    int page() const { return core::GetCurrentPage(form); }
    // Something dragged from a file manager and dropped at a point of target.
    void dropFromOutside(forms::Control& target, const QString& path, QPointF at)
    {
        QMimeData drop;
        drop.setUrls({QUrl::fromLocalFile(path)});
        input.oleDrop(target, drop, at);
    }
    // A button's name held until its editor opens; text pasted there, Enter.
    void renameByHold(int b, const QString& text)
    {
        forms::Label& nick = form.ButtNickname[b];
        const QPointF on(nick.Width() / 4, nick.Height() / 2);
        input.press(nick, on);
        // The hold is made by moving the test's clock on between press and release, so no real
        // time passes.
        services.clock.advance(600);
        input.release(nick, on);
        // A failure here leaves only this helper; the steps that called it go on.
        ASSERT_TRUE(form.EditNickname.Visible());
        // This is Qt's clipboard, which the paste below reads; caddieClick fills the one in
        // services instead.
        QGuiApplication::clipboard()->setText(text);
        input.key(form.EditNickname, 'V', forms::vbCtrlMask);
        input.key(form.EditNickname, forms::vbKeyReturn);
    }
    // A box for a folder dropped from a file manager onto the Box Section.
    int dropFolderBox(const QString& folder)
    {
        dropFromOutside(form.BoxxArea[page()], folder, {Px(10), Px(10)});
        // Valid only straight after the drop: the next box made may change it.
        return form.NewBoxxIdx;
    }
    // The middle of the row of list's entry named text, in the list's twips.
    static QPointF rowOf(forms::ListView& list, const QString& text)
    {
        // Entries count from 1, so 0 is left to mean that no entry has this text.
        int index = 0;
        for (const auto& item : list.ListItems())
            if (item->Text() == text)
                index = item->Index();
        EXPECT_NE(index, 0) << text.toStdString();
        const double row = forms::ListView::RowPixels * Px();
        // Half a row is taken off to hit the middle: entry 1 lies 0.5 rows below the header, entry
        // 3 lies 2.5 rows below it.
        return {list.Width() / 3, forms::ListView::HeaderPixels * Px() + (index - 0.5) * row};
    }
    // An entry of a box's file list renamed in place: clicked, F2, the new
    // name typed, Enter.
    void renameEntry(forms::ListView& list, const QString& name, const QString& to)
    {
        form.widget()->activateWindow();
        QApplication::processEvents();
        input.click(list, rowOf(list, name));
        input.key(list, KeyF2);
        // Selects the whole old name, so that the typed one replaces it instead of being added to
        // it.
        input.key(list, forms::vbKeyA, forms::vbCtrlMask);
        input.typeText(list, to);
        input.key(form, forms::vbKeyReturn);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    static constexpr int KeyF2 = 113;
    // The clipboard's text made a button by a click on the Caddie, shown
    // over the Button Section at y.
    void caddieClick(const QString& text, double y)
    {
        forms::PictureBox& tray = form.SidePanelTray[page()];
        services.clipboard.setForeign(text);
        services.clock.advance(300);
        input.move(tray, QPointF(600, y));
        input.move(tray, QPointF(620, y));
        ASSERT_TRUE(form.Floater.Visible());
        // 135 twips each way, which is 9 pixels at 15 twips to the pixel.
        input.click(form.Floater, QPointF(9 * 15, 9 * 15));
    }
};

struct Files {
    QByteArray buttons, boxes, settings;
    bool operator==(const Files&) const = default;
};
Files Read(const DataFolder& data) { return {data.read(Buttons), data.read(Boxes), data.read(Settings)}; }

// The records of two versions of a file that differ, one line each.
std::string Differences(const QByteArray& before, const QByteArray& after, int length)
{
    std::string out;
    const core::RecordReader a(before, length), b(after, length);
    // Records count from 1 and the loop runs to the longer file. With 3 records before and 4
    // after, record 4 is shown as an empty text, then its own.
    for (qsizetype n = 1; n <= std::max(a.recordCount(), b.recordCount()); ++n) {
        const QByteArray x = n <= a.recordCount() ? a.record(n).bytes() : QByteArray();
        const QByteArray y = n <= b.recordCount() ? b.record(n).bytes() : QByteArray();
        // The raw bytes are compared but the printed text has its blanks folded, so records that
        // differ only in padding are listed with the same text twice.
        if (x != y)
            out += "record " + std::to_string(n) + ": \"" + x.simplified().toStdString() + "\" then \"" +
                   y.simplified().toStdString() + "\"\n";
    }
    return out;
}

// The steps get a form already started and must leave it open, since the test unloads it after
// them.
struct Sequence {
    const char* what;
    std::function<void(Use&)> steps;
};

TEST(UntouchedRestarts, KeepEveryDataFileByteForByteAfterEachWayItWasMet)
{
    const auto longNickname = [](Use& r) {
        core::BaseForm& form = r.form;
        // Kept before the second page is added, because page() gives whichever page is current at
        // the time of the call.
        const int sample = r.page();
        r.dropFromOutside(form.SidePanelTray[sample], r.home + QStringLiteral("/report.txt"), {Px(20), Px(20)});
        // 3 + 200 + 4 = 207 characters, but 408 bytes in UTF-8, as every é takes two.
        r.renameByHold(form.NewBidx,
                       QString::fromUtf8("Rép") + QString::fromUtf8("é").repeated(200) + QStringLiteral("NEND"));
        r.user.addPage(QStringLiteral("Other"));
        r.user.turnTo(sample);
    };
    const std::vector<Sequence> sequences{
        {"a long nickname widens a page with boxes; the divider and the MainPanel's edge dragged back",
         [&longNickname](Use& r) {
             longNickname(r);
             r.user.drag(r.form.viewer, {90, 3000}, {-Px(465), 0});
             r.user.drag(r.form.MPedge[1], {90, 3000}, {-Px(360), 0});
         }},
        {"the MainPanel's edge dragged left over a folder box",
         [](Use& r) {
             r.dropFolderBox(r.home + QStringLiteral("/Docs"));
             r.user.drag(r.form.MPedge[1], {90, 3000}, {-Px(300), 0});
         }},
        {"the MainPanel's edge dragged left over a folder box, then the divider left",
         [](Use& r) {
             r.dropFolderBox(r.home + QStringLiteral("/Docs"));
             r.user.drag(r.form.MPedge[1], {90, 3000}, {-Px(200), 0});
             r.user.drag(r.form.viewer, {90, 3000}, {-Px(100), 0});
         }},
        {"a file a button names renamed away and back in a folder box",
         [](Use& r) {
             core::BaseForm& form = r.form;
             const QString folder = r.home + QStringLiteral("/Docs");
             r.dropFromOutside(form.SidePanelTray[r.page()], folder + QStringLiteral("/notes.md"), {Px(20), Px(20)});
             const int box = r.dropFolderBox(folder);
             // The second rename looks for the row away.md, so it also fails if this one did not
             // take effect.
             r.renameEntry(form.FileList[box], QStringLiteral("notes.md"), QStringLiteral("away.md"));
             r.renameEntry(form.FileList[box], QStringLiteral("away.md"), QStringLiteral("notes.md"));
             EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/notes.md"))) << "not renamed back";
         }},
        {"a folder box at a folder of 511 bytes, a double click into its sub-folder",
         [](Use& r) {
             QString deep = r.home;
             // Adds a slash and up to 100 letters a round, well within the 255 bytes Linux allows
             // a name. From 20 bytes the sizes are 121, 222, 323, 424, and then 86 letters and a
             // slash make 511.
             while (deep.toUtf8().size() < 511)
                 deep += u'/' + QString(std::min<qsizetype>(100, 510 - deep.toUtf8().size()), u'd');
             EXPECT_EQ(deep.toUtf8().size(), 511);
             QDir().mkpath(deep + QStringLiteral("/subdir"));
             // The constructor took in the home before this folder existed, so the tree is added
             // again before the drop.
             r.os.files.addRealTree(r.home);
             const int box = r.dropFolderBox(deep);
             forms::ListView& list = r.form.FolderList[box];
             r.input.dblClick(list, Use::rowOf(list, QStringLiteral("subdir")));
         }},
        {"a web link made by the Caddie from a long address",
         [](Use& r) {
             r.user.addPage(QStringLiteral("Links"));
             // 24 + 380 + 4 = 408 characters. Names under .invalid are reserved and never resolve.
             r.caddieClick(QStringLiteral("https://example.invalid/") + QString(380, u'a') + QStringLiteral("/end"),
                           Px(30));
         }},
        {"a Text Block given emoji past what it saves",
         [](Use& r) {
             r.user.addPage(QStringLiteral("Notes"));
             r.caddieClick(QStringLiteral("note"), Px(30));
             forms::TextBox& note = r.form.ButtText[r.form.NewBidx];
             r.input.click(note, QPointF(15, 15));
             // Each emoji is 4 bytes in UTF-8 and 2 QChars, so the text is 523 bytes long but 263
             // QChars.
             QGuiApplication::clipboard()->setText(QString::fromUtf8("🎉").repeated(130) + QStringLiteral("END"));
             r.input.key(note, 'V', forms::vbCtrlMask);
         }},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.what);
        DataFolder data;
        const ShortTempDir home;
        // Docs has to exist first: opening a file for writing creates the file but not its folder.
        QDir().mkpath(home.path() + QStringLiteral("/Docs"));
        for (const char* file : {"/report.txt", "/Docs/notes.md"})
            QFile(home.path() + QLatin1String(file)).open(QIODevice::WriteOnly);
        {
            // The inner block ends this run before its files are read and before the next form
            // starts.
            Use r(home.path());
            sequence.steps(r);
            r.form.Unload();
        }
        // Both later runs are compared with this one reading, so a change that comes only at the
        // second restart is caught as well.
        const Files used = Read(data);
        for (int run = 1; run <= 2; ++run) {
            {
                Use r(home.path());
                r.form.Unload();
            }
            const Files again = Read(data);
            // EXPECT lets the other two files be checked after a failure, and comparing inside
            // EXPECT_TRUE prints the differing records instead of both whole files.
            EXPECT_TRUE(again.buttons == used.buttons)
                << "untouched run " << run << ", buttons file:\n"
                << Differences(used.buttons, again.buttons, core::ButtRecordLength);
            EXPECT_TRUE(again.boxes == used.boxes) << "untouched run " << run << ", boxes file:\n"
                                                   << Differences(used.boxes, again.boxes, core::BoxxRecordLength);
            EXPECT_TRUE(again.settings == used.settings)
                << "untouched run " << run << ", settings file:\n"
                << Differences(used.settings, again.settings, core::SettingRecordLength);
        }
    }
    // Qt's clipboard belongs to the whole process, so pasted text would otherwise still be there
    // for later tests.
    QGuiApplication::clipboard()->clear();
}

} // namespace
