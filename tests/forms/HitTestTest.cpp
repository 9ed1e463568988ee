/*
 * Checks which control a point lands on and in whose units the point is reported, first for pixels
 * of one form and then for screen pixels across several forms. A fixture lays out overlapping,
 * nested, disabled and hidden controls, and the tests ask the app's input router for a hit and
 * compare the control it returns. googletest builds a new fixture for each test, so a change of
 * stacking or visibility in one does not reach the next.
 */
#include "FormsFixture.h"
#include "forms/InputRouter.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

// Move takes twips while the hit tests take pixels, so the layout is written in pixels and
// multiplied by this.
constexpr double px = TwipsPerPixel;

// Form (400 x 300 px): a 3D-bordered box `outer` at (10, 10) 200 x 150 with
// `inner` inside on a 10 x 10 user scale; a label partly under `outer`, a
// line across the label, a shape on empty ground, a disabled box with a
// child, a hidden box, and two overlapping boxes `low` and `high`.
struct Layers : FormsFixture, ::testing::Test {
    // The references are bound in declaration order, once the FormsFixture base has made the form,
    // so a container has to stand above its children: outer before inner, disabled before
    // inDisabled.
    PictureBox& outer = form.create<PictureBox>(QStringLiteral("outer"), &form);
    PictureBox& inner = form.create<PictureBox>(QStringLiteral("inner"), &outer);
    Label& label = form.create<Label>(QStringLiteral("label"), &form);
    Line& line = form.create<Line>(QStringLiteral("line"), &form);
    Shape& shape = form.create<Shape>(QStringLiteral("shape"), &form);
    PictureBox& disabled = form.create<PictureBox>(QStringLiteral("disabled"), &form);
    PictureBox& inDisabled = form.create<PictureBox>(QStringLiteral("inDisabled"), &disabled);
    PictureBox& hidden = form.create<PictureBox>(QStringLiteral("hidden"), &form);
    PictureBox& low = form.create<PictureBox>(QStringLiteral("low"), &form);
    PictureBox& high = form.create<PictureBox>(QStringLiteral("high"), &form);

    Layers()
    {
        outer.Move(10 * px, 10 * px, 200 * px, 150 * px);
        // Without a border the full 50 pixels belong to the user scale, so 5 pixels make one unit
        // and the middle, 25 pixels in, is exactly 5.
        inner.setBorderStyle(0);
        inner.Move(20 * px, 20 * px, 50 * px, 50 * px);
        inner.Scale(0, 0, 10, 10);
        label.Move(150 * px, 100 * px, 100 * px, 100 * px);
        line.setEnds(150 * px, 180 * px, 250 * px, 180 * px);
        shape.Move(300 * px, 10 * px, 50 * px, 50 * px);
        disabled.Move(300 * px, 100 * px, 50 * px, 50 * px);
        disabled.setEnabled(false);
        inDisabled.Move(0, 0, 20 * px, 20 * px);
        hidden.Move(300 * px, 200 * px, 50 * px, 50 * px);
        hidden.setVisible(false);
        high.Move(10 * px, 200 * px, 50 * px, 50 * px);
        low.Move(30 * px, 200 * px, 50 * px, 50 * px);
        high.ZOrder(0);
    }
};

TEST_F(Layers, HitTestFollowsLayersFlagsAndContainers)
{
    // A container's coordinates start inside its border, so the expected values subtract it: x =
    // 160 on the form is 150 from the outer edge of the box and 150 - b in its units. On the
    // border itself, at x = 11, the result is 1 - b.
    const int b = outer.borderPixels();
    const struct {
        const char* what;
        QPointF at; // form client pixels
        Control* expected;
        QPointF scale; // in the expected control's units
    } cases[] = {
        {"empty form", {5, 5}, &form, {5 * px, 5 * px}},
        {"label under a windowed box", {160, 110}, &outer, {(150 - b) * px, (100 - b) * px}},
        {"label beside the box", {230, 110}, &label, {80 * px, 10 * px}},
        {"line over the label", {200, 180}, &label, {50 * px, 80 * px}},
        {"shape on the form", {320, 30}, &form, {320 * px, 30 * px}},
        {"disabled box", {340, 140}, &form, {340 * px, 140 * px}},
        {"child of a disabled box", {305, 105}, &form, {305 * px, 105 * px}},
        {"hidden box", {310, 210}, &form, {310 * px, 210 * px}},
        {"box inside a box, user scale", {10.0 + b + 45, 10.0 + b + 45}, &inner, {5, 5}},
        {"box border", {11, 100}, &outer, {(1 - b) * px, (90 - b) * px}},
        {"front of two boxes", {40, 210}, &high, {(30 - b) * px, (10 - b) * px}},
        {"back box beside the front one", {70, 210}, &low, {(40 - b) * px, (10 - b) * px}},
    };
    for (const auto& c : cases) {
        const InputRouter::Hit hit = app.input().hitTest(form, c.at);
        // Stops at a wrong control, because the coordinates compared next are in the expected
        // control's units and mean nothing for another one.
        ASSERT_EQ(hit.control, c.expected)
            << c.what << ": got " << (hit.control ? qPrintable(hit.control->Name()) : "none");
        EXPECT_NEAR(hit.at.x(), c.scale.x(), 1e-9) << c.what;
        EXPECT_NEAR(hit.at.y(), c.scale.y(), 1e-9) << c.what;
    }
}

TEST_F(Layers, SendingToBackAndEnablingChangeTheHit)
{
    // Both boxes cover (40, 210): high runs from x = 10 to 60 and low from 30 to 80. Sending high
    // to the back therefore hands the point to low.
    high.ZOrder(1);
    EXPECT_EQ(app.input().hitTest(form, {40, 210}).control, &low);
    // At this point the disabled box gave the form, child included. Enabling the container alone
    // is enough to reach the child.
    disabled.setEnabled(true);
    EXPECT_EQ(app.input().hitTest(form, {305, 105}).control, &inDisabled);
    hidden.setVisible(true);
    EXPECT_EQ(app.input().hitTest(form, {310, 210}).control, &hidden);
}

TEST_F(Layers, ScreenHitTestVisitsShownFormsTopmostFirst)
{
    Form tool(app, QStringLiteral("tool"));
    tool.BorderStyle = 0;
    tool.windowFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    tool.Move(100 * px, 100 * px, 50 * px, 50 * px);
    Form later(app, QStringLiteral("later"));
    later.BorderStyle = 0;
    later.Move(0, 0, 200 * px, 200 * px);

    // No form has been shown yet, so there is nothing to hit, although the three forms exist.
    EXPECT_EQ(app.input().hitTestScreen({120, 120}).control, nullptr);
    form.Show();
    EXPECT_EQ(app.input().hitTestScreen({120, 120}).control, &outer);
    // Shown after the first form and covering (0, 0) to (200, 200), it now takes the point from
    // outer.
    later.Show();
    EXPECT_EQ(app.input().hitTestScreen({120, 120}).control, &later);
    tool.Show();
    const InputRouter::Hit hit = app.input().hitTestScreen({120, 120});
    EXPECT_EQ(hit.control, &tool);
    // The tool window starts at (100, 100) and has no border, so screen point 120 is 20 pixels
    // into it.
    EXPECT_EQ(hit.at, QPointF(20 * px, 20 * px));
}

} // namespace
