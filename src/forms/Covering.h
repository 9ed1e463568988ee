#pragma once

namespace forms {

class Container;
class Control;

// Whether a visible sibling above paints over all of the child: the child,
// never seen there (a page under the page shown), needs no widget.
bool isCovered(const Container& container, const Control& child);

// Whether the control paints every pixel of its rectangle opaquely.
bool paintsOpaque(const Control& control);

// After an opaque child moved, went behind, was hidden or left: gives a
// widget to the showing children that nothing covers any more. `realize` is
// Control::realize, passed in by the members that may call it.
void revealUncovered(const Container& container, void (Control::*realize)());

} // namespace forms
