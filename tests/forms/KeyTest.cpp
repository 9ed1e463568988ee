/*
 * Tests how key strokes turn into KeyDown, KeyPress and KeyUp events, which control receives them,
 * and how a handler can change what a text box takes in. The fixture's handlers write each event
 * to a shared log as a line with the control's name, and a test compares the lines it takes out
 * with those expected, so order and absence count as much as content. Some tests call the input
 * router directly with Qt keys; others go through the simulator, which works with classic key
 * codes.
 */
#include "EventLog.h"
#include "FormsFixture.h"
#include "forms/InputSim.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

struct Keys : FormsFixture, ::testing::Test {
    PictureBox& box = form.create<PictureBox>(QStringLiteral("box"), &form);
    PictureBox& other = form.create<PictureBox>(QStringLiteral("other"), &form);
    InputSim sim{app};
    EventLog log;

    Keys()
    {
        box.Move(0, 0, 1500, 1500);
        other.Move(1500, 0, 1500, 1500);
        // The casts give the list one element type, without which the loop could not deduce it
        // from two picture boxes and a form.
        for (Control* c : {static_cast<Control*>(&box), static_cast<Control*>(&other), static_cast<Control*>(&form)})
            attachKeys(c->on());
    }
    // Replaces the three key handlers of a control with ones that log. A test that wants its own
    // KeyPress has to set it after this call, or it would be overwritten.
    void attachKeys(Handlers& h)
    {
        h.KeyDown = [this](Control& c, int& code, int shift) {
            log.add(c, QStringLiteral("KeyDown %1 %2").arg(code).arg(shift));
        };
        h.KeyPress = [this](Control& c, int& ascii) { log.add(c, QStringLiteral("KeyPress %1").arg(ascii)); };
        h.KeyUp = [this](Control& c, int& code, int shift) {
            log.add(c, QStringLiteral("KeyUp %1 %2").arg(code).arg(shift));
        };
    }
};

TEST_F(Keys, ClassicKeyCodesAndKeyAscii)
{
    const auto kp = Qt::KeypadModifier;
    // The shift column adds 1 for Shift, 2 for Ctrl and 4 for Alt, so Ctrl+Shift is 3. The code
    // names the key and the ascii the character: the keypad 7 has code 96 + 7 = 103 but character
    // 55, the same as the 7 above the letters. Ctrl+A gives character 1, and Alt+D none. Delete
    // gives none either, although Qt supplies a text for it.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int code;  // 0: no KeyDown
        int ascii; // 0: no KeyPress
        int shift;
    } cases[] = {
        {Qt::Key_A, {}, "a", 65, 97, 0},
        {Qt::Key_A, Qt::ShiftModifier, "A", 65, 65, 1},
        {Qt::Key_A, Qt::ControlModifier, "\x01", 65, 1, 2},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a", 90, 26, 3},
        {Qt::Key_D, Qt::AltModifier, "d", 68, 0, 4},
        {Qt::Key_3, {}, "3", 51, 51, 0},
        {Qt::Key_0, {}, "0", 48, 48, 0},
        {Qt::Key_7, kp, "7", 103, 55, 0},
        {Qt::Key_0, kp, "0", 96, 48, 0},
        {Qt::Key_Asterisk, kp, "*", 106, 42, 0},
        {Qt::Key_Return, {}, "\r", 13, 13, 0},
        {Qt::Key_Enter, kp, "\r", 13, 13, 0},
        {Qt::Key_Escape, {}, "\x1b", 27, 27, 0},
        {Qt::Key_Backspace, {}, "\b", 8, 8, 0},
        {Qt::Key_Tab, {}, "\t", 9, 9, 0},
        {Qt::Key_Space, {}, " ", 32, 32, 0},
        {Qt::Key_F1, {}, "", 112, 0, 0},
        {Qt::Key_F12, {}, "", 123, 0, 0},
        {Qt::Key_Left, {}, "", 37, 0, 0},
        {Qt::Key_Up, {}, "", 38, 0, 0},
        {Qt::Key_Right, {}, "", 39, 0, 0},
        {Qt::Key_Down, {}, "", 40, 0, 0},
        {Qt::Key_Delete, {}, "\x7f", 46, 0, 0},
        {Qt::Key_Home, {}, "", 36, 0, 0},
        {Qt::Key_PageDown, {}, "", 34, 0, 0},
        {Qt::Key_Semicolon, {}, ";", 186, 59, 0},
        {Qt::Key_Colon, Qt::ShiftModifier, ":", 186, 58, 1},
        {Qt::Key_Shift, Qt::ShiftModifier, "", 16, 0, 1},
        {Qt::Key_Eacute, {}, "\u00e9", 0, 233, 0},
    };
    // The form is not shown and no control has the focus, so the events arrive at the form itself.
    for (const auto& c : cases) {
        app.input().keyPress(form, c.key, c.modifiers, c.text);
        app.input().keyRelease(form, c.key, c.modifiers);
        QStringList expected;
        // A key without a classic code, such as the accented e, has neither KeyDown nor KeyUp but
        // still delivers its character, 233.
        if (c.code)
            expected << QStringLiteral("TestForm KeyDown %1 %2").arg(c.code).arg(c.shift);
        if (c.ascii)
            expected << QStringLiteral("TestForm KeyPress %1").arg(c.ascii);
        if (c.code)
            expected << QStringLiteral("TestForm KeyUp %1 %2").arg(c.code).arg(c.shift);
        // Taking the lines also empties the log, so a round sees its own events and not those
        // before it.
        EXPECT_EQ(log.take(), expected) << "key " << c.key << " text " << qPrintable(c.text);
    }
}

