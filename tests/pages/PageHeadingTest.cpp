#include "PageUseFixture.h"

#include "core/ButtonModel.h"
#include "core/TagChain.h"
#include "pages/PageEntries.h"

#include <QLineEdit>
#include <QMimeData>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QUrl>

namespace {

// The width a line field draws its text in: its inside less its frame, its
// text margins and the margin it keeps each side of the text.
int TextRoom(const QLineEdit& field)
{
    constexpr int sideMargin = 2;
    QStyleOptionFrame frame;
    frame.initFrom(&field);
    frame.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &field) : 0;
    const QRect inside = field.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &field);
    return inside.marginsRemoved(field.textMargins()).width() - 2 * sideMargin;
}

struct PageHeadingTest : PageUseFixture {
    // The button made for page 1 by a drag of its heading; 0 for none.
    int pageOneButton()
    {
        for (int i : form.ButtTray.indices())
            if (i > 0 && form.ButtTray[i].Tag == QString::number(core::ClassPage) && form.ButtIcon[i].Tag == u"1")
                return i;
        return 0;
    }
    // The full names of the buttons on page p.
    QStringList madeOn(int p)
    {
        QStringList made;
        for (const QString& item : core::ChainItems(form.SidePanelTray[p].Tag))
            if (!core::IsPageMarkerButton(form, item.toInt()))
                made << form.ButtFullname[item.toInt()].Tag;
        return made;
    }
};

TEST_F(PageHeadingTest, AClickPopsThePageMenu200msLater)
{
    // Beyond the counter, the heading's own frame.
    const double x = form.TopPageButCount.Left() + form.TopPageButCount.Width() + 200;
    input.click(form.TopPageButTray, QPointF(x, 150));
    EXPECT_FALSE(form.PageMenuBase.Visible());
    services.clock.advance(200);
    ASSERT_TRUE(form.PageMenuBase.Visible());
    EXPECT_EQ(form.PageMenuBase.Left(), x);
    EXPECT_EQ(form.PageMenuBase.Top(), form.MainPanel.Top());
    // A second click closes it and pops nothing.
    input.click(form.TopPageButTray, QPointF(x, 150));
    services.clock.advance(400);
    EXPECT_FALSE(form.PageMenuBase.Visible());
    // A second click while the pop waits cancels it.
    input.click(form.TopPageButTray, QPointF(x, 150));
    services.clock.advance(100);
    input.click(form.TopPageButTray, QPointF(x, 150));
    EXPECT_FALSE(form.Timer4Bars.Enabled());
    services.clock.advance(400);
    EXPECT_FALSE(form.PageMenuBase.Visible());
}

// The PageMenu mark follows the counter, centred on the heading row, and the
// heading's click area reaches the MainPanel.
TEST_F(PageHeadingTest, TheMarkFollowsTheCounterAndTheHeadingReachesTheMainPanel)
{
    const double px = 15;
    const forms::Image& mark = form.TopPageButPic;
    EXPECT_EQ(mark.Left(), form.TopPageButCount.Left() + form.TopPageButCount.Width() + 3 * px);
    EXPECT_NEAR(mark.Top() + mark.Height() / 2, form.TopPageButTray.Height() / 2 + 2 * px, px);
    EXPECT_NEAR(form.TopPageButTray.Width(), form.MainPanel.Left() - form.TopPageButText.Left() + 4 * px, px);
}

TEST_F(PageHeadingTest, ADoubleClickPopsNothing)
{
    input.dblClick(form.TopPageButTray, QPointF(5000, 150));
    services.clock.advance(400);
    EXPECT_FALSE(form.PageMenuBase.Visible());
    EXPECT_FALSE(form.Timer4Bars.Enabled());
}

