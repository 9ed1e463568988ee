#include "ControlWidget.h"

#include "Control.h"

#include <QPaintEvent>
#include <QPainter>

namespace forms {

ControlWidget::ControlWidget(Control& control, QWidget* parent) : QWidget(parent), control_(&control) {}

void ControlWidget::paintEvent(QPaintEvent* event)
{
    if (!control_)
        return;
    QPainter painter(this);
    // Only the part asked for: a surface drawn on the fly draws no more.
    painter.setClipRect(event->rect());
    control_->paint(painter);
}

} // namespace forms
