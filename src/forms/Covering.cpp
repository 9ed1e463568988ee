#include "Covering.h"

#include "Container.h"
#include "PictureBox.h"

#include <algorithm>

namespace forms {

bool paintsOpaque(const Control& control)
{
    const auto* box = dynamic_cast<const PictureBox*>(&control);
    if (!box)
        return false;
    if (!box->hasDrawing())
        return true;
    // A drawing kept from a smaller client area leaves a strip unpainted.
    const QSize drawing = box->drawingSize();
    const QSize client = box->clientPixelSize();
    return drawing.width() >= client.width() && drawing.height() >= client.height();
}

bool isCovered(const Container& container, const Control& child)
{
    const QRect rect = child.pixelRect();
    if (rect.isEmpty())
        return false;
    const auto covers = [&rect](const Control* c) {
        return c->Visible() && paintsOpaque(*c) && c->pixelRect().contains(rect);
    };
    // The controls above the child in its layer, found from the child itself
    // (the layer links its children), not by a search from the bottom.
    if (child.container() == &container) {
        const LayerChildren::iterator at(const_cast<Control*>(&child));
        if (std::any_of(std::next(at), container.layerChildren(child.layer()).end(), covers))
            return true;
    }
    const auto& windowed = container.layerChildren(Layer::Windowed);
    return child.layer() == Layer::Graphical && std::any_of(windowed.begin(), windowed.end(), covers);
}

void revealUncovered(const Container& container, void (Control::*realize)())
{
    if (!container.clientWidget())
        return;
    for (Control* child : container.children())
        if (!child->widget() && child->isShowing())
            (child->*realize)();
}

} // namespace forms
