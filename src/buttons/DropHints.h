#pragma once

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class Control;
}

// The hint over a tray or Button Strip for a button lying directly in a tray
// (GetTrayDropHint, in Buttons.h, gives every source's).
namespace buttons {

// The source is a button lying directly in a tray.
QString GetButtDropHint(const core::BaseForm& form, const forms::Control& source, const forms::Control& target);

} // namespace buttons
