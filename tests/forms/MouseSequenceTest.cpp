#include "EventLog.h"
#include "FormsFixture.h"
#include "forms/ControlArray.h"
#include "forms/InputRouter.h"
#include "forms/InputSim.h"
#include "forms/PictureBox.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

constexpr double px = TwipsPerPixel;

// Two borderless boxes side by side, `Box` an array (element 1 loaded and
// shown at 10, 10), `other` a single box at 120, 10; each 100 x 100 pixels.
struct Mouse : FormsFixture, ::testing::Test {
    ControlArray<PictureBox> boxes{form, QStringLiteral("box")};
    PictureBox& other = form.create<PictureBox>(QStringLiteral("other"), &form);
    InputSim sim{app};
    EventLog log;

    Mouse()
    {
        PictureBox& tmpl = boxes.define(0, &form);
        tmpl.setBorderStyle(0);
        tmpl.Move(10 * px, 10 * px, 100 * px, 100 * px);
        tmpl.setVisible(false);
        boxes.load(1).setVisible(true);
        other.setBorderStyle(0);
        other.Move(120 * px, 10 * px, 100 * px, 100 * px);
        log.attachMouse(boxes.on());
        log.attachMouse(other.on());
        log.attachMouse(form.on());
    }
    PictureBox& box() { return boxes[1]; }
};

TEST_F(Mouse, ClickAndDoubleClickSequences)
{
    const QPointF at(150, 300);
    // The boxes take a double click of the secondary button; `other` does
    // not, so that each of two quick secondary clicks there is a click.
    boxes.on().SecondaryDblClick = true;
    const struct {
        const char* what;
        std::function<void()> act;
        QStringList expected;
    } cases[] = {
        {"primary click",
         [&] { sim.click(box(), at); },
         {"box MouseDown 1 0 150 300", "box MouseUp 1 0 150 300", "box Click"}},
        {"secondary click",
         [&] { sim.click(box(), at, vbRightButton); },
         {"box MouseDown 2 0 150 300", "box MouseUp 2 0 150 300", "box Click"}},
        {"middle click has no Click",
         [&] { sim.click(box(), at, vbMiddleButton); },
         {"box MouseDown 4 0 150 300", "box MouseUp 4 0 150 300"}},
        {"shift and ctrl held",
         [&] { sim.click(box(), at, vbLeftButton, vbShiftMask | vbCtrlMask); },
         {"box MouseDown 1 3 150 300", "box MouseUp 1 3 150 300", "box Click"}},
        {"double click",
         [&] { sim.dblClick(box(), at); },
         {"box MouseDown 1 0 150 300", "box MouseUp 1 0 150 300", "box Click", "box DblClick",
          "box MouseUp 1 0 150 300"}},
        {"secondary double click where the control takes it",
         [&] { sim.dblClick(box(), at, 0, vbRightButton); },
         {"box MouseDown 2 0 150 300", "box MouseUp 2 0 150 300", "box Click", "box DblClick",
          "box MouseUp 2 0 150 300"}},
        {"secondary double click elsewhere is two clicks",
         [&] { sim.dblClick(other, at, 0, vbRightButton); },
         {"other MouseDown 2 0 150 300", "other MouseUp 2 0 150 300", "other Click", "other MouseDown 2 0 150 300",
          "other MouseUp 2 0 150 300", "other Click"}},
        {"middle double click is two presses",
         [&] { sim.dblClick(box(), at, 0, vbMiddleButton); },
         {"box MouseDown 4 0 150 300", "box MouseUp 4 0 150 300", "box MouseDown 4 0 150 300",
          "box MouseUp 4 0 150 300"}},
        {"second button during a press goes to the pressed control",
         [&] {
             sim.press(box(), at);
             sim.press(other, at, vbRightButton);
             sim.release(other, at, vbRightButton);
             sim.release(other, at);
         },
         {"box MouseDown 1 0 150 300", "box MouseDown 2 0 1800 300", "box MouseUp 2 0 1800 300", "box Click",
          "box MouseUp 1 0 1800 300", "box Click"}},
    };
    for (const auto& c : cases) {
        c.act();
        EXPECT_EQ(log.take(), c.expected) << c.what;
        EXPECT_EQ(app.input().heldButtons(), Qt::NoButton) << c.what;
    }
}

TEST_F(Mouse, MovesWithoutButtonsGoToTheControlUnderThePointer)
{
    sim.move(box(), QPointF(30, 45));
    sim.move(other, QPointF(15, 15), vbShiftMask);
    sim.move(form, QPointF(3300, 1650));
    EXPECT_EQ(log.take(), (QStringList{"box MouseMove 0 0 30 45", "other MouseMove 0 1 15 15",
                                       "TestForm MouseMove 0 0 3300 1650"}));
}

