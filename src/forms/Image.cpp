/*
 * Shows a picture and keeps the control's size in step with it. Each property setter goes through
 * fitPicture, which turns pixels into the container's units and calls Move; copyTemplate copies
 * the fields without that step.
 */
#include "Image.h"

#include "BorderPen.h"
#include "Container.h"
#include "Pictures.h"
#include "RuntimeError.h"

#include <QPainter>

namespace forms {

Image::Image(Form& form, QString name, int index, ArrayBase* array) : Control(form, std::move(name), index, array) {}

void Image::setPicture(const QImage& picture)
{
    picture_ = picture;
    fitPicture();
    update();
}

void Image::setStretch(bool stretch)
{
    stretch_ = stretch;
    fitPicture();
    update();
}

void Image::setBorderStyle(int style)
{
    if (style != 0 && style != 1)
        throw RuntimeError::classic(errInvalidPropertyValue);
    borderStyle_ = style;
    fitPicture();
    update();
}

void Image::fitPicture()
{
    // Switching Stretch on or clearing the picture therefore keeps the current size.
    if (stretch_ || picture_.isNull())
        return;
    // Both sides count: a 32 by 32 picture with a border needs 34 by 34.
    const int b = 2 * borderPixels();
    const QSize picture = pictureSize(picture_);
    const QPointF px(picture.width() + b, picture.height() + b);
    QPointF size = px * TwipsPerPixel;
    // Subtracting the converted origin cancels any offset in the container's scale, leaving a pure
    // size.
    if (container())
        size = container()->fromPixels(px) - container()->fromPixels(QPointF(0, 0));
    Move(Left(), Top(), size.x(), size.y());
}

void Image::paint(QPainter& painter)
{
    const QRect r(QPoint(0, 0), pixelRect().size());
    const int b = borderPixels();
    if (!picture_.isNull()) {
        if (stretch_)
            painter.drawImage(r.adjusted(b, b, -b, -b), picture_);
        else
            painter.drawImage(b, b, picture_);
    }
    // Drawn after the picture so that the line stays on top; the rectangle is one less each way
    // because the pen adds a pixel.
    if (b) {
        centreOnPixels(painter);
        painter.setPen(toQColor(SystemColor(vbWindowFrame)));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void Image::copyTemplate(const Control& source)
{
    Control::copyTemplate(source);
    if (const auto* image = dynamic_cast<const Image*>(&source)) {
        picture_ = image->picture_;
        stretch_ = image->stretch_;
        borderStyle_ = image->borderStyle_;
    }
}

} // namespace forms
