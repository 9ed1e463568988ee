/*
 * Checks what removing a page does to the menu, the page in sight and the things that belong to
 * the page. Most removals are made as a user makes them: an entry is dragged from the popped menu
 * and released on the trash picture. The tests then compare the heading, counter and rows, and
 * look for boxes and buttons that had to go with the page or had to stay. One test calls
 * RemovePage directly to leave a gap in the page indices.
 */
#include "PageUseFixture.h"

#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"

#include <algorithm>

namespace {

struct Removal {
    int shown;
    std::vector<int> removed; // dragged to the trash in turn
    const char* wantShown;
    const char* wantCount;
};

struct PageRemovalTest : PageUseFixture, ::testing::WithParamInterface<Removal> {
    void dropOnTrash(int p)
    {
        dragEntry(p);
        input.release(form.RecyclePic);
    }
};

TEST_P(PageRemovalTest, TheTrashRemovesAPage)
{
    const Removal& c = GetParam();
    pages::ShowPage(form, c.shown, true, false);
    for (int p : c.removed)
        dropOnTrash(p);
    // Removing the last page makes a new one, so three removals from three pages still leave one
    // row.
    EXPECT_EQ(form.cat_list.ListCount(), std::max<int>(1, 3 - int(c.removed.size())));
    EXPECT_EQ(form.TopPageButText.Caption(), c.wantShown);
    EXPECT_EQ(form.PageMenuItemText[current()].Caption(), c.wantShown);
    EXPECT_EQ(form.TopPageButCount.Caption(), c.wantCount);
    EXPECT_TRUE(form.PageMenuItem[current()].Visible());
    // The entries close up from the top.
    double top = 45;
    for (int p : order()) {
        EXPECT_EQ(form.PageMenuItem[p].Top(), top);
        top += 255 + 30;
    }
    // With two pages left the entries stand at 45 and 330, and the next free Top is 615.
    EXPECT_EQ(form.NextPageMenuTop, top);
}

// When the page in sight goes, the one before it in the menu takes its place, wrapping at the top:
// removing "One" from the first row leads to "Three", by then second of two. Removing another page
// changes just the counter.
INSTANTIATE_TEST_SUITE_P(Cases, PageRemovalTest,
                         ::testing::Values(Removal{2, {2}, "One", " (1 of 2)"},   // the shown second of three
                                           Removal{1, {1}, "Three", " (2 of 2)"}, // the shown first: the last
                                           Removal{3, {1}, "Three", " (2 of 2)"}, // not shown: its row moves up
                                           Removal{1, {3, 2, 1}, "Example Page", " (1 of 1)"})); // the only one

struct WhatLivesOnARemovedPage : PageUseFixture {
    // A box on the current page.
    int fancyBox()
    {
        double l = 300, t = 300, w = 3500, h = 3000;
        boxes::CreateBoxx(form, l, t, w, h, core::KindFolder, QStringLiteral("Fancy Buttons"), true);
        EXPECT_NE(form.NewBoxxIdx, 0);
        return form.NewBoxxIdx;
    }
};

TEST_F(WhatLivesOnARemovedPage, GoesWithIt)
{
    pages::ShowPage(form, 2, true, false);
    const int box = fancyBox();
    // The box was made with page 2 in sight and so belongs to it. Turning back to page 1 makes the
    // removal one of a page out of sight.
    pages::ShowPage(form, 1, true, false);
    const auto pageButton = [&](int target, forms::Container& where) {
        const QString name = form.PageMenuItemText[target].Caption();
        EXPECT_TRUE(buttons::CreateButtonAt(form, 0, 600, core::ClassPage, name, name, QString::number(target), where));
        // CreateButtonAt reports success, and the new index is read from NewBidx before the next
        // creation replaces it.
        return form.NewBidx;
    };
    const int toTwo = pageButton(2, form.SidePanelTray[1]);
    const int storedToTwo = pageButton(2, form.AllStoredTray);
    // Leads to a page that stays, so it must outlive the two buttons that lead to page 2.
    const int toThree = pageButton(3, form.SidePanelTray[1]);
    dragEntry(2);
    input.move(form.RecyclePic);
    EXPECT_EQ(form.InfoCaption.Caption(), "Drop here to remove the \"Two\" page. Removed pages cannot be recovered.");
    input.release(form.RecyclePic);
    EXPECT_FALSE(form.ButtTray.exists(toTwo));
    EXPECT_FALSE(form.ButtTray.exists(storedToTwo));
    EXPECT_TRUE(form.ButtTray.exists(toThree));
    // The commas on both sides keep an index such as 2 from being found inside 12.
    EXPECT_FALSE(form.SidePanelTray[1].Tag.contains(QStringLiteral(",%1,").arg(toTwo)));
    EXPECT_FALSE(form.Boxx.exists(box));
    EXPECT_FALSE(form.BoxxArea.exists(2));
}

// A page index without a page, between two pages, is passed over.
TEST_F(WhatLivesOnARemovedPage, BroadcastsPassOverTheGap)
{
    pages::ShowPage(form, 3, true, false);
    const int box = fancyBox();
    // Made too narrow on purpose, so that the minimum width checked at the end can come only from
    // a refresh that got past the missing page 2 to page 3.
    form.Boxx[box].setWidth(1000);
    pages::RemovePage(form, 2);
    // An edge of 20 pixels is 300 twips, the Left expected on both sides of the gap.
    form.MPEdgeWidth = 20;
    pages::SetBoxxAreaLefts(form);
    EXPECT_EQ(form.BoxxArea[1].Left(), 300);
    EXPECT_EQ(form.BoxxArea[3].Left(), 300);
    pages::RefreshAllBoxxes(form);
    EXPECT_GE(form.Boxx[box].Width(), (196 + 2 * form.BoxEdgeWidth) * 15);
}

} // namespace
