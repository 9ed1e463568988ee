#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// Drawing a box from the outer size of its Boxx: the tray inside the edge,
// title and menu bars across it, frame lines and corner grips on the edge,
// the contents by kind, and the size drawn kept in the Tags of h1 and v1.
namespace boxes {

void DrawBoxx(core::BaseForm& form, int Index, int boxxtype, bool init);
void DrawBoxxFrame(core::BaseForm& form, int Index);
// Frame lines and the eight corner-grip lines.
void hash(core::BaseForm& form, int Index);
// Contents by the kind passed, not by Boxx.Tag.
void DrawBoxxByKind(core::BaseForm& form, int Index, int boxxtype, bool init);
void DrawActiveItemBoxx(core::BaseForm& form, int Index);
void DrawSABBoxx(core::BaseForm& form, int Index, bool init);
void DrawAABBoxx(core::BaseForm& form, int Index, bool init);
// The menu bar and contents for the box's root, once after its first drawing.
void OpenBoxxRoot(core::BaseForm& form, int Index, const QString& root);

} // namespace boxes
