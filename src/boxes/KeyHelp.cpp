/*
 * Chooses the keyboard hint for a box by its kind, and gives an empty text for a box that is not
 * loaded or has no hint.
 */
#include "boxes/Boxes.h"

#include "core/BaseForm.h"
#include "core/BoxxModel.h"

namespace boxes {

QString BoxxKeyHelpText(const core::BaseForm& form, int lidx)
{
    if (!form.Boxx.exists(lidx))
        return {};
    // The shared beginning ends at the word "Enter", so each ending must start with a space.
    const QString start = QStringLiteral("Use the up and down arrow keys to select an item. Press the \"Enter\"");
    const int kind = core::BoxxKindOf(form, lidx);
    if (kind == core::KindItemFind)
        return start + QStringLiteral(" press the button associated with the selected item.");
    if (kind == core::KindRunning || kind == core::KindActiveAction)
        return start + QStringLiteral(" key to restore it.");
    if (core::IsFolderBoxx(form, lidx))
        return start + QStringLiteral(" key to activate it.");
    return {};
}

} // namespace boxes
