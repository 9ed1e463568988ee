#pragma once

#include "engine/LoopCall.h"

// Verbs over the active buttons of a chain. Internal to the engine.
namespace engine {

// Refreshes an active member from its window or removes it; descends into
// Button Strips.
void RefreshButtonsMember(LoopCall& call, int i);
// Removes an active member lying directly on a page whose window is gone.
void RemoveOldActivesMember(LoopCall& call, int i);
// The screen miniature of an active member at half or full size.
void SetDTSmallMember(LoopCall& call, int i);
void SetDTLargeMember(LoopCall& call, int i);

} // namespace engine
