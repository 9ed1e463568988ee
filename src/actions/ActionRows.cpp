/*
 * Holds the helpers that the action rows share: picking rows, and wiring hover, press and drop
 * handling. Handlers are set on a control array, so one handler serves the rows of many boxes and
 * learns the box from the control's index. They keep a reference to the form, which must outlive
 * them.
 */
#include "actions/ActionRows.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include <QPointF>

#include <algorithm>

namespace actions {

using forms::Control;

// Compares addresses, not contents, and keeps the order of what remains. An entry that is null or
// not in the list removes nothing.
Rows Except(Rows rows, std::initializer_list<const forms::ControlArray<forms::Label>*> left)
{
    std::erase_if(rows, [&left](const forms::ControlArray<forms::Label>* row) {
        return std::find(left.begin(), left.end(), row) != left.end();
    });
    return rows;
}

// The rows must be loaded at lidx. Extra fields follow the rows, so four rows and one field give
// five pointers.
std::vector<Control*> RowsAt(const Rows& rows, int lidx, std::initializer_list<Control*> fields)
{
    std::vector<Control*> at;
    for (forms::ControlArray<forms::Label>* row : rows)
        at.push_back(&(*row)[lidx]);
    at.insert(at.end(), fields);
    return at;
}

void ActionRowDone(core::BaseForm& form, int lidx)
{
    engine::ResetMouseOver(form, 0);
    // This may remove the box, so lidx must not be used to reach its controls afterwards.
    boxes::CloseBoxxIfChecked(form, lidx);
    engine::ReleaseButtonC(form);
}

void HoverRow(core::BaseForm& form, Control& row)
{
    if (forms::Container* tray = row.container()) {
        engine::PlaceButtonBorder(form, form.butbord, *tray);
        engine::PlaceHoverBorder(form, row, false);
    }
}

void WireHint(core::BaseForm& form, forms::ControlArray<forms::Label>& rows, std::function<QString(int)> hint)
{
    rows.on().MouseMove = [&form, hint = std::move(hint)](Control& row, int, int, double, double) {
        HoverRow(form, row);
        // Without a hint the row still gets its border; an empty hint text leaves the title as it
        // was.
        if (!hint)
            return;
        if (const QString text = hint(row.Index()); !text.isEmpty())
            infobar::SetMainTitle(form, text);
    };
}

// A press marks the row itself through its Tag, and act runs on release if WasPressed confirms it.
// Wiring the array again replaces both handlers.
void WireTagRow(core::BaseForm& form, forms::ControlArray<forms::Label>& rows, RowAction act)
{
    forms::Handlers& on = rows.on();
    on.MouseDown = [&form](Control& row, int, int, double, double) {
        row.Tag = QStringLiteral("1");
        engine::PressButtonC(form);
    };
    on.MouseUp = [&form, act = std::move(act)](Control& row, int, int shift, double, double) {
        if (engine::WasPressed(row))
            act(row.Index(), shift);
        // Every way out of the release, a refusal that keeps the box open
        // included, leaves the hover border raised: it frames each row
        // hovered next. The row may be gone with its box by now.
        engine::ReleaseButtonC(form);
    };
}

// Here the form remembers the pressed control, so a release on another row does not run act.
void WirePressedRow(core::BaseForm& form, forms::ControlArray<forms::Label>& rows, RowAction act)
{
    forms::Handlers& on = rows.on();
    on.MouseDown = [&form](Control& row, int, int, double, double) {
        engine::SetMouseDownObject(form, row);
        engine::PressButtonC(form);
    };
    on.MouseUp = [&form, act = std::move(act)](Control& row, int, int shift, double, double) {
        if (engine::IsMouseDownObject(form, row)) {
            // Cleared before act, which may unload the row, so the form does not go on remembering
            // a control that is gone.
            engine::ClearMouseDownObject(form);
            act(row.Index(), shift);
        }
        // As after a marked row's release.
        engine::ReleaseButtonC(form);
    };
}

void ForwardDropsToBoxxTray(core::BaseForm& form, forms::ArrayBase& parts)
{
    parts.on().DragDrop = [&form](Control& part, Control& source, double x, double y) {
        QPointF at(x, y);
        const Control* c = &part;
        // A drop at (50, 20) on a label at (100, 300), inside a tray at (0, 1200), becomes (150,
        // 1520) in BoxxTray.
        for (; c && c->Name() != u"BoxxTray"; c = c->container())
            at += QPointF(c->Left(), c->Top());
        forms::PictureBox* tray = form.BoxxTray.find(part.Index());
        // A part outside a BoxxTray ends the walk with null and the drop is ignored. The handler
        // is looked up at the time of the drop, so it may be wired later than this one.
        if (c && tray && form.BoxxTray.on().DragDrop)
            form.BoxxTray.on().DragDrop(*tray, source, at.x(), at.y());
    };
}

} // namespace actions
