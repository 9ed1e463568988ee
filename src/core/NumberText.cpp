/*
 * Turns text into numbers in two ways: leniently, where a bad text counts as 0, and strictly,
 * where it raises a run-time error. Both try a quick reader for plain integers first and fall back
 * on a regular expression for fractions, exponents and long digit runs. The 16-bit conversions
 * round before they check the range.
 */
#include "core/NumberText.h"

#include "forms/RuntimeError.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <limits>
#include <optional>

namespace core {

namespace {

constexpr double kMin16 = std::numeric_limits<qint16>::min();
constexpr double kMax16 = std::numeric_limits<qint16>::max();

// Sign, digits with an optional fraction, optional exponent.
const QRegularExpression& NumberPrefix()
{
    // The number is capture group 1, without the blanks before it. An exponent counts just when
    // digits follow the e, so "12e" matches as 12.
    static const QRegularExpression re(QStringLiteral(R"(^[ \t]*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))"));
    return re;
}

bool Fits16(double v) { return std::isfinite(v) && v >= kMin16 && v <= kMax16; }

// The common case read without the pattern: a sign and up to nine digits
// that no decimal point or exponent follows. Indices and tags are such
// numbers, and reading them sits on every walk of a chain.
struct Plain {
    int value;
    qsizetype length;
};

std::optional<Plain> PlainInteger(QStringView text)
{
    qsizetype i = 0;
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    const qsizetype first = i;
    int value = 0;
    while (i < text.size() && i - first < 10 && u'0' <= text[i] && text[i] <= u'9') {
        value = value * 10 + (text[i].unicode() - u'0');
        ++i;
    }
    const qsizetype digits = i - first;
    if (digits == 0 || digits > 9)
        return std::nullopt;
    // The digits read so far would be the wrong answer here: "1e3" must become 1000, not 1, so the
    // caller has to use the pattern.
    if (i < text.size() && (text[i] == u'.' || text[i] == u'e' || text[i] == u'E' || text[i].isDigit()))
        return std::nullopt;
    return Plain{negative ? -value : value, i};
}

QStringView SkipBlanks(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    return text.mid(i);
}

} // namespace

double Val(QStringView text)
{
    // The length is ignored, so text after the number is dropped: "12abc" gives 12.
    if (const std::optional<Plain> plain = PlainInteger(SkipBlanks(text)))
        return plain->value;
    const auto match = NumberPrefix().match(text);
    if (!match.hasMatch())
        return 0;
    const double v = match.capturedView(1).toDouble();
    // An exponent beyond a double's range, as in "1e999", gives 0 and not infinity.
    return std::isfinite(v) ? v : 0;
}

int ValInt16(QStringView text)
{
    // 2.5 becomes 2 and 3.5 becomes 4. 32767.4 still fits after rounding, while 32767.5 becomes
    // 32768 and so yields 0.
    const double v = std::nearbyint(Val(text));
    return Fits16(v) ? int(v) : 0;
}

int StrictInt16(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    // The number must fill the whole trimmed text. "12abc" stops at length 2 of 5, goes on to the
    // pattern and fails there too, as a type mismatch; so does an empty text.
    if (const std::optional<Plain> plain = PlainInteger(trimmed); plain && plain->length == trimmed.size()) {
        if (!Fits16(plain->value))
            throw forms::RuntimeError::classic(forms::errOverflow);
        return plain->value;
    }
    const auto match = NumberPrefix().match(trimmed);
    if (!match.hasMatch() || match.capturedLength(0) != trimmed.size())
        throw forms::RuntimeError::classic(forms::errTypeMismatch);
    const double v = std::nearbyint(match.capturedView(1).toDouble());
    // An infinite value from a huge exponent also ends here, as an overflow.
    if (!Fits16(v))
        throw forms::RuntimeError::classic(forms::errOverflow);
    return int(v);
}

} // namespace core
