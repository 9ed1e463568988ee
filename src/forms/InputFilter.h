#pragma once

#include <QObject>

class QDropEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace forms {

class App;
class FormWidget;
class InputRouter;

// Hands Qt's mouse, key, focus and drop events on the forms of one App to its
// input router. Events on native controls (text boxes, lists) are raised as
// classic events and then passed on to the Qt widget; all others stop here.
class InputFilter : public QObject {
public:
    InputFilter(App& app, InputRouter& router) : app_(app), router_(router) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FormWidget* formWidgetOf(QWidget* widget) const;
    // The form of the control whose list a popup window shows (a combo
    // box's open list), else null.
    FormWidget* popupOwnerOf(QWidget* widget) const;
    bool mouse(QWidget* widget, FormWidget& window, QMouseEvent& event);
    // Keys typed into an open list go to the control first, then to the list.
    bool key(QWidget* widget, FormWidget& window, QKeyEvent& event, bool inPopup = false);
    void focusIn(QWidget* widget, FormWidget& window);
    bool drop(QWidget* widget, FormWidget& window, QEvent& event);

    App& app_;
    InputRouter& router_;
};

} // namespace forms
