/*
 * Builds the pens for borders and shifts a painter so that thin lines fall on whole pixels of
 * scaled displays.
 */
#include "BorderPen.h"

#include <QPaintDevice>
#include <QPainter>

namespace forms {

QPen borderPen(OleColor color, int width, int style)
{
    Qt::PenStyle qt = Qt::SolidLine;
    switch (style) {
    case 0:
        return QPen(Qt::NoPen);
    case 2:
        qt = Qt::DashLine;
        break;
    case 3:
        qt = Qt::DotLine;
        break;
    case 4:
        qt = Qt::DashDotLine;
        break;
    case 5:
        qt = Qt::DashDotDotLine;
        break;
    default:
        break;
    }
    QPen pen(toQColor(color), qt == Qt::SolidLine ? width : 1, qt, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

void centreOnPixels(QPainter& painter)
{
    // At a ratio of 2, a line at 10 moves to 10.5 and covers 10 to 11, two full device pixels.
    if (painter.device() && painter.device()->devicePixelRatio() != 1.0)
        painter.translate(0.5, 0.5);
}

} // namespace forms
