#include "DataFixture.h"

#include "boxes/BoxxCreation.h"
#include "buttons/Buttons.h"
#include "core/ButtonModel.h"
#include "core/DataRecords.h"
#include "core/FileExistence.h"
#include "core/RecordFile.h"
#include "core/TagChain.h"
#include "engine/Engine.h"
#include "forms/InputSim.h"
#include "forms/SessionEnd.h"
#include "lifecycle/Timers.h"
#include "pages/PageOrder.h"
#include "support/FileSizeLimit.h"
#include "support/NoNewThreads.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const QString CopyTo = QStringLiteral("_PMcopyto.dat");
const QString Commands = QStringLiteral("_PMcommands.dat");

QStringList BoxRoots(const QByteArray& bytes)
{
    QStringList roots;
    const core::RecordReader reader(bytes, core::BoxxRecordLength);
    for (qsizetype n = 1; n <= reader.recordCount(); ++n)
        roots << core::DecodeBoxxRecord(reader.record(n)).root;
    return roots;
}

// One plain run: every data file is there afterwards.
void PlainRun()
{
    StartedForm t;
    t.start();
    lifecycle::TimerAA_Timer(t.form);
    t.form.Unload();
}

int BoxWithRoot(const core::BaseForm& form, const QString& root)
{
    for (int i = 1; i <= form.MaxBoxxIdx; ++i)
        if (form.Boxx.exists(i) && form.BoxxTitleText[i].Tag == root)
            return i;
    return 0;
}

int MakeBox(core::BaseForm& form, int kind, const QString& root, double height = 1500)
{
    double left = 300, top = 0, width = 3000;
    boxes::CreateBoxx(form, left, top, width, height, kind, root, false);
    form.Boxx[form.NewBoxxIdx].setVisible(true);
    return form.NewBoxxIdx;
}

} // namespace

// A file size limit makes every save fail part of the way: each one is
// reported, none replaces its file, and the saves after it still run.
TEST(DataSafety, EverySaveThatCannotCompleteIsReportedAndTheOthersStillRun)
{
    DataFolder data;
    PlainRun();
    const QByteArray buttons = data.read(Buttons), boxes = data.read(Boxes), settings = data.read(Settings);
    StartedForm t;
    t.start();
    t.form.ListCR.AddItem(QStringLiteral("make test"));
    for (const char* save : {"Error in ButtonsSave", "Error in BoxxesSave", "Error in SettingsSave"})
        t.services.prompt.expect(QLatin1String(save));
    {
        const FileSizeLimit limit(1000);
        t.form.Unload();
    }
    EXPECT_TRUE(t.services.prompt.allAnswered());
    EXPECT_NE(t.app.exitStatus(), 0) << "the close says it could not save";
    EXPECT_EQ(data.read(Buttons), buttons);
    EXPECT_EQ(data.read(Boxes), boxes);
    EXPECT_EQ(data.read(Settings), settings);
    EXPECT_TRUE(data.read(Commands).startsWith("make test")); // one 512-byte line fits
}

// Where no thread can be made, the close writes its files one after the
// other, every one of them, and says so.
TEST(DataSafety, WhereNoThreadCanBeMadeTheCloseSavesEveryFileInTurn)
{
    DataFolder data;
    PlainRun();
    StartedForm t;
    t.start();
    t.form.ListCR.AddItem(QStringLiteral("make test"));
    for (const QString& name : {Buttons, Boxes, Settings, Commands})
        ASSERT_TRUE(QFile::remove(data.path(name)));
    // The user closes the shown window.
    t.form.Show();
    QWidget* window = t.form.widget();
    ASSERT_NE(window, nullptr);
    {
        const NoNewThreads none;
        window->close();
    }
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(t.services.prompt.shown().isEmpty());
    EXPECT_EQ(t.app.exitStatus(), 0);
    for (const QString& name : {Buttons, Boxes, Settings})
        EXPECT_FALSE(data.read(name).isEmpty()) << name.toStdString();
    EXPECT_TRUE(data.read(Commands).startsWith("make test"));
    EXPECT_EQ(t.form.InfoCaption.Caption(), QStringLiteral("Saving settings...Done!"));
}

