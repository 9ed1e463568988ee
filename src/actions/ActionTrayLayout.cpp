/*
 * Re-fits an action box's rows, check box and grooves when its tray is resized.
 * ConnectActionTrayEvents installs the Resize handlers; the index of the resized tray is the box
 * index and picks the matching element of each row array. The Active Action and Box Section
 * handlers first compare the box's width with the one kept in h1's Tag, so that Tag must still
 * hold the old width when they run.
 */
#include "actions/ActionTrayLayout.h"

#include "actions/ActionBoxes.h"
#include "actions/ActionRows.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "engine/Engine.h"

#include "forms/App.h"

#include <vector>

namespace actions {

namespace {

using forms::Px;

double Bottom(const forms::Control& c) { return c.Top() + c.Height(); }

// A tray too narrow for its margins leaves its rows without width.
void Widen(const std::vector<forms::Control*>& rows, double width)
{
    // Too narrow a tray gives a negative width, which becomes 0: 100 less a margin of 135 is -35,
    // so the rows get 0.
    const double w = width < 0 ? 0 : width;
    for (forms::Control* row : rows) {
        if (row->Width() != w)
            row->setWidth(w);
    }
}

void CentreCheckBox(core::BaseForm& form, int lidx)
{
    forms::CheckBox& close = form.CloseBoxx[lidx];
    const forms::Container* tray = close.container();
    if (tray && close.Left() != tray->Width() / 2 - close.Width() / 2)
        close.setLeft(tray->Width() / 2 - close.Width() / 2);
}

// The rows of the Active Action and Box Section trays follow the box's width
// only when it changed since the box was last drawn.
bool WidthChanged(const core::BaseForm& form, int lidx)
{
    // The comparison is between texts, so the Tag must be written in this same 12-digit format;
    // another spelling of an equal width counts as a change.
    return form.h1[lidx].Tag != QString::number(form.Boxx[lidx].Width(), 'g', 12);
}

} // namespace

void SABTray_Resize(core::BaseForm& form, int lidx)
{
    const double row = form.SABTray[lidx].Width() - Px(9);
    Widen(RowsAt(form.sabRows(), lidx), row);
    // These two are 4 pixels narrower than the rows, so 13 pixels short of the tray.
    Widen({&form.SAB_CopToDD[lidx], &form.SAB_NewDD[lidx]}, row - Px(4));
    CentreCheckBox(form, lidx);
}

void CompActionBoxxTray_Resize(core::BaseForm& form, int lidx)
{
    const double width = form.CompActionBoxxTray[lidx].Width();
    const double row = width - 3 * form.CompActionBoxx_Cle[0].Left() - Px();
    const bool page = core::BoxxKindOf(form, lidx) == core::KindPageAction;
    Widen(RowsAt(page ? form.compActionRows() : form.mpsActionRows(), lidx), row);
    CentreCheckBox(form, lidx);
    // The grooves keep their template length, centred on the tray.
    const forms::Line& pattern = form.ABLine1T[0];
    // Half the groove's length goes to each side of the middle: a template from 100 to 500 in a
    // tray 1000 wide gives 300 to 700.
    const double x1 = width / 2 - (pattern.X2() - pattern.X1()) / 2;
    const double x2 = x1 + (pattern.X2() - pattern.X1());
    for (forms::Line* line : ABLines(form, lidx, page ? core::KindPageAction : core::KindMPStoredAction)) {
        if (line->X1() != x1 || line->X2() != x2)
            line->setEnds(x1, line->Y1(), x2, line->Y2());
    }
}

void AABTray_Resize(core::BaseForm& form, int lidx)
{
    if (!WidthChanged(form, lidx))
        return;
    Widen(RowsAt(form.aabRows(), lidx), form.AABTray[lidx].Width() - 3 * form.AAB_Alw[0].Left());
    CentreCheckBox(form, lidx);
}

void BABTray_Resize(core::BaseForm& form, int lidx)
{
    if (!WidthChanged(form, lidx))
        return;
    Widen(RowsAt(form.babRows(), lidx), form.BABTray[lidx].Width() - 3 * form.BAB_Rem[0].Left());
    CentreCheckBox(form, lidx);
}

void LayoutAABDeactivateOnly(core::BaseForm& form, int lidx)
{
    forms::Label& remove = form.AAB_Rem[lidx];
    // Once the Remove row is hidden the call ends here, so a second call changes nothing.
    if (!remove.Visible())
        return;
    for (forms::Label* row : {&form.AAB_Alw[lidx], &form.AAB_NAlw[lidx], &remove})
        row->setVisible(false);
    // Each place is derived from the one set before it, so the order counts: row, check box, then
    // tray height.
    forms::Label& deactivate = form.AAB_Clo[lidx];
    deactivate.setTop(form.AAB_Alw[lidx].Top());
    forms::CheckBox& close = form.CloseBoxx[lidx];
    close.setTop(Bottom(deactivate) + Px(5));
    form.AABTray[lidx].setHeight(Bottom(close) + Px(12));
    engine::SetHoverBorderVis(form, false);
}

void ConnectActionTrayEvents(core::BaseForm& form)
{
    const auto on = [&form](forms::ArrayBase& trays, void (*handler)(core::BaseForm&, int)) {
        trays.on().Resize = [&form, handler](forms::Control& tray) { handler(form, tray.Index()); };
    };
    on(form.SABTray, SABTray_Resize);
    on(form.CompActionBoxxTray, CompActionBoxxTray_Resize);
    on(form.AABTray, AABTray_Resize);
    on(form.BABTray, BABTray_Resize);
}

} // namespace actions
