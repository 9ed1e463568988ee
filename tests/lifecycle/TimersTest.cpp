/*
 * Tests what the form's timers do, from the end of start-up to the deletion of temporary files.
 * Most tests build a started form, put state into its fields and Tag strings, move the test clock
 * forward by hand and then read the form back. Two call a timer's handler directly, so only that
 * handler runs. Start-up is still pending when the fixture is ready, so tests of later behaviour
 * first tick once or show the window to get past it.
 */
#include "DataFixture.h"

#include "buttons/ButtonParts.h"
#include "core/TagChain.h"
#include "forms/DragManager.h"
#include "forms/InputSim.h"
#include "infobar/InfoBar.h"
#include "lifecycle/Timers.h"
#include "pages/PageCreation.h"
#include "pages/PageOrder.h"

#include <QApplication>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

// DataFolder is the first base, so it is built before StartedForm and destroyed after it.
struct Running : DataFolder, StartedForm {
    Running()
    {
        start();
        // Cleared after start(), so each test begins with false whatever start() left in the flag.
        form.DataLoaded = false;
    }
    // Time moves only by this call, so a test decides exactly when timers may fire and never
    // sleeps.
    void tick(int ms) { services.clock.advance(ms); }
};

TEST(Timers, TheFirstTickEndsStartUpAndShowsTheSavedPage)
{
    Running t;
    core::BaseForm& form = t.form;
    pages::AddPageMenuEntry(form);
    // Adding a page leaves its number in WorkPageCidx. It is read at once and stored as decimal
    // text in PageBack.Tag, the form in which start-up finds the saved page.
    const int second = form.WorkPageCidx;
    form.PageBack.Tag = QString::number(second);
    EXPECT_TRUE(form.StartingUp);
    t.tick(300);
    EXPECT_FALSE(form.StartingUp);
    EXPECT_EQ(core::GetCurrentPage(form), second);
    EXPECT_TRUE(form.MainPanel.Visible());
    EXPECT_TRUE(form.BigButton.Visible());
}

// Start-up ends as the window appears, not a tick later: its first frame
// holds the saved page, and the window itself holds the focus, so typing
// changes no button's text.
TEST(Timers, ShowingTheWindowEndsStartUpWithThePageAndTheFocusOnTheWindow)
{
    Running t;
    core::BaseForm& form = t.form;
    pages::AddPageMenuEntry(form);
    const int second = form.WorkPageCidx;
    form.PageBack.Tag = QString::number(second);
    form.Show();
    // Delivers the events of Show() without advancing the clock, so the checks below cannot be met
    // by a timer tick.
    QApplication::processEvents();
    EXPECT_FALSE(form.StartingUp);
    EXPECT_EQ(core::GetCurrentPage(form), second);
    EXPECT_TRUE(form.BigButton.Visible());
    EXPECT_EQ(t.app.focusControl(), &form);
}

