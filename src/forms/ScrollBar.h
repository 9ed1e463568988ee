#pragma once

#include "Control.h"

class QScrollBar;

namespace forms {

// A horizontal or vertical scroll bar (the orientation is fixed when it is
// made; loaded elements take their template's). Change is raised when Value
// changes, by code or when the user lets go; Scroll while the thumb is dragged.
class ScrollBar : public Control {
public:
    ScrollBar(Form& form, QString name, int index, ArrayBase* array, Qt::Orientation orientation = Qt::Vertical);

    Qt::Orientation orientation() const { return orientation_; }

    // Min may exceed Max (the bar then runs backwards). Both lie within
    // -32768 to 32767; Value lies between them, else error 380. Moving the
    // range past Value moves Value into it.
    int Min() const { return min_; }
    void setMin(int min);
    int Max() const { return max_; }
    void setMax(int max);
    int Value() const { return value_; }
    void setValue(int value);
    // 1 to 32767, else error 380.
    int SmallChange() const { return smallChange_; }
    void setSmallChange(int change);
    int LargeChange() const { return largeChange_; }
    void setLargeChange(int change);

    bool nativeInput() const override { return true; }
    void copyTemplate(const Control& source) override;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void syncWidget() override;

private:
    QScrollBar* bar() const;
    void setRange(int min, int max);
    // The widget runs from 0 to |Max - Min|.
    int toWidget(int value) const;
    int fromWidget(int position) const;
    void userMoved(int position, bool dragging);

    Qt::Orientation orientation_;
    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 1;
    int pressedValue_ = 0;
    bool pushing_ = false;
};

} // namespace forms
