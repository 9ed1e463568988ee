#include "BoxxInputFixture.h"

#include "boxes/BoxxEvents.h"

#include "forms/KeyCodes.h"

using namespace boxes;

struct BoxxJumpTest : BoxxInputFixture {
    const double px = forms::Px();
    // A double click on box i's edge at a point of its coordinates.
    void jump(int i, QPointF at)
    {
        input.move(form.Boxx[i], at);
        input.dblClick(form.Boxx[i], at);
    }
    // The edges of a box 1500 wide and 3000 high, in its client area.
    QPointF bottomEdge() { return {750, 2920}; }
    QPointF topEdge() { return {750, 50}; }
};

TEST_F(BoxxJumpTest, JumpsStopAtTheNearestBoxInTheWayOrTheVisibleEdge)
{
    const double bottom = form.viewer.Height();
    const double right = form.viewer.Width() - form.BoxxArea[1].Left();
    struct Case {
        const char* what;
        QRectF others[2];
        QPointF edge;
        QPointF expected; // the box's Left and Top after the jump
    };
    const Case cases[] = {
        {"down with nothing below", {}, {750, 2920}, {600, bottom - 3000}},
        {"up under an overlapping box", {{300, 0, 1500, 900}}, {750, 50}, {600, 900}},
        {"up under a box beside it", {{2100 - 15, 0, 1500, 900}}, {750, 50}, {600, 0}},
        {"down past a touching box", {{600, 4995, 1500, 300}, {900, 6000, 1500, 300}}, {750, 2920}, {600, 3000}},
        {"right to the visible edge", {}, {1420, 1500}, {right - 1500, 1995}},
        {"right to a box sharing one twip of height", {{3600, 4995 - 1, 900, 900}}, {1420, 1500}, {2100, 1995}},
        {"bottom-right corner: right, then down", {}, {1420, 2920}, {right - 1500, bottom - 3000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> made;
        for (const QRectF& r : c.others)
            if (!r.isNull())
                made.push_back(box(r.left(), r.top(), r.width(), r.height()));
        const int i = box(600, 1995, 1500, 3000);
        jump(i, c.edge);
        EXPECT_EQ(rect(i), QRectF(c.expected, QSizeF(1500, 3000)));
        EXPECT_TRUE(form.Boxx[i].Visible());
        RemoveBoxx(form, i);
        for (int m : made)
            RemoveBoxx(form, m);
    }
}

TEST_F(BoxxJumpTest, HeldShiftExtendsTheEdgeOnceAndNeverBelowTheMinimum)
{
    const int above = box(600, 0, 1500, 990);
    const int i = box(600, 1995, 1500, 3000);
    form.LastKey = QStringLiteral("shift"); // Shift held down on the box
    jump(i, topEdge());
    EXPECT_EQ(rect(i), QRectF(600, 990, 1500, 4005)) << "the top edge rises to the box above";
    EXPECT_TRUE(form.LastKey.isEmpty());
    RemoveBoxx(form, above);
    form.Boxx[i].Move(600, 1995, 1500, 3000);
    DrawBoxx(form, i, core::KindEmpty, false);
    jump(i, bottomEdge());
    EXPECT_EQ(rect(i).top(), form.viewer.Height() - 3000) << "the next double click moves again";

    // Out of sight below the visible Box Section, a box that a key moved there
    // keeps its compressed height when its bottom edge is extended.
    form.Boxx[i].Move(600, form.viewer.Height() + 3000, 1500, 3000);
    JumpBoxxDown(form, i, QStringLiteral("shift"), 1);
    EXPECT_EQ(form.Boxx[i].Height(), GetCompressedBoxxHeight(form));
}

// The edge's hint offers a double click with the secondary button: it
// extends the edge to the nearest box or the visible edge, and the next
// primary double click moves the box again.
TEST_F(BoxxJumpTest, ASecondaryDoubleClickExtendsTheEdgeItsHintNames)
{
    const double right = form.viewer.Width() - form.BoxxArea[1].Left();
    struct Case {
        const char* what;
        QRectF above;
        QPointF (*edge)(QSizeF); // a point of the edge, in the box's client area
        QRectF expected;
    };
    const Case cases[] = {
        {"right edge to the visible edge",
         {},
         [](QSizeF s) { return QPointF(s.width() - 80, 1500); },
         {600, 1995, right - 600, 3000}},
        {"top edge to the box above",
         {600, 0, 1500, 990},
         [](QSizeF s) { return QPointF(s.width() / 2, 50); },
         {600, 990, 1500, 4005}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int above = c.above.isNull() ? 0 : box(c.above.left(), c.above.top(), c.above.width(), c.above.height());
        const int i = box(600, 1995, 1500, 3000);
        input.move(form.Boxx[i], c.edge(rect(i).size()));
        EXPECT_EQ(form.InfoCaption.Caption().toStdString(),
                  "Drag edge to resize / Double click to jump move / Double click with secondary mouse button to "
                  "extend edge(s).");
        input.dblClick(form.Boxx[i], c.edge(rect(i).size()), 0, forms::vbRightButton);
        EXPECT_EQ(rect(i), c.expected);
        EXPECT_TRUE(form.Boxx[i].Visible());
        if (above)
            RemoveBoxx(form, above);
        jump(i, c.edge(rect(i).size()));
        EXPECT_EQ(rect(i).size(), c.expected.size()) << "the primary double click moves, extends nothing";
        RemoveBoxx(form, i);
    }
}

TEST_F(BoxxJumpTest, ArrowKeysMoveTheFocusedBox)
{
    const int i = box(600, 1995, 1500, 3000);
    struct Case {
        const char* what;
        int key;
        int shift;
        QPointF by;
    };
    const Case cases[] = {
        {"right", forms::vbKeyRight, 0, {px, 0}},
        {"up with Ctrl", forms::vbKeyUp, forms::vbCtrlMask, {0, -13 * px}},
        {"right with Alt", forms::vbKeyRight, forms::vbAltMask, {1500, 0}},
        {"down with Alt", forms::vbKeyDown, forms::vbAltMask, {0, 3000}},
        {"left with Alt and Shift", forms::vbKeyLeft, forms::vbAltMask | forms::vbShiftMask, {-31 * px, 0}},
        {"Delete", forms::vbKeyDelete, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPointF before = rect(i).topLeft();
        input.key(form.Boxx[i], c.key, c.shift);
        EXPECT_EQ(rect(i).topLeft(), before + c.by);
        EXPECT_TRUE(form.LastKey.isEmpty()) << "the key's release empties the last key";
    }
}

// The keys move the box the user pressed last, by its title bar, its tray or
// its edge, not the box made last.
TEST_F(BoxxJumpTest, APressOnABoxGivesItTheArrowKeys)
{
    const int first = box(600, 1995, 3200, 3000);
    const int second = box(4000, 1995, 3200, 3000);
    input.click(form.BoxxTitleTray[first], QPointF(1200, 100));
    const QRectF firstBefore = rect(first), secondBefore = rect(second);
    input.key(form, forms::vbKeyDown);
    EXPECT_EQ(rect(first).topLeft(), firstBefore.topLeft() + QPointF(0, px));
    EXPECT_EQ(rect(second), secondBefore) << "the box made last stays";

    input.move(form.BoxxTitleTray[first], QPointF(600, 100));
    input.click(form.BoxxTop, stripAt(300));
    input.key(form, forms::vbKeyDown);
    EXPECT_EQ(rect(first).topLeft(), firstBefore.topLeft() + QPointF(0, 2 * px)) << "the title strip too";

    forms::PictureBox& tray = form.BoxxTray[second];
    input.click(tray, QPointF(tray.Width() / 2, tray.Height() - 60));
    input.key(form, forms::vbKeyRight);
    EXPECT_EQ(rect(second).topLeft(), secondBefore.topLeft() + QPointF(px, 0));
    EXPECT_EQ(rect(first).topLeft(), firstBefore.topLeft() + QPointF(0, 2 * px));
}
