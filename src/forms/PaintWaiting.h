#pragma once

namespace forms {

class Control;

// Paints now what is waiting to be painted in the control's window, and
// nothing else: a window that is up to date is left as it is.
void paintWaiting(const Control& control);

} // namespace forms
