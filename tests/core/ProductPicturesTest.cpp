#include "core/ProductPictures.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// The program's icon hands out the product's picture in each size it lists,
// as window managers take them, and in any other size asked for.
TEST(ProductIcon, GivesThePictureInEverySizeAsked)
{
    const QIcon icon = core::ProductIcon();
    QList<QSize> expected;
    for (const int size : core::ProductIconSizes)
        if (size <= 128)
            expected.append(QSize(size, size));
    EXPECT_EQ(icon.availableSizes(), expected);
    for (const int size : {16, 24, 32, 48, 64, 128, 20, 256}) {
        const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, core::ProductPicture(size)) << size << " pixels";
    }
    EXPECT_FALSE(icon.isNull());
    const QImage disabled = icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    EXPECT_EQ(disabled.size(), QSize(32, 32));
    EXPECT_NE(disabled.convertToFormat(QImage::Format_ARGB32), core::ProductPicture(32)) << "greyed when disabled";
}

} // namespace
