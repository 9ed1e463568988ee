#pragma once

namespace core {
class BaseForm;
}

namespace buttons {

// Lays the parts of button bidx out again for its size and kind: a strip's
// members spread across it, a separator's rules, a Command Runner's field, the
// full name and nickname fitted to the width, a Text Block's note.
void ButtTray_Resize(core::BaseForm& form, int bidx);

} // namespace buttons
