#pragma once

#include "engine/LoopCall.h"

// Verbs that remove the members of a chain, or what they stand for. Internal
// to the engine.
namespace engine {

// Remove the member and take it out of its chain; the after-step re-fits the
// walked Button Section once.
void ClearActiveMember(LoopCall& call, int i);
void ClearStoredMember(LoopCall& call, int i);
void RefitAfterClear(LoopCall& call);

// Removes the member, leaving the chain to its caller.
void RemoveStripMember(LoopCall& call, int i);
// The emptied Button Section or Stored Section stands empty at the top.
void ResetAfterClearAllSP(LoopCall& call);
void ResetAfterClearAllMP(LoopCall& call);

// Moves the item of a stored file or folder button to the trash once the user
// agrees, and removes the button when the item is gone.
void DeleteFilesMember(LoopCall& call, int i);

// A box button of an imported page points at the box's new index.
void RemapBoxxButtonsMember(LoopCall& call, int i);
// A page button whose page is gone is removed; descends into strips.
void RemovePageButtonsMember(LoopCall& call, int i);
// Closes the box; the after-step rewrites the boxes file.
void RemoveAllBoxxesMember(LoopCall& call, int i);
void SaveAfterRemoveAllBoxxes(LoopCall& call);

} // namespace engine
