#include "core/NumberText.h"

#include "forms/RuntimeError.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <limits>

namespace core {

namespace {

constexpr double kMin16 = std::numeric_limits<qint16>::min();
constexpr double kMax16 = std::numeric_limits<qint16>::max();

// Sign, digits with an optional fraction, optional exponent.
const QRegularExpression& NumberPrefix()
{
    static const QRegularExpression re(QStringLiteral(R"(^[ \t]*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))"));
    return re;
}

bool Fits16(double v) { return std::isfinite(v) && v >= kMin16 && v <= kMax16; }

} // namespace

double Val(QStringView text)
{
    const auto match = NumberPrefix().match(text);
    if (!match.hasMatch())
        return 0;
    const double v = match.capturedView(1).toDouble();
    return std::isfinite(v) ? v : 0;
}

int ValInt16(QStringView text)
{
    const double v = std::nearbyint(Val(text));
    return Fits16(v) ? int(v) : 0;
}

int StrictInt16(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    const auto match = NumberPrefix().match(trimmed);
    if (!match.hasMatch() || match.capturedLength(0) != trimmed.size())
        throw forms::RuntimeError::classic(forms::errTypeMismatch);
    const double v = std::nearbyint(match.capturedView(1).toDouble());
    if (!Fits16(v))
        throw forms::RuntimeError::classic(forms::errOverflow);
    return int(v);
}

} // namespace core
