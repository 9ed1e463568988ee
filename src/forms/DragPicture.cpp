/*
 * Shows a small frameless window that keeps one of its points, the hot spot, under the pointer.
 * The constructor settles size, mask and hot spot together; follow then only shifts the window by
 * that spot, and an outline can be painted as a full rectangle because the mask cuts it to shape.
 */
#include "DragPicture.h"

#include "Pictures.h"

#include <QBitmap>
#include <QPainter>
#include <QRegion>

namespace forms {

namespace {

constexpr int OutlineWidth = 2;

} // namespace

DragPicture::DragPicture(const QImage& icon, QSize outline, QPointF grab)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus),
      icon_(icon)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (!icon_.isNull()) {
        const QSize size = pictureSize(icon_);
        resize(size);
        hotSpot_ = QPoint(size.width() / 2, size.height() / 2);
        // The mask is in logical pixels, as the window is.
        if (icon_.hasAlphaChannel())
            setMask(QBitmap::fromImage(icon_.createAlphaMask().scaled(size)));
    } else {
        // Grown to at least 5 by 5 pixels, so the hole cut below, 2 in from each side, keeps 1.
        const QSize size = outline.expandedTo(QSize(2 * OutlineWidth + 1, 2 * OutlineWidth + 1));
        resize(size);
        hotSpot_ = grab.toPoint();
        const QRect all(QPoint(), size);
        setMask(QRegion(all).subtracted(all.adjusted(OutlineWidth, OutlineWidth, -OutlineWidth, -OutlineWidth)));
    }
}

void DragPicture::follow(QPointF screen)
{
    // Moved before it is shown, so it first appears at the pointer.
    move(screen.toPoint() - hotSpot_);
    if (!isVisible())
        show();
}

void DragPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!icon_.isNull())
        painter.drawImage(0, 0, icon_);
    else
        painter.fillRect(rect(), Qt::darkGray);
}

} // namespace forms
