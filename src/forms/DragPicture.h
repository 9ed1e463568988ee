#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

namespace forms {

// What follows the pointer during a manual drag: the source's DragIcon,
// centred on the pointer and cut to its mask, or else an outline of the
// source held where the pointer grabbed it. It never takes input.
class DragPicture : public QWidget {
public:
    DragPicture(const QImage& icon, QSize outline, QPointF grab);
    // Places the picture for a pointer at a screen point and shows it.
    void follow(QPointF screen);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage icon_;
    QPoint hotSpot_;
};

} // namespace forms
