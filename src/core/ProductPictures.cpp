/*
 * Draws the product's page picture, icon and logo in code, with no image file. ProductPicture
 * paints the page at a given size; the icon engine calls it for each new size and keeps the
 * result, and LogoPicture sets it beside the name. ProductIcon hands a new engine to a QIcon,
 * which owns it. The icon's pixmaps and style need a running QApplication.
 */
#include "ProductPictures.h"

#include "forms/Pictures.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace core {

namespace {

const QColor Ink(30, 60, 110);
const QColor Page(250, 250, 245);
const QColor ButtonFill(255, 236, 150);

// The program's icon, drawn in a size when that size is first asked for: the
// icon is the application's from the start, but nothing shows it before the
// main window's first frame is on the screen.
class ProductIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // The picture is square, so the shorter side decides: 32 x 24 gives 24.
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return {};
        QPixmap& drawn = drawn_[side];
        if (drawn.isNull())
            drawn = QPixmap::fromImage(ProductPicture(side));
        if (mode == QIcon::Normal)
            return drawn;
        // Other modes, such as Disabled, are made from the normal picture by the style on each
        // call; only the normal one is kept.
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Asks for device pixels, so 16 x 16 at ratio 2 is drawn from a 32-pixel picture, not a
        // stretched 16-pixel one.
        const QSize pixels = rect.size() * painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(pixels, mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal)
            for (const int size : ProductIconSizes)
                if (size <= 128)
                    sizes.append(QSize(size, size));
        return sizes;
    }
    QIconEngine* clone() const override { return new ProductIconEngine; }

private:
    QHash<int, QPixmap> drawn_;
};

} // namespace

QImage ProductPicture(int size, double ratio)
{
    QImage image(QSize(size, size) * ratio, QImage::Format_ARGB32);
    // Set before the painter starts, so the drawing below is in pixels of size, whatever the
    // ratio.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The picture is laid out on 16 units. The page's outline, one unit wide, reaches from 1 to 15
    // across and from 0 to 16 down, just inside the image.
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

QIcon ProductIcon() { return QIcon(new ProductIconEngine); }

QImage LogoPicture(int width, int height)
{
    QImage image = forms::newPicture(QSize(width, height));
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // For height 40 the picture is 30 high, 5 from the top, and the name's room starts at 38.
    const int icon = height * 3 / 4;
    const int top = (height - icon) / 2;
    p.drawImage(QPoint(0, top), ProductPicture(icon, image.devicePixelRatio()));
    const QString name = QStringLiteral("Pendrowmack");
    const QRect room(icon + height / 5, 0, width - icon - height / 5, height);
    // The name as large as the room allows, at most half the logo's height.
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // If no size fits, the font stays at 7, the last one tried.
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
