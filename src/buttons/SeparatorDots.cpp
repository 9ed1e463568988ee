#include "buttons/SeparatorDots.h"

#include "core/BaseForm.h"
#include "window/Window.h"

#include "forms/App.h"

#include <QHash>

namespace buttons {

namespace {

QColor Shade(const forms::Container* holder, const char* which)
{
    const forms::OleColor back = holder ? holder->BackColor() : forms::SystemColor(forms::vbButtonFace);
    return forms::toQColor(
        window::ColorFromText(window::GetColors(QString::number(qint32(back)), QLatin1String(which))));
}

} // namespace

void DrawSeparatorDot(QImage& row, QPoint at, QColor shadow, QColor highlight)
{
    // Four one-pixel strokes, each short of its end point: shadow to the left
    // and above, light on the dot and to its right and below.
    const auto put = [&row](int x, int y, QColor c) {
        if (row.rect().contains(x, y))
            row.setPixelColor(x, y, c);
    };
    put(at.x() - 1, at.y(), shadow);
    put(at.x(), at.y() - 1, shadow);
    put(at.x(), at.y(), highlight);
    put(at.x(), at.y() + 1, highlight);
    put(at.x() + 1, at.y(), highlight);
}

void DrawSeparatorDots(core::BaseForm& form, int bidx)
{
    forms::PictureBox& frame = form.ButtTray[bidx];
    frame.setVisible(true);
    const forms::Container* holder = frame.container();
    const bool onPage = holder && holder->Name() == u"SidePanelTray";
    const int width = form.app().env().screen->screen().width();
    const double py = form.app().env().screen->TwipsPerPixelY();
    // The row spans the screen, so that no later widening of the button
    // finds it short; the button's own colour shows between the dots.
    const QSize size(width, std::max(1, int(frame.Height() / py)));
    const QColor shadow = Shade(holder, "Shadow");
    const QColor highlight = Shade(holder, "HighLight");
    const int first = onPage ? 10 : 5;
    // Separators that look alike share one picture.
    static QHash<QString, QImage> rows;
    const QString look = QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(first)
                             .arg(shadow.rgba())
                             .arg(highlight.rgba());
    auto row = rows.constFind(look);
    if (row == rows.constEnd()) {
        if (rows.size() >= 16)
            rows.clear();
        QImage dots(size, QImage::Format_ARGB32_Premultiplied);
        dots.fill(Qt::transparent);
        for (int x = first; x <= width - 8; x += 10)
            DrawSeparatorDot(dots, QPoint(x, 3), shadow, highlight);
        row = rows.insert(look, dots);
    }
    frame.setPicture(*row);
}

} // namespace buttons
