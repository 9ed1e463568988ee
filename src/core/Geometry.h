#pragma once

#include <QString>

namespace core {

// Twips rounded down (toward minus infinity) to whole pixels.
double SnapToPixels(double v);

// inValue held at least low, and at most high unless high is 0. Sizes never
// come back below 0 when low is 0, even when high is negative.
double GetSafeValue(double inValue, double low, double high);

// The words recoverable error messages start with.
QString ErrorOopsey();
// The message of an error trapped in a routine ("where"): a missing
// element (340) or a type mismatch (13) is minor and will be fixed, any
// other error is one nobody was prepared for.
QString TrappedErrorText(const QString& where, int number, const QString& description);

} // namespace core
