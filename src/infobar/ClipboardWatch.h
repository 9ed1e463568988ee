#pragma once

namespace core {
class BaseForm;
}

namespace infobar {

// The Clipboard Caddie's watch: when the clipboard's text differs from the
// one last seen (Clippy), it becomes the new Clippy and the Caddie forgets
// what it offered.
void CheckClippy(core::BaseForm& form);

} // namespace infobar
