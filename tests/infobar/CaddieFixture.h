#pragma once

#include "buttons/PressFixture.h"

#include "infobar/InfoBar.h"

// The window as the program wires it, its clocks included, shown with its
// ActiveStack open and a Box Section beside the Button Section; the clipboard
// is another program's.
struct CaddieFixture : PressFixture {
    static constexpr double px = 15;

    CaddieFixture()
    {
        lifecycle::ConnectTimers(form);
        form.TimerAA.setEnabled(true);
        showWithActiveStackOpen();
        window::SetSPWidth(form, 4000);
        form.BoxxArea[1].Move(form.BoxxArea[1].Left(), 0, 6000, 6000);
    }

    // Another program copies text; the next tick of the watch sees it.
    void copy(const QString& text)
    {
        services.clipboard.setForeign(text);
        services.clock.advance(300);
    }

    // The pointer over the bare background of a tray.
    void over(forms::Control& tray, double x = 600, double y = 1500) { input.move(tray, QPointF(x, y)); }

    bool contentFace() const { return form.Floater.Width() == 38 * px && form.Icon2But.Visible(); }
    bool sizerFace() const { return form.Floater.Width() == 18 * px && !form.Icon2But.Visible(); }

    // A point on the content half and one on the sizer half, in the Caddie's frame.
    static QPointF contentHalf() { return {9 * px, 9 * px}; }
    static QPointF sizerHalf() { return {28 * px, 9 * px}; }
};