TEST_F(Keys, KeysGoToTheFocusControlOrElseTheForm)
{
    // A + 3 is D, code 68; with Ctrl its character is 4, the place of D in the alphabet. The
    // keypad 5 below has code 96 + 5 = 101 and character 53.
    sim.key(box, vbKeyA + 3, vbCtrlMask);
    sim.key(other, vbKeyNumpad0 + 5);
    EXPECT_EQ(log.take(), (QStringList{"box KeyDown 68 2", "box KeyPress 4", "box KeyUp 68 2", "other KeyDown 101 0",
                                       "other KeyPress 53", "other KeyUp 101 0"}));
    form.Show();
    box.SetFocus();
    EXPECT_EQ(app.focusControl(), &box);
    // F5 carries no text and is never released here, so a single KeyDown line, 116, remains for
    // the final comparison.
    app.input().keyPress(form, Qt::Key_F5, {}, {});
    other.setVisible(false);
    box.setEnabled(false);
    // A hidden and a disabled control both refuse the focus with an error. The failure line is
    // reached when SetFocus returns without one.
    for (Control* c : {&other, &box}) {
        try {
            c->SetFocus();
            ADD_FAILURE() << "SetFocus on " << qPrintable(c->Name());
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), errInvalidCall);
        }
    }
    // Disabling the box does not take the focus from it, and neither do the refused calls.
    EXPECT_EQ(app.focusControl(), &box);
    Form otherForm(app, QStringLiteral("otherForm"));
    // A key sent to another form must not reach the box, although that box still has the focus: no
    // F6 line follows the F5 one.
    app.input().keyPress(otherForm, Qt::Key_F6, {}, {});
    EXPECT_EQ(log.take(), (QStringList{"box KeyDown 116 0"}));
}

TEST_F(Keys, KeyPressCanSwallowOrReplaceTheCharacterOfANativeControl)
{
    auto& text = form.create<TextBox>(QStringLiteral("text"), &form);
    text.Move(0, 1500, 3000, 300);
    form.Show();
    attachKeys(text.on());
    // Set after attachKeys so that it stands in place of the logging handler. It logs the
    // character first and changes it afterwards, so the log shows what was typed and the text box
    // what was let through. Setting 0 swallows the character.
    text.on().KeyPress = [this](Control& c, int& ascii) {
        log.add(c, QStringLiteral("KeyPress %1").arg(ascii));
        if (ascii == 'x' || ascii == 13)
            ascii = 0;
        else if (ascii == 'a')
            ascii = 'b';
    };
    // Both x's are dropped, a becomes b, and Y and 1 pass, which leaves "bY1". The Return that
    // follows is swallowed as well and adds nothing.
    sim.typeText(text, QStringLiteral("xaYx1"));
    sim.key(text, vbKeyReturn);
    EXPECT_EQ(text.Text(), QStringLiteral("bY1"));
    const QStringList lines = log.take();
    EXPECT_EQ(lines.filter(QStringLiteral("KeyPress")),
              (QStringList{"text KeyPress 120", "text KeyPress 97", "text KeyPress 89", "text KeyPress 120",
                           "text KeyPress 49", "text KeyPress 13"}));
    // Five typed characters and the Return make six key strokes.
    EXPECT_EQ(lines.filter(QStringLiteral("KeyUp")).size(), 6) << "a swallowed key still has its KeyUp";
}

} // namespace
