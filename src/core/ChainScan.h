#pragma once

#include "core/TagChain.h"

#include <QString>
#include <QStringView>

namespace core {

class BaseForm;

// Hands visit each element text of a chain, without its "a", in the order
// ChainItems lists them, until visit returns true; returns whether it did.
// The texts are views into the chain: nothing is copied.
template <class Visit>
bool AnyChainItem(const QString& text, Visit&& visit)
{
    int pos = 2;
    for (int next = NextChainComma(pos, text); next != 0; next = NextChainComma(pos, text)) {
        QStringView item = QStringView(text).mid(pos - 1, next - pos);
        if (item.startsWith(u'a'))
            item = item.mid(1);
        if (visit(item))
            return true;
        pos = next + 1;
        if (next >= text.size())
            break;
    }
    return false;
}

// Whether a walk of the chain meets a button that passes acts: a loaded
// member, or with intoStrips one in a Button Strip member's chain, at any
// depth. An element that is not a number counts: only the walk reports it.
bool ChainHoldsButton(const BaseForm& form, const QString& chain, bool (*acts)(const BaseForm&, int), bool intoStrips);

} // namespace core
