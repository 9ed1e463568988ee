/*
 * Keeps a caption, sizes the label to it and paints it. Setters that can change the extent of the
 * text call fit(), which under AutoSize measures the shown text and moves the label to its new
 * size; the others only ask for a repaint. Measuring works on the text with its mnemonic marks
 * removed, while painting leaves the marks in for Qt to interpret. autoSizeWidth shares the width
 * calculation with fit() but leaves the label as it is.
 */
#include "Label.h"

#include "App.h"
#include "BorderPen.h"
#include "Container.h"
#include "DrawnFont.h"
#include "RuntimeError.h"

#include "names/FileNames.h"

#include <QPainter>
#include <cmath>

namespace forms {

Label::Label(Form& form, QString name, int index, ArrayBase* array) : Control(form, std::move(name), index, array) {}

void Label::setCaption(const QString& caption)
{
    // Compared before the caption is overwritten. Change is raised last, so a handler already sees
    // the new caption and size; setting an equal caption raises nothing.
    const bool changed = caption != caption_;
    caption_ = caption;
    fit();
    update();
    if (changed)
        raise(&Handlers::Change);
}

QString Label::shownText() const { return shown(caption_); }

QString Label::shown(const QString& caption) const
{
    if (!useMnemonic_ || !caption.contains(QLatin1Char('&')))
        return caption;
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips a mark and keeps what follows: "&File" gives "File" and "A && B" gives "A & B". A
        // single "&" at the very end has nothing to mark and stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

void Label::setAlignment(int alignment)
{
    if (alignment < 0 || alignment > 2)
        throw RuntimeError::classic(errInvalidPropertyValue);
    alignment_ = std::int8_t(alignment);
    update();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fit();
}

void Label::setWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    fit();
    update();
}

void Label::setBackStyle(int style)
{
    if (style != 0 && style != 1)
        throw RuntimeError::classic(errInvalidPropertyValue);
    backStyle_ = std::int8_t(style);
    update();
}

void Label::setBorderStyle(int style)
{
    if (style != 0 && style != 1)
        throw RuntimeError::classic(errInvalidPropertyValue);
    borderStyle_ = std::int8_t(style);
    fit();
    update();
}

void Label::setUseMnemonic(bool use)
{
    useMnemonic_ = use;
    fit();
    update();
}

void Label::setFont(const Font& font)
{
    Control::setFont(font);
    fit();
}

double Label::shownWidth(const QString& shown, const TextMeasurer& measurer, const QFont& font) const
{
    double width = 0;
    // The widest line decides, so each is measured on its own; a text without line breaks skips
    // the splitting.
    if (!shown.contains(QLatin1Char('\n')))
        width = measurer.textSize(font, shown).width();
    else
        for (const QString& line : shown.split(QLatin1Char('\n')))
            width = std::max(width, measurer.textSize(font, line).width());
    // Rounded up to whole pixels before the border of both sides is added: a line of 50.2 pixels
    // with a border takes 51 + 2 = 53.
    return toUnits(std::ceil(width) + 2 * borderPixels(), true);
}

double Label::autoSizeWidth(const QString& caption) const
{
    // In these cases the text does not decide the width, so the present one is the answer.
    if (!autoSize_ || wordWrap_)
        return Width();
    return shownWidth(shown(caption), *app().env().measurer, font().qfont());
}

void Label::fit()
{
    if (!autoSize_)
        return;
    const TextMeasurer& measurer = *app().env().measurer;
    const QFont qfont = font().qfont();
    const int border = 2 * borderPixels();
    const QString text = shownText();
    // Painted lines stand a whole number of pixels apart, each a line spacing
    // below the last; the last one needs only its own height.
    const double lineHeight = measurer.textSize(qfont, QStringLiteral("X")).height();
    // With a line height of 15.4 and a line spacing of 15.8 the lines stand 16 pixels apart, so
    // three lines take 2 * 16 + 15.4, rounded up to 48, plus the border.
    const double spacing = std::ceil(std::max(lineHeight, measurer.lineSpacing(qfont)));
    const auto linesHeight = [&](qsizetype lines) {
        return toUnits(std::ceil((lines - 1) * spacing + lineHeight) + border, false);
    };
    if (wordWrap_) {
        // The same width paint() leaves between the borders. Each paragraph wraps separately, and
        // their line counts add up.
        const double available = pixelRect().width() - border;
        qsizetype lines = 0;
        for (const QString& paragraph : text.split(QLatin1Char('\n')))
            lines += measurer.wrapped(qfont, paragraph, available).size();
        Move(Left(), Top(), Width(), linesHeight(lines));
        return;
    }
    // One line more than there are line breaks, so an empty caption still keeps the height of one
    // line.
    Move(Left(), Top(), shownWidth(text, measurer, qfont), linesHeight(text.count(QLatin1Char('\n')) + 1));
}

void Label::paint(QPainter& painter)
{
    const QRect r(QPoint(0, 0), pixelRect().size());
    if (backStyle_ == 1)
        painter.fillRect(r, toQColor(BackColor()));
    const int b = borderPixels();
    if (b) {
        // Keeps the frame's pen and the pixel centring away from the text drawn below.
        painter.save();
        centreOnPixels(painter);
        painter.setPen(toQColor(SystemColor(vbWindowFrame)));
        // A one-pixel outline covers one pixel more than the rectangle's size in each direction;
        // without the -1 the right and bottom edges would fall outside the label.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.restore();
    }
    // Text that does not fit the width wraps at blanks, as classic labels do;
    // an auto-sized label without WordWrap is as wide as its lines, which
    // must never wrap on a measure that differs by a pixel from the paint.
    int flags = Qt::AlignTop | Qt::TextShowMnemonic;
    if (wordWrap_ || !autoSize_)
        flags |= Qt::TextWordWrap;
    flags |= alignment_ == 1 ? Qt::AlignRight : alignment_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    QString text = names::readableFileName(caption_);
    // The mnemonic flag is set in every case, so without UseMnemonic each "&" is doubled for Qt to
    // draw it literally: "A&B" is passed as "A&&B".
    if (!useMnemonic_)
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    painter.setFont(DrawnFont(font().qfont(), text));
    painter.setPen(toQColor(Enabled() ? ForeColor() : SystemColor(vbGrayText)));
    painter.drawText(r.adjusted(b, b, -b, -b), flags, text);
}

// The fields are copied directly, without the setters, so this step neither fits the label nor
// raises Change. A source that is not a Label passes on only the base part.
void Label::copyTemplate(const Control& source)
{
    Control::copyTemplate(source);
    if (const auto* label = dynamic_cast<const Label*>(&source)) {
        caption_ = label->caption_;
        alignment_ = label->alignment_;
        autoSize_ = label->autoSize_;
        wordWrap_ = label->wordWrap_;
        backStyle_ = label->backStyle_;
        borderStyle_ = label->borderStyle_;
        useMnemonic_ = label->useMnemonic_;
    }
}

} // namespace forms
