#pragma once

namespace core {
class BaseForm;
}

namespace boxes {

// Lists the files of folder box lidx that fit the CLIF query into the CLIF
// result box, until that box holds more than 20 entries. A folder that cannot
// be read adds nothing.
void PopulateItemLister(core::BaseForm& form, int lidx, bool noPointer);

} // namespace boxes
