/*
 * Turns control events into lines of text, so that a test can state the whole expected sequence as
 * a string list. The attach methods fill in a control's `Handlers`, whose functions append through
 * `add`, and `take` hands over what has gathered.
 */
#pragma once

#include "forms/Control.h"
#include "forms/Handlers.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <ostream>

// Found by GoogleTest through argument-dependent lookup, so it must stay in the namespace of
// `QString`.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Records the events of the controls it is attached to as lines of text:
// "name Event Button Shift X Y" (coordinates rounded to whole units).
struct EventLog {
    QStringList lines;

    static QString at(double x, double y) { return QStringLiteral("%1 %2").arg(std::lround(x)).arg(std::lround(y)); }

    void add(const forms::Control& c, const QString& text) { lines << c.Name() + QLatin1Char(' ') + text; }

    void attachMouse(forms::Handlers& h)
    {
        auto mouse = [this](const char* name) {
            return [this, name](forms::Control& c, int button, int shift, double x, double y) {
                add(c, QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(name)).arg(button).arg(shift).arg(at(x, y)));
            };
        };
        // Assigning replaces a handler set before, and one set afterwards silences the log for
        // that event. The functions keep `this`, so the log must stay in place while events can
        // still arrive.
        h.MouseDown = mouse("MouseDown");
        h.MouseMove = mouse("MouseMove");
        h.MouseUp = mouse("MouseUp");
        h.Click = [this](forms::Control& c) { add(c, QStringLiteral("Click")); };
        h.DblClick = [this](forms::Control& c) { add(c, QStringLiteral("DblClick")); };
    }

    void attachDrag(forms::Handlers& h)
    {
        h.DragOver = [this](forms::Control& c, forms::Control& source, double x, double y, int state) {
            add(c, QStringLiteral("DragOver %1 %2 %3").arg(source.Name()).arg(state).arg(at(x, y)));
        };
        h.DragDrop = [this](forms::Control& c, forms::Control& source, double x, double y) {
            add(c, QStringLiteral("DragDrop %1 %2").arg(source.Name(), at(x, y)));
        };
    }

    // Empties the log too, so the next comparison sees only later events.
    QStringList take() { return std::exchange(lines, {}); }
};
