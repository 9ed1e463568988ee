#pragma once

#include <QObject>
#include <QPointer>

class QDropEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;
class QWindow;

namespace forms {

class App;
class FormWidget;
class InputRouter;

// Hands Qt's mouse, key, focus and drop events on the forms of one App to its
// input router. Events on native controls (text boxes, lists) are raised as
// classic events and then passed on to the Qt widget; all others stop here.
// A press whose widget is hidden while the button is down (an editor opened
// over the held control) is forgotten by Qt: it hands that press's moves and
// its release to no widget. They still reach the router, from the window.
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
    // Notes the widget a press went to and the press's end.
    void notePress(QWidget* widget, const QMouseEvent& event);
    // The moves and the release of a press Qt forgot, on the press's window.
    bool forgottenPress(QWindow* window, QEvent& event);
    bool drop(QWidget* widget, FormWidget& window, QEvent& event);
    // A drag from another program has left one of the program's windows:
    // the pointer went elsewhere, or the drag ended there without a drop
    // (X ends a drag the window refused with a leave, never a drop).
    void windowLeft(QWindow* window);

    App& app_;
    InputRouter& router_;
    QPointer<QWidget> pressed_;
    QPointer<FormWidget> pressWindow_;
    bool pressForgotten_ = false;
};

} // namespace forms
