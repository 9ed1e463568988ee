#pragma once

#include <QString>

namespace core {
class BaseForm;
}

namespace buttons {

// The hint over a Text Block's text: the room left of the bytes its record
// saves, or how much is saved and where the part that is not begins.
QString TextBlockTip(const core::BaseForm& form, int bidx);

} // namespace buttons
