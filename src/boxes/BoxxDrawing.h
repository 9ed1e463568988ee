#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// The steps of DrawBoxx: the frame on the edge and the contents by kind.
namespace boxes {

void DrawBoxxFrame(core::BaseForm& form, int Index);
// Contents by the kind passed, not by Boxx.Tag.
void DrawBoxxByKind(core::BaseForm& form, int Index, int boxxtype, bool init);
void DrawActiveItemBoxx(core::BaseForm& form, int Index);
void DrawSABBoxx(core::BaseForm& form, int Index, bool init);
void DrawAABBoxx(core::BaseForm& form, int Index, bool init);
// The menu bar and contents for the box's root, once after its first drawing.
void OpenBoxxRoot(core::BaseForm& form, int Index, const QString& root);

} // namespace boxes
