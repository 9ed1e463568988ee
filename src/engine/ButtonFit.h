#pragma once

namespace core {
class BaseForm;
}

namespace engine {

// Lets the tray that holds the button (through its strip) grow to the
// button's text: the MainPanel's figures for the two stacks, the page's for a
// Button Section. Nothing for a page marker.
void SetMaxWForButton(core::BaseForm& form, int bidx);

} // namespace engine
