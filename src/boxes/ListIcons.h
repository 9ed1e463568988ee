#pragma once

#include <QColor>
#include <QImage>

namespace core {
class BaseForm;
}
namespace forms {
class Surface;
}

// The pictures of box list entries.
namespace boxes {

constexpr int MaxShellIconNumber = 1000;
// Draws shell icon which (0 to 1000) into where, replacing its picture: 32
// pixels into the trash, the printer and button icons, 16 into the rest.
void GetShellDLLIcon(core::BaseForm& form, forms::Surface& where, int which);
// A window's list picture: its small icon, else its big one at the small
// size, else blank.
QImage WindowListIcon(const QImage& small, const QImage& big);
// A square of one colour at the size of a list picture.
QImage SquareListImage(const QColor& color);
// A picture at the size of a list picture.
QImage ListImageOf(const QImage& picture);

} // namespace boxes
