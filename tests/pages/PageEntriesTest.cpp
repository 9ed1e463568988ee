#include "PageUseFixture.h"

#include "buttons/Buttons.h"
#include "core/ButtonModel.h"
#include "pages/PageMenu.h"

#include <QClipboard>
#include <QGuiApplication>

#include <functional>

using namespace pages;

namespace {

struct PageEntriesTest : PageUseFixture {};

TEST_F(PageEntriesTest, AQuickClickGoesToThePage)
{
    popMenu();
    input.press(name(2));
    services.clock.advance(500);
    input.release(name(2));
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(form.TopPageButText.Caption(), "Two");
    EXPECT_FALSE(form.PageMenuBase.Visible());
    EXPECT_FALSE(form.EditOrAddPage.Visible());
}

TEST_F(PageEntriesTest, AHoldOpensTheNameFieldOverTheEntry)
{
    popMenu();
    input.press(name(3));
    services.clock.advance(600);
    forms::TextBox& field = form.EditOrAddPage;
    ASSERT_TRUE(field.Visible());
    EXPECT_FALSE(form.PageMenuItem[3].Visible());
    EXPECT_EQ(field.Text(), "Three");
    EXPECT_EQ(field.SelLength(), 5);
    EXPECT_EQ(field.Top(), form.PageMenuItem[3].Top() - 45);
    EXPECT_EQ(field.Left(), form.PageMenuItem[3].Left() + name(3).Left() - 30);
    // The release after the hold goes nowhere.
    input.release(name(3));
    EXPECT_EQ(current(), 1);

    input.typeText(field, "Tres");
    input.key(field, forms::vbKeyReturn);
    EXPECT_EQ(name(3).Caption(), "Tres");
    EXPECT_TRUE(form.PageMenuItem[3].Visible());
    EXPECT_EQ(current(), 3);
    EXPECT_FALSE(field.Visible());
    EXPECT_EQ(form.cat_list.ListCount(), 3);
}

// While a page is renamed from the PageMenu, the heading shows the field's
// text after every change, however it was made: narrower or wider than the
// widest name.
TEST_F(PageEntriesTest, TheHeadingFollowsEveryChangeOfTheNameField)
{
    forms::TextBox& field = form.EditOrAddPage;
    const struct {
        const char* what;
        std::function<void()> change;
        const char* heading;
    } steps[] = {
        {"typed over the selected name", [&] { input.typeText(field, QStringLiteral("Omega")); }, "Omega"},
        {"pasted",
         [&] {
             QGuiApplication::clipboard()->setText(QStringLiteral(" pasted name"));
             input.key(field, 'V', forms::vbCtrlMask);
             QGuiApplication::clipboard()->clear();
         },
         "Omega pasted name"},
        {"typed past the widest name", [&] { input.typeText(field, QStringLiteral(" and more")); },
         "Omega pasted name and more"},
        {"Backspace", [&] { input.key(field, forms::vbKeyBack); }, "Omega pasted name and mor"},
        {"Backspace again", [&] { input.key(field, forms::vbKeyBack); }, "Omega pasted name and mo"},
    };
    popMenu();
    input.press(name(1));
    services.clock.advance(600);
    input.release(name(1));
    ASSERT_TRUE(field.Visible());
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(field.Text().toStdString(), step.heading);
        EXPECT_EQ(form.TopPageButText.Caption().toStdString(), step.heading);
    }
    input.key(field, forms::vbKeyReturn);
    EXPECT_EQ(name(1).Caption(), "Omega pasted name and mo");
    EXPECT_EQ(form.TopPageButText.Caption(), "Omega pasted name and mo");
}

TEST_F(PageEntriesTest, EscInTheNameFieldKeepsTheName)
{
    popMenu();
    input.press(name(2));
    services.clock.advance(600);
    input.release(name(2));
    input.typeText(form.EditOrAddPage, "A much longer name than any other");
    input.key(form.EditOrAddPage, forms::vbKeyEscape);
    EXPECT_FALSE(form.EditOrAddPage.Visible());
    EXPECT_TRUE(form.PageMenuItem[2].Visible());
    EXPECT_TRUE(form.NewPageButt.Visible());
    EXPECT_EQ(name(2).Caption(), "Two");
    EXPECT_EQ(form.TopPageButText.Caption(), "One");
    EXPECT_EQ(form.PageNameMaxW, PageNameWidth(form, "(Add a New Page)"));
}

