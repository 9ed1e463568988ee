/*
 * Stateless helpers that round twips, clamp sizes and word trapped errors.
 */
#include "core/Geometry.h"

#include "forms/RuntimeError.h"
#include "forms/Units.h"

#include <cmath>

namespace core {

// Floor rather than truncation, so negative positions round the same way: at 15 twips per pixel,
// 44 gives 30 and -1 gives -15.
double SnapToPixels(double v) { return std::floor(v / forms::TwipsPerPixel) * forms::TwipsPerPixel; }

double GetSafeValue(double inValue, double low, double high)
{
    // The upper bound is applied after the lower and wins when they cross: (50, 100, 80) gives 80.
    // (50, 0, -20) first becomes -20, then 0.
    double r = inValue >= low ? inValue : low;
    if (high != 0 && inValue > high)
        r = high;
    // A negative upper bound (a window too small for the minimum) must not
    // give a negative size.
    if (low >= 0 && r < 0)
        r = 0;
    return r;
}

QString ErrorOopsey() { return QStringLiteral("'Minor Oopsey' error in "); }

QString TrappedErrorText(const QString& where, int number, const QString& description)
{
    const QString parts = where + u' ' + QString::number(number) + u' ' + description;
    if (number == forms::errNoSuchElement || number == forms::errTypeMismatch)
        return ErrorOopsey() + parts + QStringLiteral(" ... will try to fix.");
    return QStringLiteral("'Major Calamity' error in ") + parts +
           QStringLiteral(" ... that we aren't prepared to handle.");
}

} // namespace core
