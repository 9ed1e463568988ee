#pragma once

namespace core {
class BaseForm;
}

namespace buttons {

// A new button at the first free index, left in NewBidx, of button Index's
// class and kind, with its nickname (and the user's rename mark) and full
// name. Its container, look and place are the caller's.
void CloneButton(core::BaseForm& form, int Index);

} // namespace buttons
