/*
 * Checks what pressing, dragging and hovering leave behind in the form's state. A press records
 * its point and its control, a later move is measured against that point to decide on a drag, and
 * the grab offset of the drag is kept apart from the press, so it outlives the clearing of the
 * press. The visual side shifts a button's parts by one pixel and swaps the border shades until
 * the release. The tests drive a single button at 0, 0 with 1500 by 450 on a loaded page.
 */
#include "engine/Engine.h"

#include "buttons/ButtonLayout.h"
#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "pages/PageCreation.h"

#include "support/BaseFormFixture.h"

#include "forms/DragManager.h"
#include "forms/InputSim.h"
#include "forms/Units.h"

#include <gtest/gtest.h>

namespace {

using forms::Px;

struct MouseFeedback : BaseFormFixture, ::testing::Test {
    MouseFeedback()
    {
        form.StartingUp = false;
        pages::AddLoadedPageTrays(form, 1);
        buttons::LoadButton(form, 1, 0, QString());
        form.ButtIcon[1].Tag = QStringLiteral("/tmp");
        form.ButtTray[1].setContainer(form.SidePanelTray[1]);
        form.ButtTray[1].Move(0, 0, 1500, 450);
    }
    forms::PictureBox& body() { return form.ButtTray[1]; }
};

TEST_F(MouseFeedback, ADragStartsAfterMoreThanTwoPixelsWithThePrimaryButtonAlone)
{
    struct Case {
        double dx, dy;
        int button;
        bool drags;
    };
    // Two pixels on both axes at once are still no drag, so the axes are judged separately. The
    // button value is a bit mask: 2 is the secondary button and 3 both together, and neither drags
    // however far the pointer goes.
    const Case cases[] = {
        {Px(2), 0, 1, false}, {0, Px(2), 1, false}, {Px(2), Px(2), 1, false}, {Px(3), 0, 1, true},
        {0, Px(3), 1, true},  {0, -Px(3), 1, true}, {Px(9), Px(9), 2, false}, {Px(9), Px(9), 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " button " << c.button);
        // The cases share one form. A drag left over from the case before would spoil the next,
        // and both timers are switched on so that a drag can be seen to stop them.
        app.drag().cancel();
        form.TimerBut.setEnabled(true);
        form.TimerAA.setEnabled(true);
        engine::SetMouseDownXY(form, 300, 200);
        EXPECT_EQ(engine::DragOrNot(form, body(), c.button, 0, 300 + c.dx, 200 + c.dy), c.drags);
        EXPECT_EQ(form.TimerBut.Enabled(), !c.drags);
        EXPECT_EQ(form.TimerAA.Enabled(), !c.drags);
        EXPECT_EQ(app.drag().dragging(), c.drags);
    }
}

// The pointer where the drag begins, past the control on an axis after a
// quick first move, is held at the control's middle on that axis.
TEST_F(MouseFeedback, ADragFromOutsideTheControlGrabsItsCentreOnThatAxis)
{
    struct Case {
        double x, y, grabX, grabY;
    };
    // The control spans 1500 by 450 and a pixel is 15 twips, so 1485 and 435 are the last
    // positions inside. At -60, 105 only x lies outside: it becomes 750, half the width, and y
    // stays 105.
    const Case cases[] = {
        {1485, 435, 1485, 435}, // the last pixel inside on both axes
        {1500, 450, 750, 225},  // the far edges are past it
        {-60, 105, 750, 105},   {1600, -60, 750, 225}, {700, 300, 700, 300},
    };
    forms::InputSim input{app};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        app.drag().cancel();
        // The press is put on the far side of the button, so that each move is well over two
        // pixels: for x = 700 it starts at 1400, for x = 1500 at 0.
        engine::SetMouseDownXY(form, c.x > 750 ? 0 : 1400, 225);
        // The simulated pointer is brought to the same point that is passed to DragOrNot, so the
        // two agree.
        input.move(body(), QPointF(c.x, c.y));
        ASSERT_TRUE(engine::DragOrNot(form, body(), 1, 0, c.x, c.y));
        EXPECT_EQ(form.MouseDownX, c.grabX);
        EXPECT_EQ(form.MouseDownY, c.grabY);
        EXPECT_EQ(form.GrabX, c.grabX);
        EXPECT_EQ(form.GrabY, c.grabY);
    }
}

