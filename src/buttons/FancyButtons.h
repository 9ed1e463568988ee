#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// The look of each Fancy Button kind, given once the class and kind are set.
namespace buttons {

// Loads the parts the kind has (rules, text box, command field, strip,
// calendar sheet) and sizes the frame; nothing for other buttons.
void SetButtonFancy(core::BaseForm& form, int bidx);

// Draws the file or folder icon of target into the button's icon; the web
// placeholder shows the web-link icon (never fetched here).
void SetStoredIcon(core::BaseForm& form, const QString& target, int bidx);

} // namespace buttons
