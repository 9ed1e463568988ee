#include "engine/Engine.h"

#include "core/BaseForm.h"

namespace engine {

void CopyButtText(core::BaseForm& form, int from, int to)
{
    if (const forms::TextBox* source = form.ButtText.find(from))
        form.ButtText[to].setText(source->Text());
}

} // namespace engine
