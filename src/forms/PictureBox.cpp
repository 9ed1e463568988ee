/*
 * Draws a surface with an optional border around its client area. The border's width comes from
 * borderPixels(), which paint uses to shift the contents inward before drawing the edge over them.
 */
#include "PictureBox.h"

#include "BorderPen.h"

#include <QPainter>

namespace forms {

PictureBox::PictureBox(Form& form, QString name, int index, ArrayBase* array)
    : Surface(form, std::move(name), index, array)
{}

void PictureBox::setBorderStyle(int style)
{
    borderStyle_ = std::int8_t(style);
    // The style decides borderPixels(), and with it where the client area starts, so children are
    // laid out again before the repaint.
    relayoutChildren();
    update();
}

void PictureBox::setAppearance(int appearance)
{
    appearance_ = std::int8_t(appearance);
    relayoutChildren();
    update();
}

int PictureBox::borderPixels() const
{
    if (borderStyle_ == 0)
        return 0;
    // The 3D edge takes two pixels because it is drawn as two nested rings; the flat one is a
    // single line.
    return appearance_ == 1 ? 2 : 1;
}

void PictureBox::paint(QPainter& painter)
{
    const int b = borderPixels();
    const QSize outer = pixelRect().size();
    painter.save();
    painter.translate(b, b);
    paintClient(painter);
    painter.restore();
    if (b == 0)
        return;
    const QRect r(0, 0, outer.width(), outer.height());
    centreOnPixels(painter);
    if (b == 1) {
        painter.setPen(Qt::black);
        // A one-pixel pen draws drawRect's right and bottom edges at x + width and y + height, so
        // a 100 x 50 box needs a 99 x 49 rectangle to stay inside.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    // The sunken 3D edge.
    const QColor shadow = toQColor(SystemColor(vbButtonShadow));
    const QColor dark = toQColor(SystemColor(vb3DDKShadow));
    const QColor light = toQColor(SystemColor(vb3DLight));
    const QColor highlight = toQColor(SystemColor(vb3DHighlight));
    const int x2 = r.right(), y2 = r.bottom();
    painter.setPen(shadow);
    // Shadow lines stop a pixel short, leaving the top right and bottom left corners to the
    // highlight: at width 100, x2 is 99 and this line ends at 98.
    painter.drawLine(0, 0, x2 - 1, 0);
    painter.drawLine(0, 0, 0, y2 - 1);
    painter.setPen(dark);
    painter.drawLine(1, 1, x2 - 2, 1);
    painter.drawLine(1, 1, 1, y2 - 2);
    painter.setPen(highlight);
    painter.drawLine(0, y2, x2, y2);
    painter.drawLine(x2, 0, x2, y2);
    painter.setPen(light);
    painter.drawLine(1, y2 - 1, x2 - 1, y2 - 1);
    painter.drawLine(x2 - 1, 1, x2 - 1, y2 - 1);
}

void PictureBox::copyTemplate(const Control& source)
{
    Surface::copyTemplate(source);
    if (const auto* p = dynamic_cast<const PictureBox*>(&source)) {
        // The fields are set directly, so copying triggers neither layout nor repaint here.
        borderStyle_ = p->borderStyle_;
        appearance_ = p->appearance_;
        AutoSize = p->AutoSize;
    }
}

} // namespace forms
