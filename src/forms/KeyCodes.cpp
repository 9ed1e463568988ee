/*
 * Translates mouse buttons, shift states and keys between Qt's values and the classic ones, in
 * both directions. Going from Qt, a press yields a key code, looked up in ranges and tables, and
 * separately the character it types. Going back, a classic code or a character becomes a Qt key
 * with its modifiers and text. KeyTable serves both directions, so the order of its entries
 * matters as well as their content. The functions share no changing state: a result depends on the
 * arguments alone.
 */
#include "KeyCodes.h"

#include <algorithm>
#include <utility>

namespace forms {

namespace {

// Keys whose classic code is not their Qt value. Shifted symbols map to the
// code of the key that carries them (US layout), as the classic codes do.
constexpr std::pair<int, int> KeyTable[] = {
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},      {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},       {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},         {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20},    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},        {Qt::Key_Left, 37},        {Qt::Key_Up, 38},          {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},        {Qt::Key_Print, 42},       {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},        {Qt::Key_Meta, 91},        {Qt::Key_Menu, 93},        {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186},  {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},       {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},       {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},     {Qt::Key_Greater, 190},    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},   {Qt::Key_QuoteLeft, 192},  {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},  {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},        {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},   {Qt::Key_Exclam, 49},
    {Qt::Key_At, 50},          {Qt::Key_NumberSign, 51},  {Qt::Key_Dollar, 52},      {Qt::Key_Percent, 53},
    {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55},   {Qt::Key_Asterisk, 56},    {Qt::Key_ParenLeft, 57},
    {Qt::Key_ParenRight, 48},
};

// Keypad keys, which have codes of their own.
constexpr std::pair<int, int> KeypadTable[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

// The first match wins. A miss gives -1, which no table entry uses, so classicKeyCode can tell it
// from a code and go on to the next table. The array comes by reference so that its length N is
// deduced for either table.
template <std::size_t N>
int lookup(const std::pair<int, int> (&table)[N], int key)
{
    for (const auto& [qt, code] : table)
        if (qt == key)
            return code;
    return -1;
}

} // namespace

// Takes one button, not a set. A button without a classic value, such as the back button, gives 0.
int classicButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return vbLeftButton;
    case Qt::RightButton:
        return vbRightButton;
    case Qt::MiddleButton:
        return vbMiddleButton;
    default:
        return 0;
    }
}

// Takes a single value, not a mask: 3 (left and right together) matches no case and gives
// NoButton. qtButtons splits a mask first.
Qt::MouseButton qtButton(int button)
{
    switch (button) {
    case vbLeftButton:
        return Qt::LeftButton;
    case vbRightButton:
        return Qt::RightButton;
    case vbMiddleButton:
        return Qt::MiddleButton;
    default:
        return Qt::NoButton;
    }
}

// Each held button adds its own bit: left and middle give 1 | 4 = 5. Other Qt buttons are dropped.
int classicButtons(Qt::MouseButtons buttons)
{
    return (buttons.testFlag(Qt::LeftButton) ? vbLeftButton : 0) |
           (buttons.testFlag(Qt::RightButton) ? vbRightButton : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? vbMiddleButton : 0);
}

Qt::MouseButtons qtButtons(int buttons)
{
    Qt::MouseButtons out;
    // One bit at a time, because qtButton knows only single buttons: 5 gives left and middle. Bits
    // above 4 are ignored.
    for (int b : {vbLeftButton, vbRightButton, vbMiddleButton})
        if (buttons & b)
            out |= qtButton(b);
    return out;
}

// Ctrl with Alt gives 2 | 4 = 6. Other modifiers, such as Meta or the keypad flag, leave no trace
// in the result.
int classicShift(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? vbShiftMask : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? vbCtrlMask : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? vbAltMask : 0);
}

Qt::KeyboardModifiers qtModifiers(int shift)
{
    Qt::KeyboardModifiers out;
    if (shift & vbShiftMask)
        out |= Qt::ShiftModifier;
    if (shift & vbCtrlMask)
        out |= Qt::ControlModifier;
    if (shift & vbAltMask)
        out |= Qt::AltModifier;
    return out;
}

int classicKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // Digits and letters have the same value in both sets (48 to 57, 65 to 90) and pass unchanged,
    // but a keypad digit moves to the range from 96: keypad 7 gives 96 + 7 = 103.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? vbKeyNumpad0 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey;
    // Both sets number the function keys in a row: F5 gives 112 + 4 = 116, which is vbKeyF5.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vbKeyF1 + (qtKey - Qt::Key_F1);
    // The keypad table goes first, so keypad plus gives 107 and not the 187 of the main key.
    // Keypad keys it lacks, such as Enter, fall through to KeyTable.
    if (keypad)
        if (int code = lookup(KeypadTable, qtKey); code >= 0)
            return code;
    // Turns the -1 of a miss into 0, the value for a key without a code.
    return std::max(0, lookup(KeyTable, qtKey));
}

