#pragma once

#include <QString>

namespace core {
class BaseForm;
}

namespace buttons {

// The hint over a Text Block's text: the room left of the 512 characters
// that are saved, or which part will not be saved.
QString TextBlockTip(const core::BaseForm& form, int bidx);

} // namespace buttons
