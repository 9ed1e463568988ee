#pragma once

#include "engine/LoopCall.h"

// Verbs that remove the members of a chain. Internal to the engine.
namespace engine {

// Removes the member, leaving the chain to its caller.
void RemoveStripMember(LoopCall& call, int i);

} // namespace engine
