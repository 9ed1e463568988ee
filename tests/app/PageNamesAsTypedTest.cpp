#include "PageSession.h"

#include "core/ButtonModel.h"
#include "forms/Units.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using forms::Px;

const QString Name = QStringLiteral("Müller & Söhne GmbH");

// The page button made for page p; 0 for none.
int PageButtonOf(const core::BaseForm& form, int p)
{
    for (int i : form.ButtTray.indices())
        if (i > 0 && form.ButtTray[i].Tag == QString::number(core::ClassPage) &&
            form.ButtIcon[i].Tag == QString::number(p))
            return i;
    return 0;
}

// Every place that shows the name of page p shows it as typed: the heading,
// the PageMenu and the page button made for it.
void ExpectShownAsTyped(PageSession& s, int p)
{
    const std::string name = Name.toStdString();
    EXPECT_EQ(s.form.TopPageButText.shownText().toStdString(), name);
    EXPECT_EQ(s.form.PageMenuItemText[p].shownText().toStdString(), name);
    const int button = PageButtonOf(s.form, p);
    ASSERT_NE(button, 0) << "no page button";
    EXPECT_EQ(s.form.ButtNickname[button].shownText().toStdString(), name);
    EXPECT_EQ(s.form.ButtFullname[button].shownText().toStdString(), name);
}

// A page named with an "&", by each of the user's ways, shows the name as
// typed wherever it shows, and so after a close and a start; the page
// button made of it by a drag of the heading says so too.
TEST(PageNamesAsTyped, AnAmpersandShowsAsTyped)
{
    const struct {
        const char* way;
        std::function<void(PageSession&)> name;
    } ways[] = {
        {"added through (Add a New Page)", [](PageSession& s) { s.user.addPage(Name); }},
        {"renamed by holding its entry",
         [](PageSession& s) {
             const int p = s.user.addPage(QStringLiteral("New"));
             s.user.popPageMenu();
             s.input.press(s.form.PageMenuItemText[p]);
             s.services.clock.advance(600);
             s.input.release(s.form.PageMenuItemText[p]);
             s.input.typeText(s.form.EditOrAddPage, Name);
             s.input.key(s.form.EditOrAddPage, forms::vbKeyReturn);
         }},
        {"renamed in the heading editor",
         [](PageSession& s) {
             s.user.addPage(QStringLiteral("New"));
             s.input.press(s.form.TopPageButText);
             s.services.clock.advance(600);
             s.input.release(s.form.TopPageButText);
             s.input.typeText(s.form.EditComp1, Name);
             s.input.key(s.form.EditComp1, forms::vbKeyReturn);
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        DataFolder folder;
        {
            PageSession s;
            w.name(s);
            const int p = s.page(Name);
            ASSERT_EQ(core::GetCurrentPage(s.form), p);
            // The heading dragged onto the page's own Button Section.
            forms::Label& heading = s.form.TopPageButText;
            const QPointF at(Px(10), heading.Height() / 2);
            s.input.move(heading, at);
            s.input.press(heading, at);
            s.input.move(heading, at + QPointF(0, Px(10)));
            s.input.move(s.form.SidePanelTray[p], QPointF(Px(40), Px(200)));
            s.input.release(s.form.SidePanelTray[p], QPointF(Px(40), Px(200)));
            ExpectShownAsTyped(s, p);
            s.input.move(s.form.ButtNickname[PageButtonOf(s.form, p)]);
            EXPECT_TRUE(s.form.InfoCaption.shownText().contains(Name)) << qPrintable(s.form.InfoCaption.shownText());
            s.form.Unload();
        }
        PageSession s;
        const int p = s.page(Name);
        s.user.turnTo(p);
        ExpectShownAsTyped(s, p);
        s.form.Unload();
    }
}

} // namespace
