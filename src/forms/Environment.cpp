/*
 * Supplies the shared behaviour of the services: answers for boxes nobody can press, text layout
 * worked out from the textSize and lineSpacing a subclass provides, and screen sizes in twips.
 * noteHeight counts the lines that wrapped returns.
 */
#include "Environment.h"

#include "TextPane.h"
#include "Units.h"

#include "names/FileNames.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace forms {

// The low three bits hold the button set: vbYesNo + vbQuestion is 36, 36 & 7 is 4, so the answer
// is vbCancel.
int UnansweredMsgBox(int style) { return (style & 0x7) == vbOKOnly ? vbOK : vbCancel; }

int OutputPrompt::MsgBox(const QString& prompt, int style, const QString&)
{
    std::fprintf(stderr, "%s\n", names::readableFileName(prompt).toLocal8Bit().constData());
    return UnansweredMsgBox(style);
}

QString OutputPrompt::InputBox(const QString& prompt, const QString&, const QString&)
{
    MsgBox(prompt);
    return {};
}

double TextMeasurer::widestWidth(const QFont& font, const QStringList& texts) const
{
    double widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, textSize(font, text).width());
    return widest;
}

QStringList TextMeasurer::wrapped(const QFont& font, const QString& paragraph, double width) const
{
    QStringList lines;
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '))) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // An empty line takes its word whatever the width, so a too wide word adds no blank line
        // before it.
        if (!line.isEmpty() && textSize(font, candidate).width() > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    // Runs for an empty paragraph too, so a blank line still counts in noteHeight.
    lines << line;
    return lines;
}

double TextMeasurer::noteHeight(const QFont& font, const QString& text, double width) const
{
    constexpr int margin = TextPane::textMargin;
    qsizetype lines = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        lines += wrapped(font, paragraph, width - 2 * margin).size();
    // Spacing is rounded up per line, not on the total: three lines at 14.2 take 45 pixels, not
    // 43.
    return lines * std::ceil(lineSpacing(font)) + 2 * margin;
}

int ScreenMetrics::TwipsPerPixelX() const { return TwipsPerPixel; }
int ScreenMetrics::TwipsPerPixelY() const { return TwipsPerPixel; }
double ScreenMetrics::Width() const { return pixelsToTwips(screen().width()); }
double ScreenMetrics::Height() const { return pixelsToTwips(screen().height()); }

} // namespace forms
