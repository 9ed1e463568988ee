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

// A pixmap as the X server sends it in Z format.
struct PixmapBits {
    std::span<const quint8> data;
    int width = 0;
    int height = 0;
    int depth = 0;
    int bitsPerPixel = 0;
    int scanlinePad = 32;
    bool lsbBitOrder = true;  // of depth 1 pixels in a byte
    bool lsbByteOrder = true; // of the bytes of a pixel
};

// The image of an icon pixmap of WM_HINTS: depth 1 black where set on
// white, depths 24 and 32 in their colours. Null for other depths, for
// sizes beyond 1024 or for data too short.
QImage imageFromPixmap(const PixmapBits& bits);
// The icon transparent where its depth 1 mask (from imageFromPixmap) is not set.
QImage maskedIcon(QImage icon, const QImage& mask);

// A plain window drawing for windows that carry no icon at all.
QImage genericWindowIcon(int size);

// `image` scaled to fit a size x size square, centred on transparency.
QImage squareIcon(const QImage& image, int size);

} // namespace platform
