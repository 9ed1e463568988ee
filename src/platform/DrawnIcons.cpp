/*
 * Draws the program's small pictures in code, on a grid of 16 by 16 units whatever the pixel size.
 * drawnIcon asks render for each size; render sets up scale, pen and smoothing, and draw picks the
 * shapes. The drawing functions set only the brush and rely on the pen and scale from render.
 */
#include "DrawnIcons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace platform {

namespace {

const QColor Outline(70, 70, 70);
const QColor FolderBody(232, 190, 90);
const QColor FolderFront(245, 210, 120);
const QColor Metal(190, 194, 200);

// A page with its upper right corner cut off; the two short lines draw the fold, and the loop puts
// text lines at 7, 9 and 11.
void drawDocument(QPainter& p)
{
    QPainterPath page;
    page.moveTo(3, 1);
    page.lineTo(10, 1);
    page.lineTo(13, 4);
    page.lineTo(13, 15);
    page.lineTo(3, 15);
    page.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawLine(QPointF(10, 1), QPointF(10, 4));
    p.drawLine(QPointF(10, 4), QPointF(13, 4));
    for (int y = 7; y <= 12; y += 2)
        p.drawLine(QPointF(5, y), QPointF(11, y));
}

// The back with its tab is drawn first and the front over it. The open folder's front is slanted,
// its top edge shifted two units to the right of its bottom edge.
void drawFolder(QPainter& p, bool open)
{
    p.setBrush(FolderBody);
    QPainterPath back;
    back.moveTo(1, 3);
    back.lineTo(6, 3);
    back.lineTo(7, 5);
    back.lineTo(15, 5);
    back.lineTo(15, 14);
    back.lineTo(1, 14);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(FolderFront);
    if (open) {
        QPolygonF front({QPointF(3, 8), QPointF(16, 8), QPointF(14, 14), QPointF(1, 14)});
        p.drawPolygon(front);
    } else {
        p.drawRect(QRectF(1, 7, 14, 7));
    }
}

// The body is shared by the hard disk and the network drive, which adds a cable below it.
void drawDrive(QPainter& p, const QColor& light)
{
    p.setBrush(Metal);
    p.drawRoundedRect(QRectF(1, 5, 14, 7), 1.5, 1.5);
    p.setBrush(light);
    p.drawRect(QRectF(11, 9, 2, 1.5));
}

// Later shapes cover earlier ones, so the order of calls matters: the printer's body hides the
// lower edge of the sheet behind it, and the printed sheet then lies over the body.
void draw(QPainter& p, DrawnIcon which)
{
    switch (which) {
    case DrawnIcon::Document:
        drawDocument(p);
        break;
    case DrawnIcon::Folder:
        drawFolder(p, false);
        break;
    case DrawnIcon::FolderOpen:
        drawFolder(p, true);
        break;
    case DrawnIcon::HardDisk:
        drawDrive(p, QColor(60, 200, 60));
        break;
    case DrawnIcon::Removable:
        p.setBrush(Metal);
        p.drawRect(QRectF(6, 1, 4, 4));
        p.setBrush(QColor(60, 90, 160));
        p.drawRoundedRect(QRectF(4, 5, 8, 10), 1.5, 1.5);
        break;
    case DrawnIcon::Network:
        drawDrive(p, QColor(60, 200, 60));
        p.drawLine(QPointF(8, 12), QPointF(8, 15));
        p.drawLine(QPointF(2, 15), QPointF(14, 15));
        break;
    case DrawnIcon::Optical:
        p.setBrush(QColor(215, 220, 235));
        p.drawEllipse(QPointF(8, 8), 7, 7);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 8), 2, 2);
        break;
    case DrawnIcon::RamDisk:
        p.setBrush(QColor(40, 130, 70));
        p.drawRect(QRectF(1, 5, 14, 6));
        for (int x = 3; x <= 13; x += 2)
            p.drawLine(QPointF(x, 11), QPointF(x, 14));
        break;
    case DrawnIcon::Printer:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 1, 8, 6));
        p.setBrush(Metal);
        p.drawRoundedRect(QRectF(1, 6, 14, 6), 1, 1);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 10, 8, 5));
        break;
    case DrawnIcon::Trash:
        p.setBrush(Metal);
        p.drawRect(QRectF(2, 3, 12, 2));
        p.drawRect(QRectF(6, 1, 4, 2));
        p.drawPolygon(QPolygonF({QPointF(3, 5), QPointF(13, 5), QPointF(12, 15), QPointF(4, 15)}));
        for (int x = 6; x <= 10; x += 2)
            p.drawLine(QPointF(x, 7), QPointF(x, 13));
        break;
    case DrawnIcon::Run:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1, 2, 14, 12));
        p.setBrush(QColor(50, 90, 170));
        p.drawRect(QRectF(1, 2, 14, 3));
        p.setBrush(QColor(40, 160, 60));
        p.drawPolygon(QPolygonF({QPointF(6, 7), QPointF(11, 9.5), QPointF(6, 12)}));
        break;
    case DrawnIcon::Computer:
        p.setBrush(QColor(60, 110, 180));
        p.drawRect(QRectF(1, 1, 14, 10));
        p.setBrush(Metal);
        p.drawRect(QRectF(5, 12, 6, 3));
        break;
    }
}

QPixmap render(DrawnIcon which, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    // The pen is scaled along with the shapes, so its width is divided by the same factor to stay
    // one pixel: at size 64 it is 0.25 units times 4.
    painter.setPen(QPen(Outline, 16.0 / size));
    draw(painter, which);
    // The painter has to let go of the image before it is converted.
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

// Builds the icon anew on each call. It goes through QPixmap, so a QGuiApplication must exist
// first.
QIcon drawnIcon(DrawnIcon which)
{
    QIcon icon;
    // 64 for 32-pixel icons on a screen scaled by 2.
    for (const int size : {16, 32, 64})
        icon.addPixmap(render(which, size));
    return icon;
}

} // namespace platform
