#include "WidestText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace forms {

namespace {

constexpr char16_t FirstPrintable = 0x20;
constexpr char16_t LastPrintable = 0x7e;
constexpr int Printables = LastPrintable - FirstPrintable + 1;
// How many of the widest estimates are shaped whole as well, in case the
// shaper widens a text beyond its pairs.
constexpr size_t ShapedWidest = 8;

} // namespace

WidestText::WidestText(const QFont& font) : metrics_(font) {}

double WidestText::advance(int c)
{
    double& a = advances_[size_t(c)];
    if (std::isnan(a))
        a = metrics_.horizontalAdvance(QString(QChar(char16_t(c + FirstPrintable))));
    return a;
}

double WidestText::kerning(int a, int b)
{
    double& k = kernings_[size_t(a * Printables + b)];
    if (std::isnan(k)) {
        const QChar pair[] = {QChar(char16_t(a + FirstPrintable)), QChar(char16_t(b + FirstPrintable))};
        k = metrics_.horizontalAdvance(QString(pair, 2)) - advance(a) - advance(b);
    }
    return k;
}

double WidestText::estimate(QStringView text)
{
    double width = 0;
    int previous = -1;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < FirstPrintable || u > LastPrintable)
            return -1;
        const int c = u - FirstPrintable;
        width += advance(c) + (previous < 0 ? 0 : kerning(previous, c));
        previous = c;
    }
    return width;
}

double WidestText::of(const QStringList& texts)
{
    // Made on the first call: most fonts measure captions one at a time and
    // never come here, and the pair table is many pages of fresh memory.
    if (kernings_.empty()) {
        advances_.assign(Printables, std::numeric_limits<double>::quiet_NaN());
        kernings_.assign(Printables * Printables, std::numeric_limits<double>::quiet_NaN());
    }
    double widest = 0;
    // The widest estimates so far, narrowest first.
    std::vector<std::pair<double, qsizetype>> top;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const double e = estimate(texts[i]);
        if (e < 0) {
            widest = std::max(widest, metrics_.horizontalAdvance(texts[i]));
            continue;
        }
        widest = std::max(widest, e);
        if (top.size() == ShapedWidest && e <= top.front().first)
            continue;
        if (top.size() == ShapedWidest)
            top.erase(top.begin());
        top.insert(std::upper_bound(top.begin(), top.end(), std::pair(e, i)), {e, i});
    }
    for (const auto& [e, i] : top)
        widest = std::max(widest, metrics_.horizontalAdvance(texts[i]));
    return widest;
}

} // namespace forms
