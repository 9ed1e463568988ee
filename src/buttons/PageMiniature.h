#pragma once

#include <QString>

namespace core {
class BaseForm;
}

namespace buttons {

// One button's stroke on the miniature of page button bidx's icon: a white
// pixel line ending at (X, Y), drawn again in the Button Section's shadow
// shade for a "STRIP" and in yellow for a "FOLDER".
void DrawMiniButtonLine(core::BaseForm& form, double X, double Y, int bidx, const QString& kind);

} // namespace buttons
