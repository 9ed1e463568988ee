#include "boxes/EventForwarding.h"

#include "forms/Control.h"

namespace boxes {

using forms::Control;
using forms::Handlers;

void ForwardTo(Handlers& part, const Handlers& owner)
{
    const auto shifted = [&owner](Handlers::Mouse Handlers::*which) {
        return [&owner, which](Control& c, int b, int s, double x, double y) {
            if (const auto& handler = owner.*which)
                handler(c, b, s, x + c.Left(), y + c.Top());
        };
    };
    part.MouseDown = shifted(&Handlers::MouseDown);
    part.MouseMove = shifted(&Handlers::MouseMove);
    part.MouseUp = shifted(&Handlers::MouseUp);
    part.DragDrop = [&owner](Control& c, Control& source, double x, double y) {
        if (owner.DragDrop)
            owner.DragDrop(c, source, x + c.Left(), y + c.Top());
    };
}

Handlers::Mouse ForBoxx(core::BaseForm& form, BoxxMouse handler)
{
    return [&form, handler](Control& c, int b, int s, double x, double y) { handler(form, c.Index(), b, s, x, y); };
}

} // namespace boxes