TEST_F(PageEntriesTest, AddANewPageNamedInTheField)
{
    // A page chosen from the PageMenu before the add; its buttons need a
    // Button Section wider than the narrowest.
    popMenu();
    input.click(name(2));
    ASSERT_EQ(current(), 2);
    form.CompMaxW[2] = 3000;
    window::SetSPWidth(form, 3000);
    popMenu();
    input.click(form.NewPageButtText);
    forms::TextBox& field = form.EditOrAddPage;
    ASSERT_TRUE(field.Visible());
    EXPECT_FALSE(form.NewPageButt.Visible());
    EXPECT_EQ(field.SelLength(), field.Text().size());
    input.typeText(field, "Errands");
    input.key(field, forms::vbKeyReturn);
    EXPECT_EQ(current(), 4);
    EXPECT_EQ(name(4).Caption(), "Errands");
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(form.TopPageButCount.Caption(), " (4 of 4)");
    EXPECT_FALSE(form.PageMenuBase.Visible());
    EXPECT_EQ(form.SidePanelTray_tray.Width(), 3000) << "the new page opens as wide as the page it was added from";
    EXPECT_TRUE(form.viewer.Width() > form.MPEdgeWidth * forms::Px()) << "with its Box Section in view";
}

// The hover border goes round the entry of the page just added, not round the
// entry pressed before; the pointer resting where the closed menu was then
// puts it round what lies there. With the Box Section spread over the window
// the page switch keeps the split, so no button's border is renewed after it.
TEST_F(PageEntriesTest, AfterAnAddTheHoverBorderMarksTheNewPagesEntry)
{
    popMenu();
    input.click(name(2));
    ASSERT_EQ(current(), 2);
    input.dblClick(form.PageBack, QPointF(form.viewer.Left() + 300, 60));
    ASSERT_TRUE(window::IsBoxxAreaFullWidth(form));
    popMenu();
    input.click(form.NewPageButtText);
    input.typeText(form.EditOrAddPage, "Errands");
    input.pointerLeaves(form);
    input.key(form.EditOrAddPage, forms::vbKeyReturn);
    ASSERT_EQ(current(), 4);
    EXPECT_EQ(form.butbord[1].Tag, QStringLiteral("PageMenuItem4"));

    popMenu();
    input.click(form.NewPageButtText);
    input.typeText(form.EditOrAddPage, "Chores");
    input.key(form.EditOrAddPage, forms::vbKeyReturn);
    ASSERT_EQ(current(), 5);
    EXPECT_FALSE(form.butbord[1].Tag.startsWith(u"PageMenu")) << "the menu is closed: the border goes round what "
                                                                 "the pointer rests on";
}

TEST_F(PageEntriesTest, AddNewPageByNameAddsASecondPageOfTheSameName)
{
    AddNewPageByName(form, "Two");
    EXPECT_EQ(current(), 4);
    EXPECT_EQ(name(4).Caption(), "Two");
    EXPECT_EQ(name(2).Caption(), "Two");
}

// Dropped above the first entry it becomes the first; dropped on
// "(Add a New Page)" the last. Only a drop on an entry saves at once.
TEST_F(PageEntriesTest, DraggingAnEntryReorders)
{
    dragEntry(3);
    input.release(form.PageMenuItem[1], QPointF(30, 15));
    EXPECT_EQ(order(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(form.PageMenuItem[3].Top(), 45);
    EXPECT_EQ(form.TopPageButCount.Caption(), " (2 of 3)");
    EXPECT_EQ(savedKeys()[3], "45,3");
    EXPECT_EQ(savedKeys()[1], "330,1");

    QFile::remove(buttonsFile());
    dragEntry(3);
    input.release(form.NewPageButtText);
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(QFile::exists(buttonsFile()));
}

TEST_F(PageEntriesTest, AnEntryDraggedOverEntriesTurnsNoPage)
{
    dragEntry(3);
    input.move(name(2), QPointF(600, 60));
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(form.InfoCaption.Caption(),
              "This button can be dragged to the trash can or to a new location in this panel.");
    app.drag().cancel();
}

// With the Shift key a Button Section button is released to its page's entry.
TEST_F(PageEntriesTest, AShiftClickOnAButtonGoesToItsPage)
{
    ASSERT_TRUE(
        buttons::CreateButtonAt(form, 0, 4000, core::ClassStored, "Notes", "/notes", "/notes", form.SidePanelTray[1]));
    const int b = form.NewBidx;
    popMenu();
    input.click(form.ButtTray[b], QPointF(60, 60), forms::vbLeftButton, forms::vbShiftMask);
    EXPECT_FALSE(form.PageMenuBase.Visible());
    EXPECT_EQ(current(), 1);
}

} // namespace
