/*
 * Moves and presses a simulated pointer on the edges of one box and checks the zone found, the
 * pointer shown and the rectangle a drag leaves. Moving sets form.BoxxEdgeZone, a press there
 * starts a drag that later moves carry on, and the release ends it and puts BoxxEdgeDrag back to
 * 0. Points are given in the box's client area but rectangles in the Box Section, so a box that
 * moves under the pointer shifts the coordinates of the next step.
 */
#include "BoxxInputFixture.h"

using namespace boxes;

// A box 3300 twips wide and 3990 high at (600, 600) whose title bar ends
// 435 twips down: its grips at h1 435, h2 450, h3 3540, h4 3555, v1 435 and
// v4 2865. Its client area, where the pointer's X and Y are counted, lies
// inside its 2-pixel border: 3240 by 3930.
struct BoxxEdgeTest : BoxxInputFixture {
    // Created anew for each test, after the base fixture has set up the form it needs.
    int i = box(600, 600, 3300, 3990);
    const double px = core::Px();
};

TEST_F(BoxxEdgeTest, TheEdgeZonesAndTheirPointers)
{
    ASSERT_EQ(form.h1[i].Y1(), 435);
    ASSERT_EQ(form.v4[i].X1(), 2865);
    struct Case {
        QPointF at;
        int zone;
        int pointer;
    };
    // Zones run clockwise from the top left corner, and opposite ones share a pointer, such as 8
    // for zones 1 and 5. The last three points lie in the one-pixel gaps between grips: 440 is
    // between h1 at 435 and h2 at 450, and 3550 between h3 and h4. There both values are 0.
    const Case cases[] = {
        {{50, 50}, 1, 8},     {{1000, 50}, 2, 7},   {{3220, 50}, 3, 6}, {{3220, 2000}, 4, 9},
        {{3220, 3560}, 5, 8}, {{1000, 3910}, 6, 7}, {{50, 3580}, 7, 6}, {{50, 2000}, 8, 9},
        {{50, 440}, 0, 0},    {{3220, 440}, 0, 0},  {{50, 3550}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << ", " << c.at.y());
        input.move(form.Boxx[i], c.at);
        EXPECT_EQ(form.BoxxEdgeZone, c.zone);
        EXPECT_EQ(form.MousePointer, c.pointer);
        EXPECT_FALSE(form.BoxxTop.Visible());
    }
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Drag edge to resize / Double click to jump move / Double "
                                                         "click with secondary mouse button to extend edge(s)."));
}

TEST_F(BoxxEdgeTest, DraggingAnEdgeResizesWithinItsLimits)
{
    struct Case {
        const char* what;
        QPointF from;
        QPointF by;
        QRectF expected;
    };
    const double minW = GetDefaultBoxxWidth(form);
    const double minH = GetCompressedBoxxHeight(form);
    const double areaH = form.BoxxArea[0].Height();
    // The edge opposite the dragged one stays put, also when a limit stops the drag: the right
    // edge remains at 3900 and the bottom at 4590.
    const Case cases[] = {
        {"bottom-right corner out", {3225, 3915}, {600, 450}, {600, 600, 3900, 4440}},
        {"left edge out", {45, 1995}, {-300, 0}, {300, 600, 3600, 3990}},
        {"left edge past the right edge", {45, 1995}, {3990, 0}, {3900 - minW, 600, minW, 3990}},
        {"top edge past the bottom edge", {990, 45}, {0, 4995}, {600, 4590 - minH, 3300, minH}},
        {"top edge above the Box Section", {990, 45}, {0, -3000}, {600, 0, 3300, 4590}},
        {"bottom edge below the screen", {990, 3915}, {0, areaH}, {600, 600, 3300, areaH - 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.Boxx[i].Move(600, 600, 3300, 3990);
        // The grips follow the box's new size only when it is drawn, and the zones depend on them.
        DrawBoxx(form, i, core::KindEmpty, false);
        input.move(form.Boxx[i], c.from);
        input.press(form.Boxx[i], c.from);
        input.move(form.Boxx[i], c.from + c.by / 3);
        // Dragging the left or top edge moves the box, and with it the origin of the pointer's
        // coordinates, so the shift so far is taken off. If a third of -300 has brought the left
        // edge from 600 to 500, the end is 45 - 300 + 100 = -155, which is still 345 in the Box
        // Section.
        const QPointF endAt = c.from + c.by - (rect(i).topLeft() - QPointF(600, 600));
        input.move(form.Boxx[i], endAt);
        input.release(form.Boxx[i], endAt);
        // The pointer lands on whole pixels of the moving box's client area.
        const QRectF r = rect(i);
        EXPECT_NEAR(r.left(), c.expected.left(), px);
        EXPECT_NEAR(r.top(), c.expected.top(), px);
        EXPECT_NEAR(r.right(), c.expected.right(), px);
        EXPECT_NEAR(r.bottom(), c.expected.bottom(), px);
        EXPECT_EQ(form.BoxxEdgeDrag, 0);
        EXPECT_TRUE(form.BoxxTray[i].Visible());
    }
}

TEST_F(BoxxEdgeTest, APressAndReleaseWithoutADragChangesNothing)
{
    input.move(form.Boxx[i], QPointF(1000, 50));
    input.click(form.Boxx[i], QPointF(1000, 50), forms::vbRightButton);
    EXPECT_EQ(rect(i), QRectF(600, 600, 3300, 3990));
    // The click is left pending as a job, while the rectangle stays the same and the box becomes
    // the current one.
    EXPECT_EQ(form.PendingClickJob, 2);
    EXPECT_EQ(form.BoxxEdgeDrag, 0);
    EXPECT_EQ(CurrentBoxx(form), i);
}
