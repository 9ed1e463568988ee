#pragma once

#include "Handlers.h"
#include "Object.h"
#include "Units.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>
#include <optional>

class QPainter;

namespace forms {

class Container;

// Stacking layers inside a container: graphical controls (labels, images,
// lines, shapes) always lie below windowed ones.
enum class Layer { Graphical = 0, Windowed = 1 };

enum DragAction { vbCancelDrag = 0, vbBeginDrag = 1, vbEndDrag = 2 };
enum OLEDropModeValue { vbOLEDropNone = 0, vbOLEDropManual = 1 };

// A control: geometry stored exactly as written in the container's scale
// units, its own Visible and Enabled flags, a container, and a Qt widget that
// exists only once the control has been shown.
class Control : public Object {
    // First, so they fill the end of the Object's storage.
    bool visible_ = true;
    bool enabled_ = true;
    bool tabStop_ = true;
    bool hoversWithContainer_ = false;

public:
    Control(Form& form, QString name, int index, ArrayBase* array);
    ~Control() override;

    // Geometry, in the container's scale units.
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double v) { Move(v, top_, width_, height_); }
    void setTop(double v) { Move(left_, v, width_, height_); }
    void setWidth(double v) { Move(left_, top_, v, height_); }
    void setHeight(double v) { Move(left_, top_, width_, v); }
    void Move(double left, std::optional<double> top = {}, std::optional<double> width = {},
              std::optional<double> height = {});

    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Effective visibility: this control and every container up to a shown form.
    virtual bool isShowing() const;

    Container* container() const { return container_; }
    void setContainer(Container& container);
    // 0 brings the control to the front of its layer, 1 sends it to the back.
    void ZOrder(int position = 0);

    OleColor BackColor() const { return backColor_; }
    virtual void setBackColor(OleColor color);
    OleColor ForeColor() const { return foreColor_; }
    virtual void setForeColor(OleColor color);
    const Font& font() const { return *font_; }
    virtual void setFont(const Font& font);

    int MousePointer = 0;
    int OLEDropMode = vbOLEDropNone;
    const QString& ToolTipText() const;
    void setToolTipText(const QString& text);
    const QImage& DragIcon() const;
    void setDragIcon(const QImage& icon);
    // False keeps the control out of the Tab order; a click still gives it
    // the focus.
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool stop);
    // The pointer over this control, or over what lies in it, is for hover
    // work done once per entry still over its container: a part that follows
    // the pointer inside a tray is not a place of its own.
    bool hoversWithContainer() const { return hoversWithContainer_; }
    void setHoversWithContainer(bool with) { hoversWithContainer_ = with; }

    // The manual drag of this control across the program's windows.
    void Drag(int action = vbBeginDrag);
    // Raises error 5 when the control is not showing or is disabled.
    void SetFocus();
    // The user no longer sees this part (it lies under what is shown over
    // it): when it or a control inside it holds the keyboard, the window
    // takes it back, as when the part is hidden.
    void returnKeyboard();
    // Repaints now.
    void Refresh();

    Handlers& on() { return *handlers_; }
    const std::shared_ptr<Handlers>& sharedHandlers() const { return handlers_; }

    // Pixel rectangle within the container's client area.
    virtual QRect pixelRect() const;
    virtual Layer layer() const { return Layer::Windowed; }
    // Lines and shapes are never hit by the mouse.
    virtual bool hitTestable() const { return true; }
    // Controls whose Qt widget handles the mouse and keys itself (text boxes,
    // lists): the input router raises the events and lets Qt act as well.
    virtual bool nativeInput() const { return false; }
    virtual Container* asContainer() { return nullptr; }

    // Converts a point in this control's own pixels to its own scale units.
    virtual QPointF toScale(QPointF pixels) const;

    QWidget* widget() const { return widget_; }
    // Draws the control in its own pixel coordinates (controls without a
    // native widget).
    virtual void paint(QPainter& painter);

    // Copies what a new array element takes from its template.
    virtual void copyTemplate(const Control& source);

    // Events raised by the layer (and by code that needs the classic side
    // effects), each run through App::handle.
    void raiseMouse(const Handlers::Mouse Handlers::*which, int button, int shift, double x, double y);
    void raise(const Handlers::Plain Handlers::*which);
    void raiseResize();

protected:
    friend class Container;
    friend class Form;
    friend class ArrayBase;

    // Twips (or the container's scale) for px pixels along one axis.
    double toUnits(double px, bool horizontal) const;

    // The Qt widget, parented to the container's client widget.
    virtual QWidget* createWidget(QWidget* parent);
    // Pushes the model into an existing widget (text, colours, state).
    virtual void syncWidget() {}
    // Width or height changed.
    virtual void resized() {}
    // Creates the widget when needed and shows it, with its visible children.
    virtual void realize();
    virtual void applyGeometry();
    void updateShown();
    void destroyWidget();
    // Detaches from the container and drops the widget; called before the
    // control is destroyed by its array.
    virtual void teardown();
    void setVisibleFlag(bool visible) { visible_ = visible; }
    // Takes the font for what is drawn or measured later, leaving the widget
    // and what it shows as they are.
    void keepFont(const Font& font) { font_ = &SharedFont(font); }
    // Geometry reported by the widget (a window moved or resized by the
    // user): stored without placing the widget again.
    void storeGeometry(double left, double top, double width, double height);
    void update();

    QPointer<QWidget> widget_;

private:
    // What few controls have: held apart, made on first use.
    struct Rare {
        QString toolTipText;
        QImage dragIcon;
        std::shared_ptr<Control*> self; // what ControlRefs to this control share
    };
    Rare& rare() const;
    const std::shared_ptr<Control*>& self() const;

    void applyTabStop();
    void stackWidget();

    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Container* container_ = nullptr;
    const Font* font_; // shared by every control of the same font
    std::shared_ptr<Handlers> handlers_;
    // Neighbours in the container's layer, the one below and the one above.
    Control* below_ = nullptr;
    Control* above_ = nullptr;
    mutable std::unique_ptr<Rare> rare_;
    OleColor backColor_ = SystemColor(vbButtonFace);
    OleColor foreColor_ = SystemColor(vbButtonText);

    friend class ControlRef;
    friend class LayerChildren;
};

// A weak reference to a control: empty once the control is unloaded. Kept by
// the layer across handlers instead of raw pointers.
class ControlRef {
public:
    ControlRef() = default;
    ControlRef(Control* control) : self_(control ? control->self() : nullptr) {}
    Control* get() const { return self_ ? *self_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    Control* operator->() const { return get(); }
    bool operator==(const ControlRef& other) const { return get() == other.get(); }

private:
    std::shared_ptr<Control*> self_;
};

} // namespace forms