TEST_F(PageHeadingTest, HoldingTheNameOpensTheEditorAndEnterRenames)
{
    input.press(form.TopPageButText);
    services.clock.advance(200);
    EXPECT_TRUE(form.PageMenuBase.Visible());
    services.clock.advance(400);
    forms::TextBox& editor = form.EditComp1;
    ASSERT_TRUE(editor.Visible());
    EXPECT_FALSE(form.PageMenuBase.Visible());
    EXPECT_FALSE(form.TopPageButText.Visible());
    EXPECT_FALSE(form.TopPageButCount.Visible());
    EXPECT_EQ(editor.Text(), "One");
    input.release(form.TopPageButText);
    // It opens with the name whole in sight, its first letters too, and with
    // the room typing keeps in it.
    const auto* field = qobject_cast<const QLineEdit*>(editor.widget());
    ASSERT_NE(field, nullptr);
    EXPECT_GE(TextRoom(*field), field->fontMetrics().horizontalAdvance(editor.Text()));
    const double opened = editor.Width();
    input.key(editor, forms::vbKeyShift);
    EXPECT_EQ(editor.Width(), opened);

    input.typeText(editor, "Home");
    EXPECT_EQ(form.TopPageButText.Caption(), "Home");
    EXPECT_EQ(name(1).Caption(), "One");
    input.key(editor, forms::vbKeyReturn);
    EXPECT_EQ(name(1).Caption(), "Home");
    EXPECT_FALSE(editor.Visible());
    EXPECT_TRUE(form.TopPageButText.Visible());
    EXPECT_TRUE(form.PageMenuBase.Visible());
    EXPECT_EQ(form.PageMenuBase.Left(), form.MainPanel.Left() + 15);
}

// The release ends the hold: a short click on the name pops the PageMenu and
// never opens the editor afterwards.
TEST_F(PageHeadingTest, AClickOnTheNameOpensNoEditor)
{
    input.click(form.TopPageButText);
    services.clock.advance(700);
    EXPECT_FALSE(form.EditComp1.Visible());
    EXPECT_TRUE(form.TopPageButText.Visible());
    EXPECT_TRUE(form.PageMenuBase.Visible());
}

TEST_F(PageHeadingTest, EscInTheEditorKeepsThePageName)
{
    input.press(form.TopPageButText);
    services.clock.advance(600);
    input.release(form.TopPageButText);
    input.typeText(form.EditComp1, "Zzz");
    input.key(form.EditComp1, forms::vbKeyEscape);
    EXPECT_FALSE(form.EditComp1.Visible());
    EXPECT_EQ(form.TopPageButText.Caption(), "One");
    EXPECT_EQ(name(1).Caption(), "One");
    EXPECT_TRUE(form.TopPageButCount.Visible());
}

// A click beside the open heading editor ends it as the user leaves it: the
// page takes the typed name, and the click pops the PageMenu at once, as it
// would with no editor open.
TEST_F(PageHeadingTest, AClickBesideTheHeadingEditorKeepsTheNameAndPopsThePageMenu)
{
    input.press(form.TopPageButText);
    services.clock.advance(600);
    input.release(form.TopPageButText);
    input.typeText(form.EditComp1, "Home");
    input.click(form.TopPageButTray, QPointF(5000, 150));
    EXPECT_FALSE(form.EditComp1.Visible());
    EXPECT_EQ(name(1).Caption(), "Home");
    EXPECT_EQ(form.TopPageButText.Caption(), "Home");
    services.clock.advance(200);
    ASSERT_TRUE(form.PageMenuBase.Visible());
    EXPECT_EQ(form.PageMenuBase.Left(), 5000);
}

