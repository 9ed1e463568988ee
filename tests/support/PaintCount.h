#pragma once

#include <QEvent>
#include <QObject>

// Counts the paints a widget receives, as its event filter.
struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};
