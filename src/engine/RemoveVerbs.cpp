/*
 * Removes buttons and boxes during a chain walk, or renumbers what they point at, and tidies the
 * container after the walk. Most button removals go through RemoveButton in bulk, which leaves the
 * re-fitting to an after-step run once. Sections that were emptied as a whole get their chain,
 * position and height reset instead. Deleting files asks the user through TrashItems and drops a
 * button only when its item has really gone.
 */
#include "engine/RemoveVerbs.h"

#include "engine/ActionLoop.h"
#include "engine/Engine.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/FileExistence.h"
#include "core/NumberText.h"
#include "lifecycle/Lifecycle.h"
#include "pages/Pages.h"
#include "window/Window.h"

#include "forms/RuntimeError.h"

#include <cmath>

namespace engine {

namespace {

// The walked Button Section, or the current page's when the chain named none.
forms::Container* ButtonSectionOf(LoopCall& call)
{
    if (forms::Container* walked = call.walked())
        return walked;
    return call.form.SidePanelTray.find(core::GetCurrentPage(call.form));
}

void ResetTray(core::BaseForm& form, forms::PictureBox& tray, double height)
{
    // The Tag is the container's chain, so clearing it drops links that members removed without
    // unchaining left behind. The arrows are set only once top and height have their final values.
    tray.Tag.clear();
    tray.setTop(0);
    tray.setHeight(height);
    window::SetScrollArrows(form, tray);
    tray.Refresh();
}

} // namespace

void ClearActiveMember(LoopCall& call, int i)
{
    // Unchaining matters here because other members stay in the chain; bulk puts off the width and
    // height steps until RefitAfterClear.
    if (core::IsActiveButton(call.form, i))
        RemoveButton(call.form, i, 1, true);
}

void ClearStoredMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    // A page marker is kept even if it also counts as a stored or fancy button.
    if ((core::IsStoredButton(form, i) || core::IsFancyButton(form, i)) && !core::IsPageMarkerButton(form, i))
        RemoveButton(form, i, 1, true);
}

void RefitAfterClear(LoopCall& call)
{
    forms::Container* section = ButtonSectionOf(call);
    if (!section)
        return;
    ActionLoop(call.form, section->Tag, QStringLiteral("SETMAXW"));
    ActionLoop(call.form, section->Tag, QStringLiteral("SETMAXH"));
}

void RemoveStripMember(LoopCall& call, int i) { RemoveButton(call.form, i, 0, true); }

void ResetAfterClearAllSP(LoopCall& call)
{
    core::BaseForm& form = call.form;
    // The cast gives null both when no section was found and when it is not a picture box;
    // together with the name test, this limits the reset to a SidePanelTray.
    auto* section = dynamic_cast<forms::PictureBox*>(ButtonSectionOf(call));
    if (!section || section->Name() != u"SidePanelTray")
        return;
    const double height = form.SidePanelTray_tray.Height();
    form.PageStackH[section->Index()] = height;
    ResetTray(form, *section, height);
}

void ResetAfterClearAllMP(LoopCall& call)
{
    core::BaseForm& form = call.form;
    const double height = std::floor(form.AllStoredTray_tray.Height());
    // The remembered stack height and the tray get the same whole number: 412.75 becomes 412 in
    // both.
    form.StoredStackH = height;
    ResetTray(form, form.AllStoredTray, height);
}

void DeleteFilesMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    if (!core::IsStoredButton(form, i) || core::IsWebLinkButton(form, i))
        return;
    platform::Files& files = *form.os().files;
    // The item the button opens is the one tested, deleted and tested again.
    const QString path = form.ButtIcon[i].Tag;
    // An empty result covers a refusal by the user, a path that is not absolute and a move that
    // failed; in each case the button stays.
    if (!core::DoesFileReallyExist(files, path) || TrashItems(form, {path}).isEmpty())
        return;
    if (!core::DoesFileReallyExist(files, path))
        RemoveButton(form, i, 1, true);
}

void RemapBoxxButtonsMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    if (!core::IsBoxxButton(form, i))
        return;
    const double old = core::Val(form.ButtIcon[i].Tag);
    // The range is checked on the double, before the conversion to an unsigned index. With four
    // entries, 3 passes and 4 raises error 9. If entry 2 holds 5, a Tag of "2" becomes "5".
    if (old < 0 || old >= double(form.BoxxIndexMap.size()))
        throw forms::RuntimeError(9, QStringLiteral("Subscript out of range"));
    form.ButtIcon[i].Tag = QString::number(form.BoxxIndexMap[std::size_t(old)]);
}

void RemovePageButtonsMember(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    if (!form.ButtTray.exists(i))
        return;
    const int page = core::ValInt16(form.ButtIcon[i].Tag);
    // The page number is read from any button's tag but counts only for a page button. Numbers
    // below 1 and pages without a menu item are treated as gone.
    if (core::IsPageButton(form, i) && (page < 1 || !form.PageMenuItem.exists(page))) {
        // Not in bulk: this verb has no after-step here to re-fit the container, so each removal
        // does it.
        RemoveButton(form, i, 1, false);
        return;
    }
    if (core::IsButtStrip(form, i) && form.ButtStrip.exists(i))
        ActionLoop(form, form.ButtStrip[i].Tag, call.verb);
}

void RemoveAllBoxxesMember(LoopCall& call, int i) { boxes::RemoveBoxx(call.form, i); }

void SaveAfterRemoveAllBoxxes(LoopCall& call) { lifecycle::BoxxesSave(call.form); }

} // namespace engine
