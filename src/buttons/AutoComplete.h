#pragma once

namespace forms {
class ComboBox;
}

// Type-ahead for a combo box with an edit field: what is typed is completed
// from the box's list, the completed rest selected so the next character
// replaces it. Knows nothing of buttons.
namespace buttons {

// Handles character c typed into the combo box; the character code the box
// itself is to take: 0 when the character was handled here, 13 for Enter.
int AutoCompleteCombo(forms::ComboBox& combo, int c);

// Opens the combo box's list; its DropDown handler fills it first.
void ShowComboDropDown(forms::ComboBox& combo);

} // namespace buttons
