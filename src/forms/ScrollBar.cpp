/*
 * Keeps a range and a value of its own and mirrors them in a QScrollBar while there is one.
 * Changes by code go through setValue() and syncWidget() to the widget; moves by the user come
 * back through the widget's signals to userMoved(). pushing_ tells the two apart, so that a value
 * pushed to the widget is not taken for a user's move.
 */
#include "ScrollBar.h"

#include "NativePalette.h"
#include "RuntimeError.h"

#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

namespace forms {

namespace {

void checkRange(int v, int low, int high)
{
    if (v < low || v > high)
        throw RuntimeError::classic(errInvalidPropertyValue);
}

} // namespace

ScrollBar::ScrollBar(Form& form, QString name, int index, ArrayBase* array, Qt::Orientation orientation)
    : Control(form, std::move(name), index, array), orientation_(orientation)
{
    setBackColor(SystemColor(vbScrollBars));
}

void ScrollBar::setMin(int min)
{
    checkRange(min, -32768, 32767);
    setRange(min, max_);
}

void ScrollBar::setMax(int max)
{
    checkRange(max, -32768, 32767);
    setRange(min_, max);
}

void ScrollBar::setRange(int min, int max)
{
    min_ = min;
    max_ = max;
    // std::clamp needs its low bound first, and Min may be the larger. With Min 10, Max 0 and
    // Value 15, the value becomes 10, and setValue() then raises Change.
    const int clamped = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
    syncWidget();
    if (clamped != value_)
        setValue(clamped);
}

void ScrollBar::setValue(int value)
{
    checkRange(value, std::min(min_, max_), std::max(min_, max_));
    if (value == value_)
        return;
    value_ = value;
    syncWidget();
    raise(&Handlers::Change);
}

void ScrollBar::setSmallChange(int change)
{
    checkRange(change, 1, 32767);
    smallChange_ = change;
    syncWidget();
}

void ScrollBar::setLargeChange(int change)
{
    checkRange(change, 1, 32767);
    largeChange_ = change;
    syncWidget();
}

void ScrollBar::copyTemplate(const Control& source)
{
    Control::copyTemplate(source);
    // The fields are set directly, so taking over a template's value raises no Change.
    if (const auto* bar = dynamic_cast<const ScrollBar*>(&source)) {
        orientation_ = bar->orientation_;
        min_ = bar->min_;
        max_ = bar->max_;
        value_ = bar->value_;
        smallChange_ = bar->smallChange_;
        largeChange_ = bar->largeChange_;
    }
}

int ScrollBar::toWidget(int value) const { return std::abs(value - min_); }

// The inverse of toWidget() within the range. With Min 10 and Max 0, position 3 is value 7, and
// value 7 is position 3 again.
int ScrollBar::fromWidget(int position) const { return max_ >= min_ ? min_ + position : min_ - position; }

QScrollBar* ScrollBar::bar() const { return qobject_cast<QScrollBar*>(widget_.data()); }

QWidget* ScrollBar::createWidget(QWidget* parent)
{
    auto* scroll = new QScrollBar(orientation_, parent);
    // The value at the press is kept so that the release can tell whether the drag changed
    // anything: a thumb dragged away and back raises Scroll on the way but no Change at the end.
    QObject::connect(scroll, &QScrollBar::sliderPressed, scroll, [this] { pressedValue_ = value_; });
    QObject::connect(scroll, &QScrollBar::valueChanged, scroll, [this, scroll](int position) {
        if (!pushing_)
            userMoved(position, scroll->isSliderDown());
    });
    QObject::connect(scroll, &QScrollBar::sliderReleased, scroll, [this] {
        if (value_ != pressedValue_)
            raise(&Handlers::Change);
    });
    return scroll;
}

void ScrollBar::userMoved(int position, bool dragging)
{
    const int value = fromWidget(position);
    if (value == value_)
        return;
    value_ = value;
    raise(dragging ? &Handlers::Scroll : &Handlers::Change);
}

void ScrollBar::syncWidget()
{
    QScrollBar* scroll = bar();
    if (!scroll)
        return;
    applyNativeColors(*scroll, BackColor(), ForeColor());
    // Setting the range or the value can emit valueChanged at once, which would reach userMoved()
    // and raise events for a move the user did not make.
    pushing_ = true;
    scroll->setRange(0, std::abs(max_ - min_));
    scroll->setSingleStep(smallChange_);
    scroll->setPageStep(largeChange_);
    scroll->setValue(toWidget(value_));
    pushing_ = false;
}

} // namespace forms
