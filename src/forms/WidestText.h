#pragma once

#include <QFontMetricsF>
#include <QStringList>

#include <vector>

namespace forms {

// The width of the widest of many texts in one font, without shaping each
// one: a text of printable ASCII is as wide as its characters' advances plus
// the kerning of each neighbouring pair, each measured once by the shaper.
// Other texts, and the few that come out widest, are shaped whole. Exact for
// fonts that kern by pairs; a ligature can make it a little wider.
class WidestText {
public:
    explicit WidestText(const QFont& font);

    // 0 for no texts.
    double of(const QStringList& texts);

private:
    // -1 for a text that is not all printable ASCII.
    double estimate(QStringView text);
    double advance(int c);
    double kerning(int a, int b);

    QFontMetricsF metrics_;
    // Empty until the first call of of(), then NaN until measured.
    std::vector<double> advances_; // by character
    std::vector<double> kernings_; // by pair
};

} // namespace forms
