#include "ProductPictures.h"

#include "forms/Pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

namespace core {

namespace {

const QColor Ink(30, 60, 110);
const QColor Page(250, 250, 245);
const QColor ButtonFill(255, 236, 150);

} // namespace

QImage ProductPicture(int size, double ratio)
{
    QImage image(QSize(size, size) * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double unit = size / 16.0;
    p.setPen(QPen(Ink, unit));
    p.setBrush(Page);
    p.drawRoundedRect(QRectF(1.5 * unit, 0.5 * unit, 13 * unit, 15 * unit), unit, unit);
    // Three buttons down the page, the last one shorter.
    p.setPen(QPen(Ink, unit / 2));
    p.setBrush(ButtonFill);
    for (int row = 0; row < 3; ++row) {
        const double width = row == 2 ? 6 : 9;
        p.drawRoundedRect(QRectF(3.5 * unit, (2.5 + row * 4) * unit, width * unit, 2.5 * unit), unit / 2, unit / 2);
    }
    return image;
}

QIcon ProductIcon()
{
    QIcon icon;
    for (const int size : ProductIconSizes)
        if (size <= 128)
            icon.addPixmap(QPixmap::fromImage(ProductPicture(size)));
    return icon;
}

QImage LogoPicture(int width, int height)
{
    QImage image = forms::newPicture(QSize(width, height));
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int icon = height * 3 / 4;
    const int top = (height - icon) / 2;
    p.drawImage(QPoint(0, top), ProductPicture(icon, image.devicePixelRatio()));
    const QString name = QStringLiteral("Pendrowmack");
    const QRect room(icon + height / 5, 0, width - icon - height / 5, height);
    // The name as large as the room allows, at most half the logo's height.
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    for (int pixels = height / 2; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(name) <= room.width())
            break;
    }
    p.setFont(font);
    p.setPen(Ink);
    p.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, name);
    return image;
}

} // namespace core
