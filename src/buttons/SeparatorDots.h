#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

namespace core {
class BaseForm;
}

// The row of small sunken dots of a "Separator Dots" button.
namespace buttons {

// One dot centred at pixel at: shadow above and to the left, light below and
// to the right.
void DrawSeparatorDot(QImage& row, QPoint at, QColor shadow, QColor highlight);

// Gives button bidx a picture of dots every 10 pixels across the screen's
// width, 3 pixels from its top, starting 10 pixels in on a page and 5
// elsewhere, in shades of its tray's colour.
void DrawSeparatorDots(core::BaseForm& form, int bidx);

} // namespace buttons
