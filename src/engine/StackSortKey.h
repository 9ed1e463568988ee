#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// The rows of the hidden position lists SortListNeg and SortListPos that a
// re-sort fills: the position right-aligned in six characters (wider when it
// needs more), ",", the button index.
namespace engine {

QString StackSortKey(double position, int index);
// The index behind a row's key.
int StackRowIndex(const QString& row);

} // namespace engine
