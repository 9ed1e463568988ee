#pragma once

#include <QString>
#include <Qt>

namespace forms {

// Classic mouse buttons and shift states.
enum MouseButtonValue { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftValue { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Classic key codes the program compares against.
enum KeyCodeValue : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48,
    vbKeyA = 65,
    vbKeyD = 68,
    vbKeyNumpad0 = 96,
    vbKeyF1 = 112,
    vbKeyF5 = 116,
};

// The characters Ctrl+A and Ctrl+D type, as KeyPress sees them.
inline constexpr int KeyAsciiCtrlA = 1, KeyAsciiCtrlD = 4;

int classicButton(Qt::MouseButton button);
Qt::MouseButton qtButton(int button);
int classicButtons(Qt::MouseButtons buttons);
Qt::MouseButtons qtButtons(int buttons);
int classicShift(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers qtModifiers(int shift);

// The classic key code of a Qt key (0 when it has none).
int classicKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
// The character a key press types, as KeyPress sees it: Ctrl+letter gives
// 1 to 26, Enter 13, Esc 27, Backspace 8, Tab 9, a printable character its
// code; 0 for keys that type nothing (arrows, function keys, Delete).
int keyAscii(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

// A Qt key press that produces a classic key code, for simulated input.
struct QtKey {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};
QtKey qtKeyFor(int keyCode, int shift);
// The Qt key press that types one character.
QtKey qtKeyForCharacter(QChar c);

} // namespace forms