// The system ends the session (a signal, a logout), its session manager asks
// for a save, or the display goes away: each keeps what the close keeps.
TEST(DataSafety, TheSessionsEndKeepsWhatTheCloseKeeps)
{
    DataFolder data;
    const std::pair<const char*, void (forms::InputSim::*)()> ends[] = {
        {"end of the session", &forms::InputSim::endSession},
        {"save request", &forms::InputSim::sessionSave},
        {"display gone", &forms::InputSim::displayLoss}};
    for (const auto& [what, end] : ends) {
        StartedForm t;
        t.app.setMainForm(t.form);
        t.start();
        t.form.ListCR.AddItem(QString::fromLatin1(what));
        (forms::InputSim(t.app).*end)();
        EXPECT_TRUE(data.read(Commands).contains(what)) << what;
        t.form.DataLoaded = false;
    }
}

// The system ends the session while a start-up box waits: the start is not
// cut from under itself. It runs to its end, the boxes after the first go to
// the error output, and the program then closes as its close box closes it,
// with what the start loaded saved whole.
TEST(DataSafety, AnEndOfTheSessionDuringTheStartClosesOnceTheStartHasReturned)
{
    DataFolder data;
    PlainRun();
    QByteArray cut = data.read(Buttons);
    cut.truncate(cut.size() / 2 + 7);
    data.write(Buttons, cut);
    {
        StartedForm t;
        t.app.setMainForm(t.form);
        t.services.prompt.expect(QStringLiteral("damaged"));
        t.services.prompt.onShow = [&t](const QString&) { forms::InputSim(t.app).endSession(); };
        EXPECT_TRUE(t.app.loadMainForm([&t] { return lifecycle::Form_Load(t.form); }));
        EXPECT_TRUE(t.app.finished());
        EXPECT_EQ(t.app.exitStatus(), 0);
        EXPECT_EQ(t.services.prompt.shown().size(), 1);
        EXPECT_NE(data.read(Buttons), cut) << "the close saved";
    }
    StartedForm again;
    EXPECT_NO_THROW(again.start()) << "the buttons file was saved whole";
    EXPECT_TRUE(again.started);
}

