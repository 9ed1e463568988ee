#pragma once

#include "engine/LoopCall.h"

// Verbs over the active buttons of a chain. Internal to the engine.
namespace engine {

// Refreshes an active member from its window or removes it; descends into
// Button Strips.
void RefreshButtonsMember(LoopCall& call, int i);
void AfterRefreshButtons(LoopCall& call);
// Removes an active member lying directly on a page whose window is gone.
void RemoveOldActivesMember(LoopCall& call, int i);
// Brings the window of an active member forward, three times in a row;
// descends into Button Strips.
void ShowSPActivesMember(LoopCall& call, int i);
// Asks the window of an active member to close and brings it forward, so a
// question the closing program asks comes to the front. The button stays
// until the window is gone.
void CloseActivesMember(LoopCall& call, int i);
// No button is under the pointer any more.
void ClearHoverBidx(LoopCall& call);
// The screen miniature of an active member at half or full size.
void SetDTSmallMember(LoopCall& call, int i);
void SetDTLargeMember(LoopCall& call, int i);

} // namespace engine