// When the PageMenu came up between a heading click and its job (files
// dragged in over the Button Section), the job hides it and pops it again at
// the click a tick later.
TEST_F(PageHeadingTest, AMenuOpenedBeforeTheJobIsPoppedAgainAtTheClick)
{
    const double x = form.TopPageButCount.Left() + form.TopPageButCount.Width() + 200;
    input.click(form.TopPageButTray, QPointF(x, 150));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/a.txt"))});
    input.oleOver(form.SidePanelTray[1], files, QPointF(600, 600));
    ASSERT_TRUE(form.PageMenuBase.Visible());
    ASSERT_NE(form.PageMenuBase.Left(), x);
    services.clock.advance(200);
    EXPECT_FALSE(form.PageMenuBase.Visible());
    EXPECT_TRUE(form.Timer4Bars.Enabled());
    services.clock.advance(200);
    ASSERT_TRUE(form.PageMenuBase.Visible());
    EXPECT_EQ(form.PageMenuBase.Left(), x);
    EXPECT_FALSE(form.Timer4Bars.Enabled());
    input.oleLeave();
}

TEST_F(PageHeadingTest, ASecondaryPressTogglesButArmsNoEditor)
{
    input.press(form.TopPageButText, {}, forms::vbRightButton);
    input.release(form.TopPageButText, {}, forms::vbRightButton);
    services.clock.advance(600);
    EXPECT_TRUE(form.PageMenuBase.Visible());
    EXPECT_FALSE(form.EditComp1.Visible());
}

// Within 200 ms a move of 5 pixels drags the page along; dropped on the
// page's own Button Section it makes a page button there.
TEST_F(PageHeadingTest, AQuickDragMakesAPageButton)
{
    input.press(form.TopPageButText, QPointF(100, 100));
    input.move(form.TopPageButText, QPointF(175, 100));
    ASSERT_TRUE(app.drag().dragging());
    EXPECT_FALSE(form.TimerComp.Enabled());
    EXPECT_FALSE(form.Timer4Bars.Enabled());
    input.release(form.SidePanelTray[1], QPointF(600, 600));
    const int made = pageOneButton();
    ASSERT_NE(made, 0);
    EXPECT_EQ(form.ButtTray[made].container(), &form.SidePanelTray[1]);
}

// After the click job has run, a move within the drag distance only shows
// the hint; one past it drags the page along, at any speed, and the hold
// never turns the drag into renaming.
TEST_F(PageHeadingTest, ALateMovePastTheDragDistanceStillDrags)
{
    input.press(form.TopPageButText, QPointF(100, 100));
    services.clock.advance(250);
    input.move(form.TopPageButText, QPointF(145, 100));
    EXPECT_FALSE(app.drag().dragging());
    // The middle part is what a double click at that point does.
    const QString doubleClick = window::ClickActionAtX(form, 145, true, QStringLiteral("Double click"));
    ASSERT_TRUE(doubleClick.startsWith(QStringLiteral("Double click")));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Click to add, select, or reorder TaskBook pages / ") +
                                              doubleClick +
                                              QStringLiteral(" / Drag and drop to create a Page Button or to remove."));
    for (int step = 1; step <= 12; ++step) {
        input.move(form.SidePanelTray[1], QPointF(50 * step, 50 * step));
        services.clock.advance(50);
    }
    ASSERT_TRUE(app.drag().dragging());
    EXPECT_FALSE(form.PageMenuBase.Visible()) << "the PageMenu the click popped goes with the drag";
    input.release(form.SidePanelTray[1], QPointF(600, 600));
    EXPECT_FALSE(form.EditComp1.Visible());
    EXPECT_NE(pageOneButton(), 0);
}

// A press held past the hold time whose move past the drag distance comes
// after the hold's timer, as under load, still drags the page: the heading
// editor the timer opened goes, and the page keeps its name.
TEST_F(PageHeadingTest, AMoveSeenAfterTheHoldTimerStillDrags)
{
    const QString name = form.TopPageButText.Caption();
    input.press(form.TopPageButText, QPointF(100, 100));
    services.clock.advance(600);
    ASSERT_TRUE(form.EditComp1.Visible()) << "the hold's timer came before the move";
    input.move(form.TopPageButText, QPointF(175, 100));
    ASSERT_TRUE(app.drag().dragging());
    EXPECT_FALSE(form.EditComp1.Visible());
    EXPECT_EQ(app.focusControl(), &form);
    input.release(form.SidePanelTray[1], QPointF(600, 600));
    EXPECT_NE(pageOneButton(), 0);
    EXPECT_TRUE(form.TopPageButText.Visible());
    EXPECT_EQ(form.TopPageButText.Caption(), name);
    EXPECT_EQ(form.PageMenuItemText[1].Caption(), name);
}

