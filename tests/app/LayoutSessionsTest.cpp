#include "app/LayoutSession.h"

#include "core/FileExistence.h"
#include "core/Geometry.h"
#include "core/PageLookup.h"
#include "core/TagChain.h"
#include "forms/InputRouter.h"
#include "forms/InputSim.h"
#include "forms/Units.h"
#include "lifecycle/Timers.h"
#include "support/PageInput.h"
#include "window/Window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace {

using forms::Px;
struct Files {
    QByteArray buttons, boxes, settings;
    bool operator==(const Files&) const = default;
};
Files Read(const DataFolder& data) { return {data.read(Buttons), data.read(Boxes), data.read(Settings)}; }

std::string SettingLine(const QByteArray& settings, int record)
{
    const core::SettingRecord r =
        core::DecodeSettingRecord(core::RecordReader(settings, core::SettingRecordLength).record(record));
    return (r.key.trimmed() + u'=' + r.value.trimmed()).toStdString();
}

// A run that looks at every page, then one that looks again and runs that
// touch nothing: every run shows each page as the first look left it, and
// writes the data files as it found them.
void ExpectEveryPageToStayAsLookedAt(const DataFolder& data, QSize screen, bool roomForNicknames = true)
{
    std::map<int, Split> looked;
    {
        Session s(screen);
        looked = s.lookAtEveryPage(roomForNicknames);
        s.close();
    }
    const Files afterLook = Read(data);
    {
        Session s(screen);
        EXPECT_EQ(s.lookAtEveryPage(roomForNicknames), looked);
        s.close();
    }
    EXPECT_EQ(Read(data), afterLook);
    for (int run = 0; run < 2; ++run) {
        Session s(screen);
        s.close();
        EXPECT_EQ(Read(data), afterLook) << "untouched run " << run;
    }
}

// A day's moves, then runs that look at every page and runs that touch
// nothing: every run shows each page as the run before left it, and a run
// that changes nothing writes the data files as it found them.
TEST(LayoutSessions, RestartsAndPageTurnsKeepTheLayout)
{
    DataFolder data;
    const QSize screen(1366, 768);
    {
        Session s(screen);
        core::BaseForm& form = s.form;
        const int sample = core::GetCurrentPage(form);
        const int boxes = core::ChainItems(form.BoxxArea[sample].Tag).size();
        s.placeBoxBeside();
        ASSERT_EQ(core::ChainItems(form.BoxxArea[sample].Tag).size(), boxes + 1);
        s.expectWholeNicknames(sample);
        s.expectMainPanelWhole(sample);
        s.expectTraysApart();
        s.addPage(QStringLiteral("Wide"));
        s.dropFiles(WideFiles);
        s.addPage(QStringLiteral("Narrow"));
        s.dropFiles(NarrowFiles);
        s.turnTo(core::SortKeyPage(form.cat_list.List(1)));
        s.drag(form.viewer, {90, 3000}, {Px(60), 0});
        s.drag(form.MPedge[1], {90, 3000}, {Px(40), 0});
        s.close();
    }
    ExpectEveryPageToStayAsLookedAt(data, screen);
}

// Two boxes side by side on a page left while another is shown: a restart
// turns to it with its Button Section as wide as its nicknames and the
// MainPanel as wide as the Stored Section's texts and its trays, the Box
// Section taking what the window has left; on a small screen, too small for
// the nicknames beside the boxes, the boxes stay in sight.
TEST(LayoutSessions, TwoBoxesSideBySideLeaveTheOtherAreasWhole)
{
    struct Screen {
        QSize size;
        bool roomForNicknames;
    };
    for (const Screen screen : {Screen{{1280, 1024}, true}, Screen{{1024, 768}, false}}) {
        SCOPED_TRACE(screen.size.width());
        DataFolder data;
        {
            Session s(screen.size);
            s.placeBoxBeside();
            s.addPage(QStringLiteral("Other"));
            s.close();
        }
        ExpectEveryPageToStayAsLookedAt(data, screen.size, screen.roomForNicknames);
    }
}

// A maximised window: the moves of a day, then untouched runs, each
// writing back the data it found, whenever the window manager maximises
// the window.
TEST(LayoutSessions, AMaximisedWindowComesBackAsLeft)
{
    for (const Maximised when : {Maximised::BeforeTheTick, Maximised::AfterTheTick}) {
        SCOPED_TRACE(when == Maximised::BeforeTheTick ? "maximised before the tick" : "maximised after the tick");
        DataFolder data;
        const QSize screen(1366, 768);
        {
            Session s(screen);
            core::BaseForm& form = s.form;
            s.maximise();
            const int box = core::LastTagIndex(form.BoxxArea[core::GetCurrentPage(form)].Tag);
            s.drag(form.BoxxTitleTray[box], {1200, 100}, {0, Px(40)});
            s.drag(form.viewer, {90, 3000}, {Px(60), 0});
            // The MainPanel's edge put further right than the window's
            // normal size holds: a start-up in that size pushes it left
            // until the window is maximised.
            s.drag(form.MPedge[1], {90, 3000}, {Px(1100) - form.MainPanel.Left(), 0});
            ASSERT_GT(form.MainPanel.Left(), Px(1050));
            s.close();
        }
        const Files left = Read(data);
        for (int run = 0; run < 3; ++run) {
            Session s(screen, when);
            EXPECT_EQ(s.form.WindowState(), forms::vbMaximized);
            s.close();
            EXPECT_EQ(SettingLine(data.read(Settings), 1), SettingLine(left.settings, 1)) << "run " << run;
            EXPECT_EQ(Read(data), left) << "run " << run;
        }
    }
}

// "Remove Entire Page" on a page with short nicknames: the page shown next
// gets the width its own nicknames need, and keeps following the page on
// screen as pages are turned.
TEST(LayoutSessions, ThePageShownAfterARemovedOneHasItsOwnWidths)
{
    DataFolder data;
    Session s(QSize(1366, 768));
    core::BaseForm& form = s.form;
    const int wide = s.addPage(QStringLiteral("Wide"));
    s.dropFiles(WideFiles);
    s.addPage(QStringLiteral("Narrow"));
    s.dropFiles(NarrowFiles);
    s.turnTo(wide);
    // Left narrower than its nicknames, its tray keeps that width while
    // another page is shown.
    s.drag(form.viewer, {90, 3000}, {-Px(150), 0});
    ASSERT_LT(form.SidePanelTray_tray.Width(), form.CompMaxW[wide]);
    s.turnTo(core::SortKeyPage(form.cat_list.List(form.cat_list.ListCount() - 1)));
    ASSERT_LT(form.SidePanelTray_tray.Width(), form.CompMaxW[wide]);

    s.input.click(form.InfoCaption, QPointF(form.viewer.Left() / 2, form.InfoCaption.Height() / 2),
                  forms::vbRightButton);
    s.services.clock.advance(200);
    const int pageBox = form.NewBoxxIdx;
    ASSERT_TRUE(form.CompActionBoxx_Rem.exists(pageBox));
    s.input.press(form.CompActionBoxx_Rem[pageBox]);
    s.input.release(form.CompActionBoxx_Rem[pageBox]);
    ASSERT_EQ(core::GetCurrentPage(form), wide) << "removed";
    EXPECT_EQ(form.SidePanelTray_tray.Width(), form.CompMaxW[wide]);
    s.expectWholeNicknames(wide);

    const int sample = core::SortKeyPage(form.cat_list.List(0));
    s.turnTo(sample);
    s.turnTo(wide);
    EXPECT_EQ(form.SidePanelTray_tray.Width(), form.CompMaxW[wide]);
    form.DataLoaded = false;
}

