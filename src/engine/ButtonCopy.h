#pragma once

namespace core {
class BaseForm;
}

namespace engine {

// A cloned Text Block gets its source's text; nothing for other buttons. The
// target's text field must exist when the source's does.
void CopyButtText(core::BaseForm& form, int from, int to);

} // namespace engine