// The heading dragged over the entries turns the pages; dropped on the trash
// it removes the page it was dragged from.
TEST_F(PageHeadingTest, TheDraggedHeadingTurnsPagesAndGoesToTheTrash)
{
    input.press(form.TopPageButText, QPointF(100, 100));
    input.move(form.TopPageButText, QPointF(175, 100));
    ASSERT_TRUE(app.drag().dragging());
    // Along the heading the PageMenu stays closed; near the MainPanel it opens there.
    input.move(form.TopPageButTray, QPointF(5000, 150));
    EXPECT_FALSE(form.PageMenuBase.Visible());
    input.move(form.TopPageButTray, QPointF(10000, 150));
    ASSERT_TRUE(form.PageMenuBase.Visible());
    EXPECT_EQ(form.PageMenuBase.Left(), form.MainPanel.Left() + 15);
    input.move(name(2), QPointF(600 - name(2).Left(), 60));
    EXPECT_EQ(current(), 2);
    input.move(name(3), QPointF(20, 60));
    EXPECT_EQ(current(), 2);
    input.release(form.RecyclePic);
    EXPECT_FALSE(form.PageMenuItem.exists(1));
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(order(), (std::vector<int>{2, 3}));
}

// A file dragged from another program along the heading opens the PageMenu
// near the MainPanel, and dropped on another page's entry it becomes a button
// there, on the page shown; the PageMenu then closes, off the ActiveStack.
TEST_F(PageHeadingTest, AFileDraggedOverTheHeadingReachesAnotherPage)
{
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/a.txt"))});
    input.oleOver(form.TopPageButTray, files, QPointF(3000, 150));
    EXPECT_FALSE(form.PageMenuBase.Visible());
    const double nearMainPanel = form.MainPanel.Left() - form.TopPageButTray.Left() - 600;
    input.oleOver(form.TopPageButTray, files, QPointF(nearMainPanel, 150));
    ASSERT_TRUE(form.PageMenuBase.Visible());
    EXPECT_EQ(form.PageMenuBase.Left(), form.MainPanel.Left() + 15);
    const QPointF onName(name(3).Width() - 30, 60);
    input.oleOver(name(3), files, onName);
    input.oleDrop(name(3), files, onName);
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(madeOn(3), QStringList{QStringLiteral("/data/a.txt")});
    EXPECT_FALSE(form.PageMenuBase.Visible()) << "the PageMenu stays open over the ActiveStack";
}

// On an entry beside its name too, a file from another program becomes a
// button on that page.
TEST_F(PageHeadingTest, AFileDroppedBesideAnEntrysNameReachesItsPage)
{
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/b.txt"))});
    const double nearMainPanel = form.MainPanel.Left() - form.TopPageButTray.Left() - 600;
    input.oleOver(form.TopPageButTray, files, QPointF(nearMainPanel, 150));
    ASSERT_TRUE(form.PageMenuBase.Visible());
    forms::PictureBox& entry = form.PageMenuItem[3];
    // Left of the name, on the entry itself.
    ASSERT_GT(name(3).Left(), 30);
    const QPointF beside(name(3).Left() / 2, entry.Height() / 2);
    input.oleOver(entry, files, beside);
    EXPECT_NE(input.oleDrop(entry, files, beside), forms::vbDropEffectNone);
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(madeOn(3), QStringList{QStringLiteral("/data/b.txt")});
}

