#pragma once

namespace core {
class BaseForm;
}
namespace forms {
class PictureBox;
}

namespace boxes {

// Draws the classic shell icon number which into where, 16 pixels square at
// its corner, as its lasting picture; a number without an icon leaves it blank.
void GetShellDLLIcon(core::BaseForm& form, forms::PictureBox& where, int which);

} // namespace boxes
