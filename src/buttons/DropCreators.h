#pragma once

namespace core {
class BaseForm;
}
namespace forms {
class Container;
class Control;
} // namespace forms

// Buttons that stand for a page or a box, made by dropping the page's PageMenu
// entry or heading, or a box, where buttons live, and buttons for what CLIF
// found. Each makes its buttons, the last in NewBidx, or nothing when the
// dragged control is not its kind.
namespace buttons {

void CreateButtonFromPage(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y,
                          forms::Container& inContainer);
void CreateButtonFromBoxxTop(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y,
                             forms::Container& inContainer);
// The new-box icon dropped where buttons live: a button that opens a new box
// with the current box's root and filter.
void CreateBoxxCloneButton(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y,
                           forms::Container& inContainer);

// The selected results of CLIF while it lists buttons and pages: copies of
// the found buttons, page buttons for found pages, together at the drop.
void CreateButtonFromItemFind(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y,
                              forms::Container& inContainer);
// A page button for the page of the page marker Source, in inContainer;
// placed by the caller, except in a Button Strip.
void CreateButtonFromPageMarker(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y,
                                forms::Container& inContainer);

} // namespace buttons
