#pragma once

namespace core {
class BaseForm;
}

namespace infobar {

// Holds on the InfoBar that a text was longer than the bytes its field keeps
// (typed, pasted, dropped or put there by the program), and stopped.
void TellTextStopped(core::BaseForm& form, int bytes);

} // namespace infobar