// The ZipLines' windows are made after the window's first frame: start-up
// places the lines on their edges, and the tick after the one that ends
// start-up shows those that are turned on, topmost.
TEST(Timers, TheZipLinesAppearAtTheTickAfterStartUpEnds)
{
    Running t;
    core::BaseForm& form = t.form;
    const std::initializer_list<core::ZipLineForm*> lines{&form.zipT, &form.zipB, &form.zipL, &form.zipR};
    // Names follow the order of lines, not the order of showing, so the result can be compared as
    // one string; it is empty when no line is visible.
    const auto shown = [&] {
        QStringList names;
        for (core::ZipLineForm* zip : lines)
            if (zip->Visible())
                names << zip->Name();
        return names.join(u' ').toStdString();
    };
    // Turned off before start-up ends, which is why zipL is missing from both lists expected
    // below.
    form.zipL.SliderChecked = false;
    form.Show();
    QApplication::processEvents();
    ASSERT_FALSE(form.StartingUp);
    EXPECT_EQ(shown(), "");
    for (core::ZipLineForm* zip : lines)
        EXPECT_EQ(zip->widget(), nullptr) << "no window is made for " << zip->Name().toStdString();

    // Each line shown is made an edge strip once: later ticks leave them be.
    const auto strips = [&t] {
        // The fake desktop keeps its requests, so this count is a running total: 3 after the first
        // tick and still 3 after the second means no strip was requested twice.
        return std::count_if(t.os.windows.requests.begin(), t.os.windows.requests.end(),
                             [](const auto& r) { return r.action == platform::FakeDesktopWindows::Action::EdgeStrip; });
    };
    t.tick(300);
    EXPECT_EQ(shown(), "zipT zipB zipR");
    EXPECT_EQ(form.zipT.pixelRect(), QRect(0, 0, 1024, 2));
    // On a desktop 1024 wide and 768 high, the right line is one pixel wide and so starts at 1024
    // - 1 = 1023.
    EXPECT_EQ(form.zipR.pixelRect(), QRect(1023, 0, 1, 768));
    EXPECT_TRUE(form.zipR.windowFlags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(strips(), 3);
    t.tick(300);
    EXPECT_EQ(shown(), "zipT zipB zipR");
    EXPECT_EQ(strips(), 3);
}

TEST(Timers, AGoneSavedPageShowsTheLastPageOfTheOrder)
{
    Running t;
    // A page number that the order does not hold, so start-up has to fall back.
    t.form.PageBack.Tag = QStringLiteral("77");
    t.tick(300);
    EXPECT_EQ(core::GetCurrentPage(t.form), core::SortKeyPage(t.form.cat_list.List(t.form.cat_list.ListCount() - 1)));
}

// A click on a ZipLine holds the InfoBar for a while; afterwards it shows
// every hint again.
TEST(Timers, AHeldHintGivesWayAfterItsTime)
{
    Running t;
    core::BaseForm& form = t.form;
    t.tick(300);
    // The single tick above only ended start-up, so the line is shown by hand to have something to
    // click.
    form.zipB.Show();
    forms::InputSim(t.app).click(form.zipB);
    ASSERT_TRUE(form.Timer4title.Enabled());
    infobar::SetMainTitle(form, QStringLiteral("too early"));
    EXPECT_NE(form.InfoCaption.Caption(), QStringLiteral("too early"));
    // Long enough for the hold to run out. The refused text is not expected to turn up later; a
    // new title has to be set.
    t.tick(4000);
    EXPECT_FALSE(form.Timer4title.Enabled());
    infobar::SetMainTitle(form, QStringLiteral("shown"));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("shown"));
}

// A drag of a button stops the clocks and the window upkeep; dropped on a
// button, on the bare page or cancelled, the drag ends with both running.
TEST(Timers, EveryEndOfADragStartsTheClocksAgain)
{
    Running t;
    core::BaseForm& form = t.form;
    buttons::ConnectButtonEvents(form);
    form.Show();
    t.tick(300);
    // The chain lists button indexes as text. Two are needed, one to drag and one to drop on.
    const QStringList chain = core::ChainItems(form.AllStoredTray.Tag);
    ASSERT_GE(chain.size(), 2);
    forms::PictureBox& dragged = form.ButtTray[chain[0].toInt()];
    forms::PictureBox& other = form.ButtTray[chain[1].toInt()];
    forms::InputSim sim(t.app);
    const struct {
        const char* name;
        std::function<void()> end;
    } ends[] = {
        {"dropped on a button", [&] { sim.release(other); }},
        {"dropped on the page",
         [&] { sim.release(form.SidePanelTray[1], QPointF(30, form.SidePanelTray[1].Height() - 30)); }},
        {"cancelled",
         [&] {
             // Escape ends the drag while the mouse button is still down; the release then lets it
             // go, so the next press starts afresh.
             sim.key(dragged, forms::vbKeyEscape);
             sim.release(dragged);
         }},
    };
    // All three endings run on the same form, so each also relies on the one before having left it
    // ready for another drag.
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        // The body's corner: its middle is covered by the nickname and the text.
        sim.press(dragged, QPointF(45, 45));
        // Moves 300 pixels both ways, far enough to turn the press into a drag. The assertion that
        // follows matters: without a running drag the checks on its ending would prove nothing.
        sim.move(dragged, QPointF(345, 345));
        ASSERT_TRUE(t.app.drag().dragging());
        EXPECT_FALSE(form.TimerAA.Enabled());
        EXPECT_FALSE(form.TimerDate.Enabled());
        end.end();
        EXPECT_FALSE(t.app.drag().dragging());
        EXPECT_TRUE(form.TimerAA.Enabled());
        EXPECT_TRUE(form.TimerDate.Enabled());
    }
}

