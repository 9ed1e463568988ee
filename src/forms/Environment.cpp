#include "Environment.h"

#include "Units.h"

namespace forms {

int ScreenMetrics::TwipsPerPixelX() const { return TwipsPerPixel; }
int ScreenMetrics::TwipsPerPixelY() const { return TwipsPerPixel; }
double ScreenMetrics::Width() const { return pixelsToTwips(screen().width()); }
double ScreenMetrics::Height() const { return pixelsToTwips(screen().height()); }

} // namespace forms
