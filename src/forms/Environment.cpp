#include "Environment.h"

#include "Units.h"

#include "names/FileNames.h"

#include <algorithm>
#include <cstdio>

namespace forms {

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

int ScreenMetrics::TwipsPerPixelX() const { return TwipsPerPixel; }
int ScreenMetrics::TwipsPerPixelY() const { return TwipsPerPixel; }
double ScreenMetrics::Width() const { return pixelsToTwips(screen().width()); }
double ScreenMetrics::Height() const { return pixelsToTwips(screen().height()); }

} // namespace forms
