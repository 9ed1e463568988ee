#pragma once

#include "engine/LoopCall.h"

// Internal to the engine.
namespace engine {

// The group rule: a group head met after the chain's first member ends the
// walk, so a chain that starts at a group head yields that group only. True
// when member i ended it.
bool EndsGroup(LoopCall& call, int i);

} // namespace engine
