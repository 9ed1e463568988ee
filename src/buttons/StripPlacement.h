#pragma once

namespace core {
class BaseForm;
}
namespace forms {
class Container;
class Control;
class PictureBox;
} // namespace forms

// Putting a button into a Button Strip, and moving a dropped button within
// its own tray or strip.
namespace buttons {

// Puts the button into ButtStrip(s) at X (less MouseDownX), in the strip's
// colours and without its full name, and chains it there. False when the
// button is gone: an active button whose window has closed is removed.
bool PlaceInButtonStrip(core::BaseForm& form, forms::PictureBox& tray, int s, double X);
// Moves a button dropped at X, Y within the tray or strip that holds it and
// restacks; a drop anywhere else is left to the creators.
void PlaceDroppedButton(core::BaseForm& form, forms::Control& Source, double X, double Y,
                        forms::Container& inContainer);

} // namespace buttons
