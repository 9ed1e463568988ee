#pragma once

#include "Control.h"

namespace forms {

enum ShapeValue {
    vbShapeRectangle = 0,
    vbShapeSquare = 1,
    vbShapeOval = 2,
    vbShapeCircle = 3,
    vbShapeRoundedRectangle = 4,
    vbShapeRoundedSquare = 5,
};

// A shape control: a rectangle, square, oval, circle or rounded one, with a
// border, a fill pattern and an optional back colour. It lies in the
// graphical layer and is never hit by the mouse.
class Shape : public Control {
public:
    Shape(Form& form, QString name, int index, ArrayBase* array);

    // 0 to 5 (see ShapeValue); error 380 outside.
    int shape() const { return shape_; }
    void setShape(int shape);
    OleColor BorderColor() const { return borderColor_; }
    void setBorderColor(OleColor color);
    // 1 to 8192 pixels; error 380 outside.
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);
    // 0 to 6, as for lines; error 380 outside.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    OleColor FillColor() const { return fillColor_; }
    void setFillColor(OleColor color);
    // 0 solid, 1 transparent, 2 to 7 hatches; error 380 outside.
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int style);
    // 0 transparent, 1 opaque (filled with BackColor under the pattern).
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);

    Layer layer() const override { return Layer::Graphical; }
    bool hitTestable() const override { return false; }
    void paint(QPainter& painter) override;
    void copyTemplate(const Control& source) override;

private:
    int shape_ = vbShapeRectangle;
    OleColor borderColor_ = SystemColor(vbWindowText);
    int borderWidth_ = 1;
    int borderStyle_ = 1;
    OleColor fillColor_ = 0;
    int fillStyle_ = 1;
    int backStyle_ = 0;
};

} // namespace forms
