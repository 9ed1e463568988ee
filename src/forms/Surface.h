#pragma once

#include "Container.h"

#include <QImage>
#include <optional>

namespace forms {

enum LineStyle { LineOnly, LineBox, LineBoxFill };

// A container with a drawing canvas (forms and picture boxes). Drawing always
// persists in a backing image, which exists only once something is drawn, so
// that thousands of hidden picture boxes cost no pixels.
class Surface : public Container {
public:
    using Container::Container;

    // Drawing state, in this surface's scale units.
    double CurrentX = 0;
    double CurrentY = 0;
    int DrawWidth = 1;
    bool AutoRedraw = false; // stored only: drawing always persists
    bool FontTransparent = true;
    OleColor FillColor = 0;
    int FillStyle = 1; // 1 transparent, 0 solid

    const QImage& Picture() const { return picture_; }
    void setPicture(const QImage& picture);
    // The persistent drawing, made on first use.
    QImage& Image();
    bool hasDrawing() const { return !canvas_.isNull(); }

    void Cls();
    // Line (x1, y1)-(x2, y2), color[, B | BF]; without a colour the ForeColor.
    void Line(double x1, double y1, double x2, double y2, std::optional<OleColor> color = {},
              LineStyle style = LineOnly);
    void PSet(double x, double y, std::optional<OleColor> color = {});
    OleColor Point(double x, double y) const;
    // Prints at CurrentX, CurrentY and moves to the start of the next line.
    void Print(const QString& text);
    void PaintPicture(const QImage& picture, double x, double y, std::optional<double> width = {},
                      std::optional<double> height = {});

    // Setting the back colour erases the drawing, even to the same colour.
    void setBackColor(OleColor color) override;

    void paint(QPainter& painter) override;
    void copyTemplate(const Control& source) override;

protected:
    void resized() override;
    // Paints the client area (canvas or background) at the painter's origin.
    void paintClient(QPainter& painter);

private:
    QPoint toCanvas(double x, double y) const;
    void resetCanvas();

    QImage picture_;
    QImage canvas_;
};

} // namespace forms
