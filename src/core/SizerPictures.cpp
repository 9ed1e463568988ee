/*
 * Draws each sizer picture on a transparent image of 16 by 16 pixels. The sizer number is first
 * reduced to one of four looks, and the look decides which bar and arrows are painted, so several
 * numbers share a picture. A number outside 1 to 8 gives the same blank image as 3.
 */
#include "SizerPictures.h"

#include <QPainter>
#include <QPolygonF>

namespace core {

namespace {

constexpr int Size = 16;

enum class Look { Blank, Left, Right, Tidy };

Look LookOf(int n)
{
    switch (n) {
    case 1:
        return Look::Left;
    case 2:
    case 7:
        return Look::Right;
    case 4:
    case 5:
    case 6:
    case 8:
        return Look::Tidy;
    default:
        return Look::Blank;
    }
}

// An arrow along the middle row, its head at tip, pointing by dir (-1 left,
// +1 right), from the tail x.
void Arrow(QPainter& p, double tail, double tip, int dir)
{
    // The shaft ends 3 short of the tip and the head's base lies 4 behind it, so they overlap by
    // one and leave no gap. With tip 2 and dir -1 the shaft ends at x 5 and the head spans 2 to 6.
    const double mid = Size / 2.0;
    p.drawLine(QPointF(tail, mid), QPointF(tip - dir * 3, mid));
    p.drawPolygon(QPolygonF({{tip, mid}, {tip - dir * 4, mid - 4}, {tip - dir * 4, mid + 4}}));
}

} // namespace

QImage SizerPicture(int n)
{
    QImage image(Size, Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 40, 40);
    p.setPen(QPen(ink, 2));
    p.setBrush(ink);
    switch (LookOf(n)) {
    case Look::Left:
        p.drawLine(QPointF(14, 3), QPointF(14, 13));
        Arrow(p, 12, 2, -1);
        break;
    case Look::Right:
        p.drawLine(QPointF(2, 3), QPointF(2, 13));
        Arrow(p, 4, 14, 1);
        break;
    case Look::Tidy:
        p.drawLine(QPointF(8, 2), QPointF(8, 14));
        p.setPen(QPen(ink, 1.5));
        Arrow(p, 0.5, 6.5, 1);
        Arrow(p, 15.5, 9.5, -1);
        break;
    case Look::Blank:
        break;
    }
    return image;
}

} // namespace core
