#pragma once

#include "forms/Form.h"

namespace core {

enum class ZipEdge { Top, Bottom, Left, Right };

// A ZipLine: a window two pixels thick along one edge of the screen that
// stays above all other windows. It holds no logic of its own: its events go
// to operations of the main window, connected with the window's events. Its
// Tag is the index of the button a double click presses ("0": none).
class ZipLineForm : public forms::Form {
public:
    ZipLineForm(forms::App& app, const QString& name, ZipEdge edge);

    ZipEdge edge() const { return edge_; }

    // The mouse button of the last press (1, 2 or 4); 0 before the first.
    int LastButton = 0;
    // The kind of the button dropped on the line, so that a button that later
    // takes over the index is not pressed in its place; empty when the index
    // came from the settings.
    QString TagKind;

    // Where the line lies along its edge of the primary screen, in pixels
    // from the edge's start, and whether it is shown: the configuration
    // screen's sliders and check boxes. A length of 0 runs to the edge's end.
    int SliderStart = 0;
    int SliderLength = 0;
    bool SliderChecked = true;

    // Places the line on its edge from the slider values.
    void PlaceOnEdge();

private:
    ZipEdge edge_;
};

// Pixel thickness of every ZipLine.
inline constexpr int ZipLineThickness = 2;

} // namespace core
