#pragma once

#include <QStringView>

namespace core {

// The lenient conversion: the number at the start of a text (after blanks),
// 0 when the text does not start with one.
double Val(QStringView text);

// Val as a 16-bit integer, halves to even; 0 when it does not fit.
int ValInt16(QStringView text);

// The strict conversion to a 16-bit integer, halves to even: a text that is
// not a number raises run-time error 13, a number outside the range error 6.
int StrictInt16(QStringView text);

} // namespace core
