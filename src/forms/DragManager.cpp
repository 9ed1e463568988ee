#include "DragManager.h"

namespace forms {

void DragManager::begin(Control& source) { source_ = ControlRef(&source); }

void DragManager::cancel() { source_ = ControlRef(); }

} // namespace forms
