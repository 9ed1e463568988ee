#pragma once

#include <QImage>
#include <QSize>

namespace forms {

// Pictures are sized in logical pixels, as every control is, and hold
// device pixels: at a device pixel ratio of 2 a 16-pixel icon has 32 x 32
// pixels, so it stays sharp on a scaled screen.

// The ratio of device pixels to logical ones on the program's screens.
double devicePixelRatio();

// An empty picture of a logical size, with the device pixels of the screen's
// ratio.
QImage newPicture(QSize logical, QImage::Format format = QImage::Format_ARGB32);

// The logical size of a picture: what it covers on a form.
QSize pictureSize(const QImage& picture);

// The picture scaled to a logical size, keeping its device pixel ratio.
QImage sizedPicture(const QImage& picture, QSize logical);

} // namespace forms
