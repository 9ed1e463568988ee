/*
 * Paints small 16 x 16 pictures in code and files them under their keys when the shared image
 * lists are constructed. A table pairs a key with a painting function; the constructor walks it,
 * has each function drawn onto a fresh transparent image and adds the result to FancyImages.
 * FolderImages gets its size and mask colour here but no pictures.
 */
#include "BoxxListImages.h"

#include "forms/Units.h"

#include <QPainter>

namespace core {

namespace {

using Painting = void (*)(QPainter&);

// Strokes alone, drawn dark over a light rim, read on a light list and on a
// dark one alike.
void Haloed(QPainter& p, Painting strokes)
{
    // The first pass runs under save and restore so that the wide light pen is gone before the
    // second pass, which then draws with the caller's thin dark pen. Swapping the passes would
    // bury the dark strokes under the rim.
    p.save();
    p.setPen(QPen(QColor(235, 235, 235), 3));
    p.setBrush(QColor(235, 235, 235));
    strokes(p);
    p.restore();
    p.setBrush(QColor(40, 40, 40));
    strokes(p);
}

// The kind pictures, drawn on 16 x 16 pixels.
const struct {
    const char* key;
    Painting paint;
} kKindPictures[] = {
    {"     1Button Strip",
     [](QPainter& p) {
         p.setBrush(QColor(230, 230, 230));
         // Half coordinates put the one-pixel outline on pixel centres: 0.5 to 15.5 runs from
         // column 0 to column 15, the full width of the picture.
         p.drawRect(QRectF(0.5, 4.5, 15, 7));
         p.setBrush(QColor(58, 110, 165));
         for (int x : {2, 7, 12})
             p.drawRect(QRectF(x + 0.5, 6.5, 2, 3));
     }},
    {"     2Date & Time",
     [](QPainter& p) {
         p.setBrush(Qt::white);
         p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
         p.drawLine(QPointF(8, 8), QPointF(8, 4));
         p.drawLine(QPointF(8, 8), QPointF(11, 9));
     }},
    {"     3Editable Group Title",
     [](QPainter& p) {
         p.setBrush(QColor(58, 110, 165));
         p.drawRect(QRectF(0.5, 4.5, 15, 7));
         p.setPen(Qt::white);
         p.drawLine(QPointF(5, 6), QPointF(11, 6));
         p.drawLine(QPointF(8, 6), QPointF(8, 10));
     }},
    {"     4Separator Dots",
     [](QPainter& p) {
         Haloed(p, [](QPainter& q) {
             for (int x : {2, 6, 10, 14})
                 q.drawEllipse(QPointF(x, 8), 1, 1);
         });
     }},
    {"     5Separator Line",
     [](QPainter& p) { Haloed(p, [](QPainter& q) { q.drawLine(QPointF(1, 8), QPointF(15, 8)); }); }},
    {"     6Spacer",
     [](QPainter& p) {
         Haloed(p, [](QPainter& q) {
             q.drawLine(QPointF(8, 2), QPointF(8, 14));
             q.drawLine(QPointF(5, 5), QPointF(8, 2));
             q.drawLine(QPointF(11, 5), QPointF(8, 2));
             q.drawLine(QPointF(5, 11), QPointF(8, 14));
             q.drawLine(QPointF(11, 11), QPointF(8, 14));
         });
     }},
    {"     7Text Block",
     [](QPainter& p) {
         p.setBrush(Qt::white);
         p.drawRect(QRectF(2.5, 0.5, 11, 15));
         for (int y : {4, 7, 10, 13})
             p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
     }},
};

QImage KindPicture(Painting paint)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory, so without this fill the unpainted pixels would
    // show noise.
    image.fill(Qt::transparent);
    QPainter p(&image);
    // This is the pen a painting function starts with, and the one Haloed restores for its dark
    // pass.
    p.setPen(QColor(40, 40, 40));
    paint(p);
    return image;
}

} // namespace

BoxxListImages::BoxxListImages(forms::Form& form)
    : FolderImages(form, QStringLiteral("FolderImages")), FancyImages(form, QStringLiteral("FancyImages"))
{
    for (forms::ImageList* images : {&FolderImages, &FancyImages}) {
        images->setImageWidth(16);
        images->setImageHeight(16);
    }
    FolderImages.MaskColor = forms::SystemColor(forms::vbWindowBackground);
    FancyImages.MaskColor = forms::RGB(0xC0, 0xC0, 0xC0);
    for (const auto& kind : kKindPictures)
        FancyImages.ListImages().Add({}, QString::fromUtf8(kind.key), KindPicture(kind.paint));
}

} // namespace core
