#include "buttons/TextBlockTip.h"

#include "core/BaseForm.h"
#include "core/RecordWidths.h"
#include "infobar/InfoBar.h"

#include "names/FileNames.h"

#include "forms/App.h"

namespace buttons {

namespace {

// The letters at the end of the saved text the hint quotes.
constexpr int QuotedLetters = 20;

// The letters of text as the user counts them: a letter beyond the first
// plane (an emoji) is one, though it takes two units of the text.
qsizetype LetterCount(const QString& text) { return text.toUcs4().size(); }

// Where the last letters of text begin.
qsizetype LastLetters(const QString& text, int letters)
{
    qsizetype from = text.size();
    for (int n = 0; n < letters && from > 0; ++n) {
        --from;
        if (from > 0 && text[from].isLowSurrogate() && text[from - 1].isHighSurrogate())
            --from;
    }
    return from;
}

bool IsKeptWhole(const QString& text) { return core::RecordWidth::Fits(text, core::RecordWidth::Item); }

} // namespace

QString TextBlockTip(const core::BaseForm& form, int bidx)
{
    constexpr int saved = core::RecordWidth::Item;
    const QString text = form.ButtText[bidx].Text();
    if (IsKeptWhole(text))
        return QStringLiteral("This is a Text Block Button which can be used to store up to %1 bytes of plain text (a "
                              "letter outside A to Z takes two to four). There are %2 bytes of storage left.")
            .arg(saved)
            .arg(saved - names::encodeFileName(text).size());
    const QString kept = core::RecordWidth::Kept(text, saved);
    return QStringLiteral("Only the first %1 characters of this Text Block are saved (%2 bytes). Anything after \"%3\" "
                          "will not be saved.")
        .arg(LetterCount(kept))
        .arg(saved)
        .arg(kept.sliced(LastLetters(kept, QuotedLetters)));
}

void TellTextBlockRoom(core::BaseForm& form, int bidx)
{
    forms::TextBox& note = form.ButtText[bidx];
    if (form.app().focusControl() != &note)
        return;
    // The words of an earlier edit, held, give way to these.
    infobar::Timer4title_Timer(form);
    infobar::SetMainTitle(form, TextBlockTip(form, bidx), !IsKeptWhole(note.Text()));
}

} // namespace buttons