// A logout or a closed terminal sends the program several signals at once:
// the first closes it as its close box does, and the rest of the burst,
// during the close or after it, neither cuts the close short nor ends the
// process.
TEST(DataSafety, SignalsThatComeTogetherCloseTheProgramOnceAndItSaves)
{
    DataFolder data;
    using namespace std::chrono_literals;
    const struct {
        const char* what;
        std::vector<int> numbers;
        std::chrono::milliseconds apart;
    } bursts[] = {{"SIGTERM", {SIGTERM}, 0ms},
                  {"SIGHUP, SIGHUP, SIGTERM 10 ms apart", {SIGHUP, SIGHUP, SIGTERM}, 10ms},
                  {"two SIGTERMs at once", {SIGTERM, SIGTERM}, 0ms}};
    for (const auto& burst : bursts) {
        SCOPED_TRACE(burst.what);
        StartedForm t;
        t.app.setMainForm(t.form);
        t.start();
        t.form.ListCR.AddItem(QString::fromLatin1(burst.what));
        forms::App* app = &t.app;
        std::thread sender;
        {
            const forms::SessionEnd session(app);
            sender = std::thread([&burst] {
                for (const int number : burst.numbers) {
                    ::kill(::getpid(), number);
                    std::this_thread::sleep_for(burst.apart);
                }
            });
            const QDeadlineTimer ceiling(30000);
            while (!t.app.finished() && !ceiling.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        sender.join();
        EXPECT_TRUE(t.app.finished());
        EXPECT_TRUE(data.read(Commands).contains(burst.what));
        t.form.DataLoaded = false;
    }
}

// Without the display, or when the system ends the program (a logout), no
// one answers a box: a save that fails is told on the error output, and the
// saves after it still run, so the close ends.
TEST(DataSafety, WhenTheSystemEndsTheProgramAFailedSaveIsToldWithoutABox)
{
    const std::pair<const char*, void (forms::InputSim::*)()> ends[] = {
        {"display gone", &forms::InputSim::displayLoss}, {"end of the session", &forms::InputSim::endSession}};
    for (const auto& [what, end] : ends) {
        SCOPED_TRACE(what);
        DataFolder data;
        PlainRun();
        const QByteArray buttons = data.read(Buttons);
        StartedForm t;
        t.app.setMainForm(t.form);
        t.start();
        t.form.ListCR.AddItem(QStringLiteral("make test"));
        {
            const FileSizeLimit limit(1000);
            (forms::InputSim(t.app).*end)();
        }
        EXPECT_TRUE(t.services.prompt.shown().isEmpty());
        EXPECT_EQ(data.read(Buttons), buttons);
        EXPECT_TRUE(data.read(Commands).startsWith("make test"));
        t.form.DataLoaded = false;
    }
}

TEST(DataSafety, AListThatCannotBeSavedDoesNotKeepTheOtherFromBeingSaved)
{
    DataFolder data;
    StartedForm t;
    t.start();
    t.form.ListCR.AddItem(QStringLiteral("make test"));
    ASSERT_TRUE(QDir().mkpath(data.path(CopyTo))); // a folder in the way
    t.services.prompt.expect(CopyTo);
    t.form.Unload();
    EXPECT_TRUE(t.services.prompt.allAnswered());
    EXPECT_TRUE(data.read(Commands).startsWith("make test"));
}

// Links at the data files' names, to a file outside or to nothing: the save
// replaces the link and leaves what it pointed at alone.
TEST(DataSafety, ALinkAtADataFileNameIsNeverWrittenThrough)
{
    DataFolder data;
    PlainRun();
    const QString outside = data.dir.filePath(QStringLiteral("outside.dat"));
    ASSERT_TRUE(QFile::rename(data.path(Buttons), outside));
    ::chmod(QFile::encodeName(outside).constData(), 0644);
    const QByteArray outsideBytes = data.read(QStringLiteral("../outside.dat"));
    ASSERT_TRUE(QFile::link(outside, data.path(Buttons)));
    const QString nowhere = data.dir.filePath(QStringLiteral("nowhere/settings.dat"));
    QFile::remove(data.path(Settings));
    ASSERT_TRUE(QFile::link(nowhere, data.path(Settings)));
    {
        StartedForm t;
        t.start();
        buttons::CreateButtonAt(t.form, 0, 9000, 10, QStringLiteral("Text Block"), QStringLiteral("new"),
                                QStringLiteral("Text Block"), t.form.SidePanelTray[1]);
        t.form.Unload();
    }
    EXPECT_EQ(data.read(QStringLiteral("../outside.dat")), outsideBytes);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(outside).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    for (const QString& name : {Buttons, Settings}) {
        EXPECT_FALSE(QFileInfo(data.path(name)).isSymLink()) << name.toStdString();
        EXPECT_TRUE(QFileInfo(data.path(name)).isFile()) << name.toStdString();
    }
    EXPECT_GT(data.read(Buttons).size(), outsideBytes.size());
}

// A data file that is there but cannot be read (a FIFO, a folder, no read
// permission) is reported at once, start-up goes on, and the file is still
// the same at the end of the run. The boxes stand on the buttons file's
// pages and stay with it.
TEST(DataSafety, AFileThatCannotBeReadIsReportedKeptAndNotSavedOver)
{
    enum class Blocker { Fifo, Folder, NoPermission };
    for (const QString& name : {Buttons, Boxes, Settings, CopyTo}) {
        for (const Blocker blocker : {Blocker::Fifo, Blocker::Folder, Blocker::NoPermission}) {
            if (blocker == Blocker::NoPermission && ::geteuid() == 0)
                continue; // root reads whatever the mode says
            SCOPED_TRACE(name.toStdString() + " " + std::to_string(int(blocker)));
            DataFolder data;
            PlainRun();
            const QByteArray boxes = data.read(Boxes);
            const QByteArray path = QFile::encodeName(data.path(name));
            const QByteArray before = data.read(name);
            if (blocker != Blocker::NoPermission)
                QFile::remove(data.path(name));
            const bool blocked = blocker == Blocker::Fifo     ? ::mkfifo(path.constData(), 0600) == 0
                                 : blocker == Blocker::Folder ? QDir().mkdir(data.path(name))
                                                              : ::chmod(path.constData(), 0) == 0;
            ASSERT_TRUE(blocked);

            StartedForm t;
            t.services.prompt.expect(QStringLiteral("Cannot read ") + data.path(name));
            if (name == Buttons)
                t.services.prompt.expect(QStringLiteral("It could not be read and is kept as it is."));
            t.start();
            ASSERT_TRUE(t.started);
            lifecycle::TimerAA_Timer(t.form);
            t.form.Unload();
            EXPECT_TRUE(t.services.prompt.allAnswered());
            struct stat st {};
            ASSERT_EQ(::lstat(path.constData(), &st), 0);
            EXPECT_EQ(S_ISFIFO(st.st_mode), blocker == Blocker::Fifo);
            EXPECT_EQ(S_ISDIR(st.st_mode), blocker == Blocker::Folder);
            if (blocker == Blocker::NoPermission) {
                ::chmod(path.constData(), 0600);
                EXPECT_EQ(data.read(name), before);
            }
            if (name == Buttons) {
                EXPECT_EQ(data.read(Boxes), boxes);
            }
        }
    }
}

// A buttons file that yields no page: the user is told what became of it.
TEST(DataSafety, AButtonsFileWithNoPageIsExplained)
{
    struct Case {
        QByteArray contents;
        QStringList messages;
    };
    const Case cases[] = {
        {QByteArray(), {QStringLiteral("holds no page. It holds no buttons and will be replaced")}},
        {QByteArray(3 * core::ButtRecordLength, '\xff'),
         {QStringLiteral("is damaged"), QStringLiteral("holds no page. It will be kept as a backup"),
          QStringLiteral("The damaged data file was kept as")}},
    };
    for (const Case& c : cases) {
        DataFolder data;
        PlainRun();
        data.write(Buttons, c.contents);
        StartedForm t;
        for (const QString& message : c.messages)
            t.services.prompt.expect(message);
        t.start();
        t.form.Unload();
        EXPECT_TRUE(t.services.prompt.allAnswered()) << t.services.prompt.shown().join(u'\n').toStdString();
    }
}

// A stored item whose file is gone at start-up stays, marked as not
// available, and says so; once the file is back the mark goes.
TEST(DataSafety, AStoredItemWhoseFileIsMissingIsKeptAndMarked)
{
    DataFolder data;
    const QString file = data.dir.filePath(QStringLiteral("report.txt"));
    {
        StartedForm t;
        t.os.files.addFile(file);
        t.start();
        buttons::CreateButtonAt(t.form, 0, 9000, 0, QStringLiteral("report.txt"), file, file, t.form.SidePanelTray[1]);
        t.form.Unload();
    }
    const auto nicknameOf = [&file](const QByteArray& bytes) {
        for (const core::ButtRecord& r : ButtonRecords(bytes))
            if (r.kind == file)
                return r.nickname;
        return QStringLiteral("<gone>");
    };
    const QString marked = QStringLiteral("report.txt") + QLatin1String(core::NotAvailableText);
    {
        StartedForm t;
        t.start();
        EXPECT_TRUE(t.form.InfoCaption.Caption().contains(QStringLiteral("1 stored item(s) not currently available")))
            << t.form.InfoCaption.Caption().toStdString();
        t.form.Unload();
    }
    EXPECT_EQ(nicknameOf(data.read(Buttons)), marked);
    {
        StartedForm t;
        t.start();
        t.form.Unload();
    }
    EXPECT_EQ(nicknameOf(data.read(Buttons)), marked);
    {
        StartedForm t;
        t.os.files.addFile(file);
        t.start();
        t.form.Unload();
    }
    EXPECT_EQ(nicknameOf(data.read(Buttons)), u"report.txt");
}

// Folder boxes whose folders are missing (on an unplugged drive, moved away)
// or whose roots are relative or from another system keep their roots, list
// nothing and say so; a folder that comes back is listed again.
TEST(DataSafety, AFolderBoxKeepsItsRootWhileTheFolderIsMissing)
{
    DataFolder data;
    const QString stick = data.dir.filePath(QStringLiteral("stick"));
    const QString photos = stick + QStringLiteral("/Photos");
    const QStringList missing{photos, data.dir.filePath(QStringLiteral("moved")), QStringLiteral("Documents"),
                              QStringLiteral("C:\\Users\\ann\\")};
    const auto onStick = [&stick](platform::FakeFiles& files) {
        files.driveList = {{QStringLiteral("/"), QStringLiteral("/dev/sda1"), "ext4", platform::DriveType::Fixed},
                           {stick, QStringLiteral("/dev/sdb1"), "vfat", platform::DriveType::Removable}};
    };
    QByteArray first;
    {
        StartedForm t;
        onStick(t.os.files);
        t.start();
        for (const QString& root : missing)
            MakeBox(t.form, 0, root);
        t.form.Unload();
        first = data.read(Boxes);
    }
    for (const QString& root : missing)
        EXPECT_TRUE(BoxRoots(first).contains(root)) << root.toStdString();

    StartedForm t;
    onStick(t.os.files);
    t.start();
    core::BaseForm& form = t.form;
    lifecycle::TimerAA_Timer(form);
    for (const QString& root : missing) {
        const int box = BoxWithRoot(form, root);
        ASSERT_TRUE(box) << root.toStdString();
        EXPECT_EQ(form.BoxxTitleText[box].Tag, root);
        EXPECT_TRUE(form.BoxxTitleText[box].Caption().endsWith(QLatin1String(core::NotAvailableText)));
        EXPECT_EQ(form.FileList[box].ListItems().Count(), 0);
    }

    const int box = BoxWithRoot(form, photos);
    ASSERT_TRUE(QDir().mkpath(photos));
    QFile(photos + QStringLiteral("/beach.jpg")).open(QIODevice::WriteOnly);
    t.os.files.addRealTree(photos);
    lifecycle::TimerAA_Timer(form);
    EXPECT_EQ(form.BoxxTitleText[box].Tag, photos + u'/');
    EXPECT_FALSE(form.BoxxTitleText[box].Caption().endsWith(QLatin1String(core::NotAvailableText)));
    EXPECT_EQ(form.FileList[box].ListItems().Count(), 1);
    form.Unload();
    // The folder that came back is saved as the folder it lists.
    QStringList roots = BoxRoots(first);
    roots.replace(roots.indexOf(photos), photos + u'/');
    EXPECT_EQ(BoxRoots(data.read(Boxes)), roots);
}

// Saved, loaded and saved again: a box flatter than a pixel and a box on a
// page that has lost its marker come back, nothing reads as damaged, and the
// second save writes the same records.
TEST(DataSafety, EveryBoxComesBackAndTheSecondSaveIsTheSame)
{
    DataFolder data;
    QByteArray first;
    {
        StartedForm t;
        t.start();
        core::BaseForm& form = t.form;
        lifecycle::TimerAA_Timer(form);
        MakeBox(form, -1, QStringLiteral("Empty Box"), 5);
        AddPageNamed(form, QStringLiteral("Second"));
        const int page2 = core::GetCurrentPage(form);
        MakeBox(form, 1, QStringLiteral("Running Programs"));
        for (const QString& item : core::ChainItems(form.SidePanelTray[page2].Tag))
            if (core::IsPageMarkerButton(form, item.toInt()))
                engine::RemoveButton(form, item.toInt(), 1, false);
        form.Unload();
        first = data.read(Boxes);
    }
    ASSERT_EQ(BoxRoots(first).size(), 4);
    StartedForm t;
    t.start();
    EXPECT_EQ(core::ChainItems(t.form.BoxxArea[2].Tag).size(), 1u);
    t.form.Unload();
    EXPECT_EQ(data.read(Boxes), first);
}

// A page far longer than 32767 twips: every button keeps its place.
TEST(DataSafety, EveryButtonOfALongPageKeepsItsPlace)
{
    DataFolder data;
    QList<double> tops;
    {
        StartedForm t;
        t.start();
        for (int n = 0; n < 60; ++n) {
            buttons::CreateButtonAt(t.form, 0, 9000 + 630 * n, 10, QStringLiteral("Text Block"),
                                    QStringLiteral("block %1").arg(n), QStringLiteral("Text Block"),
                                    t.form.SidePanelTray[1]);
            tops << t.form.ButtTray[t.form.NewBidx].Top();
        }
        t.form.Unload();
    }
    ASSERT_GT(tops.back(), 40000);
    StartedForm t;
    t.start();
    QList<double> back;
    for (int n = 0; n < 60; ++n)
        for (int i = 1; i <= t.form.MaxBidx; ++i)
            if (t.form.ButtTray.exists(i) && core::GetButtonSaveText(t.form, i) == QStringLiteral("block %1").arg(n))
                back << t.form.ButtTray[i].Top();
    EXPECT_EQ(back, tops);
    t.form.DataLoaded = false;
}

TEST(DataSafety, APlainRunSavesTheZipLinesAlongTheirWholeEdges)
{
    DataFolder data;
    PlainRun();
    const core::RecordReader reader(data.read(Settings), core::SettingRecordLength);
    EXPECT_EQ(core::DecodeSettingRecord(reader.record(2)).value, u"0,1470:1|0,1470:1|0,1170:1|0,1170:1");
}
