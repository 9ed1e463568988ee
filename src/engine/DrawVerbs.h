#pragma once

#include "engine/LoopCall.h"

// Verbs that switch persistent drawing, redraw, and show or hide the members
// of a chain. Internal to the engine.
namespace engine {

void BoxxAutoDrawOn(LoopCall& call, int i);
void BoxxAutoDrawOff(LoopCall& call, int i);
void ButtonAutoRedrawOn(LoopCall& call, int i);
void ButtonAutoRedrawOff(LoopCall& call, int i);
// The raised frame of a plain button; Fancy Buttons and strips have none.
void DrawBevelMember(LoopCall& call, int i);
// A box is held at its least width and height, then redrawn when framed.
void RedrawBoxxesMember(LoopCall& call, int i);
void FixHiddenBoxxesMember(LoopCall& call, int i);
void SetBoxxVisOnMember(LoopCall& call, int i);
// Page markers stay hidden.
void SetButVisOnMember(LoopCall& call, int i);
void SetButVisOffMember(LoopCall& call, int i);

} // namespace engine
