#pragma once

#include "forms/Form.h"

namespace core {

enum class ZipEdge { Top, Bottom, Left, Right };

// A ZipLine: a thin window along one edge of the screen that stays above all
// other windows. It holds no logic of its own: its events go to operations
// of the main window, connected with the window's events. Its Tag is the
// index of the button a double click presses ("0": none).
class ZipLineForm : public forms::Form {
public:
    ZipLineForm(forms::App& app, const QString& name, ZipEdge edge);

    ZipEdge edge() const { return edge_; }
    bool across() const { return edge_ == ZipEdge::Top || edge_ == ZipEdge::Bottom; }

    // The mouse button of the last press (1, 2 or 4); 0 before the first.
    int LastButton = 0;
    // The kind of the button dropped on the line, so that a button that later
    // takes over the index is not pressed in its place; empty when the index
    // came from the settings.
    QString TagKind;

    // Where the line lies along its edge: the stretch of its bar on the
    // configuration screen's miniature screen, in the miniature's twips, and
    // whether it is shown. A stretch is a share of the edge, so it keeps its
    // place when the screen changes size.
    double SliderStart = 0;
    double SliderExtent = 0;
    bool SliderChecked = true;
    // The miniature's length along this line's edge.
    double edgeSpan() const;

    // Places the line on its edge of the whole desktop, every monitor
    // together, as it is now.
    void PlaceOnEdge();

private:
    ZipEdge edge_;
};

// Pixel thickness of the top and bottom ZipLines, and of the left and right ones.
inline constexpr int ZipLineHeight = 2;
inline constexpr int ZipLineWidth = 1;

} // namespace core
