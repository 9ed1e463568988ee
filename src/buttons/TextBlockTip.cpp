#include "buttons/TextBlockTip.h"

#include "core/BaseForm.h"
#include "core/RecordWidths.h"

#include "names/FileNames.h"

namespace buttons {

namespace {

// The end of the saved text the hint quotes.
constexpr qsizetype QuotedLength = 20;

} // namespace

QString TextBlockTip(const core::BaseForm& form, int bidx)
{
    constexpr int saved = core::RecordWidth::Item;
    const QString text = form.ButtText[bidx].Text();
    const QString kept = core::RecordWidth::Kept(text, saved);
    if (kept.size() == text.size())
        return QStringLiteral("This is a Text Block Button which can be used to store up to %1 bytes of plain text (a "
                              "letter outside A to Z takes two to four). There are %2 bytes of storage left.")
            .arg(saved)
            .arg(saved - names::encodeFileName(text).size());
    qsizetype from = std::max<qsizetype>(0, kept.size() - QuotedLength);
    if (kept[from].isLowSurrogate())
        --from;
    return QStringLiteral("Only the first %1 characters of this Text Block are saved (%2 bytes). Anything after \"%3\" "
                          "will not be saved.")
        .arg(kept.size())
        .arg(saved)
        .arg(kept.sliced(from));
}

} // namespace buttons
