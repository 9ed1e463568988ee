#pragma once

#include "Units.h"

class QWidget;

namespace forms {

// Gives a control's Qt widget (text box, list, check box) the control's
// BackColor and ForeColor in every palette role such widgets paint with.
void applyNativeColors(QWidget& widget, OleColor back, OleColor fore);

} // namespace forms
