#include "lifecycle/DataFixture.h"

#include "core/PageLookup.h"
#include "lifecycle/Timers.h"

#include "forms/InputSim.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// One run of the program on the test's data folder, its window shown and
// started up as the first tick does.
struct Session : StartedForm {
    forms::InputSim input{app};

    Session()
    {
        start();
        EXPECT_TRUE(started);
        form.Show();
        lifecycle::TimerAA_Timer(form);
    }
    // A click on the page heading's name: the PageMenu pops 200 ms later.
    void clickHeading()
    {
        input.click(form.TopPageButTray, QPointF(form.TopPageButText.Left() + 100, 150));
        services.clock.advance(200);
    }
    // The entry of page p dragged onto the trash.
    void dropOnTrash(int p)
    {
        clickHeading();
        forms::Label& name = form.PageMenuItemText[p];
        input.press(name, QPointF(30, 60));
        input.move(name, QPointF(30, 200));
        input.move(form.RecyclePic);
        input.release(form.RecyclePic);
        // The trash leaves the PageMenu open; a click on the heading closes it.
        ASSERT_TRUE(form.PageMenuBase.Visible());
        clickHeading();
        ASSERT_FALSE(form.PageMenuBase.Visible());
    }
};

struct Way {
    const char* what;
    // Brings the TaskBook about; the session it leaves is the one looked at.
    std::function<void(std::unique_ptr<Session>&)> make;
};

// However its one page came to be, a click on the heading opens a PageMenu
// that lists the page, its name whole, above "(Add a New Page)"; a click on
// the entry goes to the page.
TEST(PageMenuListing, TheHeadingOpensAMenuListingEveryPageHoweverTheTaskBookCameToBe)
{
    const Way ways[] = {
        {"a first start", [](std::unique_ptr<Session>&) {}},
        {"a restart after the first start",
         [](std::unique_ptr<Session>& run) {
             run->form.Unload();
             run.reset();
             run = std::make_unique<Session>();
         }},
        {"the only page dragged onto the trash",
         [](std::unique_ptr<Session>& run) { run->dropOnTrash(core::GetCurrentPage(run->form)); }},
        {"a page added, then dragged onto the trash",
         [](std::unique_ptr<Session>& run) {
             AddPageNamed(run->form, QStringLiteral("Errands"));
             run->dropOnTrash(core::GetCurrentPage(run->form));
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        DataFolder data;
        auto run = std::make_unique<Session>();
        way.make(run);
        core::BaseForm& form = run->form;
        ASSERT_EQ(form.cat_list.ListCount(), 1);
        const int page = core::GetCurrentPage(form);
        ASSERT_EQ(form.TopPageButText.Caption(), QStringLiteral("Example Page"));

        run->clickHeading();
        ASSERT_TRUE(form.PageMenuTray_tray.isShowing());
        const forms::PictureBox& entry = form.PageMenuItem[page];
        const forms::Label& name = form.PageMenuItemText[page];
        EXPECT_TRUE(entry.isShowing()) << "the page has no entry in the menu";
        EXPECT_EQ(name.Caption(), QStringLiteral("Example Page"));
        EXPECT_GE(entry.Width(), name.Left() + name.Width()) << "the name is cut";
        EXPECT_GE(form.NewPageButt.Top(), entry.Top() + entry.Height()) << "\"(Add a New Page)\" covers the entry";
        EXPECT_LE(form.NewPageButt.Top() + form.NewPageButt.Height(), form.PageMenuTray_tray.Height())
            << "\"(Add a New Page)\" is out of sight";

        run->input.click(form.PageMenuItemText[page], QPointF(30, 60));
        EXPECT_FALSE(form.PageMenuBase.Visible());
        EXPECT_EQ(core::GetCurrentPage(form), page);
        EXPECT_EQ(form.TopPageButCount.Caption(), QStringLiteral(" (1 of 1)"));
    }
}

} // namespace
