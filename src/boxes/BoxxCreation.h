#pragma once

#include "boxes/Boxes.h"

#include <QString>

namespace core {
class BaseForm;
}

// Every box comes into being here: made new, or restored from a saved record.
namespace boxes {

// The frame, then the parts of the kind.
void LoadBoxxControls(core::BaseForm& form, int lidx, int kind, const QString& root);
// The frame controls, in the current page's Box Section.
void LoadBoxxFrame(core::BaseForm& form, int lidx, const QString& root);
void LoadBoxxParts(core::BaseForm& form, int lidx, int kind);
// (Re)loads the box as a folder box, or as the Running Programs box.
void LoadStoredItemBoxx(core::BaseForm& form, int lidx);
void LoadActiveItemBoxx(core::BaseForm& form, int lidx);
void LoadBoxxListControls(core::BaseForm& form, int lidx);
void LoadBoxxGauge(core::BaseForm& form, int lidx);
void LoadBoxxSplitter(core::BaseForm& form, int lidx);
void LoadFoldHistTray(core::BaseForm& form, int lidx);
// The end of removing a CLIF result box.
void UnloadBoxx(core::BaseForm& form, int index);

} // namespace boxes
