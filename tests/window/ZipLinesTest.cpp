// The ZipLines' side in the main window: remembering a dropped button,
// pressing it on a double click, bringing the program back on a click, the
// hover hints and which lines show.
#include "FirstStartFixture.h"
#include "buttons/ButtonFixture.h"
#include "buttons/Buttons.h"

#include "app/Events.h"
#include "core/ButtonModel.h"
#include "core/DropRefusal.h"
#include "core/ZipLineForm.h"
#include "engine/Engine.h"
#include "forms/DataObject.h"
#include "forms/InputSim.h"
#include "infobar/InfoBar.h"
#include "lifecycle/Lifecycle.h"
#include "lifecycle/Timers.h"
#include "pages/PageCreation.h"
#include "pages/PageOrder.h"
#include "pages/PageShow.h"
#include "support/PageInput.h"
#include "window/Window.h"
#include "window/ZipLines.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

namespace {

using core::ZipLineForm;

// A data directory of its own: every change of the window list saves the data files.
struct OwnDataHome {
    QTemporaryDir home;
    OwnDataHome()
    {
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        QDir(home.path()).mkpath(QStringLiteral("Pendrowmack"));
    }
};

struct ZipLinesTest : OwnDataHome, ButtonFixture {
    ZipLinesTest()
    {
        app::ConnectEvents(form);
        form.Move(0, 0, 800 * 15, 600 * 15);
        form.Show();
    }

    int storedButton(int bidx, const QString& path, forms::Container& tray)
    {
        button(bidx, core::ClassStored, path, tray);
        form.ButtNickname[bidx].Tag = path.section(u'/', -1);
        buttons::SetButtonType(form, bidx);
        core::AddtoButtonChain(form, bidx);
        return bidx;
    }

    // Drags source, begun as the program begins a drag, onto the line shown
    // and drops it there.
    void dropOn(forms::Control& source, ZipLineForm& zip)
    {
        source.Drag(forms::vbBeginDrag);
        input.move(zip);
        input.release(zip);
    }

    int activeButton(platform::WindowId id, const QString& caption)
    {
        os.windows.open(id, caption);
        lifecycle::WatchRunningWindows(form);
        for (int i : form.ButtTray.indices())
            if (i > 0 && form.ButtIcon[i].Tag == platform::windowIdText(id))
                return i;
        return 0;
    }

