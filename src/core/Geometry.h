#pragma once

#include <QString>

namespace core {

// Twips rounded down (toward minus infinity) to whole pixels.
double SnapToPixels(double v);

// inValue held at least low, and at most high unless high is 0. Sizes never
// come back below 0 when low is 0, even when high is negative.
double GetSafeValue(double inValue, double low, double high);

// More than n characters.
bool IsLongerThan(const QString& text, double n);

// The words recoverable error messages start with.
QString ErrorOopsey();

} // namespace core