int keyAscii(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // These keys are settled before the modifiers are looked at, so Ctrl+Enter still gives 13 and
    // Shift+Tab, which Qt reports as Backtab, still gives 9.
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    default:
        break;
    }
    // Computed from the key, not from the text: Ctrl+C gives 67 - 65 + 1 = 3.
    if (modifiers.testFlag(Qt::ControlModifier))
        return qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z ? qtKey - Qt::Key_A + 1 : 0;
    // Alt with a character is a command, never typing.
    if (modifiers.testFlag(Qt::AltModifier))
        return 0;
    if (text.isEmpty())
        return 0;
    // A character beyond the Basic Multilingual Plane comes as a surrogate
    // pair: its code is the whole code point, never half of it.
    if (text.size() >= 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate())
        return int(QChar::surrogateToUcs4(text.at(0), text.at(1)));
    // Control characters below 32 and 127 (Delete) count as typing nothing, even when Qt supplies
    // them as text.
    const char16_t c = text.at(0).unicode();
    return c >= 32 && c != 127 ? c : 0;
}

QtKey qtKeyFor(int keyCode, int shift)
{
    QtKey out;
    out.modifiers = qtModifiers(shift);
    const bool shifted = shift & vbShiftMask;
    // Letter codes are those of the capitals, so without Shift adding 32 gives the small letter:
    // 65 becomes 97, "a".
    if (keyCode >= vbKeyA && keyCode <= vbKeyA + 25) {
        out.key = keyCode;
        out.text = QChar(shifted ? keyCode : keyCode + 32);
    } else if (keyCode >= vbKey0 && keyCode <= vbKey0 + 9) {
        out.key = keyCode;
        out.text = QChar(keyCode);
    } else if (keyCode >= vbKeyNumpad0 && keyCode <= vbKeyNumpad0 + 9) {
        // Code 103 becomes the 7 key with text "7". The keypad flag is what lets classicKeyCode
        // turn it back into 103 instead of 55.
        out.key = Qt::Key_0 + (keyCode - vbKeyNumpad0);
        out.modifiers |= Qt::KeypadModifier;
        out.text = QChar('0' + (keyCode - vbKeyNumpad0));
    } else if (keyCode >= vbKeyF1 && keyCode <= vbKeyF1 + 23) {
        out.key = Qt::Key_F1 + (keyCode - vbKeyF1);
    } else {
        // Several keys share a code, and the first in the table is taken: 13 gives Return, not
        // Enter, and 186 gives the semicolon, not the colon. A code that is not in the table
        // leaves the key at 0.
        for (const auto& [qt, code] : KeyTable)
            if (code == keyCode) {
                out.key = qt;
                break;
            }
        switch (keyCode) {
        case vbKeyBack:
            out.text = QStringLiteral("\b");
            break;
        case vbKeyTab:
            out.text = QStringLiteral("\t");
            break;
        case vbKeyReturn:
            out.text = QStringLiteral("\r");
            break;
        case vbKeyEscape:
            out.text = QStringLiteral("\x1b");
            break;
        case vbKeySpace:
            out.text = QStringLiteral(" ");
            break;
        default:
            break;
        }
    }
    // Replaces the letter set above by its control character: A with Ctrl carries character 1, the
    // same value keyAscii gives for that press.
    if (out.modifiers.testFlag(Qt::ControlModifier) && out.key >= Qt::Key_A && out.key <= Qt::Key_Z)
        out.text = QChar(out.key - Qt::Key_A + 1);
    return out;
}

QtKey qtKeyForCharacter(QChar c)
{
    const char16_t u = c.unicode();
    switch (u) {
    case 8:
        return qtKeyFor(vbKeyBack, 0);
    case 9:
        return qtKeyFor(vbKeyTab, 0);
    // A line feed and a carriage return both become the Return key.
    case 10:
    case 13:
        return qtKeyFor(vbKeyReturn, 0);
    case 27:
        return qtKeyFor(vbKeyEscape, 0);
    default:
        break;
    }
    // The switch must come first: 8, 9, 10 and 13 lie in this range too, and 8 would otherwise
    // become Ctrl+H. Character 3 gives 65 + 3 - 1 = 67, C with Ctrl.
    if (u >= 1 && u <= 26)
        return qtKeyFor(vbKeyA + u - 1, vbCtrlMask);
    QtKey out;
    out.text = QString(c);
    // Qt names a letter key by its capital, so "a" and "A" both give key 65, and only "A" adds
    // Shift.
    if (c.isLetter() && u < 128) {
        out.key = c.toUpper().unicode();
        if (c.isUpper())
            out.modifiers = Qt::ShiftModifier;
    } else if (u >= 32 && u < 256) {
        // Qt's key values for Latin-1 characters are the character codes, capitals for letters: é
        // (233) gives key 201.
        out.key = c.toUpper().unicode();
    } else {
        // Qt has no key value to derive here, for instance above 255, so the text alone carries
        // the character.
        out.key = Qt::Key_unknown;
    }
    return out;
}

} // namespace forms
