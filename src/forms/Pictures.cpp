/*
 * Converts between logical sizes and device pixels; each new or scaled picture must have its ratio
 * set again.
 */
#include "Pictures.h"

#include <QGuiApplication>

namespace forms {

double devicePixelRatio() { return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0; }

QImage newPicture(QSize logical, QImage::Format format)
{
    const double ratio = devicePixelRatio();
    // A 16 x 16 picture at ratio 1.5 gets 24 x 24 pixels. QImage leaves them uninitialised, so
    // fill them before painting over them.
    QImage picture((QSizeF(logical) * ratio).toSize(), format);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QSize pictureSize(const QImage& picture) { return picture.deviceIndependentSize().toSize(); }

QImage sizedPicture(const QImage& picture, QSize logical)
{
    if (pictureSize(picture) == logical)
        return picture;
    const double ratio = picture.devicePixelRatio();
    QImage sized = picture.scaled((QSizeF(logical) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    sized.setDevicePixelRatio(ratio);
    return sized;
}

} // namespace forms
