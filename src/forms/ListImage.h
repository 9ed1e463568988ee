#pragma once

#include <QImage>
#include <QString>

class QPainter;

namespace forms {

class ImageList;
class Surface;
template <class T>
class KeyedList;

// One image of an image list, sized to the list's ImageWidth x ImageHeight.
class ListImage {
public:
    ListImage(ImageList& owner, QString key, QImage picture);

    int Index() const { return index_; }
    const QString& Key() const { return key_; }
    const QImage& Picture() const { return picture_; }
    QString Tag;

    // The picture with the list's mask colour transparent (when UseMaskColor).
    QImage ExtractIcon() const;
    // Draws the icon with its top-left corner at pixel (x, y), as onto a
    // device context.
    void Draw(QPainter& painter, int x, int y) const;
    void Draw(Surface& target, int x, int y) const;

private:
    template <class T>
    friend class KeyedList;

    ImageList& owner_;
    QString key_;
    int index_ = 0;
    QImage picture_;
};

} // namespace forms
