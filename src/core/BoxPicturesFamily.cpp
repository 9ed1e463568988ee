#include "BoxPicturesFamily.h"

#include "forms/Form.h"

#include <QPainter>

namespace core {

using namespace forms;

namespace {

// A box outline with a title bar; full boxes show two rows of content.
QImage BoxPicture(int size, bool withContent)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QRect box(2, 4, size - 5, size - 9);
    p.fillRect(box, QColor(255, 255, 255));
    p.fillRect(QRect(box.left(), box.top(), box.width(), size / 6), QColor(58, 110, 165));
    p.setPen(QColor(64, 64, 64));
    p.drawRect(box);
    if (withContent) {
        p.setPen(QColor(128, 128, 128));
        for (int row = 0; row < 2; ++row) {
            const int y = box.top() + size / 6 + 4 + row * 5;
            p.drawLine(box.left() + 4, y, box.right() - 4, y);
        }
    }
    return image;
}

// One piece of the extend button: a frame with an arrow, or the bar below it.
QImage ExtendPiece(bool arrow)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(0, 0, 0));
    if (arrow) {
        p.drawRect(1, 1, 13, 13);
        p.setBrush(QColor(0, 0, 0));
        p.drawPolygon(QPolygon({QPoint(4, 6), QPoint(11, 6), QPoint(7, 10)}));
    } else {
        p.drawLine(2, 13, 13, 13);
        p.drawLine(2, 14, 13, 14);
    }
    return image;
}

Image& Hidden(Image& image, const QImage& picture)
{
    image.setVisible(false);
    image.setPicture(picture);
    return image;
}

} // namespace

BoxPicturesFamily::BoxPicturesFamily(Form& f, PictureBox& newBoxxBut)
    : BoxIcon(f, "BoxIcon"), BoxIconC(f, "BoxIconC"),
      icbar_ext1(Hidden(f.create<Image>("icbar_ext1", &f), ExtendPiece(true))),
      icbar_ext2(Hidden(f.create<Image>("icbar_ext2", &f), ExtendPiece(false))),
      ppIconn(Hidden(f.create<Image>("ppIconn", &newBoxxBut), BoxPicture(24, false))),
      ppicong(f.create<Image>("ppicong", &newBoxxBut))
{
    for (int i = 1; i <= 2; ++i) {
        Image& icon = Hidden(BoxIcon.define(i, &f), BoxPicture(24, i == 2));
        icon.Move(0, 0, 360, 360);
        icon.setDragIcon(icon.Picture());
    }
    BoxIcon[1].Tag = QStringLiteral("1");
    for (int i = 1; i <= 2; ++i) {
        Image& icon = Hidden(BoxIconC.define(i, &f), BoxPicture(16, i == 2));
        icon.Move(0, 0, 240, 240);
    }
    ppIconn.Move(465, 75, 360, 360);
    ppIconn.setDragIcon(ppIconn.Picture());
    // The preview jumps under the pointer at each move: lying above the small
    // icon, it is what a press there grabs.
    ppIconn.ZOrder(0);
    ppicong.Move(280, 285, 240, 240);
    ppicong.setPicture(BoxIconC[1].Picture());
}

} // namespace core
