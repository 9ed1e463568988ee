#pragma once

#include <QImage>
#include <QtGlobal>

#include <span>

namespace platform {

// Picks from a _NET_WM_ICON property (width, height, then width * height
// non-premultiplied ARGB pixels, repeated) the image that suits `size` best,
// scaled to a size x size square. Null when the data holds no valid image;
// damaged lengths stop the walk rather than read past the end.
QImage iconFromNetWmIcon(std::span<const quint32> data, int size);

// A plain window drawing for windows that carry no icon at all.
QImage genericWindowIcon(int size);

// `image` scaled to fit a size x size square, centred on transparency.
QImage squareIcon(const QImage& image, int size);

} // namespace platform
