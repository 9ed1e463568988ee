/*
 * Keeps a box listed once in the Tag chain of the container that holds it.
 */
#include "buttons/Buttons.h"

#include "core/BaseForm.h"
#include "core/NumberText.h"

#include "core/TagChain.h"
#include "engine/Engine.h"

namespace buttons {

void AddtoBoxxList(core::BaseForm& form, int lidx)
{
    const forms::PictureBox& box = form.Boxx[lidx];
    forms::Container& area = *box.container();
    // Left in place, the old element would make the box appear twice.
    if (!form.StartingUp)
        engine::RemoveFromTagChain(area.Tag, box);
    area.Tag = core::ChainWith(area.Tag, lidx, core::Val(box.Tag) == 1);
}

} // namespace buttons