TEST_F(MouseFeedback, PressAndReleaseMoveThePartsOnePixelAndBack)
{
    forms::Control* parts[] = {&form.ButtIcon[1], &buttons::LoadedButtDT(form, 1), &form.ButtNickname[1],
                               &form.ButtFullname[1]};
    form.ButtIcon[1].setVisible(true);
    int n = 0;
    for (forms::Control* p : parts) {
        // Each part gets a position of its own, ten twips from the last, so a part moved to
        // another's place would show.
        p->Move(100 + n, 50 + n);
        n += 10;
    }
    engine::PressButton(form, parts[0], parts[1], parts[2], parts[3]);
    n = 0;
    for (forms::Control* p : parts) {
        EXPECT_EQ(p->Left(), 100 + n + Px()) << p->Name().toStdString();
        EXPECT_EQ(p->Top(), 50 + n + Px()) << p->Name().toStdString();
        n += 10;
    }
    EXPECT_EQ(form.butbord[1].BorderColor(), form.butbord[4].BorderColor());
    // The top line's colour while pressed is kept, because the release has to hand this very shade
    // to the right line.
    const forms::OleColor sunkenTop = form.butbord[1].BorderColor();
    engine::ReleaseButton(form, parts[0], parts[1], parts[2], parts[3]);
    n = 0;
    for (forms::Control* p : parts) {
        EXPECT_EQ(p->Left(), 100 + n) << p->Name().toStdString();
        EXPECT_EQ(p->Top(), 50 + n) << p->Name().toStdString();
        n += 10;
    }
    EXPECT_NE(form.butbord[1].BorderColor(), sunkenTop);
    // Raised again: the dark shade moves to the right and bottom edges.
    EXPECT_EQ(form.butbord[2].BorderColor(), sunkenTop);
}

TEST_F(MouseFeedback, PartsRepeatingTheFirstOnesNameMoveOnce)
{
    // An ItemsPanel entry passes picture, text, picture, picture.
    forms::Image& pic = form.create<forms::Image>(QStringLiteral("ipanel_pic"), &form);
    forms::Label& text = form.create<forms::Label>(QStringLiteral("ipanel_text"), &form);
    pic.Move(0, 0);
    text.Move(300, 0);
    // The picture comes in three times but may move by one pixel only, not by three; the release
    // has to count the same way to bring it back to 0.
    engine::PressButton(form, &pic, &text, &pic, &pic);
    EXPECT_EQ(pic.Left(), Px());
    EXPECT_EQ(text.Left(), 300 + Px());
    engine::ReleaseButton(form, &pic, &text, &pic, &pic);
    EXPECT_EQ(pic.Left(), 0);
    EXPECT_EQ(text.Left(), 300);
    // A first part that is not loaded does nothing.
    engine::PressButton(form, nullptr, &text, nullptr, nullptr);
    EXPECT_EQ(text.Left(), 300);
}

// A press key is the control's name with its index, as in "ButtTray1". The sizers are the
// exception: pressing number 7 also counts for number 8.
TEST_F(MouseFeedback, PressKeysTellControlsApartButCountSizersAsOne)
{
    engine::SetMouseDownObject(form, form.MPsizer[7]);
    EXPECT_TRUE(engine::IsMouseDownObject(form, form.MPsizer[8]));
    engine::SetMouseDownObject(form, body());
    EXPECT_EQ(form.MouseDownObject, "ButtTray1");
    EXPECT_FALSE(engine::IsMouseDownObject(form, form.ButtIcon[1]));
    engine::ClearMouseDownObject(form);
    EXPECT_FALSE(engine::IsMouseDownObject(form, body()));
}

TEST_F(MouseFeedback, PressFlagAndHoverTokenAreConsumed)
{
    form.NewBoxxBut.Tag = QStringLiteral("1");
    // Reading the flag clears it, so one press is answered once.
    EXPECT_TRUE(engine::WasPressed(form.NewBoxxBut));
    EXPECT_FALSE(engine::WasPressed(form.NewBoxxBut));
    // The first call with a token stores it and answers false, a repeat answers true. Case counts,
    // so the lower-case spelling is new, and after a reset a known token is new again.
    EXPECT_FALSE(engine::CheckRunOnce(form, QStringLiteral("ButtTray3")));
    EXPECT_TRUE(engine::CheckRunOnce(form, QStringLiteral("ButtTray3")));
    EXPECT_FALSE(engine::CheckRunOnce(form, QStringLiteral("buttTray3")));
    engine::ResetRunOnce(form);
    EXPECT_FALSE(engine::CheckRunOnce(form, QStringLiteral("buttTray3")));
}

TEST_F(MouseFeedback, ClearingAPressKeepsTheGrabOffset)
{
    engine::SetMouseDownXY(form, 10, 20);
    // The copy takes the press point 10, 20 over as grab offset. It has to happen before the
    // clearing, which sets the press and list points back to 0.
    engine::CopyMouseDownPoint(form);
    engine::SetListMouseDownXY(form, 5, 6);
    engine::ClearMouseDown(form);
    EXPECT_FALSE(form.MouseIsDown);
    EXPECT_EQ(form.MouseDownX, 0);
    EXPECT_EQ(form.ListDownY, 0);
    EXPECT_EQ(form.GrabX, 10);
    EXPECT_EQ(form.GrabY, 20);
}

} // namespace
