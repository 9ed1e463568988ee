#include "BoxxFixture.h"

#include "boxes/BoxxCreation.h"
#include "boxes/BoxxPlacement.h"
#include "core/BoxxModel.h"

#include <QRectF>

using namespace boxes;

namespace {

QRectF Geometry(const forms::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

} // namespace

struct BoxxPlacementTest : BoxxFixture {
    // A current reference box placed exactly.
    int Reference(double l, double t, double w, double h)
    {
        CreateBoxx(form, l, t, w, h, core::KindEmpty, QStringLiteral("Empty Box"), true);
        return form.NewBoxxIdx;
    }
    // A box made by a press at (x, y) inside the new-box button.
    QRectF PressAt(double x, double y)
    {
        double w = 0, h = 0;
        CreateBoxx(form, x, y, w, h, core::KindEmpty, QStringLiteral("Empty Box"), false);
        return Geometry(form.Boxx[form.NewBoxxIdx]);
    }
};

TEST_F(BoxxPlacementTest, MinimumSizesAndGridOfTheExampleButton)
{
    EXPECT_EQ(GetDefaultBoxxWidth(form), 3120);
    EXPECT_EQ(GetCompressedBoxxHeight(form), 525);
    ASSERT_EQ(form.NewBoxxBut.Width(), 780);
    ASSERT_EQ(form.NewBoxxBut.Height(), 820);
    EXPECT_EQ(NewBoxxButGridX1(form), 285);
    EXPECT_EQ(NewBoxxButGridX2(form), 480);
    EXPECT_EQ(NewBoxxButGridY1(form), 285);
    EXPECT_EQ(NewBoxxButGridY2(form), 495);
}

TEST_F(BoxxPlacementTest, EachCellPlacesBesideTheReferenceBox)
{
    // Pixel columns 0-19 left, 20-31 middle, 32 on right; rows 0-19 top,
    // 20-32 middle, 33 on bottom. The middle cell, which would hide the
    // reference box, steps one title bar down and right.
    const struct {
        int px, py;
        QRectF expected;
    } cases[] = {
        {25, 25, {4530, 3525, 4005, 3000}}, {19, 25, {0, 3000, 4005, 3000}},    {20, 25, {4530, 3525, 4005, 3000}},
        {32, 25, {8010, 3000, 4005, 3000}}, {31, 25, {4530, 3525, 4005, 3000}}, {25, 19, {4005, 0, 4005, 3000}},
        {25, 33, {4005, 6000, 4005, 3000}}, {25, 32, {4530, 3525, 4005, 3000}}, {40, 40, {8010, 6000, 4005, 3000}},
    };
    for (const auto& c : cases) {
        const int ref = Reference(4005, 3000, 4005, 3000);
        EXPECT_EQ(PressAt(c.px * 15 + 7, c.py * 15 + 7), c.expected) << c.px << "," << c.py;
        EXPECT_EQ(form.NewBoxxIdx, ref + 1);
    }
}

TEST_F(BoxxPlacementTest, LeftColumnFillsTheRoomLeftOfTheReferenceButNotBelowTheMinimum)
{
    Reference(0, 3000, 4005, 3000);
    EXPECT_EQ(PressAt(60, 400), QRectF(525, 3525, 4005, 3000)) << "never right over the reference";
    Reference(1200, 3000, 4005, 3000);
    EXPECT_EQ(PressAt(60, 400), QRectF(0, 3000, 3120, 3000));
}

TEST_F(BoxxPlacementTest, AtTheBoxSectionsEdgesTheNewBoxIsCut)
{
    const double areaW = form.BoxxArea[1].Width(), areaH = form.BoxxArea[1].Height();
    ASSERT_EQ(areaW, 15000);
    ASSERT_EQ(areaH, 10545);
    // Right of a box the user left sticking out at the right end (a box
    // made there ends inside): back to the reference's Left, cut at the
    // edge, then grown to the minimum width keeping its right edge.
    form.Boxx[Reference(10000, 3000, 4005, 3000)].setLeft(12000);
    EXPECT_EQ(PressAt(600, 400), QRectF(11880, 3000, 3120, 3000));
    // Below a box at the bottom: cut to end at the bottom edge.
    Reference(4005, 9000, 4005, 3000);
    EXPECT_EQ(PressAt(400, 600), QRectF(4005, 9000, 4005, 1545));
    // Cut below the compressed height: grown upwards to it.
    Reference(4005, 10200, 4005, 3000);
    EXPECT_EQ(PressAt(400, 600), QRectF(4005, 10020, 4005, 525));
    EXPECT_EQ(form.BoxxArea[1].Height(), areaH);
}

// The first start's Fancy Buttons box fills the Box Section's height at its
// left edge: a new box in its cell shows beside it, its title bar in view.
TEST_F(BoxxPlacementTest, ANewBoxNeverHidesATallReferenceBox)
{
    const double areaW = form.BoxxArea[1].Width(), areaH = form.BoxxArea[1].Height();
    ASSERT_EQ(areaH, 10545);
    // The middle cell, and the left one with no room left of the reference,
    // would place it right over the reference: one title bar down and right,
    // cut at the bottom edge.
    for (const QPointF at : {QPointF(400, 400), QPointF(60, 400)}) {
        const int ref = Reference(0, 0, 3990, areaH);
        EXPECT_EQ(PressAt(at.x(), at.y()), QRectF(525, 525, 3990, 10020)) << at.x();
        EXPECT_NE(form.NewBoxxIdx, ref);
    }
    // At the right edge the step goes to the left.
    Reference(areaW - 4005, 3000, 4005, 3000);
    EXPECT_EQ(PressAt(400, 400), QRectF(areaW - 4005 - 525, 3525, 4005, 3000));
}

TEST_F(BoxxPlacementTest, WithNoCurrentBoxTheTemplateIsTheReference)
{
    const QRectF placed = PressAt(400, 400);
    EXPECT_EQ(placed, QRectF(4000, 3765, 3120, 4095));
}

TEST_F(BoxxPlacementTest, ExactPlacementSnapsAndKeepsSmallSizes)
{
    double l = 1007, t = 2018, w = 1000, h = 300;
    CreateBoxx(form, l, t, w, h, core::KindEmpty, QStringLiteral("Empty Box"), true);
    EXPECT_EQ(QRectF(l, t, w, h), QRectF(1005, 2010, 990, 300));
    EXPECT_EQ(Geometry(form.Boxx[form.NewBoxxIdx]), QRectF(1005, 2010, 990, 300));
}

TEST_F(BoxxPlacementTest, LimitedPlacementKeepsTheFarEdgesAndTheMinimumSizes)
{
    const int lidx = Reference(0, 0, 105, 600);
    form.Boxx[lidx].setWidth(100);
    double l = 0, t = 0, w = 100, h = 600;
    PlaceBoxx(form, lidx, lidx, l, t, w, h, false);
    EXPECT_EQ(Geometry(form.Boxx[lidx]), QRectF(-3020, 0, 3120, 600));

    // An upper limit of exactly 0 is no limit.
    const int wide = Reference(0, 1005, 3120, 1995);
    l = 500, t = -300, w = 3120, h = 1995;
    PlaceBoxx(form, wide, wide, l, t, w, h, false);
    EXPECT_EQ(Geometry(form.Boxx[wide]), QRectF(495, 0, 3120, 1995));

    // The left edge stops short of the right edge less the minimum width.
    const int edge = Reference(1005, 1005, 4005, 2010);
    l = 4005, t = 2805, w = 1005, h = 195;
    PlaceBoxx(form, edge, edge, l, t, w, h, false);
    EXPECT_EQ(Geometry(form.Boxx[edge]), QRectF(1890, 2490, 3120, 525));
}

TEST_F(BoxxPlacementTest, FixHiddenBoxxBringsBoxesBackIntoTheViewer)
{
    const int lidx = Reference(20000, 12000, 3615, 4095);
    form.Boxx[lidx].setVisible(false);
    FixHiddenBoxx(form, lidx);
    const double areaLeft = form.BoxxArea[1].Left();
    EXPECT_EQ(Geometry(form.Boxx[lidx]),
              QRectF(form.viewer.Width() - areaLeft - 3615, form.viewer.Height() - 4095, 3615, 4095));
    EXPECT_TRUE(form.Boxx[lidx].Visible());

    const int inside = Reference(1005, 1005, 3615, 4095);
    form.Boxx[inside].setVisible(false);
    FixHiddenBoxx(form, inside);
    EXPECT_EQ(Geometry(form.Boxx[inside]), QRectF(1005, 1005, 3615, 4095));
    EXPECT_TRUE(form.Boxx[inside].Visible());

    // Larger than the viewer, it is cut to it.
    const int big = Reference(-495, -195, 30000, 19995);
    FixHiddenBoxx(form, big);
    EXPECT_EQ(Geometry(form.Boxx[big]), QRectF(0, 0, form.viewer.Width() - areaLeft, form.viewer.Height()));
}