// Whatever another program drags (a file, a link from a browser, plain
// text), it turns the pages as it passes over their names, past their first
// letters, whichever way the PageMenu was opened; let go on an entry, even on
// its first letters, it becomes a button at the top of that entry's page,
// which is then shown, and the PageMenu closes.
TEST_F(PageHeadingTest, WhatAnotherProgramDragsOverTheEntriesTurnsThePagesAndLandsOnTheEntrysPage)
{
    const QString link = QStringLiteral("https://example.org/notes");
    os.http.titles[QUrl(link)] = {platform::TitleOutcome::Found, QStringLiteral("Notes")};
    os.files.addFile(QStringLiteral("/data/a.txt"));
    const QString webLink = core::PMDirectory() + QStringLiteral("_PM.htm");
    const struct {
        const char* what;
        std::function<void(QMimeData&)> fill;
        QString fullname;
        QString nickname;
        QString kind;
    } kinds[] = {
        {"a file from a file manager",
         [](QMimeData& m) { m.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/a.txt"))}); },
         QStringLiteral("/data/a.txt"), QStringLiteral("a.txt"), QStringLiteral("/data/a.txt")},
        {"a link from a browser",
         [&](QMimeData& m) {
             m.setUrls({QUrl(link)});
             m.setData(QStringLiteral("text/x-moz-url"), (link + QStringLiteral("\nNotes")).toUtf8());
             m.setText(link);
         },
         link, QStringLiteral("Notes"), webLink},
        {"plain text from an editor", [](QMimeData& m) { m.setText(QStringLiteral("call the garage")); },
         QStringLiteral("call the garage"), QStringLiteral("call the garage"), webLink},
    };
    const struct {
        const char* what;
        std::function<void(const QMimeData&)> open;
    } openings[] = {
        {"opened by the drag over the Button Section",
         [&](const QMimeData& data) { input.oleOver(form.SidePanelTray[1], data, QPointF(600, 600)); }},
        {"opened by a click before the drag", [&](const QMimeData&) { popMenu(); }},
    };
    const QPointF firstLetters(60, 60);
    ASSERT_LT(firstLetters.x() + name(2).Left(), pages::GetPageMenuDragX());
    for (const auto& opening : openings)
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(kind.what) + ", " + opening.what);
            pages::ShowPage(form, 1, true, false);
            QMimeData data;
            kind.fill(data);
            opening.open(data);
            ASSERT_TRUE(form.PageMenuBase.Visible());

            EXPECT_NE(input.oleOver(name(3), data, firstLetters), forms::vbDropEffectNone);
            EXPECT_EQ(current(), 1) << "the first letters turn no page";
            EXPECT_NE(input.oleOver(name(3), data, QPointF(name(3).Width() - 30, 60)), forms::vbDropEffectNone);
            EXPECT_EQ(current(), 3) << "past them the page turns";
            EXPECT_EQ(form.InfoCaption.Caption().toStdString(), "Drag over these page names to turn pages.");

            const qsizetype before = madeOn(2).size();
            input.oleOver(name(2), data, firstLetters);
            EXPECT_EQ(current(), 3);
            EXPECT_NE(input.oleDrop(name(2), data, firstLetters), forms::vbDropEffectNone);
            EXPECT_EQ(current(), 2);
            EXPECT_FALSE(form.PageMenuBase.Visible());
            ASSERT_EQ(madeOn(2).size(), before + 1);
            EXPECT_TRUE(madeOn(1).isEmpty());
            EXPECT_TRUE(madeOn(3).isEmpty());
            // At the top of the page, above what earlier drops made.
            const int b = form.NewBidx;
            ASSERT_EQ(form.ButtTray[b].container(), &form.SidePanelTray[2]);
            EXPECT_EQ(form.ButtFullname[b].Tag, kind.fullname);
            EXPECT_EQ(form.ButtNickname[b].Tag, kind.nickname);
            EXPECT_EQ(form.ButtIcon[b].Tag, kind.kind);
            for (const QString& item : core::ChainItems(form.SidePanelTray[2].Tag))
                EXPECT_LE(form.ButtTray[b].Top(), form.ButtTray[item.toInt()].Top());
        }
}

} // namespace
