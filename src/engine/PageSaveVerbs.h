#pragma once

#include "engine/LoopCall.h"

// Verbs that gather the records of a page file. Internal to the engine.
namespace engine {

// The button's record, then its strip's members after it.
void PageButtonSaveMember(LoopCall& call, int i);
void PageBoxxSaveMember(LoopCall& call, int i);

} // namespace engine
