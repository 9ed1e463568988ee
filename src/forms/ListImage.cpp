/*
 * Turns a picture into an icon whose mask-coloured pixels are transparent. It is worked out afresh
 * on each call, so both Draw overloads follow the owner's current MaskColor and UseMaskColor.
 */
#include "ListImage.h"

#include "ImageList.h"
#include "Surface.h"

#include <QPainter>

namespace forms {

ListImage::ListImage(ImageList& owner, QString key, QImage picture)
    : owner_(owner), key_(std::move(key)), picture_(std::move(picture))
{}

QImage ListImage::ExtractIcon() const
{
    QImage icon = picture_.convertToFormat(QImage::Format_ARGB32);
    if (!owner_.UseMaskColor)
        return icon;
    // Alpha is left out of the comparison. A match becomes 0, which in ARGB32 is fully
    // transparent.
    const QRgb mask = toQColor(owner_.MaskColor).rgb() & RGB_MASK;
    for (int y = 0; y < icon.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < icon.width(); ++x)
            if ((line[x] & RGB_MASK) == mask)
                line[x] = 0;
    }
    return icon;
}

void ListImage::Draw(QPainter& painter, int x, int y) const { painter.drawImage(x, y, ExtractIcon()); }

void ListImage::Draw(Surface& target, int x, int y) const
{
    const QPointF at = target.fromPixels(QPointF(x, y));
    target.PaintPicture(ExtractIcon(), at.x(), at.y());
}

} // namespace forms
