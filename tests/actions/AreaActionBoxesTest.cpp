#include "ActionFixture.h"

#include "actions/Actions.h"

#include <cmath>

namespace {

struct AreaActionBoxes : ActionFixture {
    double snap(double v) const { return std::floor(v / 15) * 15; }
};

// A secondary press on the InfoBar opens the action box of the area under
// the press's X: the Button Section, the Box Section or the Stored Section,
// as low as the Box Section allows; a press on a divider opens nothing.
TEST_F(AreaActionBoxes, TheInfoBarOpensTheBoxOfTheAreaUnderThePress)
{
    enum Where { ButtonSection, BoxSection, StoredSection, Divider, DividerStrip, MainPanelEdge };
    struct Case {
        const char* where;
        Where at;
        int kind;
    };
    const Case cases[] = {
        {"Button Section", ButtonSection, core::KindPageAction},
        {"Box Section", BoxSection, core::KindBoxxAreaAction},
        {"Stored Section", StoredSection, core::KindMPStoredAction},
        {"on the divider", Divider, 0},
        {"in the divider's edge strip", DividerStrip, 0},
        {"on the MainPanel's edge", MainPanelEdge, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // New boxes widen the Box Section: the areas are read afresh.
        const double V = form.viewer.Left(), M = form.MainPanel.Left(), E = form.MPEdgeWidth * 15.0;
        const double W = form.BoxxArea[1].Width(), H = form.BoxxArea[1].Height();
        const double x[] = {V / 2, M - 200, M + 500, V, V + E, M};
        const double left[] = {0, snap(M - 200 - 2000 - V + 15), snap(W - 3380 + 15)};
        const double width[] = {snap(3380), snap(4000), snap(3380)};
        const double height[] = {snap(5960), snap(2600), snap(3320)};
        const int lidx = openFromInfoBar(x[c.at]);
        if (c.kind == 0) {
            EXPECT_EQ(lidx, 0);
            continue;
        }
        ASSERT_NE(lidx, 0);
        const forms::PictureBox& box = form.Boxx[lidx];
        EXPECT_EQ(core::BoxxKindOf(form, lidx), c.kind);
        EXPECT_TRUE(box.Visible());
        EXPECT_EQ(box.container(), &form.BoxxArea[1]);
        EXPECT_EQ(box.Left(), left[c.at]);
        EXPECT_EQ(box.Width(), width[c.at]);
        EXPECT_EQ(box.Height(), height[c.at]);
        // Pressed at the screen's height: the bottom on the Box Section's.
        EXPECT_EQ(box.Top(), H - height[c.at]);
        boxes::RemoveBoxx(form, lidx);
    }
}

// A low Box Section gives the tall page box no negative Top: its title bar
// stays in reach.
TEST_F(AreaActionBoxes, ALowBoxSectionKeepsTheBoxTopAtZero)
{
    form.BoxxArea[1].setHeight(3000);
    const int lidx = openFromInfoBar(form.viewer.Left() / 2);
    ASSERT_NE(lidx, 0);
    EXPECT_EQ(form.Boxx[lidx].Top(), 0);
}

// A secondary press on the bar above the MainPanel opens the ActiveStack's
// box: every active item listed and selected, only "Deactivate" to act.
TEST_F(AreaActionBoxes, TheBarAboveTheMainPanelOpensTheActiveStacksBox)
{
    activeButton(0x500, QStringLiteral("Editor"));
    activeButton(0x501, QStringLiteral("Browser"));
    const int before = form.Boxx.indices().size();
    input.click(form, QPointF(form.MainPanel.Left() + 300, form.MainPanel.Top() / 2), forms::vbRightButton);
    wait(200);
    ASSERT_EQ(int(form.Boxx.indices().size()), before + 1);
    const int lidx = form.NewBoxxIdx;
    EXPECT_EQ(core::BoxxKindOf(form, lidx), core::KindActiveAction);
    EXPECT_EQ(form.Boxx[lidx].Top(), 0);
    const forms::ListItemCollection& items = form.FolderList[lidx].ListItems();
    ASSERT_EQ(items.Count(), 2);
    for (int i = 1; i <= 2; ++i)
        EXPECT_TRUE(items.item(i).Selected());
    EXPECT_TRUE(form.AAB_Clo[lidx].Visible());
    EXPECT_EQ(form.AAB_Clo[lidx].Top(), form.AAB_Alw[0].Top());
    for (auto* rows : {&form.AAB_Alw, &form.AAB_NAlw, &form.AAB_Rem})
        EXPECT_FALSE((*rows)[lidx].Visible());
    EXPECT_TRUE(form.AListActive.isEmpty());
}

} // namespace
