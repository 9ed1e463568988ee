#pragma once

#include "engine/LoopCall.h"

// Verbs that collect the members of a chain into the activation lists, the
// Available Actions boxes and the CLIF result box. Internal to the engine.
namespace engine {

void EmptyALists(LoopCall& call);
void EmptyAListActive(LoopCall& call);
// Within the group: stored files, stored web addresses and active buttons
// into their three lists.
void CreateAListsMember(LoopCall& call, int i);
// Every active member, group heads or not.
void CreateAllAListMember(LoopCall& call, int i);

// Within the group, into the box being filled: every member but Fancy
// Buttons (Active Action), and but active buttons too (Stored Action).
void PopulateAABMember(LoopCall& call, int i);
void PopulateSABMember(LoopCall& call, int i);

// The CLIF search over buttons: the member is listed in the result box when
// it fits the typed text in the current mode. The walk is left at once once
// the box holds more than 20 entries; a complete walk gives the focus back
// to the CLIF field.
void PopulateButtonFindMember(LoopCall& call, int i);
void FocusCLIF(LoopCall& call);
// The CLIF file search in the folder boxes of a page.
void PopulateItemFindMember(LoopCall& call, int i);

} // namespace engine
