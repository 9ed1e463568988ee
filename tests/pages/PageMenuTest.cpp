/*
 * Checks how the popup list of pages is sized, placed and drawn, and how the field in it names
 * pages. The plain tests load pages by name, call the pop or measuring functions directly and read
 * positions back in twips, 15 to a pixel. The name field tests send simulated clicks, holds and
 * keys to a shown form instead, since adding and renaming happen through events. Both depend on
 * PageNameMaxW, the widest name, from which the widths of the trays, the frame and the field
 * follow.
 */
#include "PageFixture.h"

#include "pages/PageMenu.h"
#include "pages/PageNameField.h"
#include "pages/PageShow.h"

#include "forms/KeyCodes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>

using namespace pages;

namespace {

struct PageMenuTest : PageFixture, ::testing::Test {
    PageMenuTest()
    {
        // Known places for the tests below: a pop asked for at 0 ends at this Top of 400, and the
        // drag test takes the InfoTray's 360 off its room.
        form.MainPanel.Move(11000, 400, 4000, 9000);
        form.InfoTray.setHeight(360);
    }
};

TEST_F(PageMenuTest, WidthsFollowTheWidestName)
{
    pages({"A"});
    struct Case {
        int maxW;
        double tray, base;
    };
    // The same amounts are added in both cases, 350 twips for the trays and 45 more for the frame,
    // so 1500 gives 1850 and 1895. PageNameMaxW is set by hand and does not come from the loaded
    // name.
    for (const Case& c : {Case{1500, 1850, 1895}, Case{3000, 3350, 3395}}) {
        form.PageNameMaxW = c.maxW;
        SetPageMenuWidth(form);
        EXPECT_EQ(form.PageMenuTray.Width(), c.tray);
        EXPECT_EQ(form.PageMenuTray_tray.Width(), c.tray);
        EXPECT_EQ(form.PageMenuBase.Width(), c.base);
    }
}

TEST_F(PageMenuTest, ThreePagesListHeightAndFieldPlace)
{
    pages({"One", "Two", "Three"});
    // Entries are 255 high with 30 between them, so three of them stand at 45, 330 and 615 and the
    // next free Top is 900. The list height is 405 more, and the field and the new-page button
    // stand 30 lower, at 930.
    EXPECT_EQ(form.NextPageMenuTop, 900);
    EXPECT_EQ(GetPageMenuListHeight(form), 1305);
    double x = 100, y = 1000;
    PopPageMenu(form, x, y, 0);
    EXPECT_EQ(form.EditOrAddPage.Top(), 930);
    EXPECT_EQ(form.NewPageButt.Top(), 930);
    // A job-1 pop shows the whole list when the MainPanel is taller.
    EXPECT_EQ(form.PageMenuTray_tray.Height(), 1305);
    EXPECT_EQ(form.PageMenuBase.Height(), 1305 + 330);
    EXPECT_TRUE(form.PageMenuBase.Visible());
    EXPECT_TRUE(form.PageMenuTray_tray.Visible());
}

TEST_F(PageMenuTest, PopPositionIsClamped)
{
    pages({"One", "Two", "Three"});
    struct Case {
        double x, y, wantX, wantTop;
    };
    SetPageMenuWidth(form);
    // The frame needs its width before this limit can be worked out: the Left at which its right
    // edge meets the window's. PopPageMenu writes the clamped x back to its argument, so -500
    // returns as 0 and 90000 as this value.
    const double right = form.ScaleWidth() - form.PageMenuBase.Width();
    for (const Case& c : {Case{-500, 0, 0, 400}, Case{90000, 2000, right, 2000}}) {
        double x = c.x, y = c.y;
        PopPageMenu(form, x, y, 0);
        EXPECT_EQ(x, c.wantX);
        EXPECT_EQ(form.PageMenuBase.Left(), c.wantX);
        EXPECT_EQ(form.PageMenuBase.Top(), c.wantTop);
        SetVisPageMenu(form, false);
    }
}

TEST_F(PageMenuTest, FrameReachingBelowTheWindowMovesUp)
{
    pages({"One", "Two", "Three"});
    // Just 200 twips are left below this Top, while the frame for three entries is 1305 + 330 =
    // 1635 high. It has to rise until its bottom is one pixel above the window's.
    double x = 100, y = form.ScaleHeight() - 200;
    PopPageMenu(form, x, y, 0);
    EXPECT_EQ(form.PageMenuBase.Top() + form.PageMenuBase.Height(), form.ScaleHeight() - 15);
}

TEST_F(PageMenuTest, DragPopLimitsTheViewportAboveTheInfoBar)
{
    QStringList names;
    for (int i = 1; i <= 40; ++i)
        names << QStringLiteral("Page %1").arg(i);
    pages(names);
    PopPageMenuForDrag(form);
    EXPECT_EQ(form.PageMenuBase.Left(), form.MainPanel.Left() + 15);
    const double asked = form.ScaleHeight() - 1500;
    const double room = form.ScaleHeight() - form.PageMenuBase.Top() - form.InfoTray.Height() - 330;
    // The viewport takes the smaller height while the tray inside it keeps that of the whole list,
    // so part of the forty entries is out of sight and the down arrow shows.
    EXPECT_EQ(form.PageMenuTray_tray.Height(), std::min(asked, room));
    EXPECT_EQ(form.PageMenuTray.Height(), GetPageMenuListHeight(form));
    EXPECT_TRUE(form.PageMenu_down.Visible());
}

TEST_F(PageMenuTest, NameMaximaAndTies)
{
    // The fixed measurer gives 6 pixels a character at the template size.
    pages({"Short", "A much longer page name", "Another long page name"});
    // This caption is measured along with the names and acts as a floor. Its 16 characters lose to
    // names of 23 and 22 at first, but once the three names are a single "x" both maxima fall back
    // to its width.
    const int addNew = PageTextWidth(form, "(Add a New Page)", form.NewPageButt.font().Size);
    EXPECT_EQ(form.PageNameMaxW, PageTextWidth(form, "A much longer page name", form.NewPageButt.font().Size));
    EXPECT_EQ(form.PageNameMaxW2, PageTextWidth(form, "Another long page name", form.NewPageButt.font().Size));
    // Still 23 characters, so two names now tie for the widest and the second maximum has to equal
    // the first.
    form.PageMenuItemText[3].setCaption("A much longer page nam2");
    MeasurePageNames(form);
    EXPECT_EQ(form.PageNameMaxW2, form.PageNameMaxW);
    for (int p = 1; p <= 3; ++p)
        form.PageMenuItemText[p].setCaption("x");
    MeasurePageNames(form);
    EXPECT_EQ(form.PageNameMaxW, addNew);
    EXPECT_EQ(form.PageNameMaxW2, addNew);
}

// The PageMenu popped by a secondary click on the divider; the user opens
// the name field from "(Add a New Page)" or by holding an entry, and types.
struct NameFieldTest : PageMenuTest {
    NameFieldTest()
    {
        pages({"One", "Two", "Three"});
        ShowPage(form, 1, true, false);
        form.Show();
        // A point 60 twips in lies on the divider strip, where a secondary click toggles the
        // PageMenu.
        input.click(form.viewer, QPointF(60, 500), forms::vbRightButton);
    }
    void addNew() { input.click(form.NewPageButtText); }
    void hold(int p)
    {
        input.press(form.PageMenuItemText[p]);
        // The clock is moved by hand between press and release, so the press counts as a hold
        // without real waiting.
        services.clock.advance(600);
        input.release(form.PageMenuItemText[p]);
    }
    // The name put in the field in one change: pasted over its whole text.
    void put(const QString& text)
    {
        forms::TextBox& field = form.EditOrAddPage;
        field.setSelStart(0);
        field.setSelLength(int(field.Text().size()));
        // With the whole text selected, the paste replaces the old name. The clipboard is shared
        // by the process, so it is emptied afterwards to keep this name out of later pastes.
        QGuiApplication::clipboard()->setText(text);
        input.key(field, 'V', forms::vbCtrlMask);
        QGuiApplication::clipboard()->clear();
    }
    void enter(const QString& text)
    {
        put(text);
        input.key(form.EditOrAddPage, forms::vbKeyReturn);
    }
};

TEST_F(NameFieldTest, EnterAddsAPageAtTheBottomAndShowsIt)
{
    addNew();
    enter("Projects");
    ASSERT_TRUE(form.PageMenuItem.exists(4));
    // The free Top below three entries is 900. The Tag repeats it as a sort key: the Top padded to
    // six characters, a comma and the page index. Rows of cat_list count from 0, so row 3 is the
    // fourth.
    EXPECT_EQ(form.PageMenuItem[4].Top(), 615 + 255 + 30);
    EXPECT_EQ(form.PageMenuItem[4].Tag, "   900,4");
    EXPECT_EQ(form.cat_list.List(3), "   900,4");
    EXPECT_EQ(form.PageMenuItemText[4].Caption(), "Projects");
    EXPECT_EQ(GetCurrentPage(form), 4);
    EXPECT_EQ(form.TopPageButCount.Caption(), " (4 of 4)");
    EXPECT_FALSE(form.PageMenuBase.Visible());
    EXPECT_FALSE(form.EditOrAddPage.Visible());
    // Its page marker is in its own Button Section's chain.
    const int marker = form.ButtTray.UBound();
    EXPECT_EQ(form.ButtIcon[marker].Tag, "page");
    EXPECT_EQ(form.SidePanelTray[4].Tag, QStringLiteral(",%1,").arg(marker));
}

TEST_F(NameFieldTest, EnterRenamesTheHeldPageAndKeepsTheSplit)
{
    // Read before the rename because Enter also turns from page 1 to the renamed page, and that
    // turn must leave this width alone.
    const double spWidth = form.SidePanelTray_tray.Width();
    hold(2);
    ASSERT_TRUE(form.EditOrAddPage.Visible());
    enter("Errands");
    EXPECT_EQ(form.PageMenuItemText[2].Caption(), "Errands");
    EXPECT_TRUE(form.PageMenuItem[2].Visible());
    EXPECT_EQ(GetCurrentPage(form), 2);
    EXPECT_EQ(form.TopPageButText.Caption(), "Errands");
    EXPECT_EQ(form.SidePanelTray_tray.Width(), spWidth);
    EXPECT_FALSE(form.PageMenuItem.exists(4));
}

// The held page removed while its name was being typed: Enter renames and
// adds nothing.
TEST_F(NameFieldTest, RenameOfAGonePageChangesNoPage)
{
    hold(2);
    ASSERT_TRUE(form.EditOrAddPage.Visible());
    RemovePage(form, 2);
    enter("Errands");
    EXPECT_EQ(GetCurrentPage(form), 1);
    EXPECT_EQ(form.cat_list.ListCount(), 2);
    for (int p : {1, 3})
        EXPECT_NE(form.PageMenuItemText[p].Caption(), "Errands");
}

// The field left without Enter, by a press elsewhere or the pointer at rest
// on a neutral place, makes the page of the name typed but turns to none:
// what the user does there acts on the page in sight.
TEST_F(NameFieldTest, LeftWithoutEnterItAddsThePageAndKeepsThePageInSight)
{
    const struct {
        const char* what;
        std::function<void(NameFieldTest&)> leave;
        int inSight;
    } cases[] = {
        {"a click on another page's entry", [](NameFieldTest& t) { t.input.click(t.form.PageMenuItemText[2]); }, 2},
        {"the pointer at rest on the Box Section", [](NameFieldTest& t) { t.input.move(t.form.BoxxArea[1]); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one form, so their pages add up and MaxPageCidx finds the newest. The
        // first case leaves page 2 in sight, hence the return to page 1; the menu is popped just
        // when hidden, as another secondary click would close it.
        ShowPage(form, 1, true, false);
        if (!form.PageMenuBase.Visible())
            input.click(form.viewer, QPointF(60, 500), forms::vbRightButton);
        addNew();
        ASSERT_TRUE(form.EditOrAddPage.Visible());
        put(QStringLiteral("Added by ") + c.what);
        c.leave(*this);
        EXPECT_FALSE(form.EditOrAddPage.Visible());
        EXPECT_EQ(form.PageMenuItemText[form.MaxPageCidx].Caption(), QStringLiteral("Added by ") + c.what);
        EXPECT_EQ(GetCurrentPage(form), c.inSight);
        EXPECT_EQ(form.TopPageButText.Caption(), form.PageMenuItemText[c.inSight].Caption());
    }
}

TEST_F(NameFieldTest, FieldWidensOnlyFromTheWidestName)
{
    addNew();
    const int maxW = form.PageNameMaxW;
    const double fieldW = form.EditOrAddPage.Width();
    // With room for three more W's this makes 5 characters, under the 16 of "(Add a New Page)", so
    // nothing widens. The forty x's below exceed that, and the new maximum reaches the field and,
    // 395 twips wider, the frame.
    put("Ab");
    EXPECT_EQ(form.PageNameMaxW, maxW);
    EXPECT_EQ(form.EditOrAddPage.Width(), fieldW);
    const QString longName(40, u'x');
    put(longName);
    const double size = form.EditOrAddPage.font().Size;
    const int want = PageTextWidth(form, "WWW", size) + PageTextWidth(form, longName, size);
    EXPECT_EQ(form.PageNameMaxW, want);
    EXPECT_EQ(form.EditOrAddPage.Width(), want);
    EXPECT_EQ(form.PageMenuBase.Width(), want + 320 + 30 + 45);
    // The heading already shows the typed text, though Enter has not been pressed.
    EXPECT_EQ(form.TopPageButText.Caption(), longName);
}

TEST(PageNames, CleanedAndCut)
{
    EXPECT_EQ(CleanPageName("a\tb\nc"), "a b c");
    EXPECT_EQ(CleanPageName(QString(300, u'n')).size(), 128);
}

TEST_F(PageMenuTest, RenderFivePages)
{
    pages({"Home", "Work", "Games and fun", "Music", "Mail"});
    ShowPage(form, 3, true, false);
    form.Show();
    double x = 300, y = 600;
    PopPageMenu(form, x, y, 0);
    const QImage shot = form.snapshot();
    const QRect menu(forms::twipsToPixels(form.PageMenuBase.Left()), forms::twipsToPixels(form.PageMenuBase.Top()),
                     forms::twipsToPixels(form.PageMenuBase.Width()), forms::twipsToPixels(form.PageMenuBase.Height()));
    const QImage cut = shot.copy(menu.adjusted(-10, -10, 10, 10));
    ASSERT_FALSE(cut.isNull());
    EXPECT_TRUE(cut.save(QStringLiteral("page_menu_five_pages.png")));
    // Every entry shows its name: pixels other than the entry's background.
    for (int p = 1; p <= 5; ++p) {
        forms::PictureBox& entry = form.PageMenuItem[p];
        // The corner is mapped to form pixels because the snapshot covers the whole form. The scan
        // stops at the first pixel unlike the entry's background and skips points outside the
        // menu's frame, which could belong to something else.
        const QPoint origin = forms::InputSim::formPixels(entry, QPointF(0, 0)).toPoint();
        const QRect rect(origin, QSize(forms::twipsToPixels(entry.Width()), forms::twipsToPixels(entry.Height())));
        const QColor back = forms::toQColor(entry.BackColor());
        bool drawn = false;
        for (int y = rect.top(); y <= rect.bottom() && !drawn; ++y)
            for (int x = rect.left(); x <= rect.right() && !drawn; ++x)
                drawn = menu.contains(x, y) && shot.pixelColor(x, y) != back;
        EXPECT_TRUE(drawn) << "entry " << p;
    }
}

} // namespace