// A box made at a point near the right of the Box Section shown, by one
// of the ways a user makes one there.
struct MadeAtAPoint {
    const char* way;
    std::function<void(Session&, const QString& folder, const QString& file)> make;
};

// Every box made at a point ends wholly inside its Box Section, the Box
// Section taking the room it needs, while the MainPanel keeps its row of
// trays whole where the window has room for both: on the sample page of a
// first start, in the window a large and a small screen give it.
TEST(LayoutSessions, ABoxMadeAtAPointLiesWhollyInsideItsBoxSection)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Many")));
    const QString folder = dir.filePath(QStringLiteral("Many"));
    const QString file = folder + QStringLiteral("/note.txt");
    QFile(file).open(QIODevice::WriteOnly);
    const auto area = [](Session& s) -> forms::PictureBox& { return s.form.BoxxArea[core::GetCurrentPage(s.form)]; };
    const std::vector<MadeAtAPoint> ways{
        {"a folder dropped from another program right of the last box",
         [&](Session& s, const QString& path, const QString&) {
             DropFromOutside(s, path, QPointF(BoxesRight(s.form) + Px(10), Px(40)));
         }},
        {"a file dropped from another program at the Box Section's right edge",
         [&](Session& s, const QString&, const QString& path) {
             DropFromOutside(s, path, QPointF(area(s).Width() - Px(10), Px(40)));
         }},
        {"the new-box preview dragged to the Box Section's right edge",
         [&](Session& s, const QString&, const QString&) {
             forms::PictureBox& button = s.form.NewBoxxBut;
             s.input.move(button, QPointF(button.Width() / 2, button.Height() / 2));
             forms::Image& preview = s.form.ppIconn;
             const QPointF on(preview.Width() / 2, preview.Height() / 2);
             s.input.press(preview, on);
             s.input.move(preview, on + QPointF(0, 45));
             const QPointF at(area(s).Width() - Px(10), Px(40));
             s.input.move(area(s), at);
             s.input.release(area(s), at);
         }},
    };
    // The smaller window has no room for a box at the Box Section's right
    // edge beside the narrowest Button Section and the trays: the box
    // still ends inside, the MainPanel giving way.
    struct Screen {
        QSize size;
        bool roomForBoth;
    };
    for (const Screen screen : {Screen{{1280, 1024}, true}, Screen{{1024, 768}, false}})
        for (const MadeAtAPoint& way : ways) {
            SCOPED_TRACE(QStringLiteral("%1 on a %2 x %3 screen")
                             .arg(way.way)
                             .arg(screen.size.width())
                             .arg(screen.size.height())
                             .toStdString());
            DataFolder data;
            Session s(screen.size);
            s.os.files.addRealTree(dir.path());
            // Bare room right of the boxes, made as a user makes it: the
            // Button Section narrowed by its divider.
            s.drag(s.form.viewer, {90, 3000}, {-Px(150), 0});
            ASSERT_LT(BoxesRight(s.form) + Px(20), area(s).Width());
            const int boxes = core::ChainItems(area(s).Tag).size();
            way.make(s, folder, file);
            EXPECT_EQ(core::ChainItems(area(s).Tag).size(), boxes + 1);
            if (core::ChainItems(area(s).Tag).size() > boxes)
                s.expectBoxWhollyInside(core::LastTagIndex(area(s).Tag));
            if (screen.roomForBoth)
                s.expectTraysApart();
            s.close();
        }
}

