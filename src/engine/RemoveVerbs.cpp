#include "engine/RemoveVerbs.h"

#include "engine/RemoveButton.h"

namespace engine {

void RemoveStripMember(LoopCall& call, int i) { RemoveButton(call.form, i, 0, true); }

} // namespace engine
