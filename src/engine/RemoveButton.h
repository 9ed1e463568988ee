#pragma once

namespace core {
class BaseForm;
}

namespace engine {

// The one destructor of a button. With unchain 1 its element leaves its
// container's chain and, unless bulk, the container is re-fitted; a strip
// member's strip is re-sorted and re-spaced. A Button Strip's members go
// with it. Every control of the button is unloaded; the index is free again.
void RemoveButton(core::BaseForm& form, int bidx, int unchain, bool bulk);

} // namespace engine
