#pragma once

#include "engine/LoopCall.h"

// Verbs that press the members of a chain as a primary click would. Internal
// to the engine.
namespace engine {

// Presses every member that is not active, not a page marker and not a
// strip; a strip's members get the same verb. The after-step sets the current
// page's scroll arrows and repaints it.
void ActivateMember(LoopCall& call, int i);
void AfterActivate(LoopCall& call);

// Presses the member; the walk ends at the first group head after the first
// member, so a chain starting at a group head presses only that group.
void GroupActionPress(LoopCall& call, int i);

// The first active member whose window still runs is pressed and ends the
// walk; or the last one is remembered in the top ZipLine's Tag and pressed
// after the walk.
void PressFirstActive(LoopCall& call, int i);
void RememberLiveActive(LoopCall& call, int i);
void PressRememberedActive(LoopCall& call);

} // namespace engine
