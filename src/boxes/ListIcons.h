#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class ImageList;
class Surface;
} // namespace forms

// The pictures of box list entries.
namespace boxes {

constexpr int MaxShellIconNumber = 1000;
// Draws shell icon which (0 to 1000) into where, replacing its picture: 32
// pixels into the trash, the printer and button icons, 16 into the rest.
void GetShellDLLIcon(core::BaseForm& form, forms::Surface& where, int which);
// A window's list picture: its small icon, else its big one at the small
// size, else blank.
QImage WindowListIcon(const QImage& small, const QImage& big);
// A square of one colour at the size of a list picture.
QImage SquareListImage(const QColor& color);
// A picture at the size of a list picture.
QImage ListImageOf(const QImage& picture);

// The pictures of a long file listing: one image of images for each icon its
// files show. Files whose names end alike take the icon of the first of them,
// so a type is judged once for each ending, never once for each file.
class FileTypeImages {
public:
    FileTypeImages(core::BaseForm& form, forms::ImageList& images) : form_(form), images_(images) {}
    // The index of the image of the file at path, whose name is name.
    int imageOf(const QString& path, const QString& name);

private:
    core::BaseForm& form_;
    forms::ImageList& images_;
    QHash<QString, int> byEnding_;
    QHash<qint64, int> byIcon_;
};

} // namespace boxes
