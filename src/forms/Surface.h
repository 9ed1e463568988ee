#pragma once

#include "Container.h"

#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace forms {

enum LineStyle { LineOnly, LineBox, LineBoxFill };

// A container with a drawing canvas (forms and picture boxes). Drawing always
// persists. It waits as a short list of strokes until its pixels are read or
// handed out (a paint meanwhile draws it through one image all surfaces share),
// so the thousands of picture boxes on pages nobody looks at cost no pixels.
class Surface : public Container {
public:
    using Container::Container;

    // Drawing state, in this surface's scale units (AutoRedraw and
    // FontTransparent below).
    int DrawWidth() const { return pen().drawWidth; }
    void setDrawWidth(int width) { setPen(&Pen::drawWidth, width); }
    double CurrentX() const { return pen().currentX; }
    void setCurrentX(double x) { setPen(&Pen::currentX, x); }
    double CurrentY() const { return pen().currentY; }
    void setCurrentY(double y) { setPen(&Pen::currentY, y); }
    OleColor FillColor() const { return pen().fillColor; }
    void setFillColor(OleColor color) { setPen(&Pen::fillColor, color); }
    int FillStyle() const { return pen().fillStyle; } // 1 transparent, 0 solid
    void setFillStyle(int style) { setPen(&Pen::fillStyle, style); }

    const QImage& Picture() const { return picture_; }
    void setPicture(const QImage& picture);
    // The persistent drawing, with every stroke so far in its pixels: device
    // pixels, at the screen's device pixel ratio.
    QImage& Image();
    bool hasDrawing() const { return drawing_ != nullptr; }
    // The size of the drawing, which follows the client area as it resizes.
    QSize drawingSize() const { return drawing_ ? drawing_->size : QSize(); }
    // Changes whenever what the surface shows may have changed (a stroke, an
    // erase, a picture, a colour, a size), and differs between surfaces: a
    // caller that drew it can tell whether it still shows that drawing.
    quint64 look() const { return look_; }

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
    // PaintPicture at the picture's own size of what make() gives, made only
    // when the pixels are needed: a picture that takes work to make costs
    // nothing while the surface is not seen. A null picture paints nothing.
    void PaintPictureWhenNeeded(std::function<QImage()> make, double x, double y);

    // Setting the back colour erases the drawing, even to the same colour.
    void setBackColor(OleColor color) override;
    // Printed text keeps the font it was printed with: a new font changes
    // no pixel until the next Print.
    void setFont(const Font& font) override;

    void paint(QPainter& painter) override;
    void copyTemplate(const Control& source) override;

protected:
    void resized() override;
    // Paints the client area (canvas or background) at the painter's origin.
    void paintClient(QPainter& painter);

private:
    // The drawing state, made when it first leaves its defaults: thousands
    // of picture boxes never draw.
    struct Pen {
        int drawWidth = 1;
        OleColor fillColor = 0;
        int fillStyle = 1;
        double currentX = 0;
        double currentY = 0;
    };
    const Pen& pen() const;
    template <class T>
    void setPen(T Pen::*field, T value);

    // Draws into the canvas within the clip, the part of it a stroke may reach.
    using Stroke = std::function<void(QImage& canvas, const QRect& clip)>;
    struct Pending {
        QRect clip;
        Stroke stroke;
    };

    QPoint toCanvas(double x, double y) const;
    QSize clientCanvasSize() const;
    // Erases the drawing back to the back colour and the picture.
    void erase();
    // From the first stroke on, the surface shows its drawing.
    void startDrawing();
    void draw(Stroke stroke);
    void materialise() const;

    // One count for every surface, so no surface repeats another's look.
    static quint64 newLook();
    void changeLook() { look_ = newLook(); }

    // Made by the first stroke: the surface shows its drawing from then on.
    struct Drawing {
        QSize size; // in logical pixels
        QImage canvas;
        std::vector<Pending> pending;
    };
    // The drawing, which has begun.
    Drawing& drawing() const { return *drawing_; }

    quint64 look_ = newLook();
    QImage picture_;
    std::unique_ptr<Drawing> drawing_;
    std::unique_ptr<Pen> pen_;

public:
    // Last, where they pack with what follows.
    bool AutoRedraw = false; // stored only: drawing always persists
    bool FontTransparent = true;
};

template <class T>
void Surface::setPen(T Pen::*field, T value)
{
    if (!pen_) {
        if (value == Pen{}.*field)
            return;
        pen_ = std::make_unique<Pen>();
    }
    (*pen_).*field = value;
}

} // namespace forms
