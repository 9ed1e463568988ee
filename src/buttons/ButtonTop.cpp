/*
 * Finds a control's upper neighbour by walking its container's freshly sorted chain, then moves
 * the control's Top to line up with that neighbour.
 */
#include "ButtonTop.h"

#include "core/BaseForm.h"
#include "core/TagChain.h"
#include "engine/Engine.h"
#include "forms/App.h"

namespace buttons {

int BelowWhichButton(core::BaseForm& form, const forms::Control& mObject)
{
    const forms::Container* container = mObject.container();
    if (!container)
        return 0;
    engine::ActionLoop(form, container->Tag, QStringLiteral("REORGTAG"));
    int above = 0;
    for (const QString& item : core::ChainItems(container->Tag)) {
        bool ok = false;
        const int k = item.toInt(&ok);
        if (!ok || !form.ButtTray.exists(k) || !form.ButtIcon.exists(k))
            continue;
        // The chain runs downward after the sort, so the last match kept is the nearest.
        if (form.ButtTray[k].Top() < mObject.Top() && form.ButtIcon[k].Tag != u"page")
            above = k;
    }
    return above;
}

void AdjustButtonTop(core::BaseForm& form, forms::Control& mObject)
{
    const double gap = 2.5 * form.app().env().screen->TwipsPerPixelY();
    if (mObject.Top() <= 0)
        mObject.setTop(gap);
    const int k = BelowWhichButton(form, mObject);
    if (k == 0)
        return;
    const forms::PictureBox& above = form.ButtTray[k];
    // With the button above at Top 300 and Height 600, a Top of 500 becomes 300, 700 becomes 900
    // plus the gap, and 1000 stays.
    const double half = above.Top() + above.Height() / 2;
    const double bottom = above.Top() + above.Height();
    if (mObject.Top() <= half)
        mObject.setTop(above.Top());
    else if (mObject.Top() <= bottom)
        mObject.setTop(bottom + gap);
}

} // namespace buttons