// Boxes made wholly in sight, as a user makes them at the right of the Box
// Section (the program narrowing the Button Section below its nicknames,
// then the MainPanel, to fit them), stay in sight when their page is shown
// again after another, and after a restart: in a roomy and in a small window,
// after the Button Section was widened by its divider, and with wide box edges.
TEST(LayoutSessions, BoxesFittedIntoViewStayInSightWhenTheirPageIsShownAgain)
{
    QTemporaryDir dir;
    for (const char* name : {"Alpha", "Beta"})
        ASSERT_TRUE(QDir(dir.path()).mkdir(QLatin1String(name)));
    const QString alpha = dir.filePath(QStringLiteral("Alpha")), beta = dir.filePath(QStringLiteral("Beta"));
    const QString file = alpha + QStringLiteral("/note.txt");
    QFile(file).open(QIODevice::WriteOnly);
    const auto area = [](Session& s) -> forms::PictureBox& { return s.form.BoxxArea[core::GetCurrentPage(s.form)]; };
    const auto rightOfTheBoxes = [&](Session& s, const QString& path) {
        DropFromOutside(s, path, QPointF(BoxesRight(s.form) + Px(10), Px(40)));
    };
    const auto atTheRightEdge = [&](Session& s, const QString& path) {
        DropFromOutside(s, path, QPointF(area(s).Width() - Px(18), Px(40)));
    };
    struct Case {
        const char* what;
        QSize screen, window;
        int boxEdge;
        std::function<void(Session&)> make;
    };
    const std::vector<Case> cases{
        {"a folder right of the last box and a file at the right edge",
         {1280, 1024},
         {1067, 768},
         6,
         [&](Session& s) {
             rightOfTheBoxes(s, alpha);
             atTheRightEdge(s, file);
         }},
        {"a folder at the right edge of a small window",
         {1280, 1024},
         {820, 620},
         6,
         [&](Session& s) { atTheRightEdge(s, alpha); }},
        {"a file at the right edge after the Button Section was widened",
         {1280, 1024},
         {1067, 768},
         6,
         [&](Session& s) {
             s.drag(s.form.viewer, {90, 3000}, {Px(120), 0});
             atTheRightEdge(s, file);
         }},
        {"two folder boxes side by side with wide edges",
         {1600, 900},
         {1600, 900},
         20,
         [&](Session& s) {
             rightOfTheBoxes(s, alpha);
             rightOfTheBoxes(s, beta);
         }},
        {"two folder boxes side by side with wide edges on a small screen",
         {1024, 768},
         {1024, 768},
         20,
         [&](Session& s) {
             rightOfTheBoxes(s, alpha);
             rightOfTheBoxes(s, beta);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder data;
        int shown = 0;
        const auto expectEveryBoxInside = [&](Session& s, const char* when) {
            SCOPED_TRACE(when);
            ASSERT_EQ(core::GetCurrentPage(s.form), shown);
            for (const QString& item : core::ChainItems(area(s).Tag))
                s.expectBoxWhollyInside(item.toInt());
        };
        const auto inWindow = [&](Session& s) {
            s.os.files.addRealTree(dir.path());
            if (s.form.BoxEdgeWidth != c.boxEdge)
                s.setBoxEdge(c.boxEdge);
            s.resizeWindow(c.window);
        };
        {
            Session s(c.screen);
            inWindow(s);
            shown = core::GetCurrentPage(s.form);
            c.make(s);
            expectEveryBoxInside(s, "made");
            s.addPage(QStringLiteral("Other"));
            s.turnTo(shown);
            expectEveryBoxInside(s, "shown again");
            s.close();
        }
        Session s(c.screen);
        inWindow(s);
        s.turnTo(core::SortKeyPage(s.form.cat_list.List(1)));
        s.turnTo(shown);
        expectEveryBoxInside(s, "shown again after a restart");
        s.close();
    }
}

// A running window whose title is longer than the window is wide: each way
// of tidying the MainPanel leaves the page its Button Section at the
// narrowest and its boxes wholly in sight, the title cut to the room left.
TEST(LayoutSessions, AMainPanelTidyLeavesThePageAndItsBoxesInSight)
{
    struct Way {
        const char* what;
        std::function<void(Session&)> tidy;
    };
    const std::vector<Way> ways{
        {"a double click on the MainPanel's edge, twice",
         [](Session& s) {
             s.input.dblClick(s.form.MPedge[1], QPointF(Px(4), 3000));
             s.input.dblClick(s.form.MPedge[1], QPointF(Px(4), 3000));
         }},
        {"a double click on the top bar over the MainPanel",
         [](Session& s) { s.input.dblClick(s.form, QPointF(s.form.MainPanel.Left() + Px(40), Px(10))); }},
        {"the splitter's tidy picture",
         [](Session& s) {
             forms::Image& tidy = s.form.MPsizer[8];
             ASSERT_TRUE(tidy.Visible());
             s.input.click(tidy, QPointF(Px(5), Px(5)));
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        DataFolder data;
        Session s(QSize(1366, 768));
        core::BaseForm& form = s.form;
        s.os.windows.open(
            0x600001,
            QStringLiteral("Quarterly budget review for the Gamma project - %1").arg(QString(u'x').repeated(400)));
        s.services.clock.advance(300);
        way.tidy(s);
        const int page = core::GetCurrentPage(form);
        EXPECT_EQ(form.SidePanelTray_tray.Width(), window::GetMinSPWidth());
        EXPECT_TRUE(form.viewer.Visible());
        for (const QString& item : core::ChainItems(form.BoxxArea[page].Tag))
            s.expectBoxWhollyInside(item.toInt());
        s.close();
    }
}

// A session on a 1366x768 screen whose file system holds the folder "Alpha",
// for a user to drop onto the Box Section.
struct AlphaSession {
    QTemporaryDir dir;
    DataFolder data;
    Session s{QSize(1366, 768)};
    AlphaSession()
    {
        EXPECT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Alpha")));
        s.os.files.addRealTree(dir.path());
    }
    QString folder() const { return dir.filePath(QStringLiteral("Alpha")); }
};

// The Caddie's action picture in the bare Button Section right after a box
// was made there: a tidy keeps the new box in sight, a hide hides the Box
// Section, and the hint shown then offers the way back, whose click brings
// every box back in sight.
TEST(LayoutSessions, TheButtonSectionsActionsKeepANewBoxAndBringAHiddenBoxSectionBack)
{
    AlphaSession alpha;
    Session& s = alpha.s;
    core::BaseForm& form = s.form;
    const int page = core::GetCurrentPage(form);
    forms::PictureBox& tray = form.SidePanelTray[page];
    s.drag(form.viewer, {90, 3000}, {-Px(150), 0});
    DropFromOutside(s, alpha.folder(), QPointF(BoxesRight(form) + Px(10), Px(40)));
    // Where the Caddie shows in the bare Button Section, below its buttons;
    // found again after each click, whose new width for the Button Section
    // lays its Text Blocks and the buttons below them out anew.
    const auto bare = [&] {
        for (double y = tray.Height() - Px(20); y > 0; y -= Px(20)) {
            s.input.move(tray, QPointF(Px(10), y));
            if (form.Floater.Visible())
                return QPointF(Px(10), y);
        }
        return QPointF();
    };
    ASSERT_FALSE(bare().isNull());
    const auto hint = [&] {
        const QPointF at = bare();
        EXPECT_FALSE(at.isNull()) << "no place where the Caddie shows";
        s.input.move(tray, at);
        return form.InfoCaption.Caption().section(QStringLiteral(" / "), 0, 0);
    };
    const auto click = [&] { s.input.click(form.Floater, QPointF(form.MPsizer[1].Left() + Px(5), Px(5))); };
    const auto expectEveryBoxInSight = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const QString& item : core::ChainItems(form.BoxxArea[page].Tag))
            s.expectBoxWhollyInside(item.toInt());
    };

    ASSERT_EQ(hint(), QStringLiteral("Click to tidy the Button Section, then tidy the Box Section of the page"));
    click();
    expectEveryBoxInSight("tidied");
    ASSERT_EQ(hint(), QStringLiteral("Click to hide the Box Section of the page"));
    click();
    EXPECT_LE(form.viewer.Width(), form.MPEdgeWidth * Px());
    EXPECT_EQ(hint(), QStringLiteral("Click to tidy the Button Section, then tidy the Box Section of the page"));
    click();
    expectEveryBoxInSight("brought back");
}

// On a page that holds a box and no button, each click on the bare Button
// Section does what its hint said just before: the hints go hide, tidy,
// hide; a hide hides the Box Section, a tidy brings it back with the page's
// boxes in sight.
TEST(LayoutSessions, EachClickOnAPageWithoutButtonsDoesWhatItsHintSays)
{
    AlphaSession alpha;
    Session& s = alpha.s;
    core::BaseForm& form = s.form;
    const int page = s.addPage(QStringLiteral("Second"));
    forms::PictureBox& tray = form.SidePanelTray[page];
    DropFromOutside(s, alpha.folder(), QPointF(form.BoxxArea[page].Width() - Px(18), Px(40)));
    ASSERT_FALSE(core::ChainItems(form.BoxxArea[page].Tag).isEmpty());
    const QPointF bare(Px(10), tray.Height() - Px(40));
    const QString hide = QStringLiteral("Click to hide the Box Section of the page");
    const QString tidy = QStringLiteral("Click to tidy the Button Section, then tidy the Box Section of the page");
    for (const QString& hint : {hide, tidy, hide}) {
        SCOPED_TRACE(hint.toStdString());
        s.input.move(tray, bare);
        ASSERT_TRUE(form.Floater.Visible());
        ASSERT_EQ(form.InfoCaption.Caption().section(QStringLiteral(" / "), 0, 0), hint);
        s.input.click(form.Floater, QPointF(form.MPsizer[1].Left() + Px(5), Px(5)));
        if (hint == hide) {
            EXPECT_LE(form.viewer.Width(), form.MPEdgeWidth * Px());
        } else {
            EXPECT_GT(form.viewer.Width(), form.MPEdgeWidth * Px());
            s.expectBoxesInSight(page);
        }
    }
}

// A page whose boxes were fitted into view as a user fits them at the right
// of the Box Section (a folder right of the last box, a file at the right
// edge: the Button Section narrowed below its nicknames, the MainPanel
// given up to the boxes), while a running window with a long title makes
// the MainPanel want more room; and a page "Other" added after it, as wide
// as its nicknames and with no box.
struct FittedPage : PageOfBoxes {
    FittedPage()
    {
        prepare = [](Session& s) {
            s.os.windows.open(
                0x600001,
                QStringLiteral("Quarterly budget review for the Gamma project - shared spreadsheet - final version 3"));
            s.services.clock.advance(300);
        };
        start(Screen);
        s->resizeWindow({1067, 768});
        page = core::GetCurrentPage(s->form);
        DropFromOutside(*s, dir.filePath(QStringLiteral("Alpha")), QPointF(BoxesRight(s->form) + Px(10), Px(40)));
        DropFromOutside(*s, note(), QPointF(area().Width() - Px(18), Px(40)));
        EXPECT_LT(s->form.SidePanelTray_tray.Width(), s->form.CompMaxW[page]) << "the boxes took its room";
        expectEveryBoxInSight(page);
        other = s->addPage(QStringLiteral("Other"));
    }
    void expectEveryBoxInSight(int shown)
    {
        ASSERT_EQ(core::GetCurrentPage(s->form), shown);
        ASSERT_GT(core::ChainItems(area().Tag).size(), 1);
        s->expectBoxesInSight(shown);
    }
};

// Every way a page is shown, each to a page whose boxes were fitted into
// view: every box ends in sight, inside the Box Section and clear of the
// MainPanel.
TEST(LayoutSessions, BoxesFittedIntoViewStayInSightHoweverTheirPageIsShown)
{
    for (const WayToShow& way : WaysToShowAPage()) {
        SCOPED_TRACE(way.what);
        FittedPage f;
        f.expectEveryBoxInSight(way.show(f));
        f.s->close();
    }
}

// Boxes placed in a large window, the window then made smaller as a window
// manager resizes it, by a series of sizes: each box is moved back inside
// the Box Section where the narrowest Button Section and MainPanel leave too
// little room, at once and after the page is turned away and back; a box
// still in sight stays where the user left it.
TEST(LayoutSessions, BoxesLeftByALargerWindowAreMovedBackInsideASmallerOne)
{
    QTemporaryDir dir;
    for (const char* name : {"Alpha", "Beta"})
        ASSERT_TRUE(QDir(dir.path()).mkdir(QLatin1String(name)));
    struct Case {
        const char* what;
        int boxEdge;
        QStringList folders;
        bool atTheRightEdge;
        std::vector<QSize> sizes;
    };
    const std::vector<Case> cases{
        {"a box at the right edge, one resize", 6, {"Alpha"}, true, {{640, 600}}},
        {"a box at the right edge, resized in steps", 6, {"Alpha"}, true, {{1300, 960}, {1138, 576}, {820, 576}}},
        {"two boxes, the window a little narrower", 6, {"Alpha", "Beta"}, false, {{1500, 960}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder data;
        Session s({1600, 1000});
        s.os.files.addRealTree(dir.path());
        s.resizeWindow({1560, 960});
        if (c.boxEdge != s.form.BoxEdgeWidth)
            s.setBoxEdge(c.boxEdge);
        const int page = core::GetCurrentPage(s.form);
        forms::PictureBox& area = s.form.BoxxArea[page];
        // The Box Section widened by the MainPanel's edge.
        s.drag(s.form.MPedge[1], {90, 3000}, {Px(1400) - s.form.MainPanel.Left(), 0});
        for (const QString& folder : c.folders)
            DropFromOutside(s, dir.filePath(folder),
                            QPointF(c.atTheRightEdge ? area.Width() - Px(18) : BoxesRight(s.form) + Px(10), Px(40)));
        s.expectBoxesInSight(page);
        std::map<int, QRectF> placed;
        for (const QString& item : core::ChainItems(area.Tag)) {
            const forms::PictureBox& box = s.form.Boxx[item.toInt()];
            placed[item.toInt()] = QRectF(box.Left(), box.Top(), box.Width(), box.Height());
        }
        for (const QSize size : c.sizes) {
            SCOPED_TRACE(size.width());
            s.resizeWindow(size);
            s.expectBoxesInSight(page);
        }
        if (!c.atTheRightEdge)
            for (const auto& [i, was] : placed) {
                const forms::PictureBox& box = s.form.Boxx[i];
                EXPECT_EQ(QRectF(box.Left(), box.Top(), box.Width(), box.Height()), was) << "box " << i;
            }
        s.addPage(QStringLiteral("Other"));
        s.turnTo(page);
        s.expectBoxesInSight(page);
        s.close();
    }
}

// The MainPanel narrowed by the layout for the Box Section, each way the
// user asks for that room: the buttons of both its stacks end at their
// stack's right edge, as wide as the stack, not cut at the window's edge.
TEST(LayoutSessions, TheMainPanelNarrowedForTheBoxSectionLaysItsButtonsOutToItsWidth)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Gamma")));
    struct Way {
        const char* what;
        std::function<void(Session&, forms::PictureBox&)> narrow;
    };
    const std::vector<Way> ways{
        {"a folder dropped at the Box Section's right edge",
         [&](Session& s, forms::PictureBox& area) {
             DropFromOutside(s, dir.filePath(QStringLiteral("Gamma")), QPointF(area.Width() - Px(18), Px(40)));
         }},
        {"the Box Section's background double-clicked",
         [](Session& s, forms::PictureBox& area) {
             s.input.dblClick(area, QPointF(area.Width() - Px(10), area.Height() - Px(10)));
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        DataFolder data;
        Session s({1366, 768});
        s.os.files.addRealTree(dir.path());
        s.resizeWindow({1138, 576});
        core::BaseForm& form = s.form;
        s.drag(form.MPedge[1], {90, 3000}, {form.ScaleWidth() - Px(510) - form.MainPanel.Left(), 0});
        const double wide = form.MainPanel.Width();
        way.narrow(s, form.BoxxArea[core::GetCurrentPage(form)]);
        ASSERT_LT(form.MainPanel.Width(), wide) << "the MainPanel gave room";
        for (const forms::PictureBox* stack : {&form.AllActiveTray, &form.AllStoredTray})
            for (const QString& item : core::ChainItems(stack->Tag)) {
                const forms::PictureBox& button = form.ButtTray[item.toInt()];
                // Its border's right line lies on the pixel after it.
                EXPECT_NEAR(button.Left() + button.Width(), stack->Width() - Px(), Px() / 2)
                    << stack->Name().toStdString() << " button " << item.toStdString();
            }
        s.close();
    }
}

// The MainPanel at its narrowest, reached each way a user reaches it,
// reaches the window's right edge to the pixel: no strip of background
// shows beside it.
TEST(LayoutSessions, TheNarrowestMainPanelEndsAtTheWindowsRightEdge)
{
    struct Way {
        const char* what;
        QSize screen;
        std::function<void(std::unique_ptr<Session>&, const DataFolder&)> reach;
    };
    const auto edgeToTheNarrowest = [](Session& s) {
        s.drag(s.form.MPedge[1], {90, 3000}, {s.form.ScaleWidth() - s.form.MainPanel.Left(), 0});
    };
    const std::vector<Way> ways{
        {"its edge dragged there after the divider pushed it",
         {1366, 768},
         [&](std::unique_ptr<Session>& s, const DataFolder&) {
             const double left = s->form.MainPanel.Left();
             s->drag(s->form.viewer, {90, 3000}, {Px(100), 0});
             ASSERT_GT(s->form.MainPanel.Left(), left) << "pushed";
             edgeToTheNarrowest(*s);
         }},
        {"the divider dragged so far that the boxes push it there",
         {800, 600},
         [](std::unique_ptr<Session>& s, const DataFolder&) {
             s->drag(s->form.viewer, {90, 3000}, {Px(100), 0});
         }},
        {"its edge dragged there, then the window made narrower",
         {1366, 768},
         [&](std::unique_ptr<Session>& s, const DataFolder&) {
             edgeToTheNarrowest(*s);
             s->resizeWindow({1000, 700});
         }},
        {"its edge dragged there, then restarts",
         {1366, 768},
         [&](std::unique_ptr<Session>& s, const DataFolder& data) {
             edgeToTheNarrowest(*s);
             const QSize screen = s->services.screen.screen_.size();
             const auto restart = [&] {
                 s->close();
                 s.reset();
                 s = std::make_unique<Session>(screen);
             };
             restart();
             const Files left = Read(data);
             restart();
             EXPECT_EQ(Read(data), left) << "an untouched run writes what it found";
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        DataFolder data;
        auto s = std::make_unique<Session>(way.screen);
        way.reach(s, data);
        core::BaseForm& form = s->form;
        ASSERT_GT(form.MainPanel.Left(), window::GetMaxViewerWidth(form) - Px()) << "at its narrowest";
        const QWidget& panel = *form.MainPanel.widget();
        EXPECT_EQ(panel.geometry().right() + 1, panel.parentWidget()->width());
        s->close();
    }
}

// Each area fully expanded the user's way on the first start's page, as
// its hint says: the divider double-clicked until the Button Section fills
// the window, the MainPanel's edge double-clicked until the MainPanel does,
// the page's background above the Box Section double-clicked until the Box
// Section reaches from the window's left to the narrowest MainPanel. A real close, then starts that
// touch nothing, in a normal window, one made narrower and a maximised one
// however the window manager maximises it: each shows the area filling the
// window as it was left and writes the data files as it found them.
TEST(LayoutSessions, AnAreaFillingTheWindowComesBackFillingIt)
{
    struct State {
        const char* what;
        // The control double-clicked, where, and the hint it shows there.
        std::function<forms::Control&(core::BaseForm&)> control;
        std::function<QPointF(const core::BaseForm&)> at;
        const char* hint;
        std::function<bool(const core::BaseForm&)> reached;
        std::function<void(Session&)> expectFilled;
    };
    const auto panelRight = [](const core::BaseForm& form) { return form.MainPanel.Left() + form.MainPanel.Width(); };
    const std::vector<State> states{
        {"the Button Section", [](core::BaseForm& form) -> forms::Control& { return form.viewer; },
         [](const core::BaseForm&) { return QPointF(Px(2), Px(300)); },
         "Double click to fully expand the Button Section of the page",
         [](const core::BaseForm& form) { return window::IsSPFullForm(form); },
         [](Session& s) {
             const core::BaseForm& form = s.form;
             EXPECT_TRUE(window::IsSPFullForm(form)) << form.SidePanelTray_tray.Width() << " of " << form.ScaleWidth();
             EXPECT_GE(form.MainPanel.Left(), form.ScaleWidth()) << "a strip of the MainPanel shows";
             const QWidget& panel = *form.MainPanel.widget();
             EXPECT_TRUE(!panel.isVisible() || panel.geometry().left() >= panel.parentWidget()->width());
             // "...More Options" stays whole at the window's right.
             EXPECT_EQ(form.BigButton.Width(), 1800);
             EXPECT_TRUE(form.BigButton.Visible());
         }},
        {"the MainPanel", [](core::BaseForm& form) -> forms::Control& { return form.MPedge[1]; },
         [](const core::BaseForm&) { return QPointF(Px(4), 3000); },
         "Drag to resize the MainPanel / Double click to fully expand the MainPanel",
         [](const core::BaseForm& form) { return form.MainPanel.Left() == 0; },
         [&panelRight](Session& s) {
             const core::BaseForm& form = s.form;
             EXPECT_EQ(form.MainPanel.Left(), 0);
             EXPECT_EQ(panelRight(form), form.ScaleWidth());
             const QWidget& panel = *form.MainPanel.widget();
             EXPECT_TRUE(panel.isVisible());
             EXPECT_EQ(panel.x(), 0);
             EXPECT_EQ(panel.width(), panel.parentWidget()->width());
         }},
        {"the Box Section", [](core::BaseForm& form) -> forms::Control& { return form.PageBack; },
         // The page's background shows between the top bar and the Box
         // Section.
         [](const core::BaseForm& form) {
             return QPointF(form.viewer.Left() + Px(200), form.viewer.Top() - form.PageBack.Top() - Px(4));
         },
         "Double click to fully expand or tidy the Box Section of the page.",
         [](const core::BaseForm& form) { return window::IsBoxxAreaFullWidth(form); },
         [&panelRight](Session& s) {
             const core::BaseForm& form = s.form;
             EXPECT_TRUE(window::IsBoxxAreaFullWidth(form));
             EXPECT_EQ(form.SidePanelTray_tray.Width(), 0);
             EXPECT_EQ(form.viewer.Left(), 0);
             EXPECT_EQ(core::SnapToPixels(panelRight(form)), core::SnapToPixels(form.ScaleWidth()));
             s.expectBoxesInSight(core::GetCurrentPage(form));
         }},
    };
    struct Row {
        const char* what;
        bool maximised;
        Maximised when;
        // The window made this size after the expansion, if any.
        QSize resized;
    };
    const std::vector<Row> rows{Row{"a normal window", false, Maximised::AfterTheTick, {}},
                                Row{"a normal window made narrower", false, Maximised::AfterTheTick, {1000, 560}},
                                Row{"maximised before the tick", true, Maximised::BeforeTheTick, {}},
                                Row{"maximised after the tick", true, Maximised::AfterTheTick, {}}};
    for (const State& state : states)
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(state.what) + ", " + row.what);
            DataFolder data;
            const QSize screen(1366, 768);
            Split asLeft;
            {
                Session s(screen);
                core::BaseForm& form = s.form;
                if (row.maximised)
                    s.maximise();
                for (int click = 0; click < 3 && !state.reached(form); ++click) {
                    forms::Control& control = state.control(form);
                    const QPointF at = state.at(form);
                    s.input.move(control, at);
                    ASSERT_TRUE(form.InfoCaption.Caption().startsWith(QString::fromUtf8(state.hint)))
                        << form.InfoCaption.Caption().toStdString();
                    s.input.dblClick(control, at);
                }
                SCOPED_TRACE("expanded");
                state.expectFilled(s);
                if (row.resized.isValid()) {
                    s.resizeWindow(row.resized);
                    SCOPED_TRACE("resized");
                    state.expectFilled(s);
                }
                asLeft = s.split();
                s.close();
            }
            const Files left = Read(data);
            for (int run = 0; run < 2; ++run) {
                SCOPED_TRACE("untouched run " + std::to_string(run));
                Session s(screen, row.when);
                state.expectFilled(s);
                EXPECT_EQ(s.split(), asLeft);
                s.close();
                EXPECT_TRUE(Read(data).settings == left.settings)
                    << SettingLine(data.read(Settings), 1) << " was " << SettingLine(left.settings, 1);
                EXPECT_TRUE(Read(data) == left);
            }
        }
}

// The split an earlier build saved for a window an area filled has no mark
// and a MainPanel left or Button Section width of 0, and a later build may
// write a mark this one does not know: the start gives the page the widths
// it had before the area was expanded, as the split is dropped or read
// without the mark.
TEST(LayoutSessions, AFilledWindowsSplitWithoutAMarkKnownHereGivesThePageItsWidths)
{
    DataFolder data;
    const QSize screen(1366, 768);
    Split before;
    {
        Session s(screen);
        before = s.split();
        s.close();
    }
    const QByteArray settings = data.read(Settings);
    const core::SettingRecord record =
        core::DecodeSettingRecord(core::RecordReader(settings, core::SettingRecordLength).record(1));
    ASSERT_EQ(record.key.trimmed(), QStringLiteral("mainpanel.left"));
    const QStringList numbers = record.value.trimmed().split(u',');
    ASSERT_EQ(numbers.size(), 7);
    const QString place = numbers.mid(1, 5).join(u',');
    for (const QString& value : {QStringLiteral("0,%1,690").arg(place), QStringLiteral("15960,%1,0").arg(place),
                                 numbers.join(u',') + QStringLiteral(",9")}) {
        SCOPED_TRACE(value.toStdString());
        QByteArray written = settings;
        written.replace(0, core::SettingRecordLength,
                        core::EncodeSettingRecord({QStringLiteral("mainpanel.left"), value}).bytes());
        data.write(Settings, written);
        Session s(screen);
        EXPECT_EQ(s.split(), before);
        s.close();
    }
}

// A window left no room below its top bar, as a tiling window manager or a
// small screen leaves it, at the start or later: no error box, and made
// larger again it shows the page as before, its boxes in sight.
TEST(LayoutSessions, AWindowWithNoRoomShowsNoErrorAndComesBackWhenLarger)
{
    struct Case {
        const char* what;
        QSize screen;
        std::vector<int> heights;
    };
    const std::vector<Case> cases{
        {"started on a screen 20 pixels high", {1280, 20}, {}},
        {"made lower and lower after the start", {1280, 1024}, {200, 40, 20, 5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder data;
        Session s(c.screen);
        for (int height : c.heights)
            s.resizeWindow({640, height});
        s.resizeWindow({1000, 700});
        const int page = core::GetCurrentPage(s.form);
        s.expectBoxesInSight(page);
        EXPECT_EQ(s.form.PageBack.Height(), s.form.ScaleHeight() - s.form.InfoTray.Height() - 360);
        EXPECT_EQ(s.services.prompt.shown(), QStringList());
        s.close();
    }
}

// The divider of a Button Section filling the window dragged back left: the
// window made narrower leaves the Button Section no wider than the user put
// it (the boxes beside it may take some), the MainPanel back in sight.
TEST(LayoutSessions, ADividerDraggedBackFromAFilledWindowStaysAtAResize)
{
    DataFolder data;
    Session s({1366, 768});
    core::BaseForm& form = s.form;
    s.input.dblClick(form.viewer, QPointF(Px(2), Px(300)));
    ASSERT_TRUE(window::IsSPFullForm(form));
    s.drag(form.viewer, {Px(2), Px(300)}, {-Px(300), 0});
    const double put = form.SidePanelTray_tray.Width();
    ASSERT_LT(put, form.ScaleWidth() - Px(250));
    s.resizeWindow({1000, 560});
    EXPECT_LE(form.SidePanelTray_tray.Width(), put);
    EXPECT_FALSE(window::IsSPFullForm(form));
    EXPECT_LT(form.MainPanel.Left(), form.ScaleWidth());
}

// The window's size changed as a user or the window manager changes it.
enum class WindowStep { Narrow, Normal, Maximise, Unmaximise };
void Take(Session& s, WindowStep step)
{
    const QSize narrow(700, 576), normal(1138, 576);
    switch (step) {
    case WindowStep::Narrow:
        s.resizeWindow(narrow);
        break;
    case WindowStep::Normal:
        s.resizeWindow(normal);
        break;
    case WindowStep::Maximise:
        s.maximise();
        // What the toolkit's own platform does at a maximise comes before
        // the window manager's answer.
        QApplication::processEvents();
        s.fillScreenIfMaximised();
        break;
    case WindowStep::Unmaximise:
        // Back to the normal size it was left at, narrow in every row.
        QApplication::processEvents();
        s.fillScreenIfMaximised();
        s.form.setWindowState(forms::vbNormal);
        s.resizeWindow(narrow);
        break;
    }
}

// The first start's page, its Button Section at its usual width in a
// normal window, the window then made narrow (the boxes taking room from
// the Button Section and the MainPanel) or left so, and closed. A start,
// at the size the window was left or on a smaller screen, then the window
// widened, maximised or un-maximised: each step shows the widths the same
// steps show within one session, the widths the user left given back as
// the window grows. Starts that touch nothing write the data files as they
// found them.
TEST(LayoutSessions, AWindowWidenedAfterARestartGivesBackTheWidthsLeft)
{
    using enum WindowStep;
    const QSize screen(1366, 768), smallScreen(700, 576);
    struct Row {
        const char* what;
        std::vector<WindowStep> beforeTheClose;
        // Where the start's window differs from the one closed: a smaller
        // screen, which the same session meets as the window made narrow.
        bool onASmallScreen;
        Maximised when;
        std::vector<WindowStep> afterTheStart;
    };
    const std::vector<Row> rows{
        {"closed narrow, widened", {Narrow}, false, Maximised::AfterTheTick, {Normal, Narrow, Normal}},
        {"closed narrow, maximised and un-maximised",
         {Narrow},
         false,
         Maximised::AfterTheTick,
         {Maximise, Unmaximise, Normal}},
        {"closed maximised over a narrow window, maximised after the tick",
         {Narrow, Maximise},
         false,
         Maximised::AfterTheTick,
         {Unmaximise, Normal}},
        {"closed maximised over a narrow window, maximised before the tick",
         {Narrow, Maximise},
         false,
         Maximised::BeforeTheTick,
         {Unmaximise, Maximise}},
        {"closed wide, started on a small screen, widened", {}, true, Maximised::AfterTheTick, {Normal, Maximise}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        DataFolder data;
        {
            Session s(screen);
            for (const WindowStep step : row.beforeTheClose)
                Take(s, step);
            s.close();
        }
        const Files left = Read(data);
        for (int run = 0; run < 2; ++run) {
            Session s(screen, row.when);
            s.close();
            EXPECT_TRUE(Read(data) == left) << "untouched run " << run << ": " << SettingLine(data.read(Settings), 1)
                                            << " was " << SettingLine(left.settings, 1);
        }
        {
            // Closed while starting up, before its window showed the page.
            StartedForm f;
            f.services.screen.screen_ = f.services.screen.workArea_ = QRect(QPoint(), screen);
            f.start();
            ASSERT_TRUE(f.started);
            ASSERT_TRUE(f.form.StartingUp);
            f.form.Unload();
            EXPECT_TRUE(Read(data) == left) << "closed while starting: " << SettingLine(data.read(Settings), 1);
        }
        std::vector<Split> restarted;
        QSize started;
        {
            Session s(row.onASmallScreen ? smallScreen : screen, row.when);
            started = s.form.widget()->size();
            // The screen back to its size.
            s.services.screen.screen_ = s.services.screen.workArea_ = QRect(QPoint(), screen);
            restarted.push_back(s.split());
            for (const WindowStep step : row.afterTheStart) {
                Take(s, step);
                restarted.push_back(s.split());
            }
            s.close();
        }
        // The same steps within one session, the window made as small as
        // the smaller screen made it.
        DataFolder sameSession;
        Session s(screen);
        for (const WindowStep step : row.beforeTheClose)
            Take(s, step);
        if (row.onASmallScreen)
            s.resizeWindow(started);
        EXPECT_EQ(restarted[0], s.split()) << "at the start";
        for (std::size_t n = 0; n < row.afterTheStart.size(); ++n) {
            Take(s, row.afterTheStart[n]);
            EXPECT_EQ(restarted[n + 1], s.split()) << "after step " << n + 1;
        }
        s.close();
    }
}

// A page added and left empty, shown again by a restart with the narrowest
// Button Section it needs: the pointer rests on the bare Button Section,
// where the Caddie shows the background's action, and the user clicks there
// again and again without moving. Each click does what the InfoBar said and
// changes the page in sight: none is offered that has nothing to change.
// The same after a start from the files of an earlier build, whose hide left
// the Button Section a pixel wider than its narrowest beside the MainPanel.
TEST(LayoutSessions, EachClickOnAnEmptyPagesButtonSectionChangesThePage)
{
    DataFolder data;
    const QSize screen(1366, 768);
    {
        Session s(screen);
        s.addPage(QStringLiteral("Empty"));
        s.close();
    }
    const auto clickAgainAndAgain = [&](const char* start) {
        SCOPED_TRACE(start);
        Session s(screen);
        core::BaseForm& form = s.form;
        const int page = core::GetCurrentPage(form);
        ASSERT_EQ(form.TopPageButText.Caption(), u"Empty");
        forms::PictureBox& tray = form.SidePanelTray[page];
        s.input.move(tray, QPointF(Px(12), Px(300)));
        s.input.move(tray, QPointF(Px(10), Px(300)));
        QStringList said;
        for (int click = 0; click < 6; ++click) {
            ASSERT_TRUE(form.Floater.Visible())
                << "no Caddie under the pointer after " << said.join(", ").toStdString();
            const QString words = form.InfoCaption.Caption().section(QStringLiteral(" / "), 0, 0);
            said << words;
            SCOPED_TRACE(said.join(", ").toStdString());
            ASSERT_TRUE(words.startsWith(QStringLiteral("Click to "))) << words.toStdString();
            const Split before = s.split();
            const QPointF client = s.app.input().pointer() - QPointF(form.clientOrigin());
            s.input.click(form, form.toScale(client));
            const Split after = s.split();
            EXPECT_GT(
                std::max({std::abs(after.buttons - before.buttons), std::abs(after.boxesWidth - before.boxesWidth),
                          std::abs(after.mainPanelLeft - before.mainPanelLeft)}),
                Px(3))
                << "nothing in sight changed: " << before << " then " << after;
            if (words.endsWith(u"hide the Box Section of the page")) {
                EXPECT_LE(form.viewer.Width(), form.MPEdgeWidth * Px());
            }
            if (words.endsWith(u"compress the Button Section of the page") ||
                words.endsWith(u"tidy the Button Section, then tidy the Box Section of the page")) {
                EXPECT_EQ(form.SidePanelTray_tray.Width(), window::GetMinSPWidth());
            }
            if (words.endsWith(u"tidy the MainPanel")) {
                EXPECT_GT(after.mainPanelLeft, before.mainPanelLeft) << "the MainPanel gave back no room";
            }
        }
        // Left as the Button Section's tidy leaves it: at its narrowest,
        // the empty Box Section hidden under the MainPanel.
        if (said.back().endsWith(u"tidy the MainPanel"))
            s.input.click(form, form.toScale(s.app.input().pointer() - QPointF(form.clientOrigin())));
        s.close();
    };
    clickAgainAndAgain("a restart");

    // The split saved with the Button Section one pixel wider.
    QByteArray settings = data.read(Settings);
    const core::RecordReader reader(settings, core::SettingRecordLength);
    core::SettingRecord place = core::DecodeSettingRecord(reader.record(1));
    QStringList numbers = place.value.trimmed().split(u',');
    ASSERT_EQ(numbers.size(), 7) << place.value.toStdString();
    ASSERT_EQ(numbers[6].toInt(), int(window::GetMinSPWidth()));
    numbers[6] = QString::number(window::GetMinSPWidth() + Px());
    place.value = numbers.join(u',');
    settings.replace(0, core::SettingRecordLength, core::EncodeSettingRecord(place).bytes());
    data.write(Settings, settings);
    clickAgainAndAgain("an earlier build's files");
}

// The box records of a boxes file, in order.
std::vector<core::BoxxRecord> BoxRecords(const QByteArray& bytes)
{
    std::vector<core::BoxxRecord> out;
    const core::RecordReader reader(bytes, core::BoxxRecordLength);
    for (qsizetype n = 1; n <= reader.recordCount(); ++n)
        out.push_back(core::DecodeBoxxRecord(reader.record(n)));
    return out;
}

// A first start, an Empty Box made by the new-box button's right cell and
// pointed at the root file system from its "Available Items": the box grows
// to show its list. The close saves the box where it was shown, on whole
// pixels, and a start that touches nothing shows it there and writes the
// data files as it found them. A file of an earlier build, which saved such
// a box between pixels, comes back so too.
TEST(LayoutSessions, AnEmptyBoxPointedAtTheRootComesBackWhereItWasShown)
{
    DataFolder data;
    const QSize screen(1366, 768);
    // The root file system, a folder in it.
    const auto withRoot = [](platform::FakeFiles& files) {
        files.addFolder(QStringLiteral("/"));
        files.addFolder(QStringLiteral("/home"));
        files.driveList = {{QStringLiteral("/"), QStringLiteral("/dev/vda"), "ext4", platform::DriveType::Fixed}};
    };
    int box = 0;
    QRect shown;
    {
        Session s(screen, Maximised::AfterTheTick, withRoot);
        core::BaseForm& form = s.form;
        const forms::PictureBox& area = form.BoxxArea[core::GetCurrentPage(form)];
        s.placeBoxBeside();
        box = core::LastTagIndex(area.Tag);
        ASSERT_EQ(form.BoxxTitleText[box].Tag, u"Empty Box");
        const double emptyTop = form.Boxx[box].Top();
        s.input.click(form.BoxxMenuBar_tray[box], QPointF(1500, 135));
        ASSERT_TRUE(form.ItemsPanel.Visible());
        int row = 0;
        for (int n : form.BoxxMenuItem_text.indices())
            if (n > 0 && form.BoxxMenuItem_text[n].Caption() == u"/  (Local Hard Disk)")
                row = n;
        ASSERT_GT(row, 0);
        s.input.click(form.BoxxMenuItem_tray[row], QPointF(2000, 120));
        ASSERT_EQ(form.BoxxTitleText[box].Tag, u"/");
        ASSERT_LT(form.Boxx[box].Top(), emptyTop) << "the box grew upward to show its list";
        shown = form.Boxx[box].pixelRect();
        s.close();
    }
    const Files first = Read(data);
    const std::vector<core::BoxxRecord> records = BoxRecords(first.boxes);
    const auto made = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.index == box; });
    ASSERT_NE(made, records.end());
    EXPECT_EQ(QRectF(made->left, made->top, made->width, made->height),
              QRectF(shown.topLeft() * Px(), shown.size() * Px()))
        << "saved where it was shown";
    for (const float v : {made->left, made->top, made->width, made->height})
        EXPECT_EQ(std::fmod(v, float(Px())), 0) << v << " is off a whole pixel";

    // Starts that touch nothing show the box where it was seen and write
    // the files they found.
    const auto untouchedRuns = [&](const Files& found, QRect seen) {
        for (int run = 0; run < 2; ++run) {
            Session s(screen, Maximised::AfterTheTick, withRoot);
            EXPECT_EQ(s.form.Boxx[box].pixelRect(), seen) << "run " << run;
            s.close();
            const Files again = Read(data);
            EXPECT_TRUE(again.boxes == found.boxes) << "the boxes file, untouched run " << run;
            EXPECT_TRUE(again.buttons == found.buttons) << "the buttons file, untouched run " << run;
            EXPECT_TRUE(again.settings == found.settings) << "the settings file, untouched run " << run;
        }
    };
    untouchedRuns(first, shown);
    // An earlier build's file: the top a third and two thirds of a pixel
    // lower, shown on the nearest pixel.
    for (const float off : {5.0f, 10.0f}) {
        SCOPED_TRACE(off);
        Files earlier = first;
        core::BoxxRecord record = *made;
        record.top += off;
        const qsizetype at = (made - records.begin()) * core::BoxxRecordLength;
        earlier.boxes.replace(at, core::BoxxRecordLength, core::EncodeBoxxRecord(record).bytes());
        data.write(Boxes, earlier.boxes);
        const int step = off > float(Px()) / 2 ? 1 : 0;
        untouchedRuns(earlier, shown.translated(0, step));
    }
}

// What a folder box shows of its folder part: where the strip, the folder
// list, the filter and the file list are seen inside the box's tray, the
// splitter and the arrows' pictures.
std::string FolderPartLook(const core::BaseForm& form, int box)
{
    const double tray = form.BoxxTray[box].Height();
    const auto at = [tray](const forms::Control& c) {
        const double top = std::max(c.Top(), 0.0), bottom = std::min(c.Top() + c.Height(), tray);
        return c.Visible() && bottom > top ? QStringLiteral("%1+%2 ").arg(top).arg(bottom - top)
                                           : QStringLiteral("unseen ");
    };
    const auto picture = [&form](const forms::Image& arrow) {
        const QImage& p = arrow.Picture();
        return p == form.BoxxArr1[0].Picture()   ? "down"
               : p == form.BoxxArr2[0].Picture() ? "up"
               : p == form.UpArr2F.Picture()     ? "up under the bar"
               : p == form.DownArr1F.Picture()   ? "down over the bar"
                                                 : "other";
    };
    const forms::Line& splitter = form.drag1[box];
    return QStringLiteral("box %1 | strip %2| folders %3| filter %4| files %5| splitter %6| arrows %7, %8")
        .arg(QString::number(form.Boxx[box].Height()), at(form.FoldHistTray[box]), at(form.FolderList[box]),
             at(form.Filter[box]), at(form.FileList[box]),
             splitter.Visible() && splitter.Y1() < tray ? QStringLiteral("at %1 ").arg(splitter.Y1())
                                                        : QStringLiteral("unseen "),
             QLatin1String(picture(form.BoxxArr1[box])), QLatin1String(picture(form.BoxxArr2[box])))
        .toStdString();
}

// Folder boxes made as a user makes them, an Empty Box from the new-box
// button pointed at the root file system from its "Available Items", and
// folders with many sub-folders, a few and none dropped on the Box Section,
// their folder parts as made or set by the arrows: the window closed, each
// comes back as it was left, the folder list at the height the splitter
// held it to, and a start that touches nothing writes the boxes file as it
// found it, as does a start while the folder is away.
TEST(LayoutSessions, AFolderBoxComesBackWithItsFolderPartAsLeft)
{
    const QSize screen(1366, 768);
    const QTemporaryDir fixture;
    ASSERT_TRUE(fixture.isValid());
    const auto folderWith = [&fixture](const QString& name, int subFolders) {
        const QString folder = fixture.filePath(name);
        EXPECT_TRUE(QDir().mkpath(folder));
        for (int n = 1; n <= subFolders; ++n)
            EXPECT_TRUE(QDir().mkpath(folder + QStringLiteral("/sub%1").arg(n, 2, 10, QChar(u'0'))));
        QFile(folder + QStringLiteral("/notes.txt")).open(QIODevice::WriteOnly);
        return folder;
    };
    const QString many = folderWith(QStringLiteral("many"), 40);
    const QString few = folderWith(QStringLiteral("few"), 3);
    const QString none = folderWith(QStringLiteral("none"), 0);
    const auto files = [&fixture](platform::FakeFiles& f) {
        f.addFolder(QStringLiteral("/"));
        f.driveList = {{QStringLiteral("/"), QStringLiteral("/dev/vda"), "ext4", platform::DriveType::Fixed}};
        f.addRealTree(fixture.path());
    };
    // The arrows clicked; the splitter dragged up or down by 900 twips.
    enum class Step { Down, Up, SplitterUp, SplitterDown };
    const struct {
        std::vector<Step> steps;
        const char* what;
    } settings[] = {{{}, "as made"},
                    {{Step::Down}, "the down arrow clicked"},
                    {{Step::Down, Step::Down}, "the down arrow clicked twice"},
                    {{Step::Up}, "the up arrow clicked"},
                    {{Step::Up, Step::Up}, "the up arrow clicked twice"},
                    {{Step::SplitterUp}, "the splitter dragged up"},
                    {{Step::Up, Step::SplitterDown}, "the list hidden, then the splitter dragged down"}};
    for (const QString& made : {QStringLiteral("/"), many, few, none})
        for (const auto& setting : settings) {
            SCOPED_TRACE(made.toStdString() + ", " + setting.what);
            DataFolder data;
            int box = 0;
            std::string left;
            const auto closeByTheWindow = [](Session& s) {
                s.form.widget()->close();
                EXPECT_FALSE(s.form.Visible());
            };
            {
                Session s(screen, Maximised::AfterTheTick, files);
                core::BaseForm& form = s.form;
                if (made == u"/") {
                    s.placeBoxBeside();
                    box = core::LastTagIndex(form.BoxxArea[core::GetCurrentPage(form)].Tag);
                    s.input.click(form.BoxxMenuBar_tray[box], QPointF(1500, 135));
                    for (int n : form.BoxxMenuItem_text.indices())
                        if (n > 0 && form.BoxxMenuItem_text[n].Caption() == u"/  (Local Hard Disk)")
                            s.input.click(form.BoxxMenuItem_tray[n], QPointF(2000, 120));
                } else {
                    QMimeData drop;
                    drop.setUrls({QUrl::fromLocalFile(made)});
                    forms::PictureBox& area = form.BoxxArea[core::GetCurrentPage(form)];
                    ASSERT_NE(s.input.oleDrop(area, drop, QPointF(300, area.Height() - 300)), forms::vbDropEffectNone);
                    box = form.NewBoxxIdx;
                }
                ASSERT_GT(box, 0);
                ASSERT_EQ(QDir::cleanPath(form.BoxxTitleText[box].Tag), made);
                ASSERT_TRUE(form.Filter[box].Visible()) << FolderPartLook(form, box);
                for (const Step step : setting.steps) {
                    if (step == Step::Down || step == Step::Up) {
                        s.input.click(step == Step::Down ? form.BoxxArr1[box] : form.BoxxArr2[box], QPointF(60, 60));
                        continue;
                    }
                    // Only a splitter in sight is dragged.
                    forms::PictureBox& tray = form.BoxxTray[box];
                    const forms::Line& splitter = form.drag1[box];
                    if (!splitter.isShowing() || splitter.Y1() >= tray.Height())
                        continue;
                    const QPointF grab((splitter.X1() + splitter.X2()) / 2, (splitter.Y1() + form.drag4[box].Y2()) / 2);
                    const QPointF to = grab + QPointF(0, step == Step::SplitterUp ? -900 : 900);
                    s.input.press(tray, grab);
                    s.input.move(tray, to);
                    s.input.release(tray, to);
                }
                left = FolderPartLook(form, box);
                closeByTheWindow(s);
            }
            const QByteArray saved = data.read(Boxes);
            ASSERT_FALSE(saved.isEmpty());
            for (int run = 0; run < 2; ++run) {
                Session s(screen, Maximised::AfterTheTick, files);
                ASSERT_TRUE(s.form.Boxx.exists(box));
                EXPECT_EQ(FolderPartLook(s.form, box), left) << "start " << run + 2;
                closeByTheWindow(s);
                EXPECT_TRUE(data.read(Boxes) == saved) << "the boxes file after start " << run + 2;
            }
            if (made == u"/")
                continue;
            // A start while the folder is away lists its parent and keeps
            // the part as left; the next start with the folder back shows it.
            const QString away = made + QStringLiteral("-away");
            ASSERT_TRUE(QDir().rename(made, away));
            {
                Session s(screen, Maximised::AfterTheTick, files);
                ASSERT_TRUE(s.form.Boxx.exists(box));
                EXPECT_TRUE(s.form.BoxxTitleText[box].Caption().endsWith(QLatin1String(core::NotAvailableText)));
                closeByTheWindow(s);
            }
            EXPECT_TRUE(data.read(Boxes) == saved) << "the boxes file after a start without the folder";
            ASSERT_TRUE(QDir().rename(away, made));
            Session s(screen, Maximised::AfterTheTick, files);
            EXPECT_EQ(FolderPartLook(s.form, box), left) << "the folder back";
            closeByTheWindow(s);
            EXPECT_TRUE(data.read(Boxes) == saved) << "the boxes file after the folder is back";
        }
}

} // namespace
