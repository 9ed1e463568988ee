#pragma once

namespace core {
class BaseForm;
}

// Where an "Available Actions" box opens: beside the button, press point or
// area that asked for it, in the current page's Box Section. Twips.
namespace actions {

// 4000 for a press point (a negative index), else 3200 plus both box edges.
double GetActionBoxxWidth(const core::BaseForm& form, int bidx);
// A negative bidx is minus a press X in main-window twips: the box centred on
// it. A button on a page gets the Box Section's left edge, any other button
// its right edge.
double GetActionBoxxLeft(const core::BaseForm& form, int bidx);
// Level with the button, in Box Section coordinates; 0 for a button in no
// tray.
double GetActionBoxxTop(const core::BaseForm& form, int bidx);
// Lifts a box whose bottom passes its container's bottom, but not above the
// container's top.
void KeepBoxxInContainer(core::BaseForm& form, int lidx);

} // namespace actions
