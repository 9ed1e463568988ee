#pragma once

namespace core {
class BaseForm;
}
namespace forms {
class Container;
class Control;
} // namespace forms

// Buttons that stand for a page or a box, made by dropping the page's PageMenu
// entry or heading, or a box, where buttons live. Each makes
// one button, in NewBidx, or nothing when the dragged control is not its kind.
namespace buttons {

void CreateButtonFromPage(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y,
                          forms::Container& inContainer);
void CreateButtonFromBoxxTop(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y,
                             forms::Container& inContainer);

} // namespace buttons
