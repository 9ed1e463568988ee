/*
 * Draws a geometric figure from a few checked properties. Each setter stores its value and asks
 * for a repaint; paint() then works everything out afresh, first the rectangle, then one path that
 * the background, the pattern and the border all use. A value out of range throws before anything
 * is stored, so the old look stays.
 */
#include "Shape.h"

#include "BorderPen.h"
#include "RuntimeError.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace forms {

namespace {

void checkRange(int v, int low, int high)
{
    if (v < low || v > high)
        throw RuntimeError::classic(errInvalidPropertyValue);
}

// Style 1, the transparent one, has no case of its own: it ends in the default and gives NoBrush,
// on which paint() leaves the pattern out.
Qt::BrushStyle fillPattern(int style)
{
    switch (style) {
    case 0:
        return Qt::SolidPattern;
    case 2:
        return Qt::HorPattern;
    case 3:
        return Qt::VerPattern;
    case 4:
        return Qt::BDiagPattern;
    case 5:
        return Qt::FDiagPattern;
    case 6:
        return Qt::CrossPattern;
    case 7:
        return Qt::DiagCrossPattern;
    default:
        return Qt::NoBrush;
    }
}

} // namespace

Shape::Shape(Form& form, QString name, int index, ArrayBase* array) : Control(form, std::move(name), index, array)
{
    setBackColor(SystemColor(vbWindowBackground));
}

void Shape::setShape(int shape)
{
    checkRange(shape, vbShapeRectangle, vbShapeRoundedSquare);
    shape_ = shape;
    update();
}

void Shape::setBorderColor(OleColor color)
{
    borderColor_ = color;
    update();
}

void Shape::setBorderWidth(int width)
{
    checkRange(width, 1, 8192);
    borderWidth_ = width;
    update();
}

void Shape::setBorderStyle(int style)
{
    checkRange(style, 0, 6);
    borderStyle_ = style;
    update();
}

void Shape::setFillColor(OleColor color)
{
    fillColor_ = color;
    update();
}

void Shape::setFillStyle(int style)
{
    checkRange(style, 0, 7);
    fillStyle_ = style;
    update();
}

void Shape::setBackStyle(int style)
{
    checkRange(style, 0, 1);
    backStyle_ = style;
    update();
}

void Shape::paint(QPainter& painter)
{
    QRectF r(QPointF(0, 0), QSizeF(pixelRect().size()));
    // These shapes use the largest centred square that fits: in a control of 100 by 40 pixels it
    // is 40 wide and runs from x 30 to 70.
    const bool even = shape_ == vbShapeSquare || shape_ == vbShapeCircle || shape_ == vbShapeRoundedSquare;
    if (even) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    }
    const QPen pen = borderPen(borderColor_, borderWidth_, borderStyle_);
    // The border lies inside the control.
    const double inset = pen.style() == Qt::NoPen ? 0.0 : pen.widthF() / 2;
    // A stroke lies half on each side of its path. With a pen 3 wide, moving the sides in by 1.5
    // puts the border's outer edge on the control's edge.
    r.adjust(inset, inset, -inset, -inset);
    QPainterPath path;
    switch (shape_) {
    case vbShapeOval:
    case vbShapeCircle:
        path.addEllipse(r);
        break;
    case vbShapeRoundedRectangle:
    case vbShapeRoundedSquare: {
        const double radius = std::min(r.width(), r.height()) / 6;
        path.addRoundedRect(r, radius, radius);
        break;
    }
    default:
        path.addRect(r);
        break;
    }
    // This relies on the order of ShapeValue: rectangle and square come before vbShapeOval and
    // keep hard edges, while the shapes with curves are smoothed.
    painter.setRenderHint(QPainter::Antialiasing, shape_ >= vbShapeOval);
    // The order matters: a hatch leaves gaps through which the back colour shows, and the border
    // goes last so that no fill covers its inner half.
    if (backStyle_ == 1)
        painter.fillPath(path, toQColor(BackColor()));
    if (const Qt::BrushStyle pattern = fillPattern(fillStyle_); pattern != Qt::NoBrush)
        painter.fillPath(path, QBrush(toQColor(fillColor_), pattern));
    painter.strokePath(path, pen);
}

void Shape::copyTemplate(const Control& source)
{
    Control::copyTemplate(source);
    // Values are copied unchecked, since the source's own setters have checked them.
    if (const auto* shape = dynamic_cast<const Shape*>(&source)) {
        shape_ = shape->shape_;
        borderColor_ = shape->borderColor_;
        borderWidth_ = shape->borderWidth_;
        borderStyle_ = shape->borderStyle_;
        fillColor_ = shape->fillColor_;
        fillStyle_ = shape->fillStyle_;
        backStyle_ = shape->backStyle_;
    }
}

} // namespace forms
