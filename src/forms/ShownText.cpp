/*
 * Replaces each surrogate that has no partner and steps over valid pairs whole, so their second
 * half is not taken for a lone one.
 */
#include "ShownText.h"

namespace forms {

QString shownText(const QString& text)
{
    QString shown = text;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown[i];
        if (c.isHighSurrogate() && i + 1 < shown.size() && shown[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

} // namespace forms
