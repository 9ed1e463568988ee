/*
 * Opens the action box that belongs to the area under a press. The X of the press, compared with
 * the left edges of the viewer and the MainPanel, picks the kind, title and size; CreateBoxx then
 * makes the box and leaves its index in NewBoxxIdx, which the later steps rely on. The
 * ActiveStack's box takes its own path, because its list is filled from the active buttons first.
 */
#include "actions/ActionBoxFilling.h"
#include "actions/ActionTrayLayout.h"
#include "actions/Actions.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/Geometry.h"
#include "core/PageLookup.h"
#include "engine/Engine.h"

#include "forms/App.h"

namespace actions {

namespace {

using forms::Px;

// The ActiveStack's box: one entry per active button, all selected, and only
// "Deactivate" to act on them.
void OpenActiveStackBoxx(core::BaseForm& form)
{
    double left = GetActionBoxxLeft(form, 0), top = 1, width = GetActionBoxxWidth(form, 0), height = 4000;
    boxes::CreateBoxx(form, left, top, width, height, core::KindActiveAction, QStringLiteral("Active Action"), true);
    const int lidx = form.NewBoxxIdx;
    // This pass must come before the test below, which reads the AListActive it is there to fill;
    // with no active buttons the box opens without entries from it.
    engine::ActionLoop(form, QString(form.AllActiveTray.Tag), QStringLiteral("CREATEALLALIST"));
    if (!form.AListActive.isEmpty()) {
        ResetFolderList(form, lidx);
        engine::ActionLoop(form, QString(form.AListActive), QStringLiteral("POPULATEAAB"));
    }
    LayoutAABDeactivateOnly(form, lidx);
    boxes::SubForSelectedItems(form, form.FolderList[lidx], QStringLiteral("Select"), false);
    boxes::DrawBoxx(form, lidx, core::KindActiveAction, true);
    KeepBoxxInContainer(form, lidx);
    form.Boxx[lidx].setVisible(true);
    // The list is shared through the form, so it is emptied to keep these buttons out of its next
    // use.
    form.AListActive.clear();
}

} // namespace

void OpenAreaActionBoxx(core::BaseForm& form, double X, double Y)
{
    const double V = form.viewer.Left(), M = form.MainPanel.Left();
    const double edge = form.MPEdgeWidth * Px();
    const forms::PictureBox* area = form.BoxxArea.find(core::GetCurrentPage(form));
    const double H = area ? area->Height() : 0;
    double left = 0, top = 0, width = 0, height = 0;
    int kind = 0;
    QString root;
    // With V 3000, edge 60 and M 9000, X 2999 asks for the page's Button Section and 3061 for the
    // Box Section, while 3000 to 3060 and exactly 9000 fall through to the last branch.
    if (X < V) {
        kind = core::KindPageAction;
        root = QStringLiteral("COMPARTMENT ACTION");
        width = GetActionBoxxWidth(form, 0);
        height = 5960;
        top = core::GetSafeValue(Y, 0, H - 5940);
    } else if (X > V + edge && X < M) {
        // The press point stands in for a button index, negated.
        const int at = -int(std::lrint(X));
        kind = core::KindBoxxAreaAction;
        root = QStringLiteral("BOXXAREA ACTION");
        left = GetActionBoxxLeft(form, at);
        width = GetActionBoxxWidth(form, at);
        height = 2600;
        top = core::GetSafeValue(Y, 0, H - 2580);
    } else if (X > M && Y == 1) {
        OpenActiveStackBoxx(form);
        return;
    } else if (X > M) {
        kind = core::KindMPStoredAction;
        root = QStringLiteral("MPSTORED ACTION");
        left = GetActionBoxxLeft(form, 0);
        width = GetActionBoxxWidth(form, 0);
        height = 3320;
        top = core::GetSafeValue(Y, 0, H - 2580);
    } else {
        return;
    }
    boxes::CreateBoxx(form, left, top, width, height, kind, root, true);
    // NewBoxxIdx may name no box after the call, and the lines below index Boxx with it.
    if (!form.Boxx.exists(form.NewBoxxIdx))
        return;
    KeepBoxxInContainer(form, form.NewBoxxIdx);
    form.Boxx[form.NewBoxxIdx].setVisible(true);
}

} // namespace actions
