#pragma once

#include "boxes/Boxes.h"

#include <QString>

namespace core {
class BaseForm;
}

// Box list entries that stand for buttons, and the keys of list entries.
namespace boxes {

// The key prefix of an entry: n in six characters for list modes 0, 2 and 7,
// "h" and n in five for mode 3, empty for other modes.
QString ItemKeyPrefix(int n, int mode);

} // namespace boxes
