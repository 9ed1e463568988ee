#pragma once

#include <QWidget>

namespace forms {

class Form;

// The Qt window of a form: paints the form's client area and reports the
// user's moves, resizes, minimising and close requests back to the form.
class FormWidget : public QWidget {
    Q_OBJECT
public:
    FormWidget(Form& form, Qt::WindowFlags flags);
    Form& form() const { return form_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Form& form_;
    bool painted_ = false;
};

} // namespace forms
