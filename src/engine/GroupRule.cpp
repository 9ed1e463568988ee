#include "engine/GroupRule.h"

#include "engine/TagChain.h"

#include "buttons/ButtonModel.h"

namespace engine {

bool EndsGroup(LoopCall& call, int i)
{
    if (!buttons::IsGroupHeadButton(call.form, i))
        return false;
    const int first = FirstBidxInTag(call.stag, [&](int b) { return buttons::IsPageMarkerButton(call.form, b); });
    if (i == first)
        return false;
    call.stop = true;
    return true;
}

} // namespace engine
