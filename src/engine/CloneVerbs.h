#pragma once

#include "engine/LoopCall.h"

// Verbs that copy a whole page onto the current page. Internal to the engine.
namespace engine {

// Every button but the page marker is copied at its own place; the new
// page's Button Section is fitted afterwards.
void ClonePageButtonsMember(LoopCall& call, int i);
void FitAfterClonePageButtons(LoopCall& call);
// Every box that lasts is made again at its place and size; the Box Section's
// needed width follows afterwards.
void ClonePageBoxxesMember(LoopCall& call, int i);
void FitAfterClonePageBoxxes(LoopCall& call);

} // namespace engine
