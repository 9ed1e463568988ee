#pragma once

#include "engine/LoopCall.h"

// The verbs that keep the buttons of a tray or a Button Strip in order and in
// shape: re-sort, stack, skootch, space equally, strip nicknames, needed
// heights and widths. Internal to the engine: the verb table names them.
namespace engine {

void ClearSortLists(LoopCall& call);
void EnterPosition(LoopCall& call, int i);
void PublishSortLists(LoopCall& call);
void RebuildInPositionOrder(LoopCall& call);
void RebuildInReversePositionOrder(LoopCall& call);

void HideCaddie(LoopCall& call);
void StackHigh(LoopCall& call, int i);
void StackHighActive(LoopCall& call, int i);
void StackHighStored(LoopCall& call, int i);
void StackLow(LoopCall& call, int i);
void StackLowActive(LoopCall& call, int i);
void StackLowStored(LoopCall& call, int i);
void AfterStackHigh(LoopCall& call);
void AfterStackLow(LoopCall& call);

void SkootchDown(LoopCall& call, int i);
void SkootchDownActive(LoopCall& call, int i);
void SkootchDownStored(LoopCall& call, int i);
void SkootchUp(LoopCall& call, int i);
void SkootchUpActive(LoopCall& call, int i);
void SkootchUpStored(LoopCall& call, int i);
void AfterSkootch(LoopCall& call);

void StartEqualSpacing(LoopCall& call);
void SpaceEqually(LoopCall& call, int i);
void HideStripNick(LoopCall& call, int i);
void CenterStripNicks(LoopCall& call, int i);

void StartNeededHeight(LoopCall& call);
void RaiseNeededHeight(LoopCall& call, int i);
void RaiseNeededHeightNoResize(LoopCall& call, int i);
void StartNeededWidth(LoopCall& call);
void RaiseNeededWidth(LoopCall& call, int i);
void RaiseNeededWidthInStrip(LoopCall& call, int i);

// A row of the hidden position lists SortListNeg and SortListPos that a
// re-sort fills: the position right-aligned in six characters (wider when it
// needs more), ",", the button index.
QString StackSortKey(double position, int index);

} // namespace engine
