#pragma once

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class Control;
}

// What a drop of something dragged inside the main window would do over a
// tray or Button Strip, or why it is refused; the empty text for no hint.
namespace buttons {

QString GetTrayDropHint(core::BaseForm& form, const forms::Control& source, const forms::Control& target);
// The source is a button lying directly in a tray.
QString GetButtDropHint(const core::BaseForm& form, const forms::Control& source, const forms::Control& target);

} // namespace buttons