    forms::InputSim input{app};
};

TEST_F(ZipLinesTest, OnlyADroppedButtonIsRemembered)
{
    const int b = storedButton(12, QStringLiteral("/tmp/report.txt"), form.AllStoredTray);
    window::ApplyZipLines(form);
    dropOn(form.Recycletray, form.zipB);
    EXPECT_EQ(form.zipB.Tag, u"0");
    dropOn(form.ButtTray[b], form.zipB);
    EXPECT_EQ(form.zipB.Tag, u"12");
    EXPECT_EQ(window::ZipLineButton(form, form.zipB), 12);
}

// A user drags a button of the Stored Section onto a ZipLine, wired as the
// program wires its windows.
TEST_F(ZipLinesTest, AButtonDraggedOntoALineIsRemembered)
{
    form.MainPanel.setVisible(true); // as the end of start-up leaves it
    const int b = storedButton(12, QStringLiteral("/tmp/report.txt"), form.AllStoredTray);
    form.ButtTray[b].setTop(300);
    buttons::ShowButtonParts(form, b);
    window::ApplyZipLines(form);
    forms::PictureBox& icon = form.ButtIcon[b];
    input.press(icon);
    input.move(icon, QPointF(icon.Width(), icon.Height()));
    input.move(form.zipR);
    input.release(form.zipR);
    EXPECT_EQ(form.zipR.Tag, u"12");
    EXPECT_EQ(window::ZipLineButton(form, form.zipR), 12);
}

TEST_F(ZipLinesTest, DoubleClickShowsTheButtonsPageAndPressesIt)
{
    for (int p = 1; p <= 3; ++p)
        pages::AddPageMenuEntry(form);
    pages::ShowPage(form, 1, true, false);
    ASSERT_EQ(core::GetCurrentPage(form), 1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.txt"));
    QFile(path).open(QIODevice::WriteOnly);
    const int b = storedButton(12, path, form.SidePanelTray[3]);
    window::ApplyZipLines(form);

    input.dblClick(form.zipL);
    EXPECT_EQ(form.LaunchedFromPage, 0);

    dropOn(form.ButtTray[b], form.zipL);
    input.dblClick(form.zipL);
    EXPECT_EQ(core::GetCurrentPage(form), 3);
    // The press opened the item from page 3: new windows now also go there.
    EXPECT_EQ(form.LaunchedFromPage, 1);
    EXPECT_EQ(form.Bpanel_Up.Tag, u"3");
}

TEST_F(ZipLinesTest, ARemovedButtonIsNotPressedNorItsIndexsNextOwner)
{
    const int b = storedButton(12, QStringLiteral("/tmp/report.txt"), form.AllStoredTray);
    window::ApplyZipLines(form);
    dropOn(form.ButtTray[b], form.zipR);
    engine::RemoveButton(form, b, 1, false);
    // A press of a Stored Section button would end the launched-from-page period.
    form.LaunchedFromPage = 1;
    input.dblClick(form.zipR);
    storedButton(12, QStringLiteral("/tmp/other.txt"), form.AllStoredTray);
    input.dblClick(form.zipR);
    EXPECT_EQ(form.LaunchedFromPage, 1);
    EXPECT_EQ(window::ZipLineButton(form, form.zipR), 0);
    // Forgotten, not only unmatched: the settings keep no index for the next owner.
    EXPECT_EQ(form.zipR.Tag, u"0");
    EXPECT_TRUE(form.zipR.TagKind.isNull());

    form.zipR.TagKind = QString();
    for (const char* tag : {"0", "32767", "40000", "-3", "abc"}) {
        form.zipR.Tag = QString::fromLatin1(tag);
        EXPECT_EQ(window::ZipLineButton(form, form.zipR), 0) << tag;
    }
}

TEST_F(ZipLinesTest, DoubleClickOnAnActiveButtonBringsItsWindowForward)
{
    const int b = activeButton(900, QStringLiteral("Browser"));
    ASSERT_NE(b, 0);
    os.windows.open(901, QStringLiteral("Covering"));
    lifecycle::WatchRunningWindows(form);
    window::ApplyZipLines(form);
    dropOn(form.ButtTray[b], form.zipT);
    input.dblClick(form.zipT);
    ASSERT_FALSE(os.windows.requests.empty());
    EXPECT_EQ(os.windows.requests.back(),
              (platform::FakeDesktopWindows::Request{platform::FakeDesktopWindows::Action::BringForward, 900}));
    EXPECT_EQ(os.windows.active, 900u);
}

TEST_F(ZipLinesTest, ClickBringsTheProgramBackAndShowsOrHidesClif)
{
    form.InfoTray.setVisible(true);
    window::ApplyZipLines(form);
    input.click(form.zipB, {}, forms::vbRightButton);
    EXPECT_FALSE(form.InfoText.Visible());
    EXPECT_FALSE(form.Timer4title.Enabled());

    input.click(form.zipB);
    EXPECT_TRUE(form.InfoText.Visible());
    EXPECT_TRUE(form.Timer4title.Enabled());

    // The hint is held for its time, then the InfoBar takes the next one.
    lifecycle::ConnectTimers(form);
    services.clock.advance(4000);
    EXPECT_FALSE(form.Timer4title.Enabled());
    infobar::SetMainTitle(form, QStringLiteral("next hint"));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("next hint"));
}

TEST_F(ZipLinesTest, ClickWhileTheConfigurationScreenIsOpenLeavesClifAlone)
{
    form.InfoText.setVisible(false);
    window::ApplyZipLines(form);
    form.ConfigForm.Show();
    input.click(form.zipT);
    EXPECT_FALSE(form.InfoText.Visible());
    form.ConfigForm.Hide();
}

TEST_F(ZipLinesTest, TextOrFilesDraggedInMakeTheNextClickPrimary)
{
    window::ApplyZipLines(form);
    input.click(form.zipL, {}, forms::vbRightButton);
    EXPECT_EQ(form.zipL.LastButton, 2);
    QMimeData nothing;
    input.oleOver(form.zipL, nothing);
    input.oleLeave();
    EXPECT_EQ(form.zipL.LastButton, 2);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a"))});
    input.oleOver(form.zipL, files);
    input.oleLeave();
    EXPECT_EQ(form.zipL.LastButton, 1);
}

TEST_F(ZipLinesTest, HoverHintNamesWhatADoubleClickPresses)
{
    const QString tip =
        QStringLiteral("Click to return to Pendrowmack and display CLIF / Click with seconday mouse to hide CLIF /");
    window::ApplyZipLines(form);
    input.move(form.zipT);
    EXPECT_EQ(form.InfoCaption.Caption(),
              tip + " Drop a button here to be able to press the button by double clicking this ZipLine.");

    const int b = storedButton(12, QStringLiteral("/tmp/report.txt"), form.AllStoredTray);
    dropOn(form.ButtTray[b], form.zipT);
    input.move(form.zipT);
    EXPECT_EQ(form.InfoCaption.Caption(), tip + " Double click to also press the button labeled: report.txt.");
}

// A drag over a line says what the drop does: any button is given to the
// line, whose double click then presses it; anything else changes nothing.
TEST_F(ZipLinesTest, ADragOverALineSaysWhatTheDropDoes)
{
    const QString tip =
        QStringLiteral("Click to return to Pendrowmack and display CLIF / Click with seconday mouse to hide CLIF /");
    const QString given =
        QStringLiteral("Drop button here to be able to press the button by double clicking this ZipLine.");
    form.MainPanel.setVisible(true); // as the end of start-up leaves it
    const int stored = storedButton(12, QStringLiteral("/tmp/report.txt"), form.AllStoredTray);
    form.ButtTray[stored].setTop(300);
    buttons::ShowButtonParts(form, stored);
    const int active = activeButton(900, QStringLiteral("Browser"));
    window::ApplyZipLines(form);
    ZipLineForm& zip = form.zipL;
    forms::PictureBox& icon = form.ButtIcon[stored];
    const struct {
        const char* what;
        std::function<void()> begin;
        QString words;
        int given; // the button the line presses after the drop
    } cases[] = {
        {"the new-box icon", [&] { form.ppIconn.Drag(forms::vbBeginDrag); }, core::NothingWhenDroppedHere(), 0},
        {"a button for a stored item, pressed and moved",
         [&] {
             input.press(icon);
             input.move(icon, QPointF(icon.Width(), icon.Height()));
         },
         given, stored},
        {"an active button", [&] { form.ButtTray[active].Drag(forms::vbBeginDrag); }, given, active},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The words of the place the drag came from.
        form.InfoCaption.setCaption(QStringLiteral("Drop button to relocate."));
        c.begin();
        input.move(zip);
        EXPECT_EQ(form.InfoCaption.Caption().toStdString(), c.words.toStdString());
        input.release(zip);
        EXPECT_EQ(window::ZipLineButton(form, zip), c.given);
    }
    input.move(zip);
    EXPECT_EQ(form.InfoCaption.Caption(), tip + " Double click to also press the button labeled: Browser.");
}

// A line given a group head says what its double click presses: the names
// of the group below the head, or, with nothing below it to press, that a
// button may be dropped there. That double click then presses nothing and
// turns to no page.
TEST(ZipLineGroupHeads, ALineGivenAGroupHeadNamesItsGroupOrOffersItsPlace)
{
    const QString tip =
        QStringLiteral("Click to return to Pendrowmack and display CLIF / Click with seconday mouse to hide CLIF /");
    const struct {
        const char* what;
        bool aboveTheTextBlocks; // else below a Separator Line, above Separator Dots: nothing to press
        QString words;
    } cases[] = {
        {"a Spacer above the sample Text Blocks", true,
         tip + " Double click to also press the buttons labeled: Text Block, Text Block, Button Strip."},
        {"a Spacer among the sample Separator Lines", false,
         tip + " Drop a button here to be able to press the button by double clicking this ZipLine."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FirstStart s;
        s.form.Show();
        PageInput in{s.input, s.form};
        const int sample = core::GetCurrentPage(s.form);
        const int spacer = in.dragFancyButton(QStringLiteral("Spacer(Grouper)"), s.page(),
                                              QPointF(300, c.aboveTheTextBlocks ? 1100 : 3300));
        s.services.clock.advance(s.form.TimerAA.Interval());
        ASSERT_TRUE(s.form.zipB.isShowing());
        forms::PictureBox& body = s.form.ButtTray[spacer];
        const QPointF grab(forms::Px(4), body.Height() / 2);
        s.input.press(body, grab);
        s.input.move(body, grab + QPointF(0, 300));
        s.input.move(s.form.zipB);
        s.input.release(s.form.zipB);
        ASSERT_EQ(window::ZipLineButton(s.form, s.form.zipB), spacer);

        const int errands = in.addPage(QStringLiteral("Errands"));
        s.input.move(s.form.zipB);
        EXPECT_EQ(s.form.InfoCaption.Caption().toStdString(), c.words.toStdString());
        s.input.dblClick(s.form.zipB);
        EXPECT_EQ(core::GetCurrentPage(s.form), c.aboveTheTextBlocks ? sample : errands);
    }
}

TEST_F(ZipLinesTest, LinesShowOnTheirEdgesWhenChecked)
{
    form.zipB.SliderChecked = false;
    // Miniature twips: the left edge's 1200 stand for 768 pixels.
    form.zipL.SliderStart = 200;
    form.zipL.SliderExtent = 400;
    window::ApplyZipLines(form);
    EXPECT_TRUE(form.zipT.Visible());
    EXPECT_FALSE(form.zipB.Visible());
    EXPECT_EQ(form.zipT.pixelRect(), QRect(0, 0, 1024, 2));
    EXPECT_EQ(form.zipR.pixelRect(), QRect(1023, 0, 1, 768));
    EXPECT_EQ(form.zipL.pixelRect(), QRect(0, 128, 1, 256));
    EXPECT_TRUE(form.zipT.windowFlags.testFlag(Qt::WindowStaysOnTopHint));

    window::HideTopLeftZips(form);
    EXPECT_FALSE(form.zipT.Visible());
    EXPECT_FALSE(form.zipL.Visible());
    EXPECT_TRUE(form.zipR.Visible());
    form.zipL.SliderChecked = false;
    window::ShowTopLeftZips(form);
    EXPECT_TRUE(form.zipT.Visible());
    EXPECT_FALSE(form.zipL.Visible());
}

// Monitors come and go beside the primary one: the lines lie on the outer
// edges of them all together, none on a seam between two.
TEST_F(ZipLinesTest, LinesLieOnTheOuterEdgesOfEveryMonitorTogether)
{
    window::ApplyZipLines(form);
    struct Case {
        const char* monitors;
        QRect desktop;
        QRect top, bottom, left, right;
    };
    const Case cases[] = {
        {"a second one right of it", QRect(0, 0, 2048, 768), QRect(0, 0, 2048, 2), QRect(0, 766, 2048, 2),
         QRect(0, 0, 1, 768), QRect(2047, 0, 1, 768)},
        {"a second one under it", QRect(0, 0, 1024, 1536), QRect(0, 0, 1024, 2), QRect(0, 1534, 1024, 2),
         QRect(0, 0, 1, 1536), QRect(1023, 0, 1, 1536)},
        {"the primary one alone again", QRect(), QRect(0, 0, 1024, 2), QRect(0, 766, 1024, 2), QRect(0, 0, 1, 768),
         QRect(1023, 0, 1, 768)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monitors);
        services.screen.desktop_ = c.desktop;
        input.screenChange();
        EXPECT_EQ(form.zipT.pixelRect(), c.top);
        EXPECT_EQ(form.zipB.pixelRect(), c.bottom);
        EXPECT_EQ(form.zipL.pixelRect(), c.left);
        EXPECT_EQ(form.zipR.pixelRect(), c.right);
    }
}

// Each time a line is shown, it is marked an edge strip for whoever draws
// the screen; a close asked from outside leaves it shown.
TEST_F(ZipLinesTest, LinesAreEdgeStripsAtEveryShowAndOutliveACloseFromOutside)
{
    const auto strips = [this] {
        return std::count_if(os.windows.requests.begin(), os.windows.requests.end(),
                             [](const auto& r) { return r.action == platform::FakeDesktopWindows::Action::EdgeStrip; });
    };
    window::ApplyZipLines(form);
    EXPECT_EQ(strips(), 4);
    window::HideTopLeftZips(form);
    window::ShowTopLeftZips(form);
    EXPECT_EQ(strips(), 6);

    ASSERT_NE(form.zipB.widget(), nullptr);
    EXPECT_FALSE(form.zipB.widget()->close());
    EXPECT_TRUE(form.zipB.Visible());
    EXPECT_TRUE(form.zipB.widget()->isVisible());
}

// A web address dropped on the Stored Section: the top and left lines step
// aside while its page title is fetched, and come back after.
TEST_F(ZipLinesTest, TopAndLeftLinesStepAsideWhileATitleIsFetched)
{
    form.MainPanel.setVisible(true);
    window::ApplyZipLines(form);
    bool asideWhileFetching = false;
    os.http.duringTitle = [this, &asideWhileFetching] {
        asideWhileFetching = !form.zipT.Visible() && !form.zipL.Visible() && form.zipR.Visible();
    };
    QMimeData data;
    data.setText(QStringLiteral("https://example.org/"));
    input.oleDrop(form.AllStoredTray, data, QPointF(300, 300));
    ASSERT_EQ(os.http.titleRequests.size(), 1);
    EXPECT_TRUE(asideWhileFetching);
    EXPECT_TRUE(form.zipT.Visible());
    EXPECT_TRUE(form.zipL.Visible());
}

} // namespace
