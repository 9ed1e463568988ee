#include "ControlWidget.h"

#include "Control.h"

#include <QPainter>

namespace forms {

ControlWidget::ControlWidget(Control& control, QWidget* parent) : QWidget(parent), control_(&control) {}

void ControlWidget::paintEvent(QPaintEvent*)
{
    if (!control_)
        return;
    QPainter painter(this);
    control_->paint(painter);
}

} // namespace forms
