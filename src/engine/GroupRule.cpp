/*
 * Ends a chain walk at the next group head by setting stop on the LoopCall; the head
 * FirstBidxInTag finds is exempt.
 */
#include "engine/GroupRule.h"

#include "core/TagChain.h"

#include "core/ButtonModel.h"

namespace engine {

bool EndsGroup(LoopCall& call, int i)
{
    if (!core::IsGroupHeadButton(call.form, i))
        return false;
    const int first = core::FirstBidxInTag(call.stag, [&](int b) { return core::IsPageMarkerButton(call.form, b); });
    if (i == first)
        return false;
    call.stop = true;
    return true;
}

} // namespace engine
