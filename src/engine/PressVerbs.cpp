#include "engine/PressVerbs.h"

#include "buttons/ButtonModel.h"
#include "buttons/ButtonPress.h"
#include "engine/TagChain.h"

namespace engine {

void GroupActionPress(LoopCall& call, int i)
{
    const int first = FirstBidxInTag(call.stag, [&](int b) { return buttons::IsPageMarkerButton(call.form, b); });
    if (buttons::IsGroupHeadButton(call.form, i) && i != first) {
        call.stop = true;
        return;
    }
    buttons::ButtTray_MouseDown(call.form, i, 1, 0, 0, 0);
    buttons::ButtTray_MouseUp(call.form, i, 1, 0, 0, 0);
}

} // namespace engine
