/*
 * Searches a chain depth first for a button that passes a test, following Button Strip members
 * into their own chains by recursion.
 */
#include "core/ChainScan.h"

#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/NumberText.h"

#include "forms/RuntimeError.h"

namespace core {

bool ChainHoldsButton(const BaseForm& form, const QString& chain, bool (*acts)(const BaseForm&, int), bool intoStrips)
{
    return AnyChainItem(chain, [&](QStringView item) {
        int i = 0;
        try {
            i = StrictInt16(item);
        } catch (const forms::RuntimeError&) {
            return true;
        }
        // An element whose button is not loaded is passed over, and its strip chain is not
        // searched either.
        if (!form.ButtTray.exists(i))
            return false;
        if (acts(form, i))
            return true;
        return intoStrips && IsButtStrip(form, i) && form.ButtStrip.exists(i) &&
               ChainHoldsButton(form, form.ButtStrip[i].Tag, acts, true);
    });
}

} // namespace core
