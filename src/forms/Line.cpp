/*
 * Keeps a line as two end points in the container's units and derives its pixel box from them on
 * demand. Changes to the ends or the pen width renew the geometry and repaint; colour and style
 * only repaint. pixelRect() and paint() both convert through endPixels(), which keeps the drawn
 * line in place inside its box.
 */
#include "Line.h"

#include "BorderPen.h"
#include "Container.h"
#include "ControlWidget.h"
#include "RuntimeError.h"

#include <QPainter>
#include <cmath>

namespace forms {

Line::Line(Form& form, QString name, int index, ArrayBase* array) : Control(form, std::move(name), index, array) {}

void Line::setEnds(double x1, double y1, double x2, double y2)
{
    // Checked before anything is stored, so a failed call leaves the line as it was. pixelRect()
    // converts to int, which has no defined result for NaN or infinity.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        throw RuntimeError::classic(errInvalidPropertyValue);
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_)
        return;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    applyGeometry();
    update();
}

void Line::setBorderColor(OleColor color)
{
    if (color == borderColor_)
        return;
    borderColor_ = color;
    update();
}

void Line::setBorderWidth(int width)
{
    if (width < 1 || width > 8192)
        throw RuntimeError::classic(errInvalidPropertyValue);
    borderWidth_ = width;
    // The pen width is part of the box that pixelRect() returns.
    applyGeometry();
    update();
}

void Line::setBorderStyle(int style)
{
    if (style < vbTransparent || style > vbBSInsideSolid)
        throw RuntimeError::classic(errInvalidPropertyValue);
    borderStyle_ = style;
    update();
}

QPointF Line::endPixels(double x, double y) const
{
    // Without a container there is no scale to ask, so the values count as twips.
    if (!container())
        return QPointF(x, y) / TwipsPerPixel;
    return container()->toPixels(QPointF(x, y));
}

QRect Line::pixelRect() const
{
    const QPointF a = endPixels(x1_, y1_);
    const QPointF b = endPixels(x2_, y2_);
    // A pen of width 5 pads by 5 / 2 + 1 = 3. With width 1, ends at x 10.4 and 20.2 round outwards
    // to 10 and 21, and the padding makes that 9 and 22.
    const int pad = borderWidth_ / 2 + 1;
    const QRect box(QPoint(int(std::floor(std::min(a.x(), b.x()))), int(std::floor(std::min(a.y(), b.y())))),
                    QPoint(int(std::ceil(std::max(a.x(), b.x()))), int(std::ceil(std::max(a.y(), b.y())))));
    return box.adjusted(-pad, -pad, pad, pad);
}

void Line::paint(QPainter& painter)
{
    const QPointF origin = pixelRect().topLeft();
    QPen pen = borderPen(borderColor_, borderWidth_, borderStyle_);
    if (pen.style() == Qt::NoPen)
        return;
    // Carries the stroke half a pen width past each end.
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    // Pixel centres, so that a one-pixel line covers exactly its pixels.
    const QPointF half(0.5, 0.5);
    painter.drawLine(endPixels(x1_, y1_) - origin + half, endPixels(x2_, y2_) - origin + half);
}

void Line::copyTemplate(const Control& source)
{
    Control::copyTemplate(source);
    if (const auto* line = dynamic_cast<const Line*>(&source)) {
        x1_ = line->x1_;
        y1_ = line->y1_;
        x2_ = line->x2_;
        y2_ = line->y2_;
        borderColor_ = line->borderColor_;
        borderWidth_ = line->borderWidth_;
        borderStyle_ = line->borderStyle_;
    }
}

} // namespace forms