// Hover work done once per entry learns from the count whether the pointer
// has been elsewhere since: every coming to another place counts, a part
// that hovers with its container (here a box inside `other`) is not one.
TEST_F(Mouse, EachComingToAnotherPlaceCountsAsAnEntry)
{
    PictureBox& part = form.create<PictureBox>(QStringLiteral("part"), &other);
    part.setBorderStyle(0);
    part.Move(10 * px, 10 * px, 20 * px, 20 * px);
    part.setHoversWithContainer(true);
    sim.move(box(), QPointF(30, 45));
    const struct {
        const char* what;
        std::function<void()> act;
        int entries;
    } steps[] = {
        {"a move within the same control", [&] { sim.move(box(), QPointF(60, 60)); }, 0},
        {"a move onto another control", [&] { sim.move(other, QPointF(900, 900)); }, 1},
        {"into a part that hovers with it", [&] { sim.move(part, QPointF(30, 30)); }, 0},
        {"back out of the part", [&] { sim.move(other, QPointF(900, 900)); }, 0},
        {"onto the form's background", [&] { sim.move(form, QPointF(3300, 1650)); }, 1},
        {"from the background into the part", [&] { sim.move(part, QPointF(30, 30)); }, 1},
        {"the pointer leaving the window", [&] { app.input().pointerLeft(); }, 1},
        {"back onto the same control", [&] { sim.move(part, QPointF(30, 30)); }, 1},
        {"a press and release where it rests", [&] { sim.click(part, QPointF(30, 30)); }, 0},
    };
    for (const auto& step : steps) {
        const std::uint64_t before = app.input().hoverEntries();
        step.act();
        EXPECT_EQ(app.input().hoverEntries() - before, std::uint64_t(step.entries)) << step.what;
    }
}

TEST_F(Mouse, ThePressedControlKeepsTheMouseUntilAllButtonsAreUp)
{
    sim.press(box(), QPointF(150, 150));
    sim.move(other, QPointF(150, 150));
    sim.release(other, QPointF(300, 150));
    sim.move(other, QPointF(300, 150));
    EXPECT_EQ(log.take(), (QStringList{"box MouseDown 1 0 150 150", "box MouseMove 1 0 1800 150",
                                       "box MouseUp 1 0 1950 150", "box Click", "other MouseMove 0 0 300 150"}));
}

TEST_F(Mouse, CaptureSurvivesAHideAndAMoveOfThePressedControl)
{
    boxes.on().MouseDown = [&](Control& c, int, int, double, double) {
        c.setVisible(false);
        c.setLeft(c.Left() + 50 * px);
    };
    sim.press(box(), QPointF(150, 150));
    sim.release(form, QPointF(20 * px, 20 * px));
    // The pointer stayed put: the moved box sees it 50 pixels further left.
    EXPECT_EQ(log.take(), (QStringList{"box MouseUp 1 0 -600 150", "box Click"}));
}

TEST_F(Mouse, AReleaseAfterTheUnloadOfThePressedControlGoesNowhere)
{
    boxes.on().MouseDown = [&](Control& c, int, int, double, double) { boxes.unload(c.Index()); };
    other.on().MouseDown = [&](Control&, int, int, double, double) {};
    sim.press(box(), QPointF(150, 150));
    EXPECT_FALSE(boxes.exists(1));
    sim.release(form, QPointF(160 * px, 25 * px));
    sim.move(form, QPointF(25 * px, 25 * px));
    EXPECT_EQ(log.take(), (QStringList{"TestForm MouseMove 0 0 375 375"}));
}

TEST_F(Mouse, AnUnloadInMouseUpCancelsTheClick)
{
    boxes.on().MouseUp = [&](Control& c, int, int, double, double) { boxes.unload(c.Index()); };
    sim.click(box());
    EXPECT_EQ(log.take(), (QStringList{"box MouseDown 1 0 750 750"}));
    EXPECT_FALSE(boxes.exists(1));
}

// The program is told of a press before it is routed, with the control
// under the pointer, and may end what it keeps open only until the user acts
// elsewhere (here a panel lying over the box): the press, its release and
// its click then reach what lies under the pointer once that has ended.
TEST_F(Mouse, APressReachesWhatLiesUnderItOnceWhatItEndsHasEnded)
{
    PictureBox& panel = form.create<PictureBox>(QStringLiteral("panel"), &form);
    panel.setBorderStyle(0);
    panel.Move(60 * px, 10 * px, 100 * px, 50 * px);
    log.attachMouse(panel.on());
    QStringList told;
    app.PressComing = [&](const Control& under) {
        told << under.Name();
        panel.setVisible(false);
    };
    sim.click(box(), QPointF(80 * px, 20 * px));
    sim.click(box(), QPointF(80 * px, 20 * px));
    EXPECT_EQ(told, (QStringList{"panel", "box"}));
    EXPECT_EQ(log.take(), (QStringList{"box MouseDown 1 0 1200 300", "box MouseUp 1 0 1200 300", "box Click",
                                       "box MouseDown 1 0 1200 300", "box MouseUp 1 0 1200 300", "box Click"}));
}

} // namespace
