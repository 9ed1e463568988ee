#include "Environment.h"

#include "Units.h"

#include <algorithm>

namespace forms {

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
