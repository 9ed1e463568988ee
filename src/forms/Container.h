#pragma once

#include "Control.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace forms {

enum ScaleModeValue { vbUser = 0, vbTwips = 1, vbPixels = 3 };

// One stacking layer of a container's children, bottom first, linked through
// the children themselves: thousands of children load, restack and unload
// in constant time and with no memory of their own.
class LayerChildren {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Control*;
        using difference_type = std::ptrdiff_t;
        using pointer = Control* const*;
        using reference = Control* const&;

        iterator() = default;
        explicit iterator(Control* at) : at_(at) {}
        reference operator*() const { return at_; }
        iterator& operator++()
        {
            at_ = at_->above_;
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator&) const = default;

    private:
        Control* at_ = nullptr;
    };

    iterator begin() const { return iterator(bottom_); }
    iterator end() const { return iterator(); }
    bool empty() const { return bottom_ == nullptr; }
    std::size_t size() const { return size_; }
    Control* front() const { return bottom_; }
    Control* back() const { return top_; }

    void pushBack(Control& child);
    void pushFront(Control& child);
    void remove(Control& child);

private:
    Control* bottom_ = nullptr;
    Control* top_ = nullptr;
    std::size_t size_ = 0;
};

// A control that holds others (form, picture box, frame). Children are kept
// in stacking order, bottom first, graphical layer below windowed layer.
class Container : public Control {
public:
    using Control::Control;

    Container* asContainer() override { return this; }
    // Children bottom first: the graphical layer, then the windowed layer.
    std::vector<Control*> children() const;
    // One layer's children, bottom first.
    const LayerChildren& layerChildren(Layer layer) const { return layer == Layer::Graphical ? graphical_ : windowed_; }

    // The scale of the client area, in which the children's geometry is kept.
    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int mode);
    double ScaleLeft() const;
    double ScaleTop() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    void setScaleLeft(double v);
    void setScaleTop(double v);
    void setScaleWidth(double v);
    void setScaleHeight(double v);
    // Scale (x1, y1)-(x2, y2): a user scale over the client area.
    void Scale(double x1, double y1, double x2, double y2);
    // Scale with no arguments: back to twips.
    void Scale();

    // Client area size in pixels (the control less its border).
    virtual QSize clientPixelSize() const;
    // Border width in pixels on each side of the client area.
    virtual int borderPixels() const { return 0; }

    // Scale units <-> client pixels.
    QPointF toPixels(QPointF scale) const;
    QPointF fromPixels(QPointF pixels) const;
    QRect toPixelRect(double left, double top, double width, double height) const;
    QPointF toScale(QPointF ownPixels) const override;

    // Width and height of a text in this container's scale units, in its font.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    void copyTemplate(const Control& source) override;

    // The widget children are parented to.
    virtual QWidget* clientWidget() const { return widget_; }

protected:
    void realize() override;
    void teardown() override;
    void resized() override;
    // Re-places the children's widgets after the scale or client size changed.
    void relayoutChildren();

private:
    friend class Control;
    void addChild(Control& child);
    void removeChild(Control& child);
    void bringToFront(Control& child);
    void sendToBack(Control& child);
    // The widget of the lowest child above this one that has a widget.
    QWidget* widgetAbove(const Control& child) const;
    LayerChildren& listFor(const Control& child) { return child.layer() == Layer::Graphical ? graphical_ : windowed_; }

    // A user scale's origin and extent, made when the container first takes
    // one: most containers keep twips or pixels all their life.
    struct UserScale {
        double left = 0, top = 0, width = 0, height = 0;
    };
    UserScale& userScale();

    LayerChildren graphical_;
    LayerChildren windowed_;
    std::unique_ptr<UserScale> user_; // read only in vbUser, when it exists
    int scaleMode_ = vbTwips;
};

} // namespace forms
