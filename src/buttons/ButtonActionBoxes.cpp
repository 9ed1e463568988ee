/*
 * Opens the action boxes for one button, each through OpenBox with a fill step that supplies the
 * contents. A group head first gets a box of its own, then an engine loop sorts its members into
 * the form's AListStored, AListURL and AListActive. Each list that isn't empty gets one more box
 * and is then cleared. A button that heads nothing gets a single box chosen by its type.
 */
#include "buttons/ButtonActionBoxes.h"

#include "actions/Actions.h"
#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "engine/Engine.h"

#include "forms/App.h"

#include <functional>
#include <optional>

namespace buttons {

namespace {

using forms::Px;

// Starting heights handed to CreateBoxx; a kind other than KindStoredAction takes the second.
constexpr double StoredActionHeight = 5000;
constexpr double ActiveActionHeight = 4000;

// Creates the box at the button's place (or at top), fills it, then draws,
// lifts into the Box Section and shows it, and repaints the window.
void OpenBox(core::BaseForm& form, int bidx, int kind, const std::function<void(int lidx)>& fill,
             std::optional<double> top = {})
{
    double left = actions::GetActionBoxxLeft(form, bidx);
    double at = top ? *top : actions::GetActionBoxxTop(form, bidx);
    double width = actions::GetActionBoxxWidth(form, bidx);
    double height = kind == core::KindStoredAction ? StoredActionHeight : ActiveActionHeight;
    const QString root =
        kind == core::KindStoredAction ? QStringLiteral("Stored Action") : QStringLiteral("Active Action");
    boxes::CreateBoxx(form, left, at, width, height, kind, root, true);
    // CreateBoxx leaves the new index in NewBoxxIdx. It is copied before fill runs, so the steps
    // below stay with this box even if the field changes.
    const int lidx = form.NewBoxxIdx;
    // The box is filled before it is drawn and made visible last, so it doesn't show half built.
    fill(lidx);
    boxes::DrawBoxx(form, lidx, kind, true);
    actions::KeepBoxxInContainer(form, lidx);
    form.Boxx[lidx].setVisible(true);
    form.updateNow();
}

void OpenStored(core::BaseForm& form, int bidx, const std::function<void(int lidx)>& fill,
                std::optional<double> top = {})
{
    OpenBox(form, bidx, core::KindStoredAction, fill, top);
}

// The stored members, the web-address members and the active members.
void SortMembers(core::BaseForm& form, int bidx)
{
    // A strip lists its members in its own Tag. For another head they are gathered from the tray's
    // chain, starting from bidx, and come back as a chain in text form.
    const QString chain = IsButtStrip(form, bidx) ? form.ButtStrip[bidx].Tag
                                                  : engine::FunctionLoop(form, form.ButtTray[bidx].container()->Tag,
                                                                         QStringLiteral("CREATEBELOWLIST"), bidx)
                                                        .toString();
    engine::ActionLoop(form, chain, QStringLiteral("CREATEALISTS"));
}

// The one box of a button that heads no members.
void OpenOwnBox(core::BaseForm& form, int bidx)
{
    const QString kind = GetButtonKind(form, bidx);
    if (IsActiveButton(form, bidx)) {
        // The fill step ignores the box index because PopulateAAB is given only the kind and the
        // button.
        OpenBox(form, bidx, core::KindActiveAction, [&](int) { actions::PopulateAAB(form, kind, bidx); });
        return;
    }
    OpenStored(form, bidx, [&](int lidx) {
        // The first matching test wins, so the order matters for a button that fits several. A web
        // link's layout is set before the box is filled, while the Fancy, clone, box and page
        // variants are adjusted afterwards. Web links and clones are filled from the full name,
        // the others from the kind.
        if (IsWebLinkButton(form, bidx)) {
            actions::LayoutSABForURL(form, lidx);
            actions::PopulateSAB(form, GetButtonFullname(form, bidx), bidx, lidx);
        } else if (boxes::IsFancyName(kind)) {
            actions::PopulateSAB(form, kind, bidx, lidx);
            actions::SetFancySAB(form, lidx);
        } else if (IsBoxxCloneButton(form, bidx)) {
            actions::PopulateSAB(form, GetButtonFullname(form, bidx), bidx, lidx);
            actions::SetBoxxCloneButtonSAB(form, lidx);
        } else if (IsBoxxButton(form, bidx)) {
            actions::PopulateSAB(form, kind, bidx, lidx);
            actions::SetBoxxButtonSAB(form, lidx);
        } else if (IsPageButton(form, bidx)) {
            actions::PopulateSAB(form, kind, bidx, lidx);
            actions::SetPageButtonSAB(form, lidx);
        } else {
            actions::PopulateSAB(form, kind, bidx, lidx);
        }
    });
}

void OpenMemberBoxes(core::BaseForm& form, int bidx)
{
    const forms::PictureBox& button = form.ButtTray[bidx];
    const forms::Container* tray = button.container();
    const QString kind = GetButtonKind(form, bidx);
    if (!form.AListStored.isEmpty()) {
        OpenStored(form, bidx, [&](int lidx) { actions::PopulateSAB(form, kind, bidx, lidx); });
        // Emptied once its box is open. Left full, the list would make the next button that heads
        // nothing look as if it had members, since OpenButtonActionBoxes tests the lists for it
        // too.
        form.AListStored.clear();
    }
    if (!form.AListURL.isEmpty()) {
        const forms::Container* above = tray ? tray->container() : nullptr;
        // Measured from the container around the tray: a button at 600 with that container at 300
        // gives 900 plus Px(2). A missing container counts as 0.
        const double top = button.Top() + (above ? above->Top() : 0) + Px(2);
        OpenStored(
            form, bidx,
            [&](int lidx) {
                actions::LayoutSABForURL(form, lidx);
                actions::PopulateSAB(form, GetButtonFullname(form, bidx), bidx, lidx);
            },
            top);
        form.AListURL.clear();
    }
    if (!form.AListActive.isEmpty()) {
        // Here the tray's own Top is added, so a button at 600 in a tray at 150 gives 750 plus
        // Px(2).
        const double top = button.Top() + (tray ? tray->Top() : 0) + Px(2);
        OpenBox(
            form, bidx, core::KindActiveAction, [&](int) { actions::PopulateAAB(form, kind, bidx); }, top);
        form.AListActive.clear();
    }
}

} // namespace

void OpenButtonActionBoxes(core::BaseForm& form, int bidx)
{
    const bool heads = HeadsGroup(form, bidx);
    if (heads) {
        OpenStored(form, bidx, [&](int lidx) {
            actions::PopulateSAB(form, GetButtonKind(form, bidx), bidx, lidx);
            actions::SetFancySAB(form, lidx);
        });
        SortMembers(form, bidx);
    }
    // A head without members already has its box, so neither branch runs for it.
    const bool noMembers = form.AListStored.isEmpty() && form.AListURL.isEmpty() && form.AListActive.isEmpty();
    if (noMembers && !heads)
        OpenOwnBox(form, bidx);
    else if (!noMembers)
        OpenMemberBoxes(form, bidx);
}

} // namespace buttons
