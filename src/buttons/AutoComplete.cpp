#include "buttons/AutoComplete.h"

#include "forms/ComboBox.h"
#include "forms/RuntimeError.h"

namespace buttons {

namespace {

constexpr int SelectAll = 1; // Ctrl+A
constexpr int Backspace = 8;
constexpr int Enter = 13;

// Both halves of a surrogate pair go together.
QString WithoutLastCharacter(const QString& text)
{
    const bool pair = text.size() >= 2 && text.back().isLowSurrogate() && text[text.size() - 2].isHighSurrogate();
    return text.chopped(pair ? 2 : 1);
}

void CaretToEnd(forms::ComboBox& combo)
{
    combo.setSelStart(int(combo.Text().size()));
    combo.setSelLength(0);
}

int Printable(forms::ComboBox& combo, int c, int start, int length)
{
    // A character beyond the Basic Multilingual Plane comes whole, as its
    // code point.
    const char32_t character = char32_t(c);
    const QString typed = (length > 0 ? combo.Text().left(start) : combo.Text()) + QString::fromUcs4(&character, 1);
    ShowComboDropDown(combo);
    if (combo.SelectString(typed) < 0) {
        combo.setText(typed);
        CaretToEnd(combo);
    } else {
        combo.setSelStart(int(typed.size()));
        combo.setSelLength(int(combo.Text().size() - typed.size()));
    }
    return 0;
}

int Control(forms::ComboBox& combo, int c, int start, int length)
{
    if (c == SelectAll) {
        combo.setSelStart(0);
        combo.setSelLength(int(combo.Text().size()));
        return 0;
    }
    combo.setSelLength(0);
    if (c == Backspace) {
        if (length > 0)
            combo.setText(combo.Text().left(start));
        else if (!combo.Text().isEmpty())
            combo.setText(WithoutLastCharacter(combo.Text()));
        CaretToEnd(combo);
        return 0;
    }
    if (c == Enter) {
        CaretToEnd(combo);
        return Enter;
    }
    return 0;
}

} // namespace

int AutoCompleteCombo(forms::ComboBox& combo, int c)
{
    const int start = combo.SelStart();
    const int length = combo.SelLength();
    try {
        return c >= 32 ? Printable(combo, c, start, length) : Control(combo, c, start, length);
    } catch (const forms::RuntimeError&) {
        return c;
    }
}

// The list is filled but left closed: open, it would take the typed keys, and
// Enter would take its highlighted row instead of what was typed.
void ShowComboDropDown(forms::ComboBox& combo) { combo.raise(&forms::Handlers::DropDown); }

} // namespace buttons
