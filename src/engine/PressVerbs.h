#pragma once

#include "engine/LoopCall.h"

// Verbs that press the members of a chain as a primary click would. Internal
// to the engine.
namespace engine {

// Presses the member; the walk ends at the first group head after the first
// member, so a chain starting at a group head presses only that group.
void GroupActionPress(LoopCall& call, int i);

} // namespace engine
