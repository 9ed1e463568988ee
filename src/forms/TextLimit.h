#pragma once

#include "TextSelection.h"

#include <QString>

namespace forms {

// How much text an editable field holds: at most chars characters (UTF-16
// units, as the classic MaxLength counts) and at most bytes bytes of UTF-8
// (a kept byte of a name counts one, names::encodeFileName). 0 for no limit.
// A cut never splits a character or a surrogate pair.
struct TextLimit {
    int chars = 0;
    int bytes = 0;

    // The longest head of text within the limit.
    QString head(const QString& text) const;
    // What of a text offered to the field (a paste) can matter: the head
    // the field could keep and the letter after it, by which the field sees
    // that the text did not fit. The editor is given no more.
    QString offered(const QString& text) const;

    // An edit that turned before into after, within the limit: what it
    // inserted is cut to the room the rest of the text leaves, so a key
    // or a paste in the middle never pushes the end of the text out.
    struct Edit {
        QString text;
        int caret = 0;    // after the kept insert
        bool cut = false; // the edit did not fit whole
    };
    Edit fit(const QString& before, const QString& after) const;
};

// An edit the user made in the editor, taken into a field's text: what does
// not fit is left out, and the caret goes after what was taken. The editor
// still shows the whole edit when cut is set.
struct TakenEdit {
    bool changed = false;
    bool cut = false;
};
TakenEdit TakeEdit(const TextLimit& limit, QString& text, TextSelection& selection, const QString& edited);

} // namespace forms
