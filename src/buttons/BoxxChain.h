#pragma once

namespace core {
class BaseForm;
}

namespace buttons {

// Moves box lidx's element to the end of its Box Section's chain ("a" before
// the index of a Running Programs box); during start-up it only appends.
void AddtoBoxxList(core::BaseForm& form, int lidx);

} // namespace buttons
