#include "buttons/TextBlockTip.h"

#include "core/BaseForm.h"

namespace buttons {

namespace {

constexpr int SavedLength = 512;

} // namespace

QString TextBlockTip(const core::BaseForm& form, int bidx)
{
    const QString text = form.ButtText[bidx].Text();
    if (text.size() <= SavedLength)
        return QStringLiteral("This is a Text Block Button which can be used to store up to 512 characters of plain "
                              "text. There are ") +
               QString::number(SavedLength - text.size()) + QStringLiteral(" characters of storage left.");
    return QStringLiteral("Only the first 512 characters of a Text Block are saved. Anything after \"") +
           text.mid(SavedLength - 20, 20) + QStringLiteral("\" will not be saved.");
}

} // namespace buttons
