#pragma once

#include "boxes/Boxes.h"

#include <QString>

namespace core {
class BaseForm;
}

// The shared work of the list fillers.
namespace boxes {

// Widens ScratchK to the width of an entry text as the box lists measure it.
void WidenScratchK(core::BaseForm& form, const QString& text);
// The same for many entry texts at once, which measures only the widest.
void WidenScratchK(core::BaseForm& form, const QStringList& texts);
// Puts up box lidx's "Storage Device Not Ready" notice for five seconds,
// restarting the time of every notice still up.
void StartNotReadyNotice(core::BaseForm& form, int lidx);

} // namespace boxes
