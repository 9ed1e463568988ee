/*
 * Keeps the buttons of a tray stacked without overlaps, working in twips and finding members
 * through the container's Tag chain. CreateMoveList saves a list in the form that RelocateMoveList
 * then walks to push buttons down, while StackBelowResized gathers its own and starts from each
 * button's put position. SkootchButts instead restacks the rows of the form's two sort lists,
 * which must be filled beforehand, then rounds the Tops and refits the tray.
 */
#include "buttons/Stacking.h"

#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/NumberText.h"
#include "core/TagChain.h"
#include "engine/Engine.h"

#include "forms/App.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace buttons {

namespace {

using forms::Px;

std::vector<int> RowIndices(const forms::ListBox& list)
{
    std::vector<int> out;
    out.reserve(std::size_t(list.ListCount()));
    for (int r = 0; r < list.ListCount(); ++r)
        out.push_back(engine::StackRowIndex(list.List(r)));
    return out;
}

// Returned as a copy, so a walk keeps its order even if the Tag it came from is rewritten
// meanwhile.
std::vector<int> ChainIndices(const QString& chain)
{
    std::vector<int> out;
    for (const QString& item : core::ChainItems(chain))
        out.push_back(core::StrictInt16(item));
    return out;
}

// The highest a button that follows button p in a restack may start: 2
// pixels below p, reckoned as a 32-bit float.
double BelowPrevious(const forms::PictureBox& p) { return float(p.Top() + p.Height() + Px(2)); }

} // namespace

void CreateMoveList(core::BaseForm& form, const forms::Control& sobject)
{
    forms::Container* container = sobject.container();
    engine::ActionLoop(form, container->Tag, QStringLiteral("REORGTAG"));
    const double top = sobject.Top();
    QString list;
    // The Tag is read only now, after the loop above has re-sorted it, so the list comes out top
    // first as RelocateMoveList needs.
    for (int k : ChainIndices(container->Tag))
        if (k != sobject.Index() && form.ButtTray[k].Top() >= top)
            list += ChainElement(form, k);
    form.ButtonMoveList = list.isEmpty() ? QString() : u',' + list;
}

void RelocateMoveList(core::BaseForm& form, const forms::Control& sobject)
{
    const double gap = Px(2.5);
    const forms::Control* reference = &sobject;
    for (int k : ChainIndices(form.ButtonMoveList)) {
        forms::PictureBox& tray = form.ButtTray[k];
        const double bottom = reference->Top() + reference->Height();
        // The bottom is that of the last button moved, or of sobject while none has. With the list
        // top first, once one button clears it the later ones do too, so a button left in place
        // need not become the reference.
        if (tray.Top() <= bottom) {
            tray.setTop(bottom + gap);
            reference = &tray;
        }
    }
    engine::ActionLoop(form, reference->container()->Tag, QStringLiteral("SETMAXH"));
}

void StackBelowResized(core::BaseForm& form, int bidx)
{
    const forms::PictureBox& resized = form.ButtTray[bidx];
    const forms::Container* within = resized.container();
    // Read from the chain without re-sorting it: a layout walk of the same
    // chain may be under way.
    std::vector<forms::PictureBox*> below;
    for (int k : ChainIndices(within->Tag))
        if (forms::PictureBox* tray = form.ButtTray.find(k); tray && k != bidx && tray->container() == within &&
                                                             tray->Top() >= resized.Top() &&
                                                             !core::IsPageMarkerButton(form, k))
            below.push_back(tray);
    // Buttons at the same Top keep their chain order.
    std::stable_sort(below.begin(), below.end(),
                     [](const forms::PictureBox* a, const forms::PictureBox* b) { return a->Top() < b->Top(); });
    const forms::PictureBox* previous = &resized;
    for (forms::PictureBox* tray : below) {
        const int k = tray->Index();
        const double put = core::GetButtonPutTop(form, k);
        // If the previous button starts at 300 and is 450 high, with 2 pixels being 30 twips, the
        // target is 780. A button put at 700 goes to 780 and RoomForText keeps {780, 80}; once the
        // previous one is only 300 high the target is 630, so the button returns to 700 and its
        // entry goes.
        const double target = BelowPrevious(*previous);
        // Whole twips, as the buttons file keeps a Top.
        const double top = put < target ? std::round(target) : put;
        if (top != put)
            form.RoomForText[k] = {top, top - put};
        else
            form.RoomForText.erase(k);
        if (top != tray->Top())
            tray->setTop(top);
        previous = tray;
    }
}

void KeepTopsWhole(core::BaseForm& form, const forms::Container& tray)
{
    for (int k : ChainIndices(tray.Tag)) {
        forms::PictureBox* button = form.ButtTray.find(k);
        // A button held by another container measures its Top there, so it is left alone.
        if (!button || button->container() != &tray)
            continue;
        if (const double whole = std::round(button->Top()); whole != button->Top())
            button->setTop(whole);
    }
}

void SkootchButts(core::BaseForm& form, int closeGaps, bool noResize)
{
    const double gap = Px(2);
    const bool packed = closeGaps == 1;
    const std::vector<int> above = RowIndices(form.SortListNeg); // top-most first
    const std::vector<int> below = RowIndices(form.SortListPos); // top-most first
    // 0 means that no button is placed yet, so index 0 cannot stand for a stacked button.
    int previous = 0;
    auto follow = [&](int r) {
        forms::PictureBox& tray = form.ButtTray[r];
        const double target = BelowPrevious(form.ButtTray[previous]);
        // For a target of 780, a button at 700 moves down in both modes; one at 900 moves up only
        // when gaps are closed.
        if (packed ? target != tray.Top() : target > tray.Top())
            tray.setTop(target);
    };
    // Buttons pushed above the tray's top come back from the top-most down,
    // the top-most at the gap.
    for (int r : above) {
        if (previous == 0) {
            if (form.ButtTray[r].Top() != gap)
                form.ButtTray[r].setTop(gap);
        } else {
            follow(r);
        }
        previous = r;
    }
    // With nothing above, the first button here stays where it is unless gaps are closed; the
    // others follow it.
    for (int r : below) {
        if (previous != 0)
            follow(r);
        else if (packed && form.ButtTray[r].Top() != gap)
            form.ButtTray[r].setTop(gap);
        previous = r;
    }
    if (previous == 0)
        return;
    KeepTopsWhole(form, *form.ButtTray[previous].container());
    if (below.empty())
        return;
    const QString& chain = form.ButtTray[below.back()].container()->Tag;
    engine::ActionLoop(form, chain, QStringLiteral("SETMAXW"));
    engine::ActionLoop(form, form.ButtTray[below.back()].container()->Tag,
                       noResize ? QStringLiteral("SETMAXHNORESIZE") : QStringLiteral("SETMAXH"));
}

} // namespace buttons
