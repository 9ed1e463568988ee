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
    while (data.size() - pos >= 2) {
        const quint32 w = data[pos];
        const quint32 h = data[pos + 1];
        pos += 2;
        if (w == 0 || h == 0 || w > MaxEdge || h > MaxEdge)
            break;
        const size_t count = size_t(w) * h;
        if (count > data.size() - pos)
            break;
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
    const QImage scaled = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage square(size, size, QImage::Format_ARGB32);
    square.fill(Qt::transparent);
    QPainter p(&square);
    p.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    return square;
}

QImage genericWindowIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const int margin = std::max(1, size / 8);
    const QRect frame(margin, margin, size - 2 * margin - 1, size - 2 * margin - 1);
    p.fillRect(frame, QColor(255, 255, 255));
    p.fillRect(QRect(frame.left(), frame.top(), frame.width() + 1, std::max(2, size / 5)), QColor(10, 36, 106));
    p.setPen(QColor(64, 64, 64));
    p.drawRect(frame);
    return image;
}

} // namespace platform
