/*
 * Passes what Qt reports about a form's window on to the form, which the widget refers to but does
 * not own. Painting, moves, resizes and state changes flow one way, while a close request waits
 * for the form's answer.
 */
#include "FormWidget.h"

#include "Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>

namespace forms {

FormWidget::FormWidget(Form& form, Qt::WindowFlags flags) : QWidget(nullptr, flags), form_(form)
{
    // Qt no longer clears the background first, so the form's paint must cover the whole clip
    // area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
}

void FormWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only the part asked for: a surface drawn on the fly draws no more.
    painter.setClipRect(event->rect());
    form_.paint(painter);
    if (!painted_) {
        painted_ = true;
        // Queued, so the frame reaches the screen first.
        if (form_.TaskIcon)
            QMetaObject::invokeMethod(
                this, [this] { setWindowIcon(QGuiApplication::windowIcon()); }, Qt::QueuedConnection);
    }
}

void FormWidget::moveEvent(QMoveEvent*) { form_.widgetMoved(); }

void FormWidget::resizeEvent(QResizeEvent*) { form_.widgetResized(); }

void FormWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // ActivationChange also comes when the window loses activation, hence the isActiveWindow test.
    if (event->type() == QEvent::WindowStateChange)
        form_.widgetStateChanged();
    else if (event->type() == QEvent::ActivationChange && isActiveWindow())
        form_.widgetActivated();
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    // During teardown Unload is not called, so nothing can refuse the close.
    if (form_.tearingDown() || form_.Unload(vbFormControlMenu))
        event->accept();
    else
        event->ignore();
}

} // namespace forms
