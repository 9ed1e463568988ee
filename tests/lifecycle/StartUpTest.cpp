#include "DataFixture.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxCreation.h"
#include "boxes/FolderBoxxLayout.h"
#include "boxes/MenuBar.h"
#include "buttons/Buttons.h"
#include "core/DataDirectory.h"
#include "core/DataRecords.h"
#include "core/FileExistence.h"
#include "core/Geometry.h"
#include "core/RecordFile.h"
#include "core/TagChain.h"
#include "lifecycle/BoxxesFile.h"
#include "lifecycle/ButtonsFile.h"
#include "lifecycle/SettingsFile.h"
#include "lifecycle/Timers.h"
#include "pages/PageCreation.h"
#include "pages/PageNameField.h"
#include "pages/PageOrder.h"
#include "support/ShortTempDir.h"
#include "window/ZipLines.h"

#include "forms/InputSim.h"
#include "forms/KeyCodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>

#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>

#include <gtest/gtest.h>

namespace {

// Every field of every record, one line each: a readable diff when two
// files differ. Layout-free leaves out what the window's widths decide: the
// Lefts of strip members, a strip's crowded mark and separators' fitted names.
std::string RecordLines(const QByteArray& bytes, bool layoutFree)
{
    QStringList out;
    for (const auto& r : ButtonRecords(bytes)) {
        const bool inStrip = layoutFree && r.containerCode == u"BS";
        const bool fitted = r.kind == u"Separator Line" || r.kind == u"Button Strip";
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                   .arg(r.index)
                   .arg(r.nickname, layoutFree && fitted ? QString() : r.text, r.kind)
                   .arg(r.cls)
                   .arg(inStrip ? 0 : r.position)
                   .arg(r.pageName, r.containerCode)
                   .arg(r.containerIndex);
    }
    return out.join(u'\n').toStdString();
}

std::string ButtonLines(const QByteArray& bytes) { return RecordLines(bytes, false); }

std::string SettingLines(const QByteArray& bytes)
{
    QStringList out;
    const core::RecordReader reader(bytes, core::SettingRecordLength);
    for (int n = 1; n <= reader.recordCount(); ++n) {
        const core::SettingRecord r = core::DecodeSettingRecord(reader.record(n));
        out << r.key + u'=' + r.value;
    }
    return out.join(u'\n').toStdString();
}

// Saved, loaded and saved again, a file comes back byte for byte.
void ExpectSameFile(const QByteArray& again, const QByteArray& first,
                    const std::function<std::string(const QByteArray&)>& lines)
{
    EXPECT_EQ(lines(again), lines(first));
    EXPECT_TRUE(again == first) << "the files differ in their bytes";
}

const core::ButtRecord* FindRecord(const std::vector<core::ButtRecord>& records, const QString& nickname)
{
    for (const auto& r : records)
        if (r.nickname == nickname)
            return &r;
    return nullptr;
}

struct FirstStart : DataFolder, StartedForm {};

TEST(StartUp, FirstStartBuildsTheSamplePageTheStoredSamplesAndTwoBoxes)
{
    FirstStart t;
    t.start();
    ASSERT_TRUE(t.started);
    core::BaseForm& form = t.form;
    const int page = core::GetCurrentPage(form);
    ASSERT_EQ(page, 1);
    EXPECT_TRUE(form.FirstStart.Visible());

    const QStringList pageChain = core::ChainItems(form.SidePanelTray[page].Tag);
    QList<double> tops;
    for (const QString& item : pageChain)
        if (form.ButtIcon[item.toInt()].Tag != u"page")
            tops << form.ButtTray[item.toInt()].Top();
    const QList<double> expected{30,   413,  563,  1193, 1823, 2813, 2963, 3113, 3263, 3893, 4043,
                                 4193, 4343, 4973, 5603, 6233, 6383, 7013, 7643, 7793, 8176, 8326};
    EXPECT_EQ(tops, expected);
    EXPECT_EQ(core::ChainItems(form.AllStoredTray.Tag).size(), 6);
    EXPECT_EQ(core::ChainItems(form.BoxxArea[page].Tag).size(), 2);
    EXPECT_EQ(form.BoxxTitleText[1].Tag, u"Fancy Buttons");
    EXPECT_EQ(form.BoxxTitleText[2].Tag, u"Running Programs");
    EXPECT_GT(form.Boxx[2].Top(), form.Boxx[1].Top());

    EXPECT_TRUE(QFile::exists(t.path(Boxes)));
    EXPECT_EQ(t.read(Boxes).size(), 0);
    EXPECT_FALSE(QFile::exists(t.path(Buttons)));
}

TEST(StartUp, AStartThatStopsEarlyWritesNothing)
{
    DataFolder data;
    // A file where the data folder should be: it cannot be created.
    QFile blocker(data.dir.path() + QStringLiteral("/Pendrowmack"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    StartedForm t;
    t.services.prompt.expect(QStringLiteral("Cannot create the folder"));
    t.start();
    EXPECT_FALSE(t.started);
    t.form.Unload();
    EXPECT_FALSE(t.form.DataLoaded);
    EXPECT_EQ(QFileInfo(blocker.fileName()).size(), 0);
}

// Saves killed half-way in an earlier run left files beside the data files
// and the cached icons; the next start clears them.
TEST(StartUp, LeftoversOfKilledSavesAreClearedAtStart)
{
    DataFolder data;
    ASSERT_TRUE(QDir().mkpath(data.path("cache")));
    const QStringList leftovers{"_PMbuttons.dat.Ab12Cd", "cache/_PMfav3.ico.q1w2e3"};
    for (const QString& name : leftovers)
        data.write(name, "half");
    data.write("mine.txt.Ab12Cd", "kept");
    StartedForm t;
    t.start();
    ASSERT_TRUE(t.started);
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFile::exists(data.path(name))) << name.toStdString();
    EXPECT_EQ(data.read("mine.txt.Ab12Cd"), "kept");
}

TEST(StartUp, ShutdownSavesAndTheNextStartRestoresEverything)
{
    DataFolder data;
    {
        StartedForm first;
        first.start();
        lifecycle::TimerAA_Timer(first.form);
        first.form.Unload();
    }
    const QByteArray buttons = data.read(Buttons);
    const QByteArray boxes = data.read(Boxes);
    const QByteArray settings = data.read(Settings);
    EXPECT_EQ(buttons.size() % core::ButtRecordLength, 0);
    EXPECT_EQ(ButtonRecords(buttons).size(), 22u + 6u + 1u); // the samples and page 1's marker
    EXPECT_EQ(boxes.size(), 2 * core::BoxxRecordLength);
    EXPECT_EQ(settings.size(), core::SettingRecordCount * core::SettingRecordLength);
    EXPECT_TRUE(QFile::exists(data.path(QStringLiteral("_PMcopyto.dat"))));
    EXPECT_TRUE(QFile::exists(data.path(QStringLiteral("_PMcommands.dat"))));

    StartedForm second;
    second.start();
    EXPECT_FALSE(second.form.FirstStart.Visible());
    lifecycle::TimerAA_Timer(second.form);
    EXPECT_FALSE(second.form.StartingUp);
    second.form.Unload();
    ExpectSameFile(data.read(Buttons), buttons, ButtonLines);
    EXPECT_EQ(data.read(Boxes), boxes);
    ExpectSameFile(data.read(Settings), settings, SettingLines);
}

// Only the drawing of a separator's name is cut to its width; its record
// keeps the text it was given: the sample page's and one the user adds in
// the narrow Stored Section.
TEST(StartUp, SeparatorLinesKeepTheirTextInTheirRecords)
{
    DataFolder data;
    const QString whole = QStringLiteral("Separator Line(Grouper) between my tools");
    int mine = 0;
    {
        StartedForm first;
        first.start();
        lifecycle::TimerAA_Timer(first.form);
        ASSERT_TRUE(buttons::CreateButtonAt(first.form, 0, 40, 10, whole, whole, QStringLiteral("Separator Line"),
                                            first.form.AllStoredTray));
        mine = first.form.NewBidx;
        ASSERT_NE(first.form.ButtNickname[mine].Caption(), whole) << "drawn cut";
        first.form.Unload();
    }
    int samples = 0;
    for (const auto& r : ButtonRecords(data.read(Buttons))) {
        if (r.kind != u"Separator Line")
            continue;
        SCOPED_TRACE(r.index);
        if (r.index == mine) {
            EXPECT_EQ(r.text, whole);
        } else {
            ++samples;
            EXPECT_EQ(r.text, QStringLiteral("Se..."));
        }
    }
    EXPECT_EQ(samples, 7);
}

// A file renamed while the program was closed: its button still shows as a
// document, not as a blank space.
TEST(StartUp, AButtonWhoseFileWasRenamedKeepsAnIcon)
{
    DataFolder data;
    QTemporaryDir files;
    const QString shopping = files.filePath(QStringLiteral("shopping.md"));
    {
        QFile file(shopping);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    int gone = 0;
    {
        StartedForm first;
        first.start();
        lifecycle::TimerAA_Timer(first.form);
        ASSERT_TRUE(buttons::CreateButtonAt(first.form, 0, 9000, 0, QStringLiteral("shopping.md"), shopping, shopping,
                                            first.form.SidePanelTray[1]));
        gone = first.form.NewBidx;
        first.form.Unload();
    }
    ASSERT_TRUE(QFile::rename(shopping, files.filePath(QStringLiteral("groceries.md"))));
    StartedForm again;
    again.start();
    lifecycle::TimerAA_Timer(again.form);
    const QImage icon = again.form.ButtIcon[gone].Image().copy(0, 0, 32, 32);
    EXPECT_EQ(again.form.ButtNickname[gone].Tag, QStringLiteral("shopping.md (Not Currently Available)"));
    bool drawn = false;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            drawn = drawn || icon.pixel(x, y) != icon.pixel(0, 0);
    EXPECT_TRUE(drawn) << "not blank";
    again.form.Unload();
}

// The close tells of each save on the InfoBar in turn; a file that is kept
// from being written is not called saved.
TEST(StartUp, TheCloseTellsOfEachSaveInTurn)
{
    for (const bool buttonsKept : {false, true}) {
        SCOPED_TRACE(buttonsKept);
        DataFolder data;
        StartedForm t;
        t.start();
        lifecycle::TimerAA_Timer(t.form);
        if (buttonsKept)
            t.form.FilesNotToSave << QLatin1String(core::ButtonsFileName);
        QStringList told;
        t.form.InfoCaption.on().Change = [&told](forms::Control& c) {
            told << static_cast<forms::Label&>(c).Caption();
        };
        t.form.Unload();
        QStringList expected = {"Saving Buttons...",    "Saving Buttons...Done!", "Saving Boxes...",
                                "Saving Boxes...Done!", "Saving settings...",     "Saving settings...Done!"};
        if (buttonsKept)
            expected.removeAt(1);
        EXPECT_EQ(told, expected);
    }
}

TEST(StartUp, AMissingBoxesFileAloneGetsTheDefaultBoxesButNoSamples)
{
    DataFolder data;
    {
        StartedForm first;
        first.start();
        first.form.Unload();
    }
    QFile::remove(data.path(Boxes));
    StartedForm second;
    second.start();
    const int page = core::GetCurrentPage(second.form);
    EXPECT_FALSE(second.form.FirstStart.Visible());
    EXPECT_EQ(core::ChainItems(second.form.BoxxArea[page].Tag).size(), 2);
    EXPECT_EQ(core::ChainItems(second.form.SidePanelTray[page].Tag).size(), 23);
}

// Two pages, a renamed button, a strip with two members, a separator in the
// ActiveStack: saved, loaded into a new window and saved again byte for byte.
TEST(ButtonsFile, RoundTripKeepsPagesStripsRenamesAndStackSeparators)
{
    DataFolder data;
    QByteArray first;
    {
        StartedForm t;
        t.start();
        core::BaseForm& form = t.form;
        lifecycle::TimerAA_Timer(form);
        AddPageNamed(form, QStringLiteral("Second"));
        const int page2 = core::GetCurrentPage(form);
        ASSERT_EQ(form.PageMenuItemText[page2].Caption(), u"Second");
        buttons::CreateButtonAt(form, 0, 100, 10, QStringLiteral("Strip"), QString(), QStringLiteral("Button Strip"),
                                form.SidePanelTray[page2]);
        const int strip = form.NewBidx;
        buttons::CreateButtonAt(form, 30, 0, 10, QStringLiteral("Member A"), QStringLiteral("A"),
                                QStringLiteral("Text Block"), form.ButtStrip[strip]);
        buttons::CreateButtonAt(form, 900, 0, 10, QStringLiteral("Member B"), QStringLiteral("B"),
                                QStringLiteral("Text Block"), form.ButtStrip[strip]);
        buttons::CreateButtonAt(form, 0, 40, 10, QStringLiteral("Separator Line(Grouper)"), QString(),
                                QStringLiteral("Separator Line"), form.AllActiveTray);
        buttons::CreateButtonAt(form, 0, 700, 20, QStringLiteral("My page"), QStringLiteral("Second"),
                                QString::number(page2), form.SidePanelTray[1]);
        form.ButtNickname[form.NewBidx].setToolTipText(QStringLiteral("My page"));
        // The layout is saved too: names are fitted to the widths it gives.
        ASSERT_TRUE(lifecycle::SettingsSave(form));
        ASSERT_TRUE(lifecycle::ButtonsSave(form));
        first = data.read(Buttons);
        form.DataLoaded = false;
    }
    const auto records = ButtonRecords(first);
    const core::ButtRecord* a = FindRecord(records, QStringLiteral("Member A"));
    const core::ButtRecord* b = FindRecord(records, QStringLiteral("Member B"));
    const core::ButtRecord* strip = FindRecord(records, QStringLiteral("Strip"));
    ASSERT_TRUE(a && b && strip);
    EXPECT_EQ(a->containerCode, u"BS");
    EXPECT_EQ(a->containerIndex, strip->index);
    EXPECT_EQ(b->containerIndex, strip->index);
    EXPECT_EQ(strip->pageName, u"Second");
    const core::ButtRecord* renamed = FindRecord(records, QStringLiteral("My page"));
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->cls, 201);
    const core::ButtRecord* separator = FindRecord(records, QStringLiteral("Separator Line(Grouper)"));
    int stackSeparators = 0;
    for (const auto& r : records)
        stackSeparators += r.containerCode == u"AA" && r.kind == u"Separator Line";
    EXPECT_TRUE(separator);
    EXPECT_EQ(stackSeparators, 1);
    int markers = 0;
    for (const auto& r : records)
        markers += r.kind == u"page";
    EXPECT_EQ(markers, 2);

    StartedForm again;
    again.start();
    core::BaseForm& form = again.form;
    lifecycle::TimerAA_Timer(form);
    EXPECT_EQ(core::ChainItems(form.ButtStrip[strip->index].Tag).size(), 2);
    EXPECT_EQ(form.ButtTray[renamed->index].Tag, u"20");
    ASSERT_TRUE(lifecycle::ButtonsSave(form));
    // The window is laid out anew at start-up, so what follows from widths
    // may differ: a strip spaces its members over its width again, and a
    // stack separator's name is fitted to the stack. The members keep their
    // order; everything else comes back as it was.
    const QByteArray saved = data.read(Buttons);
    EXPECT_EQ(RecordLines(saved, true), RecordLines(first, true));
    const auto reloaded = ButtonRecords(saved);
    EXPECT_LT(FindRecord(reloaded, QStringLiteral("Member A"))->position,
              FindRecord(reloaded, QStringLiteral("Member B"))->position);
    form.DataLoaded = false;
}

std::string BoxLines(const QByteArray& bytes)
{
    QStringList out;
    const core::RecordReader reader(bytes, core::BoxxRecordLength);
    for (qsizetype n = 1; n <= reader.recordCount(); ++n) {
        const core::BoxxRecord r = core::DecodeBoxxRecord(reader.record(n));
        out << QStringLiteral("%1|%2|%3,%4 %5x%6|%7,%8|%9|%10")
                   .arg(r.index)
                   .arg(r.root)
                   .arg(r.left)
                   .arg(r.top)
                   .arg(r.width)
                   .arg(r.height)
                   .arg(r.oldTop)
                   .arg(r.oldHeight)
                   .arg(r.page)
                   .arg(r.filter);
    }
    return out.join(u'\n').toStdString();
}

// Boxes of every saved kind on two pages, a filter and a compressed box's
// memory among them: saved, loaded and saved again byte for byte. The two
// action boxes made for a selection are left out.
TEST(BoxesFile, RoundTripKeepsEverySavedKind)
{
    DataFolder data;
    // A real folder: a folder box lists it from the disk.
    const QString folder = data.dir.path() + QStringLiteral("/Projects");
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto addFolder = [&folder](platform::FakeFiles& files) { files.addFolder(folder); };
    QByteArray first;
    {
        StartedForm t;
        addFolder(t.os.files);
        t.start();
        core::BaseForm& form = t.form;
        lifecycle::TimerAA_Timer(form);
        const auto make = [&form](int kind, const QString& root) {
            double left = 300, top = 0, width = 3000, height = 1500;
            boxes::CreateBoxx(form, left, top, width, height, kind, root, false);
            form.Boxx[form.NewBoxxIdx].setVisible(true);
            return form.NewBoxxIdx;
        };
        const int folderBox = make(0, folder);
        form.Filter[folderBox].setText(QStringLiteral("*.txt"));
        form.OldBoxxTop[std::size_t(folderBox)] = 6000;
        form.OldBoxxHeight[std::size_t(folderBox)] = 2500;
        make(-1, QStringLiteral("Empty Box"));
        make(4, QStringLiteral("COMPARTMENT ACTION"));
        make(2, QStringLiteral("Stored Action"));
        make(3, QStringLiteral("Active Action"));
        AddPageNamed(form, QStringLiteral("Second"));
        make(5, QStringLiteral("MPSTORED ACTION"));
        make(6, QStringLiteral("BOXXAREA ACTION"));
        make(1, QStringLiteral("Running Programs"));
        ASSERT_TRUE(lifecycle::BoxxesSave(form));
        ASSERT_TRUE(lifecycle::ButtonsSave(form));
        first = data.read(Boxes);
        form.DataLoaded = false;
    }
    QStringList roots;
    const core::RecordReader reader(first, core::BoxxRecordLength);
    for (qsizetype n = 1; n <= reader.recordCount(); ++n)
        roots << core::DecodeBoxxRecord(reader.record(n)).root;
    EXPECT_EQ(roots, (QStringList{QStringLiteral("Fancy Buttons"), QStringLiteral("Running Programs"), folder,
                                  QStringLiteral("Empty Box"), QStringLiteral("COMPARTMENT ACTION"),
                                  QStringLiteral("MPSTORED ACTION"), QStringLiteral("BOXXAREA ACTION"),
                                  QStringLiteral("Running Programs")}))
        << roots.join(u'|').toStdString();

    StartedForm again;
    addFolder(again.os.files);
    again.start();
    ASSERT_TRUE(lifecycle::BoxxesSave(again.form));
    ExpectSameFile(data.read(Boxes), first, BoxLines);
    again.form.DataLoaded = false;
}

TEST(BoxesFile, ActionBoxesForASelectionAreNeverSaved)
{
    DataFolder data;
    StartedForm t;
    t.start();
    core::BaseForm& form = t.form;
    form.Boxx[1].Tag = QStringLiteral("2");
    ASSERT_TRUE(lifecycle::BoxxesSave(form));
    const QByteArray bytes = data.read(Boxes);
    ASSERT_EQ(bytes.size(), core::BoxxRecordLength);
    const auto record = core::DecodeBoxxRecord(core::RecordBuffer(bytes, core::BoxxRecordLength));
    EXPECT_EQ(record.root, u"Running Programs");
    EXPECT_EQ(record.page, 1);
    form.DataLoaded = false;
}

TEST(SettingsFile, DefaultsWithoutAFileAndClampedEdgeWidths)
{
    DataFolder data;
    StartedForm t;
    t.start();
    core::BaseForm& form = t.form;
    EXPECT_EQ(form.MPEdgeWidth, 12);
    EXPECT_EQ(form.BoxEdgeWidth, 6);

    QByteArray bytes;
    for (int n = 1; n <= core::SettingRecordCount; ++n)
        bytes += core::EncodeSettingRecord({QStringLiteral("k"), n == 3    ? QStringLiteral("25,1")
                                                                 : n == 10 ? QStringLiteral("5|0|0|12")
                                                                           : QStringLiteral("0")})
                     .bytes();
    data.write(Settings, bytes);
    lifecycle::SettingsLoad(form);
    EXPECT_EQ(form.MPEdgeWidth, 20);
    EXPECT_EQ(form.BoxEdgeWidth, 3);
    EXPECT_EQ(form.zipT.Tag, u"5");
    EXPECT_EQ(form.zipL.Tag, u"12");
    ASSERT_TRUE(lifecycle::SettingsSave(form));
    const core::RecordReader reader(data.read(Settings), core::SettingRecordLength);
    EXPECT_EQ(core::DecodeSettingRecord(reader.record(3)).value, u"20,3");
    EXPECT_EQ(core::DecodeSettingRecord(reader.record(6)).value, core::DecodeSettingRecord(reader.record(5)).value);
    form.DataLoaded = false;
}

// Defaults written at the first shutdown, clamped values written after a
// load: each file read and written again comes back byte for byte.
TEST(SettingsFile, RoundTripOfDefaultsAndOfClampedValues)
{
    DataFolder data;
    {
        StartedForm t;
        t.start();
        t.form.Unload();
    }
    QByteArray bytes;
    for (int n = 1; n <= core::SettingRecordCount; ++n)
        bytes += core::EncodeSettingRecord({QStringLiteral("k"), n == 3    ? QStringLiteral("25,1")
                                                                 : n == 4  ? QStringLiteral("1")
                                                                 : n == 10 ? QStringLiteral("5|0|0|12")
                                                                           : QStringLiteral("0")})
                     .bytes();
    for (const QByteArray& start : {data.read(Settings), bytes}) {
        data.write(Settings, start);
        QByteArray written;
        for (int run = 0; run < 2; ++run) {
            StartedForm t;
            t.start();
            ASSERT_TRUE(lifecycle::SettingsSave(t.form));
            if (run == 0)
                written = data.read(Settings);
            else
                ExpectSameFile(data.read(Settings), written, SettingLines);
            t.form.DataLoaded = false;
        }
    }
}

// The options a user changed are back at the next start, and the file that
// start loaded is saved again as it was, but for the MainPanel's place, which
// is written and not applied. "Show Box Features While Resizing" counts only
// once the screen is left through its exit.
TEST(SettingsFile, OptionsComeBackAtTheNextStart)
{
    DataFolder data;
    const auto options = [](core::BaseForm& form) {
        return std::array<forms::CheckBox*, 3>{&form.ConfigForm.RenameAct_ck, &form.ConfigForm.AddActive_ck,
                                               &form.ConfigForm.Colors_ck};
    };
    std::vector<int> changed;
    int redraw = 0;
    {
        StartedForm first;
        first.start();
        for (forms::CheckBox* box : options(first.form)) {
            changed.push_back(box->Value() == forms::vbChecked ? forms::vbUnchecked : forms::vbChecked);
            box->setValue(changed.back());
        }
        forms::CheckBox& redrawBox = first.form.ConfigForm.ReDrawBoxxC;
        redraw = redrawBox.Value();
        redrawBox.setValue(redraw == forms::vbChecked ? forms::vbUnchecked : forms::vbChecked);
        first.form.Unload();
    }
    const QByteArray saved = data.read(Settings);
    StartedForm t;
    t.start();
    for (std::size_t i = 0; i < changed.size(); ++i)
        EXPECT_EQ(options(t.form)[i]->Value(), changed[i]) << options(t.form)[i]->Name().toStdString();
    EXPECT_EQ(t.form.ConfigForm.ReDrawBoxxC.Value(), redraw) << "not applied, so not saved";
    ASSERT_TRUE(lifecycle::SettingsSave(t.form));
    const auto applied = [](const QByteArray& bytes) {
        const std::string lines = SettingLines(bytes);
        return lines.substr(lines.find('\n') + 1);
    };
    EXPECT_EQ(applied(data.read(Settings)), applied(saved));
    t.form.DataLoaded = false;
}

// The window comes back where and as it was left: its normal place and
// size, kept on the screen, and maximised when it was. A file that keeps
// only the MainPanel's left, as older ones do, leaves the window where the
// first layout puts it.
TEST(SettingsFile, TheWindowComesBackAsLeft)
{
    struct Case {
        const char* what;
        QRectF left;
        int state;
        QRectF expected;
    };
    const QRectF place(1500, 900, 9000, 6000);
    const Case cases[] = {
        {"normal", place, forms::vbNormal, place},
        {"maximised", place, forms::vbMaximized, place},
        {"minimised", place, forms::vbMinimized, place},
        {"larger than the screen is now", {-3000, 600, 20000, 15000}, forms::vbNormal, {0, 0, 15360, 11520}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder data;
        {
            StartedForm first;
            first.start();
            first.form.Move(c.left.left(), c.left.top(), c.left.width(), c.left.height());
            first.form.setWindowState(c.state);
            first.form.Unload();
        }
        StartedForm t;
        t.start();
        ASSERT_TRUE(t.started);
        EXPECT_EQ(QRectF(t.form.Left(), t.form.Top(), t.form.Width(), t.form.Height()), c.expected);
        EXPECT_EQ(t.form.WindowState(), c.state == forms::vbMaximized ? forms::vbMaximized : forms::vbNormal);
        t.form.DataLoaded = false;
    }

    DataFolder data;
    QRectF firstLayout;
    {
        StartedForm first;
        first.start();
        firstLayout = QRectF(first.form.Left(), first.form.Top(), first.form.Width(), first.form.Height());
        first.form.Move(place.left(), place.top(), place.width(), place.height());
        first.form.Unload();
    }
    QByteArray settings = data.read(Settings);
    settings.replace(0, core::SettingRecordLength,
                     core::EncodeSettingRecord({QStringLiteral("mainpanel.left"), QStringLiteral("6690")}).bytes());
    data.write(Settings, settings);
    StartedForm t;
    t.start();
    EXPECT_EQ(QRectF(t.form.Left(), t.form.Top(), t.form.Width(), t.form.Height()), firstLayout);
    t.form.DataLoaded = false;
}

// The widths of what a page shows, as a user sees them: in whole pixels.
struct Split {
    double buttons, boxesLeft, boxesWidth, mainPanelLeft, mainPanelWidth;
    bool operator==(const Split&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Split& s)
{
    return out << s.buttons << " | " << s.boxesLeft << " + " << s.boxesWidth << " | " << s.mainPanelLeft << " + "
               << s.mainPanelWidth;
}
Split SplitOf(const core::BaseForm& form)
{
    using core::SnapToPixels;
    return {SnapToPixels(form.SidePanelTray_tray.Width()), SnapToPixels(form.viewer.Left()),
            SnapToPixels(form.viewer.Width()), SnapToPixels(form.MainPanel.Left()),
            SnapToPixels(form.MainPanel.Width())};
}

// The user widens the Button Section by its divider and narrows the
// MainPanel by its edge: a restart gives the page shown both back as left.
// A file that keeps only the window's place, as older ones do, gives the
// page the width its buttons need, less what keeps its boxes wholly in sight.
TEST(StartUp, ThePageShownComesBackWithTheWidthsLeft)
{
    DataFolder data;
    Split left{};
    {
        StartedForm first;
        first.start();
        core::BaseForm& form = first.form;
        form.Show();
        lifecycle::TimerAA_Timer(form);
        const Split computed = SplitOf(form);
        forms::InputSim input{first.app};
        const auto drag = [&input](forms::Control& divider, QPointF grab, double by) {
            input.press(divider, grab);
            input.move(divider, grab + QPointF(by, 0));
            input.release(divider, grab + QPointF(by, 0));
        };
        drag(form.viewer, {90, 3000}, 1500);
        // The MainPanel gives the widened page's boxes their room first.
        const Split widened = SplitOf(form);
        drag(form.MPedge[1], {90, 3000}, 300);
        left = SplitOf(form);
        ASSERT_EQ(left.buttons, computed.buttons + 1500);
        ASSERT_EQ(left.mainPanelLeft, widened.mainPanelLeft + 300);
        form.Unload();
    }
    {
        StartedForm t;
        t.start();
        t.form.Show();
        lifecycle::TimerAA_Timer(t.form);
        EXPECT_EQ(SplitOf(t.form), left);
        t.form.Unload();
    }

    QByteArray settings = data.read(Settings);
    const core::SettingRecord place =
        core::DecodeSettingRecord(core::RecordReader(settings, core::SettingRecordLength).record(1));
    settings.replace(0, core::SettingRecordLength,
                     core::EncodeSettingRecord({place.key, place.value.section(u',', 0, 5)}).bytes());
    data.write(Settings, settings);
    StartedForm t;
    t.start();
    t.form.Show();
    lifecycle::TimerAA_Timer(t.form);
    const int page = core::GetCurrentPage(t.form);
    const forms::PictureBox& area = t.form.BoxxArea[page];
    double boxesRight = 0;
    for (const QString& item : core::ChainItems(area.Tag))
        boxesRight = std::max(boxesRight, t.form.Boxx[item.toInt()].Left() + t.form.Boxx[item.toInt()].Width());
    // The window of the small test screen has no room for the sample page's
    // boxes beside its whole nicknames: the Button Section gives up just the
    // room the boxes lack, in whole pixels.
    EXPECT_LT(t.form.SidePanelTray_tray.Width(), t.form.CompMaxW[page]);
    EXPECT_GE(area.Width(), boxesRight);
    EXPECT_LT(area.Width() - boxesRight, forms::TwipsPerPixel);
    EXPECT_EQ(t.form.viewer.Left() + area.Left() + area.Width(), t.form.MainPanel.Left());
    t.form.DataLoaded = false;
}

// Every button of the page shown, by index: the pixel row of its top in its
// container.
std::map<int, int> PixelTops(const core::BaseForm& form)
{
    std::map<int, int> tops;
    for (const QString& item : core::ChainItems(form.SidePanelTray[core::GetCurrentPage(form)].Tag))
        tops[item.toInt()] = form.ButtTray[item.toInt()].pixelRect().top();
    return tops;
}

// A file dropped on the lower half of a button lands two and a half pixels
// below it: under a button whose bottom is on a whole pixel, between two
// pixels. A restart shows every button on the pixel it was left at.
TEST(StartUp, DroppedButtonsComeBackOnThePixelsTheyWereLeftAt)
{
    DataFolder data;
    const QStringList files{"/data/a.txt", "/data/b.txt", "/data/c.txt", "/data/d.txt"};
    std::map<int, int> left;
    {
        StartedForm first;
        for (const QString& file : files)
            first.os.files.addFile(file);
        first.start();
        core::BaseForm& form = first.form;
        form.Show();
        lifecycle::TimerAA_Timer(form);
        AddPageNamed(form, QStringLiteral("Drops"));
        forms::PictureBox& page = form.SidePanelTray[core::GetCurrentPage(form)];
        forms::InputSim input{first.app};
        double y = forms::Px(20);
        for (const QString& file : files) {
            QMimeData drop;
            drop.setUrls({QUrl::fromLocalFile(file)});
            input.oleDrop(page, drop, QPointF(forms::Px(20), y));
            ASSERT_EQ(form.ButtIcon[form.NewBidx].Tag, file);
            const forms::PictureBox& dropped = form.ButtTray[form.NewBidx];
            y = dropped.Top() + dropped.Height() * 3 / 4;
        }
        left = PixelTops(form);
        form.Unload();
    }
    StartedForm t;
    for (const QString& file : files)
        t.os.files.addFile(file);
    t.start();
    t.form.Show();
    lifecycle::TimerAA_Timer(t.form);
    EXPECT_EQ(PixelTops(t.form), left);
    t.form.Unload();
}

struct Damage {
    const char* name;
    std::function<QByteArray(QByteArray)> damage;
    const char* said;
};

class DamagedButtonsFile : public ::testing::TestWithParam<Damage> {};

// A damaged file: the program starts, says which records were skipped and
// keeps the original beside the new file before the first save.
TEST_P(DamagedButtonsFile, StartsReportsAndKeepsTheOriginal)
{
    DataFolder data;
    {
        StartedForm first;
        first.start();
        first.form.Unload();
    }
    const QByteArray damaged = GetParam().damage(data.read(Buttons));
    data.write(Buttons, damaged);
    StartedForm t;
    t.services.prompt.expect(QString::fromLatin1(GetParam().said));
    t.start();
    ASSERT_TRUE(t.started);
    EXPECT_TRUE(t.services.prompt.shown().last().contains(QStringLiteral("_PMbuttons.dat")));
    t.services.prompt.expect(QStringLiteral("was kept as"));
    t.form.Unload();
    EXPECT_EQ(data.read(Buttons + QStringLiteral(".damaged")), damaged);
    EXPECT_TRUE(t.services.prompt.allAnswered());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedButtonsFile,
    ::testing::Values(Damage{"Truncated", [](QByteArray b) { return b.left(b.size() - 100); }, "cut short"},
                      Damage{"UnknownClass",
                             [](QByteArray b) {
                                 b[1282] = char(77);
                                 return b;
                             },
                             "unknown button class 77"},
                      Damage{"AfterTheEnd",
                             [](QByteArray b) { return b + QByteArray(1432, '\0') + QByteArray(1432, 'x'); },
                             "data after the end of the records"},
                      Damage{"Garbage",
                             [](QByteArray b) {
                                 QRandomGenerator random(4);
                                 for (qsizetype i = 3 * core::ButtRecordLength; i < b.size(); ++i)
                                     b[i] = char(random.bounded(256));
                                 return b;
                             },
                             "record 4:"},
                      Damage{"IndexOutOfRange",
                             [](QByteArray b) {
                                 b[0] = char(0xFF);
                                 b[1] = char(0xFF);
                                 return b;
                             },
                             "index -1 out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

// Records that pass every check yet hold nonsense: random texts, places,
// pages and page keys, active buttons of windows that never existed. The
// program starts, ends start-up, saves, and starts again from what it saved.
TEST(ButtonsFile, PlausibleGarbageStartsAndRestarts)
{
    constexpr int classes[] = {0, 1, 10, 11, 15, 20, 25, 151, 201, 251};
    for (quint32 seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        DataFolder data;
        QRandomGenerator random(seed);
        QByteArray bytes(40 * core::ButtRecordLength, '\0');
        for (int n = 0; n < 40; ++n) {
            char* r = bytes.data() + n * core::ButtRecordLength;
            for (int i = 2; i < core::ButtRecordLength; ++i)
                r[i] = char(random.bounded(256));
            const auto put16 = [r](int at, int v) {
                r[at] = char(v & 0xFF);
                r[at + 1] = char((v >> 8) & 0xFF);
            };
            put16(0, 1 + int(random.bounded(60)));
            put16(1282, classes[random.bounded(int(std::size(classes)))]);
            put16(1430, int(random.bounded(5)));
            if (random.bounded(3) == 0)
                std::memcpy(r + 1414, random.bounded(2) ? "BS" : "AA", 2);
        }
        data.write(Buttons, bytes);
        for (int run = 0; run < 2; ++run) {
            StartedForm t;
            // Whatever it says, it says it in a message and goes on.
            for (int k = 0; k < 100; ++k)
                t.services.prompt.expect(QString());
            t.start();
            ASSERT_TRUE(t.started);
            lifecycle::TimerAA_Timer(t.form);
            EXPECT_FALSE(t.form.StartingUp);
            t.form.Unload();
        }
    }
}

// Strips recorded inside each other, a strip recorded inside itself and a
// member of the strip template 0: start-up goes on, says so, keeps every
// button and fills no element 0.
TEST(ButtonsFile, StripCyclesAndStripZeroAreReportedAndTheirButtonsKept)
{
    DataFolder data;
    {
        StartedForm t;
        t.start();
        core::BaseForm& form = t.form;
        for (const char* name : {"Outer", "Inner", "Self"})
            buttons::CreateButtonAt(form, 0, 9000, 10, QString::fromLatin1(name), QString(),
                                    QStringLiteral("Button Strip"), form.SidePanelTray[1]);
        buttons::CreateButtonAt(form, 0, 9500, 10, QStringLiteral("Loose"), QStringLiteral("L"),
                                QStringLiteral("Text Block"), form.SidePanelTray[1]);
        ASSERT_TRUE(lifecycle::ButtonsSave(form));
        form.DataLoaded = false;
    }
    QByteArray bytes;
    QList<int> strips;
    const auto records = ButtonRecords(data.read(Buttons));
    for (const auto& r : records)
        if (r.nickname == u"Outer" || r.nickname == u"Inner")
            strips << r.index;
    ASSERT_EQ(strips.size(), 2);
    for (core::ButtRecord r : records) {
        if (r.nickname == u"Outer" || r.nickname == u"Inner" || r.nickname == u"Loose") {
            r.containerCode = QStringLiteral("BS");
            r.containerIndex = r.nickname == u"Loose" ? 0 : strips[r.nickname == u"Outer" ? 1 : 0];
        } else if (r.nickname == u"Self") {
            r.containerCode = QStringLiteral("BS");
            r.containerIndex = r.index;
        }
        bytes += core::EncodeButtRecord(r).bytes();
    }
    data.write(Buttons, bytes);

    for (int run = 0; run < 2; ++run) {
        StartedForm t;
        for (int k = 0; k < 6; ++k)
            t.services.prompt.expect(QString());
        t.start();
        ASSERT_TRUE(t.started);
        core::BaseForm& form = t.form;
        if (run == 0) {
            const QString said = t.services.prompt.shown().join(u'\n');
            EXPECT_TRUE(said.contains(QStringLiteral("Button Strip %1").arg(strips[0]))) << said.toStdString();
            for (const char* member : {"Loose", "Self"})
                EXPECT_TRUE(said.contains(QStringLiteral("Button Strip not found. Its button \"%1\" was put into "
                                                         "the Stored Section")
                                              .arg(QString::fromLatin1(member))))
                    << member << ": " << said.toStdString();
        }
        EXPECT_TRUE(form.ButtStrip[0].Tag.isEmpty()) << form.ButtStrip[0].Tag.toStdString();
        EXPECT_TRUE(core::ChainItems(form.SidePanelTray[0].Tag).isEmpty());
        QStringList nicknames;
        for (const core::ButtRecord& r : records)
            if (form.ButtTray.exists(r.index))
                nicknames << form.ButtNickname[r.index].Tag;
        for (const char* name : {"Outer", "Inner", "Self", "Loose"})
            EXPECT_TRUE(nicknames.contains(QString::fromLatin1(name))) << name << " run " << run;
        t.form.Unload();
    }
}

// A ZipLine names its button by index in the settings: after a restart the
// line still checks the button's kind before pressing it.
TEST(StartUp, ZipLinesKnowTheirButtonsKindAfterARestart)
{
    DataFolder data;
    int pressed = 0;
    {
        StartedForm t;
        t.start();
        core::BaseForm& form = t.form;
        form.Show();
        lifecycle::TimerAA_Timer(form);
        // The user drags a button of the page by its icon onto the top and
        // the bottom line.
        for (const QString& item : core::ChainItems(form.SidePanelTray[core::GetCurrentPage(form)].Tag))
            if (!pressed && form.ButtIcon[item.toInt()].Visible())
                pressed = item.toInt();
        ASSERT_NE(pressed, 0);
        forms::InputSim input{t.app};
        forms::PictureBox& icon = form.ButtIcon[pressed];
        for (core::ZipLineForm* zip : {&form.zipT, &form.zipB}) {
            ASSERT_TRUE(zip->Visible());
            input.press(icon);
            input.move(icon, QPointF(icon.Width(), icon.Height()));
            input.move(*zip);
            input.release(*zip);
        }
        ASSERT_EQ(window::ZipLineButton(form, form.zipB), pressed);
        form.zipB.Tag = QStringLiteral("4000");
        t.form.Unload();
    }
    StartedForm t;
    t.start();
    core::BaseForm& form = t.form;
    EXPECT_EQ(window::ZipLineButton(form, form.zipT), pressed);
    EXPECT_EQ(form.zipT.TagKind, form.ButtIcon[pressed].Tag);
    EXPECT_EQ(form.zipB.Tag, u"0") << "a line naming no button forgets it";
    form.ButtIcon[pressed].Tag = QStringLiteral("/somewhere/else.txt");
    EXPECT_EQ(window::ZipLineButton(form, form.zipT), 0);
    form.DataLoaded = false;
}

// Active buttons are saved with their windows; at the next start the first
// tick keeps those whose windows are still open and drops the others.
TEST(StartUp, ARestartKeepsTheActiveButtonsOfWindowsStillOpen)
{
    DataFolder data;
    {
        StartedForm first;
        first.os.windows.open(0x400001, QStringLiteral("Editor"));
        first.os.windows.open(0x500001, QStringLiteral("Mail"));
        first.start();
        lifecycle::TimerAA_Timer(first.form);
        ASSERT_EQ(core::ChainItems(first.form.AllActiveTray.Tag).size(), 2);
        first.form.Unload();
    }
    StartedForm t;
    t.os.windows.open(0x400001, QStringLiteral("Editor"));
    t.start();
    ASSERT_TRUE(t.started);
    EXPECT_EQ(core::ChainItems(t.form.AllActiveTray.Tag).size(), 2);
    lifecycle::TimerAA_Timer(t.form);
    const QStringList kept = core::ChainItems(t.form.AllActiveTray.Tag);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(t.form.ButtNickname[core::LastTagIndex(t.form.AllActiveTray.Tag)].Tag, u"Editor");
    t.form.DataLoaded = false;
}

// Two ActiveStack records of one window: the second comes back marked as a
// duplicate, and after the first tick the window has one button.
TEST(StartUp, ASecondActiveRecordOfOneWindowIsADuplicate)
{
    DataFolder data;
    {
        StartedForm first;
        first.os.windows.open(0x400001, QStringLiteral("Editor"));
        first.start();
        lifecycle::TimerAA_Timer(first.form);
        ASSERT_EQ(core::ChainItems(first.form.AllActiveTray.Tag).size(), 1);
        first.form.Unload();
    }
    const auto records = ButtonRecords(data.read(Buttons));
    int last = 0;
    std::optional<core::ButtRecord> active;
    for (const core::ButtRecord& r : records) {
        last = std::max(last, r.index);
        if (r.containerCode == u"AA" && r.nickname == u"Editor")
            active = r;
    }
    ASSERT_TRUE(active);
    core::ButtRecord copy = *active;
    copy.index = last + 1;
    copy.position += 600;
    QByteArray bytes;
    for (const core::ButtRecord& r : records) {
        bytes += core::EncodeButtRecord(r).bytes();
        if (r.index == active->index)
            bytes += core::EncodeButtRecord(copy).bytes();
    }
    data.write(Buttons, bytes);

    StartedForm t;
    t.os.windows.open(0x400001, QStringLiteral("Editor"));
    t.start();
    ASSERT_TRUE(t.started);
    ASSERT_TRUE(t.form.ButtTray.exists(copy.index));
    EXPECT_EQ(t.form.ButtIcon[active->index].Tag, platform::windowIdText(0x400001));
    EXPECT_EQ(t.form.ButtIcon[copy.index].Tag, u"dupe");
    lifecycle::TimerAA_Timer(t.form);
    EXPECT_EQ(core::ChainItems(t.form.AllActiveTray.Tag).size(), 1);
    t.form.DataLoaded = false;
}

TEST(BoxesFile, ABoxOfAMissingPageIsSkippedAndReported)
{
    DataFolder data;
    {
        StartedForm first;
        first.start();
        first.form.Unload();
    }
    QByteArray boxes = data.read(Boxes);
    boxes[538] = char(9); // the first box's page
    data.write(Boxes, boxes);
    StartedForm t;
    t.services.prompt.expect(QStringLiteral("page 9 does not exist"));
    t.start();
    EXPECT_FALSE(t.form.Boxx.exists(1));
    EXPECT_TRUE(t.form.Boxx.exists(2));
    t.form.DataLoaded = false;
}

// Boxes too narrow to draw, down to none at all, in the boxes file: the
// program starts, says so, and shows and saves them at the smallest width it
// draws; the next start is quiet.
TEST(BoxesFile, BoxesTooNarrowToDrawAreWidenedAndSaidOnce)
{
    DataFolder data;
    {
        StartedForm first;
        first.start();
        first.form.Unload();
    }
    const float widths[] = {0, 1e-42f, 1e-30f, 0.4f, 7, 15, 150};
    QByteArray boxes = data.read(Boxes);
    for (int n = 0; n < int(std::size(widths)); ++n) {
        core::BoxxRecord r;
        r.index = 20 + n;
        r.root = QStringLiteral("Running Programs");
        r.top = 300.0f * float(n);
        r.width = widths[n];
        r.height = n % 2 ? 2000 : 1e-42f;
        r.page = 1;
        boxes += core::EncodeBoxxRecord(r).bytes();
    }
    data.write(Boxes, boxes);
    double smallest = 0;
    {
        StartedForm t;
        t.services.prompt.expect(QStringLiteral("too narrow to be drawn"));
        t.start();
        ASSERT_TRUE(t.started);
        EXPECT_TRUE(t.services.prompt.allAnswered());
        // All come back at one width: as wide as a box that always drew,
        // and no wider than a new box.
        smallest = t.form.Boxx[20].Width();
        EXPECT_GE(smallest, 600);
        EXPECT_LE(smallest, boxes::GetDefaultBoxxWidth(t.form));
        for (int n = 0; n < int(std::size(widths)); ++n)
            EXPECT_EQ(t.form.Boxx[20 + n].Width(), smallest) << widths[n];
        t.form.Unload();
    }
    const QByteArray saved = data.read(Boxes);
    const core::RecordReader reader(saved, core::BoxxRecordLength);
    for (qsizetype n = 1; n <= reader.recordCount(); ++n)
        EXPECT_GE(core::DecodeBoxxRecord(reader.record(n)).width, float(smallest)) << n;
    StartedForm again;
    again.start();
    EXPECT_TRUE(again.started);
    again.form.DataLoaded = false;
}

// Folder boxes come back with their folder parts as they were left. The
// state rides in the width's fraction, so a reader that snaps the width to
// pixels sees the same box and the old height stays whole; a record
// without it (an older file) comes back collapsed.
TEST(BoxesFile, FolderPartsComeBackAsLeft)
{
    DataFolder data;
    const QString root = data.dir.filePath(QStringLiteral("thesis"));
    for (const char* sub : {"chapters", "figures"})
        ASSERT_TRUE(QDir().mkpath(root + u'/' + QLatin1String(sub)));
    using State = core::FolderPartState;
    const State states[] = {State::Open, State::ListHidden, State::Collapsed};
    std::vector<int> lidxs;
    {
        StartedForm first;
        first.os.files.addRealTree(root);
        first.start();
        first.form.Show();
        forms::InputSim input(first.app);
        for (const State state : states) {
            boxes::NewBoxxForPath(first.form, root, 300, 300);
            const int lidx = first.form.NewBoxxIdx;
            ASSERT_GT(first.form.FolderList[lidx].ListItems().Count(), 0);
            // The box's arrows step its folder part: the down arrow opens a
            // collapsed one and hides an open list, the up arrow collapses.
            for (int clicks = 0; clicks < 3 && boxes::FolderPartStateOf(first.form, lidx) != state; ++clicks)
                input.click(state == State::Collapsed ? first.form.BoxxArr2[lidx] : first.form.BoxxArr1[lidx],
                            QPointF(60, 60));
            ASSERT_EQ(boxes::FolderPartStateOf(first.form, lidx), state);
            first.form.OldBoxxHeight[std::size_t(lidx)] = 4321;
            lidxs.push_back(lidx);
        }
        first.form.Unload();
    }
    const auto recordOf = [&data](int lidx) {
        const QByteArray saved = data.read(Boxes);
        const core::RecordReader reader(saved, core::BoxxRecordLength);
        for (qsizetype n = 1; n <= reader.recordCount(); ++n)
            if (core::DecodeBoxxRecord(reader.record(n)).index == lidx)
                return std::pair{n, reader.record(n)};
        return std::pair{qsizetype(0), core::RecordBuffer(core::BoxxRecordLength)};
    };
    for (const int lidx : lidxs) {
        const auto [n, record] = recordOf(lidx);
        ASSERT_GT(n, 0);
        EXPECT_EQ(record.singleAt(534), 4321);
        EXPECT_EQ(core::DecodeBoxxRecord(record).oldHeight, 4321);
    }
    {
        StartedForm t;
        t.os.files.addRealTree(root);
        t.start();
        ASSERT_TRUE(t.started);
        for (std::size_t i = 0; i < lidxs.size(); ++i) {
            EXPECT_EQ(boxes::FolderPartStateOf(t.form, lidxs[i]), states[i]) << i;
            EXPECT_EQ(t.form.OldBoxxHeight[std::size_t(lidxs[i])], 4321);
        }
        t.form.Unload();
    }
    // The open box's record as an older build wrote it, without the state;
    // the list-hidden box's as the build before this one wrote it, the
    // state on the old height.
    QByteArray boxes = data.read(Boxes);
    const auto [n, record] = recordOf(lidxs[0]);
    core::BoxxRecord older = core::DecodeBoxxRecord(record);
    older.folderPart = State::Collapsed;
    boxes.replace((n - 1) * core::BoxxRecordLength, core::BoxxRecordLength, core::EncodeBoxxRecord(older).bytes());
    const auto [m, hidden] = recordOf(lidxs[1]);
    core::BoxxRecord earlier = core::DecodeBoxxRecord(hidden);
    earlier.folderPart = State::Collapsed;
    core::RecordBuffer earlierBytes = core::EncodeBoxxRecord(earlier);
    earlierBytes.setSingle(534, earlier.oldHeight + 0.125f);
    boxes.replace((m - 1) * core::BoxxRecordLength, core::BoxxRecordLength, earlierBytes.bytes());
    data.write(Boxes, boxes);
    StartedForm again;
    again.os.files.addRealTree(root);
    again.start();
    EXPECT_EQ(boxes::FolderPartStateOf(again.form, lidxs[0]), State::Collapsed);
    EXPECT_EQ(boxes::FolderPartStateOf(again.form, lidxs[1]), State::ListHidden);
    again.form.DataLoaded = false;
}

// The program as a user starts it over a fixture folder, the storage of the
// folders notReady not answering, and closes it by the window's close box.
struct Session : StartedForm {
    forms::InputSim input{app};

    explicit Session(const QString& fixture, const QStringList& notReady = {})
    {
        os.files.addRealTree(fixture);
        for (const QString& folder : notReady)
            os.files.notReady.insert(folder);
        app.setMainForm(form);
        start();
        form.Show();
        tick();
    }
    // One beat of the window upkeep's timer.
    void tick() { services.clock.advance(300); }
    int box(const QString& root) const
    {
        for (const int lidx : form.Boxx.indices())
            if (lidx > 0 && QDir::cleanPath(form.BoxxTitleText[lidx].Tag) == root)
                return lidx;
        return 0;
    }
    void close()
    {
        form.widget()->close();
        EXPECT_TRUE(app.finished());
    }
};

// A folder box whose folder is away at a start (moved elsewhere, on a
// device that does not answer) or has no sub-folders lists none; its folder
// part stays as the user left it, and shows so once the folder is back or
// has sub-folders, at the next start or while the program runs.
TEST(BoxesFile, AFolderAwayAtAStartKeepsItsFolderPartAsLeft)
{
    using State = core::FolderPartState;
    const std::pair<State, const char*> states[] = {
        {State::Open, "left open"}, {State::ListHidden, "list left hidden"}, {State::Collapsed, "left collapsed"}};
    enum class Away { Moved, NotReady, Stays };
    // What the box lists when its part is left; sub-folders are made before
    // the last start when it lists none.
    enum class Listed { SubFolders, None, NoneEntered };
    const struct {
        Away away;
        Listed listed;
        bool whileRunning;
        const char* what;
    } aways[] = {
        {Away::Moved, Listed::SubFolders, false, "moved away, back at a start"},
        {Away::Moved, Listed::SubFolders, true, "moved away, back while the program runs"},
        {Away::NotReady, Listed::SubFolders, false, "its device not ready, back at a start"},
        {Away::Stays, Listed::None, false, "left without sub-folders, given some before a start"},
        {Away::Stays, Listed::NoneEntered, false,
         "entered from its parent's list without sub-folders, given some before a start"},
        {Away::Moved, Listed::None, true, "left without sub-folders, moved away and back while the program runs"}};
    for (const auto& [state, left] : states)
        for (const auto& away : aways) {
            // The arrows of a box without sub-folders only collapse its part
            // or show its strip; only an open list is entered from.
            const bool subFolders = away.listed == Listed::SubFolders;
            if ((!subFolders && state == State::ListHidden) ||
                (away.listed == Listed::NoneEntered && state != State::Open))
                continue;
            SCOPED_TRACE(std::string(left) + ", " + away.what);
            const bool whileRunning = away.whileRunning;
            const bool moved = away.away == Away::Moved;
            DataFolder data;
            const ShortTempDir fixture;
            const QString root = fixture.path() + QStringLiteral("/shelf/thesis");
            const QString elsewhere = fixture.path() + QStringLiteral("/away/thesis");
            const auto makeSubFolders = [&] {
                for (const char* sub : {"chapters", "figures"})
                    ASSERT_TRUE(QDir().mkpath(root + u'/' + QLatin1String(sub)));
            };
            ASSERT_TRUE(QDir().mkpath(root));
            if (subFolders)
                makeSubFolders();
            ASSERT_TRUE(QDir().mkpath(QFileInfo(elsewhere).path()));
            const auto expectShownAsLeft = [&, state = state](const Session& s) {
                const int lidx = s.box(root);
                ASSERT_GT(lidx, 0);
                EXPECT_FALSE(s.form.BoxxTitleText[lidx].Caption().contains(QLatin1String(core::NotAvailableText)));
                EXPECT_EQ(boxes::FolderPartStateOf(s.form, lidx), state);
                if (s.form.FolderList[lidx].ListItems().Count() > 0) {
                    EXPECT_EQ(s.form.FolderList[lidx].Height() > 0, state == State::Open);
                }
                EXPECT_EQ(s.form.FoldHistTray[lidx].Visible(), state != State::Collapsed);
            };
            {
                Session first(fixture.path());
                const bool entered = away.listed == Listed::NoneEntered;
                const QString dropped = entered ? QFileInfo(root).path() : root;
                QMimeData drop;
                drop.setUrls({QUrl::fromLocalFile(dropped)});
                forms::PictureBox& area = first.form.BoxxArea[core::GetCurrentPage(first.form)];
                first.input.oleDrop(area, drop, QPointF(300, area.Height() - 300));
                const int lidx = first.box(dropped);
                ASSERT_GT(lidx, 0);
                for (int clicks = 0; clicks < 3 && boxes::FolderPartStateOf(first.form, lidx) != state; ++clicks)
                    first.input.click(state == State::Collapsed ? first.form.BoxxArr2[lidx] : first.form.BoxxArr1[lidx],
                                      QPointF(60, 60));
                ASSERT_EQ(boxes::FolderPartStateOf(first.form, lidx), state);
                if (entered) {
                    forms::ListView& folders = first.form.FolderList[lidx];
                    const QPointF firstEntry(300,
                                             forms::Px(forms::ListView::BorderPixels + forms::ListView::HeaderPixels +
                                                       forms::ListView::RowPixels / 2));
                    ASSERT_TRUE(folders.HitTest(firstEntry.x(), firstEntry.y()));
                    first.input.dblClick(folders, firstEntry);
                    ASSERT_EQ(first.box(root), lidx);
                    ASSERT_EQ(boxes::FolderPartStateOf(first.form, lidx), state);
                }
                first.close();
            }
            const QByteArray saved = data.read(Boxes);
            if (moved) {
                ASSERT_TRUE(QDir().rename(root, elsewhere));
            }
            {
                Session absent(fixture.path(), away.away == Away::NotReady ? QStringList{root} : QStringList());
                const int lidx = absent.box(root);
                ASSERT_GT(lidx, 0);
                EXPECT_EQ(absent.form.FolderList[lidx].ListItems().Count(), 0);
                if (moved) {
                    EXPECT_TRUE(
                        absent.form.BoxxTitleText[lidx].Caption().endsWith(QLatin1String(core::NotAvailableText)));
                }
                if (whileRunning) {
                    ASSERT_TRUE(QDir().rename(elsewhere, root));
                    absent.os.files.addRealTree(root);
                    absent.tick();
                    expectShownAsLeft(absent);
                }
                absent.close();
            }
            EXPECT_TRUE(data.read(Boxes) == saved) << "the start without the folder changed the boxes file";
            if (moved && !whileRunning) {
                ASSERT_TRUE(QDir().rename(elsewhere, root));
            }
            if (!subFolders)
                makeSubFolders();
            Session back(fixture.path());
            expectShownAsLeft(back);
            back.close();
            EXPECT_TRUE(data.read(Boxes) == saved);
        }
}

// A folder dropped from another program on the Box Section, then the
// program closed: the boxes file holds every old top and old height in
// whole twips, and the new box comes back with its folder part as left.
TEST(BoxesFile, ADroppedFolderBoxIsSavedInWholeTwips)
{
    DataFolder data;
    const QString root = data.dir.filePath(QStringLiteral("Many"));
    ASSERT_TRUE(QDir().mkpath(root));
    for (const char* name : {"a.txt", "b.txt"})
        QFile(root + u'/' + QLatin1String(name)).open(QIODevice::WriteOnly);
    int lidx = 0;
    core::FolderPartState left{};
    {
        StartedForm t;
        t.os.files.addRealTree(root);
        t.start();
        t.form.Show();
        lifecycle::TimerAA_Timer(t.form);
        QMimeData drop;
        drop.setUrls({QUrl::fromLocalFile(root)});
        // On the bare Box Section below the sample boxes.
        forms::PictureBox& area = t.form.BoxxArea[core::GetCurrentPage(t.form)];
        forms::InputSim(t.app).oleDrop(area, drop, QPointF(300, area.Height() - 300));
        lidx = t.form.NewBoxxIdx;
        ASSERT_EQ(QDir::cleanPath(t.form.BoxxTitleText[lidx].Tag), root);
        left = boxes::FolderPartStateOf(t.form, lidx);
        t.form.Unload();
    }
    const QByteArray saved = data.read(Boxes);
    const core::RecordReader reader(saved, core::BoxxRecordLength);
    ASSERT_GT(reader.recordCount(), 0);
    for (qsizetype n = 1; n <= reader.recordCount(); ++n) {
        const core::RecordBuffer record = reader.record(n);
        for (const int field : {530, 534})
            EXPECT_EQ(record.singleAt(field), std::floor(record.singleAt(field))) << "record " << n << " at " << field;
    }
    StartedForm again;
    again.os.files.addRealTree(root);
    again.start();
    ASSERT_TRUE(again.form.Boxx.exists(lidx));
    EXPECT_EQ(boxes::FolderPartStateOf(again.form, lidx), left);
    again.form.DataLoaded = false;
}

// Folder boxes restored at start-up follow what other programs do in their
// folders, as boxes made later do; boxes of one folder follow it together.
TEST(BoxesFile, RestoredFolderBoxesFollowTheirFolders)
{
    DataFolder data;
    const QString inbox = data.dir.filePath(QStringLiteral("inbox"));
    const QString outbox = data.dir.filePath(QStringLiteral("outbox"));
    const auto makeFile = [](const QString& path) { QFile(path).open(QIODevice::WriteOnly); };
    for (const QString& folder : {inbox, outbox}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        makeFile(folder + QStringLiteral("/a.txt"));
    }
    {
        StartedForm first;
        for (const QString& folder : {inbox, outbox})
            first.os.files.addRealTree(folder);
        first.start();
        for (const QString& folder : {inbox, inbox, outbox})
            boxes::NewBoxxForPath(first.form, folder, 300, 300);
        first.form.Unload();
    }
    StartedForm t;
    for (const QString& folder : {inbox, outbox})
        t.os.files.addRealTree(folder);
    t.start();
    ASSERT_TRUE(t.started);
    core::BaseForm& form = t.form;
    const auto listed = [&form](const QString& folder) {
        std::vector<int> counts;
        for (const int lidx : form.FileList.indices())
            if (lidx > 0 && QDir::cleanPath(form.BoxxTitleText[lidx].Tag) == folder)
                counts.push_back(form.FileList[lidx].ListItems().Count());
        return counts;
    };
    ASSERT_EQ(listed(inbox), (std::vector<int>{1, 1}));
    ASSERT_EQ(listed(outbox), std::vector<int>{1});
    makeFile(inbox + QStringLiteral("/b.txt"));
    makeFile(outbox + QStringLiteral("/b.txt"));
    // The changes arrive from the system's watch, as events.
    QElapsedTimer clock;
    clock.start();
    while ((listed(inbox) != std::vector<int>{2, 2} || listed(outbox) != std::vector<int>{2}) &&
           clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(listed(inbox), (std::vector<int>{2, 2}));
    EXPECT_EQ(listed(outbox), std::vector<int>{2});
    form.DataLoaded = false;
}

// A data folder on a read-only file system (tests/app/with_readonly_view.sh):
// the TaskBook shows, the user is told once at start, and closing adds no
// error boxes.
TEST(ReadOnlyDataFolder, IsSaidOnceAtStart)
{
    const QByteArray writable = qgetenv("PM_WRITABLE_VIEW"), readOnly = qgetenv("PM_READONLY_VIEW");
    if (readOnly.isEmpty())
        GTEST_SKIP() << "no read-only folder here";
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", writable + "/start");
    {
        StartedForm first;
        first.start();
        ASSERT_TRUE(first.started);
        first.form.Unload();
    }
    qputenv("XDG_DATA_HOME", readOnly + "/start");
    {
        StartedForm t;
        t.services.prompt.expect(QStringLiteral("cannot be written: Read-only file system"));
        t.start();
        EXPECT_TRUE(t.started);
        EXPECT_TRUE(t.services.prompt.allAnswered());
        EXPECT_GT(core::ChainItems(t.form.BoxxArea[1].Tag).size(), 0);
        t.form.Unload();
    }
    qputenv("XDG_DATA_HOME", saved);
}

} // namespace
