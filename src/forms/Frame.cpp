/*
 * Draws a captioned box in layers that depend on their order: background, etched edge, a patch
 * that interrupts the edge, then the caption. The setters store a value and request a repaint, and
 * all geometry is worked out afresh in each paint.
 */
#include "Frame.h"

#include "BorderPen.h"
#include "RuntimeError.h"

#include <QFontMetrics>
#include <QPainter>

namespace forms {

Frame::Frame(Form& form, QString name, int index, ArrayBase* array) : Container(form, std::move(name), index, array) {}

void Frame::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void Frame::setBorderStyle(int style)
{
    // Checked before storing, so a refused value leaves the old style in place.
    if (style != 0 && style != 1)
        throw RuntimeError::classic(errInvalidPropertyValue);
    borderStyle_ = style;
    update();
}

void Frame::paint(QPainter& painter)
{
    const QRect r(QPoint(0, 0), pixelRect().size());
    painter.fillRect(r, toQColor(BackColor()));
    painter.setFont(font().qfont());
    const QFontMetrics metrics(painter.font());
    const int textHeight = metrics.height();
    QRect text;
    if (!caption_.isEmpty()) {
        const QRect bounds =
            metrics.boundingRect(QRect(0, 0, r.width(), textHeight), Qt::TextShowMnemonic | Qt::AlignLeft, caption_);
        // The box leaves 2 pixels on either side of the text: a caption 40 wide gets x 8 to 51,
        // with its text starting at 10.
        text = QRect(8, 0, bounds.width() + 4, textHeight);
    }
    // A one-pixel pen draws a rectangle one pixel wider than its size. At width 100 the shadow
    // spans 0 to 98, and the highlight, shifted by one, ends on the last pixel, 99.
    if (borderStyle_ == 1) {
        // The etched edge: a shadow line with a highlight line inside it.
        const QRect edge = r.adjusted(0, textHeight / 2, -2, -2);
        painter.save();
        centreOnPixels(painter);
        painter.setPen(toQColor(SystemColor(vbButtonShadow)));
        painter.drawRect(edge);
        painter.setPen(toQColor(SystemColor(vb3DHighlight)));
        painter.drawRect(edge.translated(1, 1));
        painter.restore();
        if (!text.isNull())
            painter.fillRect(text, toQColor(BackColor()));
    }
    if (!text.isNull()) {
        painter.setPen(toQColor(Enabled() ? ForeColor() : SystemColor(vbGrayText)));
        painter.drawText(text.adjusted(2, 0, 0, 0), Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop, caption_);
    }
}

void Frame::copyTemplate(const Control& source)
{
    Container::copyTemplate(source);
    if (const auto* frame = dynamic_cast<const Frame*>(&source)) {
        caption_ = frame->caption_;
        borderStyle_ = frame->borderStyle_;
    }
}

} // namespace forms
