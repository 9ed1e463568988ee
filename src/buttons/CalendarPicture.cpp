#include "buttons/CalendarPicture.h"

#include <QPainter>

namespace buttons {

QImage CalendarPicture()
{
    QImage sheet(32, 32, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    p.fillRect(QRect(2, 3, 28, 27), QColor(255, 255, 255));
    p.fillRect(QRect(2, 3, 28, 5), QColor(200, 40, 40));
    p.setPen(QColor(96, 96, 96));
    p.drawRect(QRect(2, 3, 27, 26));
    // The binder rings over the top edge.
    p.fillRect(QRect(8, 1, 2, 5), QColor(64, 64, 64));
    p.fillRect(QRect(22, 1, 2, 5), QColor(64, 64, 64));
    // The shadow of the sheet.
    p.drawLine(4, 30, 30, 30);
    p.drawLine(30, 5, 30, 30);
    return sheet;
}

} // namespace buttons
