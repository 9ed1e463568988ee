#pragma once

#include "actions/Actions.h"

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class ListView;
}

// The variants of the Stored Action box's rows: which show, where they stand,
// the captions that change and the marks the rest of the program reads.
namespace actions {

// "Remove Button" for 1, "Remove Buttons" for more, unchanged otherwise.
void SetSABRemoveCaption(core::BaseForm& form, int lidx, double n);
// What the Delete row of box NewBoxxIdx deletes: taken from the source list's
// name, or from whether text is an existing folder.
void SetSABDelTag(core::BaseForm& form, const QString& text, bool fromList, const forms::ListView* list);
// The rows for the current selection: one folder, or none or several.
void SetSABForSelection(core::BaseForm& form, int lidx);
// Only "Remove Button" and the check box, for a button itself.
void SetSABRows(core::BaseForm& form, int lidx);

} // namespace actions
