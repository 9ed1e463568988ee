#pragma once

#include "engine/Engine.h"

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class Control;
}

// The mouse bookkeeping every clickable part shares between MouseDown,
// MouseMove and MouseUp: the pressed look, the control that got the press,
// the test that turns a press-and-move into a drag, the press flag of rows and
// the hover token. Positions are twips in the pressed control's frame.
namespace engine {

// Consumes the press flag ("1" in the Tag) of a row or tray label.
bool WasPressed(forms::Control& obj);

} // namespace engine
