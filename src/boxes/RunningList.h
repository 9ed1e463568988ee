#pragma once

namespace core {
class BaseForm;
}

namespace boxes {

// Lists the running application windows in Running Programs box lidx, topmost
// first, filtered by caption. The tracker is refreshed every time; the list is
// rebuilt only when the windows, their order or the filter changed, or a
// button's window caption changed since.
void PopulateRunningList(core::BaseForm& form, int lidx);

} // namespace boxes
