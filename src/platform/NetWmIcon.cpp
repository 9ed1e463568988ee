/*
 * Turns the icon data of X11 windows into QImages. iconFromNetWmIcon() picks one image out of a
 * property and squares it, while a pixmap icon takes its picture and its mask from
 * imageFromPixmap() and has them joined by maskedIcon(). genericWindowIcon() draws from nothing
 * but a size. Property or pixmap data that cannot be used gives a null image, and pixels are
 * handled as 32-bit values with alpha in the top byte.
 */
#include "NetWmIcon.h"

#include <QPainter>

namespace platform {

namespace {

// Larger icons are unheard of; the cap keeps a hostile property from
// making us allocate gigabytes.
constexpr quint32 MaxEdge = 1024;

struct Candidate {
    quint32 width = 0;
    quint32 height = 0;
    const quint32* pixels = nullptr;
};

// The shorter edge counts. For size 32, edges of 16, 48 and 64 give 48, while 16 and 24 give 24.
// An equal edge keeps the earlier candidate.
bool betterFor(const Candidate& c, const Candidate& best, quint32 size)
{
    if (!best.pixels)
        return true;
    const quint32 edge = std::min(c.width, c.height);
    const quint32 bestEdge = std::min(best.width, best.height);
    const bool fits = edge >= size;
    const bool bestFits = bestEdge >= size;
    if (fits != bestFits)
        return fits;
    // Among those large enough the smallest loses least in scaling; otherwise the largest.
    return fits ? edge < bestEdge : edge > bestEdge;
}

} // namespace

QImage iconFromNetWmIcon(std::span<const quint32> data, int size)
{
    Candidate best;
    size_t pos = 0;
    // pos never passes the end, since each advance is checked against what is left, so this
    // unsigned subtraction cannot wrap.
    while (data.size() - pos >= 2) {
        const quint32 w = data[pos];
        const quint32 h = data[pos + 1];
        pos += 2;
        if (w == 0 || h == 0 || w > MaxEdge || h > MaxEdge)
            break;
        const size_t count = size_t(w) * h;
        if (count > data.size() - pos)
            break;
        // A candidate only points into data; pixels are copied once the winner is known.
        const Candidate c{w, h, data.data() + pos};
        if (betterFor(c, best, quint32(size)))
            best = c;
        pos += count;
    }
    if (!best.pixels)
        return {};

    QImage image(int(best.width), int(best.height), QImage::Format_ARGB32);
    for (quint32 y = 0; y < best.height; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(int(y)));
        std::copy_n(best.pixels + size_t(y) * best.width, best.width, line);
    }
    return squareIcon(image, size);
}

QImage squareIcon(const QImage& image, int size)
{
    if (image.width() == size && image.height() == size)
        return image.convertToFormat(QImage::Format_ARGB32);
    // For size 32, a 64 x 32 image is scaled to 32 x 16 and drawn at (0, 8), which leaves clear
    // bands above and below.
    const QImage scaled = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage square(size, size, QImage::Format_ARGB32);
    square.fill(Qt::transparent);
    QPainter p(&square);
    p.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    return square;
}

QImage imageFromPixmap(const PixmapBits& bits)
{
    const bool bitmap = bits.depth == 1 && bits.bitsPerPixel == 1;
    const bool colour = (bits.depth == 24 || bits.depth == 32) && bits.bitsPerPixel == 32;
    if ((!bitmap && !colour) || bits.width <= 0 || bits.height <= 0 || quint32(bits.width) > MaxEdge ||
        quint32(bits.height) > MaxEdge || bits.scanlinePad <= 0 || bits.scanlinePad % 8 != 0)
        return {};
    const qsizetype padBits = bits.scanlinePad;
    // Rows are padded to whole units of scanlinePad bits: 33 pixels of 1 bit with a pad of 32 take
    // 64 bits, or 8 bytes.
    const qsizetype stride = (qsizetype(bits.width) * bits.bitsPerPixel + padBits - 1) / padBits * padBits / 8;
    if (qsizetype(bits.data.size()) < stride * bits.height)
        return {};
    QImage image(bits.width, bits.height, QImage::Format_ARGB32);
    for (int y = 0; y < bits.height; ++y) {
        const quint8* row = bits.data.data() + y * stride;
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < bits.width; ++x) {
            if (bitmap) {
                const int shift = bits.lsbBitOrder ? x % 8 : 7 - x % 8;
                line[x] = (row[x / 8] >> shift) & 1 ? 0xff000000u : 0xffffffffu;
                continue;
            }
            const quint8* p = row + 4 * x;
            const quint32 pixel = bits.lsbByteOrder ? p[0] | p[1] << 8 | p[2] << 16 | quint32(p[3]) << 24
                                                    : quint32(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
            // The top byte is dropped for depth 32 as well as 24, so transparency can come only
            // from maskedIcon().
            line[x] = 0xff000000u | (pixel & 0xffffffu);
        }
    }
    return image;
}

QImage maskedIcon(QImage icon, const QImage& mask)
{
    if (mask.size() != icon.size())
        return icon;
    for (int y = 0; y < icon.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(icon.scanLine(y));
        const auto* set = reinterpret_cast<const quint32*>(mask.constScanLine(y));
        // The mask has its set bits in black, so a pixel of another colour lies outside the icon.
        // Both images must hold 32-bit pixels, as those of imageFromPixmap() do.
        for (int x = 0; x < icon.width(); ++x)
            if (set[x] != 0xff000000u)
                line[x] = 0;
    }
    return icon;
}

QImage genericWindowIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const int margin = std::max(1, size / 8);
    // drawRect() with a one-pixel pen reaches one pixel beyond the width and height, hence the
    // extra -1: for size 32 the outline covers 4 to 27 and leaves 4 pixels on each side.
    const QRect frame(margin, margin, size - 2 * margin - 1, size - 2 * margin - 1);
    p.fillRect(frame, QColor(255, 255, 255));
    p.fillRect(QRect(frame.left(), frame.top(), frame.width() + 1, std::max(2, size / 5)), QColor(10, 36, 106));
    p.setPen(QColor(64, 64, 64));
    p.drawRect(frame);
    return image;
}

} // namespace platform
