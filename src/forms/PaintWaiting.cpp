#include "PaintWaiting.h"

#include "Control.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace forms {

void paintWaiting(const Control& control)
{
    // Qt asks a window to paint what was marked since its last paint with
    // one posted request; handling that request now is the whole of it.
    if (QWidget* widget = control.widget())
        QCoreApplication::sendPostedEvents(widget->window(), QEvent::UpdateRequest);
}

} // namespace forms
