#include "BorderPen.h"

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

} // namespace forms
