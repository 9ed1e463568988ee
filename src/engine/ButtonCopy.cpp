#include "engine/Engine.h"

#include "core/BaseForm.h"

namespace engine {

void CopyButtText(core::BaseForm& form, int from, int to)
{
    if (const forms::TextBox* source = form.ButtText.find(from)) {
        form.ButtText[to].setText(source->Text());
        // As high as its source, whose height shows the text: a new button's
        // height would cut it.
        form.ButtTray[to].setHeight(form.ButtTray[from].Height());
    }
}

} // namespace engine
