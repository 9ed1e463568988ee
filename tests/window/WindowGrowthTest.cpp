#include "FirstStartFixture.h"

#include "core/TagChain.h"
#include "forms/Units.h"
#include "window/SectionWidths.h"
#include "window/Window.h"

#include <gtest/gtest.h>

namespace {

struct Split {
    double buttons, boxesLeft, boxes, mainPanelLeft, mainPanel;
};

Split SplitOf(const core::BaseForm& form)
{
    return {form.SidePanelTray_tray.Width(), form.viewer.Left(), form.viewer.Width(), form.MainPanel.Left(),
            form.MainPanel.Width()};
}

// Shrunk to 700 x 500 pixels, the window still offers the new-box button,
// the printer and the trash whole and apart, and the boxes in sight, the
// Button Section giving way; grown back, it shows the page as before: the
// Button Section as wide as it was and the MainPanel not left at its
// narrowest. With a third box beside the first start's two, the small
// window pushes the Button Section to its narrowest and the MainPanel to
// its own, where its trays lie over one another as after a drag of its edge
// there; grown back, the window shows the page as before all the same.
TEST(WindowGrowth, ShrunkAndGrownBackLaysOutEveryAreaAgain)
{
    for (const bool boxBeside : {false, true}) {
        SCOPED_TRACE(boxBeside ? "a box made beside the first start's two" : "the first start's boxes");
        FirstStart t{{1366, 768}};
        core::BaseForm& form = t.form;
        if (boxBeside) {
            forms::PictureBox& tray = form.NewBoxxBut;
            t.input.click(tray, QPointF(tray.Width() - forms::Px(6), tray.Height() / 2));
            ASSERT_EQ(core::ChainItems(form.BoxxArea[core::GetCurrentPage(form)].Tag).size(), 3);
        }
        const double width = form.Width(), height = form.Height();
        const Split before = SplitOf(form);
        ASSERT_FALSE(window::IsBoxxAreaEmpty(form));
        ASSERT_FALSE(window::IsBoxxAreaTooNarrow(form));

        const double moreOptions = form.BigButton.Width();
        form.Move(form.Left(), form.Top(), 700 * 15, 500 * 15);
        EXPECT_FALSE(window::IsBoxxAreaTooNarrow(form));
        if (!boxBeside) {
            const auto right = [](const forms::Control& c) { return c.Left() + c.Width(); };
            for (const forms::Control* tray :
                 std::initializer_list<const forms::Control*>{&form.Printertray, &form.Recycletray, &form.NewBoxxBut}) {
                EXPECT_TRUE(tray->Visible()) << tray->Name().toStdString();
                EXPECT_GE(tray->Left(), 0) << tray->Name().toStdString();
                EXPECT_LE(right(*tray), form.MainPanel.Width()) << tray->Name().toStdString();
            }
            EXPECT_LE(right(form.NewBoxxBut), form.Printertray.Left());
            EXPECT_LE(right(form.Printertray), form.Recycletray.Left());
        }
        form.Move(form.Left(), form.Top(), width, height);
        EXPECT_EQ(form.BigButton.Width(), moreOptions) << "\"...More Options\" whole again";

        const Split after = SplitOf(form);
        EXPECT_FALSE(window::IsBoxxAreaTooNarrow(form));
        EXPECT_NEAR(after.buttons, before.buttons, 15);
        EXPECT_NEAR(after.boxesLeft, before.boxesLeft, 15);
        EXPECT_NEAR(after.boxes, before.boxes, 15);
        EXPECT_NEAR(after.mainPanelLeft, before.mainPanelLeft, 15);
        EXPECT_NEAR(after.mainPanel, before.mainPanel, 15);
    }
}

} // namespace
