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
// The position form: n is a box index, and the prefix is the number of
// entries its list holds (the file list of the CLIF result box, the folder
// list of any other), written as mode 0 writes it. Other modes as above.
constexpr int ListPositionMode = 10;
QString ItemKeyPrefix(const core::BaseForm& form, int n, int mode);

} // namespace boxes
