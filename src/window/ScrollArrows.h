#pragma once

namespace core {
class BaseForm;
}
namespace forms {
class Control;
class PictureBox;
} // namespace forms

// The arrow-scrolled trays: the current page's Button Section, the
// ActiveStack, the Stored Section and the PageMenu list. Each content tray
// sits in a viewport with no scroll bar; a thin arrow box above and below
// scrolls it one step.
namespace window {

// The content tray an arrow box scrolls, or nullptr for any other control.
forms::PictureBox* GetinContainer(core::BaseForm& form, const forms::Control& arrow);

// One step towards the content's last (down) or first (up) row: at most half
// a viewport going down, up to a whole one going up, never past the end.
void ScrollDownStep(core::BaseForm& form, forms::PictureBox& tray);
void ScrollUpStep(core::BaseForm& form, forms::PictureBox& tray);

// The height the tray's rows need: the lowest button of the stack or the
// page, or the PageMenu list.
double NeededContentHeight(const core::BaseForm& form, const forms::PictureBox& tray);

// The arrows' clicks, hover and drag hints, and the content trays' resizes.
void ConnectScrollArrowEvents(core::BaseForm& form);

} // namespace window
