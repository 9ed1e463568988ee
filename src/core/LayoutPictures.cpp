#include "LayoutPictures.h"

#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/PictureBox.h"
#include "forms/Pictures.h"

#include <QPainter>
#include <QPolygonF>

#include <functional>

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
    const double mid = Size / 2.0;
    p.drawLine(QPointF(tail, mid), QPointF(tip - dir * 3, mid));
    p.drawPolygon(QPolygonF({{tip, mid}, {tip - dir * 4, mid - 4}, {tip - dir * 4, mid + 4}}));
}

const QColor Ink(40, 40, 40);

// A clear picture of the sizers' size, drawn in ink by draw.
QImage Drawn(const std::function<void(QPainter&)>& draw)
{
    QImage image = forms::newPicture(QSize(Size, Size));
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 2));
    p.setBrush(Ink);
    draw(p);
    return image;
}

} // namespace

QImage SizerPicture(int n)
{
    return Drawn([n](QPainter& p) {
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
            p.setPen(QPen(Ink, 1.5));
            Arrow(p, 0.5, 6.5, 1);
            Arrow(p, 15.5, 9.5, -1);
            break;
        case Look::Blank:
            break;
        }
    });
}

QImage TinyArrowPicture(bool up)
{
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Rows of 1, 3 and 5 pixels from the tip.
    for (int row = 0; row < 3; ++row)
        for (int x = 2 - row; x <= 2 + row; ++x)
            image.setPixel(x, up ? row : 2 - row, Ink.rgb());
    return image;
}

QImage TinySideArrowPicture(bool left)
{
    QImage image(4, 7, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Columns of 1, 3, 5 and 7 pixels from the tip.
    for (int column = 0; column < 4; ++column)
        for (int y = 3 - column; y <= 3 + column; ++y)
            image.setPixel(left ? column : 3 - column, y, Ink.rgb());
    return image;
}

forms::Image& ArrowImage(forms::Form& form, const QString& name, forms::PictureBox& box, bool up)
{
    forms::Image& image = form.create<forms::Image>(name, &box);
    image.Move(0, 0, 75, 45);
    image.setPicture(TinyArrowPicture(up));
    // Both scroll when something from another program is held over them;
    // the box is borderless, so the picture lies in its client area.
    image.OLEDropMode = forms::vbOLEDropManual;
    box.OLEDropMode = forms::vbOLEDropManual;
    box.setBorderStyle(0);
    return image;
}

QImage FitStackPicture()
{
    return Drawn([](QPainter& p) {
        p.drawLine(QPointF(2, 8), QPointF(14, 8));
        p.setPen(QPen(Ink, 1.5));
        p.drawPolygon(QPolygonF({{8, 6.5}, {4.5, 2}, {11.5, 2}}));
        p.drawPolygon(QPolygonF({{8, 9.5}, {4.5, 14}, {11.5, 14}}));
    });
}

} // namespace core
