/*
 * Copies the members of a walked chain onto the current page, then fits that page once. The
 * destination is always read from the form, so the new page must be current before the walk
 * starts. The walk lists its elements beforehand, so copies made on the way do not lengthen it.
 */
#include "engine/CloneVerbs.h"

#include "core/TagChain.h"
#include "engine/Engine.h"

#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "pages/Pages.h"
#include "window/Window.h"

namespace engine {

namespace {

// Action boxes and the CLIF result box live only as long as what made them;
// an area's action box that closes after its row ran goes too.
bool IsTransientBoxx(const core::BaseForm& form, int lidx)
{
    // The range test below relies on the numeric order of the kind constants: a kind placed
    // between its two ends is treated as an area's action box. Without a loaded CloseBoxx such a
    // box counts as lasting.
    const int kind = core::BoxxKindOf(form, lidx);
    if (kind == core::KindStoredAction || kind == core::KindActiveAction || kind == core::KindItemFind)
        return true;
    const forms::CheckBox* close = form.CloseBoxx.find(lidx);
    return kind >= core::KindPageAction && kind <= core::KindBoxxAreaAction && close &&
           close->Value() == forms::vbChecked;
}

} // namespace

void ClonePageButtonsMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    if (!core::IsPageMarkerButton(form, i)) {
        ClearMouseDown(form);
        forms::PictureBox& source = form.ButtTray[i];
        buttons::CreateButtonFromButton(form, source, source.Left(), source.Top(),
                                        form.SidePanelTray[core::GetCurrentPage(form)], false, false);
    }
    // Runs for the page marker too, so the window is brought up to date after each member.
    form.updateNow();
}

void FitAfterClonePageButtons(LoopCall& call)
{
    core::BaseForm& form = call.form;
    if (const forms::PictureBox* page = form.SidePanelTray.find(core::GetCurrentPage(form)))
        window::SetMaxHContainer(form, core::LastTagIndex(page->Tag), false);
}

void ClonePageBoxxesMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    if (IsTransientBoxx(form, i))
        return;
    const int kind = core::BoxxKindOf(form, i);
    const forms::PictureBox& box = form.Boxx[i];
    double left = box.Left(), top = box.Top(), width = box.Width(), height = box.Height();
    boxes::CreateBoxx(form, left, top, width, height, kind, form.BoxxTitleText[i].Tag, true);
    // The new box is known only through NewBoxxIdx, so this must follow CreateBoxx before another
    // box is made.
    boxes::SetCurrentBoxx(form, form.NewBoxxIdx);
}

void FitAfterClonePageBoxxes(LoopCall& call) { window::SetMaxWBoxxArea(call.form); }

} // namespace engine
