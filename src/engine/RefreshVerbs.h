#pragma once

#include "engine/LoopCall.h"

// Verbs that keep buttons current: clocks, page and box buttons, and the
// border, look and nickname of every button. Internal to the engine.
namespace engine {

// A Date & Time button shows the current time.
void ClocksMember(LoopCall& call, int i);
// Page and box buttons follow their page or box, or go with it; both descend
// into Button Strips.
void RefreshPageButtonsMember(LoopCall& call, int i);
void RefreshBoxxButtonsMember(LoopCall& call, int i);

// The hover border is hidden while each button's border marks, layout and
// nickname are renewed; the trays of the view are repainted afterwards.
void HideHoverBorderFirst(LoopCall& call);
void RefreshButtonBordersMember(LoopCall& call, int i);
void RepaintViewTrays(LoopCall& call);

// Running Programs and action boxes keep their lists current; an action box
// left with nothing to act on is closed and ends the walk. The after-step
// takes note that window captions were seen.
void RefreshBoxxesMember(LoopCall& call, int i);
void ForgetIconsChanged(LoopCall& call);

// A folder box whose folder exists lists its files afresh: through its "Show
// Files" cover with the folder part folded away, or straight into its list.
void ShowFilesAndRefreshMember(LoopCall& call, int i);
void RefreshSibsMember(LoopCall& call, int i);

// The rows of a Box Section action box.
void SetBabCapsMember(LoopCall& call, int i);

} // namespace engine
