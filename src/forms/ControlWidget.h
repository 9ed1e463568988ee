#pragma once

#include <QWidget>

namespace forms {

class Control;

// The Qt widget of a control that draws itself (picture boxes, labels,
// images, lines, shapes, frames). Input reaches the control through the
// InputRouter, not through this widget.
class ControlWidget : public QWidget {
    Q_OBJECT
public:
    ControlWidget(Control& control, QWidget* parent);
    Control* control() const { return control_; }
    // The control is gone; the widget only waits for its deletion.
    void detach() { control_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Control* control_;
};

} // namespace forms