TEST(Timers, ActiveButtonsAreAddedOnlyWhenTheWindowsChange)
{
    Running t;
    core::BaseForm& form = t.form;
    t.os.windows.open(101, QStringLiteral("Editor"));
    t.tick(300);
    const QString chain = form.AllActiveTray.Tag;
    EXPECT_TRUE(chain.contains(u'a'));
    // The timer's Tag holds a fingerprint of the open windows. It stays equal over a tick with the
    // same windows and changes once window 102 opens, and the chain changes with it.
    const QString fingerprint = form.TimerAA.Tag;
    t.tick(300);
    EXPECT_EQ(form.TimerAA.Tag, fingerprint);
    EXPECT_EQ(form.AllActiveTray.Tag, chain);
    t.os.windows.open(102, QStringLiteral("Terminal"));
    t.tick(300);
    EXPECT_NE(form.TimerAA.Tag, fingerprint);
    EXPECT_NE(form.AllActiveTray.Tag, chain);
}

// The click job of Timer4Bars by job number.
TEST(Timers, ClickJobs)
{
    Running t;
    core::BaseForm& form = t.form;
    t.tick(300);
    struct Case {
        int job;
        bool pageMenu, clif, config;
    };
    // Job 9 stands for a number with no action: nothing opens, yet the timer must still turn
    // itself off.
    for (const Case c : {Case{1, true, false, false}, Case{4, false, true, false}, Case{3, false, false, true},
                         Case{9, false, false, false}}) {
        SCOPED_TRACE(c.job);
        // The cases share one form, so what an earlier job opened is hidden first; otherwise it
        // would count against the next case.
        form.PageMenuTray_tray.setVisible(false);
        form.InfoText.setVisible(false);
        form.ConfigForm.Hide();
        form.Show();
        form.PendingClickJob = c.job;
        form.Timer4Bars.setEnabled(true);
        // Only the configuration job asks this question, and the expected prompt must be
        // registered before the tick that raises it.
        if (c.config)
            t.services.prompt.expect(QStringLiteral("Always check the InfoBar"));
        t.tick(200);
        EXPECT_FALSE(form.Timer4Bars.Enabled());
        EXPECT_EQ(form.PageMenuTray_tray.Visible(), c.pageMenu);
        EXPECT_EQ(form.InfoText.Visible(), c.clif);
        EXPECT_EQ(form.ConfigForm.Visible(), c.config);
    }
}

TEST(Timers, AClickJobWaitsWhileTheHeadingEditorIsOpen)
{
    Running t;
    core::BaseForm& form = t.form;
    t.tick(300);
    form.EditComp1.setVisible(true);
    form.PendingClickJob = 1;
    form.Timer4Bars.setEnabled(true);
    t.tick(200);
    // The timer stays enabled while the editor is open, and that is what keeps the job alive: once
    // the editor is hidden, the next tick runs it without anything being armed again.
    EXPECT_TRUE(form.Timer4Bars.Enabled());
    EXPECT_FALSE(form.PageMenuTray_tray.Visible());
    form.EditComp1.setVisible(false);
    t.tick(200);
    EXPECT_TRUE(form.PageMenuTray_tray.Visible());
}

TEST(Timers, TheDeferredJobIsDroppedDuringStartUp)
{
    Running t;
    t.form.TimerBC.Tag = QStringLiteral("MAYTURNPAGE");
    // Called directly because advancing the clock could end start-up first. The timer is turned
    // off, but the job's text stays in its Tag.
    lifecycle::TimerBC_Timer(t.form);
    EXPECT_FALSE(t.form.TimerBC.Enabled());
    EXPECT_EQ(t.form.TimerBC.Tag, u"MAYTURNPAGE");
}

TEST(Timers, PendingTemporaryFilesAreAllDeletedByOneTick)
{
    Running t;
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.txt")), b = dir.filePath(QStringLiteral("b.txt"));
    // Each QFile closes as its pass ends, so no handle is open on the files when the handler
    // deletes them.
    for (const QString& p : {a, b}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Every path is followed by a bar, the last one too, so the list reads a.txt|b.txt| with full
    // paths. One call must work through all of it and leave the Tag empty.
    t.form.TimerRmF.Tag = a + u'|' + b + u'|';
    lifecycle::TimerRmF_Timer(t.form);
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_FALSE(QFile::exists(b));
    EXPECT_TRUE(t.form.TimerRmF.Tag.isEmpty());
}

} // namespace
