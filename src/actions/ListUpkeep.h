#pragma once

#include "actions/Actions.h"

namespace core {
class BaseForm;
}
namespace forms {
class ListView;
}

// Keeping the lists of open action boxes in step with the windows and buttons
// their entries stand for.
namespace actions {

// The box without its "Remove Button" row, for good.
void HideAABRemove(core::BaseForm& form, int lidx);
void HideSABRemove(core::BaseForm& form, int lidx);

} // namespace actions
