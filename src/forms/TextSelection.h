#pragma once

#include <QString>

namespace forms {

// The selection of an editable text (text boxes, combo boxes): kept inside
// the text; a negative value raises error 380.
struct TextSelection {
    int start = 0;
    int length = 0;

    // Moves the caret (no selection), at most to the end of the text.
    void setStart(int value, const QString& text);
    // Selects from the caret, at most to the end of the text.
    void setLength(int value, const QString& text);
    QString selected(const QString& text) const { return text.mid(start, length); }
    // The text with the selection replaced.
    QString replaced(const QString& text, const QString& with) const;
};

} // namespace forms
