/*
 * Creates the lines and images of the title strip and draws their pictures with QPainter, so no
 * image files are needed. The drawing functions each return a finished picture, and StripLine and
 * StripImage wrap control creation so that the reference members can be bound in the initialiser
 * list. The constructor body then places a few lines and moves the two extend images onto the
 * strip. The strip must already have its width, and the extend images must already exist.
 */
#include "core/BoxTopFamily.h"

#include "forms/Form.h"

#include <QPainter>

namespace core {

using namespace forms;

namespace {

QImage Blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it has to be cleared before anything is drawn on it.
    image.fill(Qt::transparent);
    return image;
}

// Two overlapping boxes: the box goes behind the others.
QImage SendToBack()
{
    QImage image = Blank(21, 15);
    QPainter p(&image);
    p.setPen(QColor(0, 0, 0));
    p.setBrush(QColor(160, 160, 160));
    // The one-pixel outline adds a pixel each way: this box covers x 7 to 19 and y 1 to 9. The
    // white one is drawn second so that it hides the overlapping corner.
    p.drawRect(7, 1, 12, 8);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(1, 5, 12, 8);
    return image;
}

// The compress button's pieces: an arrow pointing down or up, and the bar.
QImage CompressPiece(int piece)
{
    QImage image = Blank(16, 16);
    QPainter p(&image);
    p.setPen(QColor(0, 0, 0));
    p.setBrush(QColor(0, 0, 0));
    // Piece 2 is the bar on rows 7 and 8; piece 1 points down with its tip on row 7, and any other
    // number gives the upward arrow with its tip on row 8.
    if (piece == 2)
        p.drawRect(2, 7, 11, 1);
    else if (piece == 1)
        p.drawPolygon(QPolygon({QPoint(4, 3), QPoint(11, 3), QPoint(7, 7)}));
    else
        p.drawPolygon(QPolygon({QPoint(4, 12), QPoint(11, 12), QPoint(7, 8)}));
    return image;
}

QImage Cross()
{
    QImage image = Blank(32, 32);
    QPainter p(&image);
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.drawLine(10, 10, 21, 21);
    p.drawLine(21, 10, 10, 21);
    return image;
}

// Extend: an arrow down to the bar; return: an arrow up from it.
QImage ExtendState(bool extend)
{
    QImage image = Blank(16, 16);
    QPainter p(&image);
    p.setPen(QColor(0, 0, 0));
    p.setBrush(QColor(0, 0, 0));
    p.drawLine(2, 14, 13, 14);
    if (extend)
        p.drawPolygon(QPolygon({QPoint(4, 7), QPoint(11, 7), QPoint(7, 11)}));
    else
        p.drawPolygon(QPolygon({QPoint(4, 11), QPoint(11, 11), QPoint(7, 7)}));
    return image;
}

Line& StripLine(Form& f, const char* name, PictureBox& strip)
{
    Line& line = f.create<Line>(QString::fromLatin1(name), &strip);
    line.setVisible(true);
    return line;
}

// The size is in form units, 15 to a picture pixel: the 21 x 15 picture of icbar_mode2 gets 315 x
// 225.
Image& StripImage(Form& f, const char* name, Container* in, const QImage& picture, double w, double h)
{
    Image& image = f.create<Image>(QString::fromLatin1(name), in);
    image.setPicture(picture);
    image.Move(0, 0, w, h);
    // Without a container the image stays hidden and only stores a picture, as ext_pic and ret_pic
    // do.
    image.setVisible(in != nullptr);
    return image;
}

} // namespace

BoxTopFamily::BoxTopFamily(Form& f, PictureBox& strip, Image& ext1, Image& ext2)
    : cont_top(StripLine(f, "cont_top", strip)), cont_lef(StripLine(f, "cont_lef", strip)),
      cont_bot(StripLine(f, "cont_bot", strip)), cont_rig(StripLine(f, "cont_rig", strip)),
      tbb1(StripLine(f, "tbb1", strip)), tbb2(StripLine(f, "tbb2", strip)), tbb3(StripLine(f, "tbb3", strip)),
      tbb4(StripLine(f, "tbb4", strip)), tbb5(StripLine(f, "tbb5", strip)), tbb6(StripLine(f, "tbb6", strip)),
      cont_htop(StripLine(f, "cont_htop", strip)), cont_hbot(StripLine(f, "cont_hbot", strip)),
      icbar_mode2(StripImage(f, "icbar_mode2", &strip, SendToBack(), 315, 225)),
      icbar_comp1(StripImage(f, "icbar_comp1", &strip, CompressPiece(1), 240, 240)),
      icbar_comp2(StripImage(f, "icbar_comp2", &strip, CompressPiece(2), 240, 240)),
      icbar_comp3(StripImage(f, "icbar_comp3", &strip, CompressPiece(3), 240, 240)),
      icX(StripImage(f, "icX", &strip, Cross(), 480, 480)),
      ext_pic(StripImage(f, "ext_pic", nullptr, ExtendState(true), 240, 240)),
      ret_pic(StripImage(f, "ret_pic", nullptr, ExtendState(false), 240, 240))
{
    // The width is read once, here: BoxxFamily has already moved BoxxTop to a width of 3435, and a
    // later resize of the strip does not lengthen this line.
    cont_top.setEnds(0, 20, strip.Width(), 20);
    cont_lef.setBorderWidth(2);
    cont_lef.setEnds(20, 0, 20, 315);
    cont_htop.setBorderWidth(2);
    // Both ends are the same point, so the line needs new ends before it is shown.
    cont_htop.setEnds(0, 20, 0, 20);
    cont_htop.setVisible(false);
    cont_hbot.setVisible(false);
    // BoxPicturesFamily created these two hidden on the form, so they need both a new container
    // and showing.
    for (Image* piece : {&ext1, &ext2}) {
        piece->setContainer(strip);
        piece->setVisible(true);
    }
}

} // namespace core
