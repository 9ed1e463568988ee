#include "Surface.h"

#include "App.h"
#include "Environment.h"

#include <QPainter>
#include <cmath>
#include <cstdlib>

namespace forms {

void Surface::setPicture(const QImage& picture)
{
    picture_ = picture;
    if (!canvas_.isNull())
        resetCanvas();
    update();
}

QImage& Surface::Image()
{
    if (canvas_.isNull())
        resetCanvas();
    return canvas_;
}

void Surface::resetCanvas()
{
    const QSize size = clientPixelSize().expandedTo(QSize(1, 1));
    canvas_ = QImage(size, QImage::Format_RGB32);
    canvas_.fill(toQColor(BackColor()));
    if (!picture_.isNull()) {
        QPainter p(&canvas_);
        p.drawImage(0, 0, picture_);
    }
}

void Surface::Cls()
{
    if (!canvas_.isNull())
        resetCanvas();
    CurrentX = ScaleLeft();
    CurrentY = ScaleTop();
    update();
}

QPoint Surface::toCanvas(double x, double y) const
{
    const QPointF p = toPixels(QPointF(x, y));
    return QPoint(int(std::floor(p.x() + 0.5)), int(std::floor(p.y() + 0.5)));
}

void Surface::Line(double x1, double y1, double x2, double y2, std::optional<OleColor> color, LineStyle style)
{
    QImage& img = Image();
    const QColor c = toQColor(color.value_or(ForeColor()));
    const QPoint a = toCanvas(x1, y1);
    const QPoint b = toCanvas(x2, y2);
    CurrentX = x2;
    CurrentY = y2;
    if (style != LineOnly) {
        const QRect r = QRect(a, b).normalized();
        QPainter p(&img);
        if (style == LineBoxFill) {
            p.fillRect(r, c);
        } else {
            p.setPen(QPen(c, DrawWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            // Both corners lie on the outline.
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        update();
        return;
    }
    if (DrawWidth > 1) {
        QPainter p(&img);
        p.setPen(QPen(c, DrawWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        update();
        return;
    }
    // One-pixel lines stop short of their last point, as the classic toolkit
    // draws them, so that joined lines never paint a corner twice.
    const QRgb rgb = c.rgb();
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), sx = x < b.x() ? 1 : -1;
    const int dy = -std::abs(b.y() - y), sy = y < b.y() ? 1 : -1;
    int err = dx + dy;
    while (x != b.x() || y != b.y()) {
        if (img.rect().contains(x, y))
            img.setPixel(x, y, rgb);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    update();
}

void Surface::PSet(double x, double y, std::optional<OleColor> color)
{
    QImage& img = Image();
    const QPoint p = toCanvas(x, y);
    if (img.rect().contains(p))
        img.setPixel(p, toQColor(color.value_or(ForeColor())).rgb());
    CurrentX = x;
    CurrentY = y;
    update();
}

OleColor Surface::Point(double x, double y) const
{
    const QPoint p = toCanvas(x, y);
    if (canvas_.isNull())
        return BackColor();
    if (!canvas_.rect().contains(p))
        return OleColor(-1);
    return fromQColor(canvas_.pixelColor(p));
}

void Surface::Print(const QString& text)
{
    QImage& img = Image();
    {
        QPainter p(&img);
        p.setFont(font().qfont());
        p.setPen(toQColor(ForeColor()));
        const QPoint at = toCanvas(CurrentX, CurrentY);
        const QSizeF size = app().env().measurer->textSize(font().qfont(), text);
        const QRectF box(at, size.expandedTo(QSizeF(1, 1)));
        if (!FontTransparent)
            p.fillRect(box, toQColor(BackColor()));
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    CurrentY += TextHeight(text);
    CurrentX = ScaleLeft();
    update();
}

void Surface::PaintPicture(const QImage& picture, double x, double y, std::optional<double> width,
                           std::optional<double> height)
{
    QImage& img = Image();
    const QPoint at = toCanvas(x, y);
    QSize size = picture.size();
    if (width || height) {
        const QRect r = toPixelRect(x, y, width.value_or(0), height.value_or(0));
        size = QSize(width ? r.width() : size.width(), height ? r.height() : size.height());
    }
    QPainter p(&img);
    p.drawImage(QRect(at, size), picture);
    update();
}

void Surface::setBackColor(OleColor color)
{
    Control::setBackColor(color);
    if (!canvas_.isNull())
        resetCanvas();
}

void Surface::resized()
{
    Container::resized();
    if (canvas_.isNull())
        return;
    const QImage old = canvas_;
    resetCanvas();
    QPainter p(&canvas_);
    p.drawImage(0, 0, old);
}

void Surface::paintClient(QPainter& painter)
{
    if (!canvas_.isNull()) {
        painter.drawImage(0, 0, canvas_);
        return;
    }
    painter.fillRect(QRect(QPoint(0, 0), clientPixelSize()), toQColor(BackColor()));
    if (!picture_.isNull())
        painter.drawImage(0, 0, picture_);
}

void Surface::paint(QPainter& painter) { paintClient(painter); }

void Surface::copyTemplate(const Control& source)
{
    Container::copyTemplate(source);
    if (const auto* s = dynamic_cast<const Surface*>(&source)) {
        AutoRedraw = s->AutoRedraw;
        DrawWidth = s->DrawWidth;
        FontTransparent = s->FontTransparent;
        FillColor = s->FillColor;
        FillStyle = s->FillStyle;
        picture_ = s->picture_;
    }
}

} // namespace forms
