#include "buttons/PressFixture.h"

#include "forms/ListView.h"

namespace {

// A page found by CLIF is pressed through its page marker, which hands its
// press and release to the page's PageMenu entry: the TaskBook turns to it.
struct PageMarkerTest : PressFixture {
    PageMarkerTest()
    {
        lifecycle::ConnectTimers(form);
        form.Show();
        pages::RecreateDefaultPageButtons(form);
    }
    forms::ListItemCollection& results() { return form.FileList[form.InfoTray.Tag.toInt()].ListItems(); }
    QString selected()
    {
        for (int i = 1; i <= results().Count(); ++i)
            if (results().item(i).Selected())
                return results().item(i).Text();
        return {};
    }
};

TEST_F(PageMarkerTest, APageFoundByCLIFIsShownThroughItsMarker)
{
    ASSERT_EQ(core::GetCurrentPage(form), 1);
    input.click(form.InfoCaption, QPointF(300, 100));
    services.clock.advance(200);
    ASSERT_TRUE(form.InfoText.Visible());
    input.typeText(form.InfoText, QStringLiteral("p.Page 2"));
    for (int n = 0; n < results().Count() && selected() != u"Page 2"; ++n)
        input.key(form.InfoText, forms::vbKeyDown);
    ASSERT_EQ(selected(), "Page 2");
    input.key(form.InfoText, forms::vbKeyReturn);
    EXPECT_EQ(core::GetCurrentPage(form), 2);
    EXPECT_EQ(form.TopPageButText.Caption(), "Page 2");
    EXPECT_FALSE(form.TimerComp.Enabled()) << "the release ended the hold";
    services.clock.advance(600);
    EXPECT_FALSE(form.EditOrAddPage.Visible());
}

} // namespace
