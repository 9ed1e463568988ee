#include "DrawnFont.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>

namespace forms {

namespace {

// Letters every italic face of the program's fonts has: Latin, with its
// accented forms.
bool LatinOnly(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x250; });
}

// Letters of the text that no face shows in the font: drawn as nothing.
int MissingLetters(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        missing += int(std::count(glyphs.begin(), glyphs.end(), 0u));
    }
    return missing;
}

} // namespace

QFont DrawnFont(const QFont& font, const QString& text)
{
    if (!font.italic() || LatinOnly(text))
        return font;
    QFont upright = font;
    upright.setItalic(false);
    return MissingLetters(upright, text) < MissingLetters(font, text) ? upright : font;
}

} // namespace forms
