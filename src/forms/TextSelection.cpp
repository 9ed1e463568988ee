/*
 * Clamps a selection to the text passed with each call; start is set before length.
 */
#include "TextSelection.h"

#include "RuntimeError.h"

#include <algorithm>

namespace forms {

void TextSelection::setStart(int value, const QString& text)
{
    if (value < 0)
        throw RuntimeError::classic(errInvalidPropertyValue);
    start = std::min(value, int(text.size()));
    length = 0;
}

void TextSelection::setLength(int value, const QString& text)
{
    if (value < 0)
        throw RuntimeError::classic(errInvalidPropertyValue);
    // Counted from start: in a text of 10 with start 7, a length of 5 becomes 3.
    length = std::min(value, int(text.size()) - start);
}

QString TextSelection::replaced(const QString& text, const QString& with) const
{
    QString changed = text;
    changed.replace(start, length, with);
    return changed;
}

} // namespace forms
