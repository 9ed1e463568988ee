#pragma once

#include "window/Window.h"

#include <QString>

namespace core {
class BaseForm;
class ZipLineForm;
} // namespace core
namespace forms {
class Control;
class Form;
} // namespace forms

// The main window's side of the ZipLines: what a click, a double click, a
// hover, a drag over and a drop on a line do, and which lines show.
namespace window {

// Connects the four lines' events to the main window's operations.
void ConnectZipLineEvents(core::BaseForm& form);

// OnTop: keeps one of the program's windows above all others, or lets it go.
void SetTopmost(core::BaseForm& form, forms::Form& window, bool onTop);

} // namespace window
