#pragma once

#include "Control.h"

namespace forms {

enum BorderStyleValue {
    vbTransparent = 0,
    vbBSSolid = 1,
    vbBSDash = 2,
    vbBSDot = 3,
    vbBSDashDot = 4,
    vbBSDashDotDot = 5,
    vbBSInsideSolid = 6,
};

// A line control from (X1, Y1) to (X2, Y2), in the container's scale units.
// It lies in the graphical layer and is never hit by the mouse.
class Line : public Control {
public:
    Line(Form& form, QString name, int index, ArrayBase* array);

    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void setX1(double v) { setEnds(v, y1_, x2_, y2_); }
    void setY1(double v) { setEnds(x1_, v, x2_, y2_); }
    void setX2(double v) { setEnds(x1_, y1_, v, y2_); }
    void setY2(double v) { setEnds(x1_, y1_, x2_, v); }
    void setEnds(double x1, double y1, double x2, double y2);

    OleColor BorderColor() const { return borderColor_; }
    void setBorderColor(OleColor color);
    // Pixels, 1 to 8192; error 380 outside.
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);
    // 0 to 6 (see BorderStyleValue); error 380 outside.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // The pixels the line covers, pen included.
    QRect pixelRect() const override;
    Layer layer() const override { return Layer::Graphical; }
    bool hitTestable() const override { return false; }
    void paint(QPainter& painter) override;
    void copyTemplate(const Control& source) override;

private:
    QPointF endPixels(double x, double y) const;

    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    OleColor borderColor_ = SystemColor(vbWindowText);
    int borderWidth_ = 1;
    int borderStyle_ = vbBSSolid;
};

} // namespace forms
