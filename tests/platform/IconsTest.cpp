/*
 * Checks that platform::ThemeIcons gives usable pictures for numbered shell icons and for paths on
 * disk, and that platform::drawnIcon supplies the pictures used when a theme has none. Icons are
 * judged by rendering them to pixmaps, since an icon object alone does not show whether anything
 * would be painted. The theme name is state of the whole process, so the test that changes it puts
 * it back.
 */
#include "names/FileNames.h"
#include "platform/ThemeIcons.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

namespace {

// An icon with nothing to show gives a null pixmap, so this also fails for a null icon.
bool hasBothSizes(const QIcon& icon) { return !icon.pixmap(16, 16).isNull() && !icon.pixmap(32, 32).isNull(); }

TEST(IconsTest, NumberedShellIconsHaveAPictureAtBothSizes)
{
    platform::ThemeIcons icons;
    for (const int number : {1, 3, 4, 6, 8, 9, 11, 12, 15, 16, 24, 31, 32, 35, 90})
        EXPECT_TRUE(hasBothSizes(icons.shellIcon(number))) << number;
    for (const int number : {-1, 0, 1000, 5000})
        EXPECT_TRUE(icons.shellIcon(number).isNull()) << number;
}

TEST(IconsTest, DrawnFallbacksAreNotBlank)
{
    // Walks the enumerators by value from 0 up to Computer, so a kind placed after Computer would
    // not be covered.
    for (int i = 0; i <= int(platform::DrawnIcon::Computer); ++i) {
        const QImage image = platform::drawnIcon(platform::DrawnIcon(i)).pixmap(16, 16).toImage();
        int painted = 0;
        // Counts pixels that are not fully transparent; more than 20 of the 256 in a 16 x 16
        // picture must be painted.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                painted += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_GT(painted, 20) << i;
    }
}

TEST(IconsTest, FileAndFolderIcons)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    const QString ico = dir.filePath(QStringLiteral("site.ico"));
    // The unnamed QFile creates an empty file and closes it at the end of the statement.
    QFile(text).open(QIODevice::WriteOnly);
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(ico, "ICO"));

    platform::ThemeIcons icons;
    EXPECT_TRUE(hasBothSizes(icons.fileIcon(dir.path())));
    EXPECT_TRUE(hasBothSizes(icons.fileIcon(text)));
    EXPECT_TRUE(icons.fileIcon(dir.filePath(QStringLiteral("missing.txt"))).isNull());
    EXPECT_TRUE(icons.fileIcon(QString()).isNull());

    // Names that are not UTF-8 are found and typed by their bytes.
    const QByteArray odd = QFile::encodeName(dir.path()) + "/sub\xff";
    const RemovedAtEnd removed{odd};
    ASSERT_EQ(::mkdir(odd.constData(), 0700), 0);
    // Moves notes.txt, so the checks on its old path have to come before this. The new name has no
    // extension.
    ASSERT_EQ(::rename(QFile::encodeName(text).constData(), (odd + "/caf\xe9").constData()), 0);
    EXPECT_TRUE(hasBothSizes(icons.fileIcon(names::decodeFileName(odd))));
    EXPECT_TRUE(hasBothSizes(icons.fileIcon(names::decodeFileName(odd + "/caf\xe9"))));
    // A missing file gives a null icon under such a name as well.
    EXPECT_TRUE(icons.fileIcon(names::decodeFileName(odd + "/gone\xe9")).isNull());

    // An icon file shows its own picture.
    const QImage shown = icons.fileIcon(ico).pixmap(16, 16).toImage();
    // Samples a pixel near the centre. QColor made from a pixel value ignores its alpha, so just
    // the colour is compared.
    EXPECT_EQ(QColor(shown.pixel(8, 8)), QColor(Qt::red));
}

// Under a theme without their pictures, or with no theme chosen (Qt's
// fallback, hicolor), files, folders and the shell's icons show our own.
TEST(IconsTest, WithoutThemePicturesFilesAndFoldersShowOurOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    QFile(page).open(QIODevice::WriteOnly);
    const QString theme = QIcon::themeName();
    const auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    const auto drawn = [&](platform::DrawnIcon kind) { return picture(platform::drawnIcon(kind)); };
    for (const char* chosen : {"no-such-theme", "hicolor", ""}) {
        SCOPED_TRACE(chosen);
        // Set before ThemeIcons is made, so each round starts with a new object under the chosen
        // theme.
        QIcon::setThemeName(QString::fromLatin1(chosen));
        platform::ThemeIcons icons;
        // Compares whole rendered images, so a picture that merely exists is not enough: it must
        // be the drawn one.
        EXPECT_EQ(picture(icons.fileIcon(page)), drawn(platform::DrawnIcon::Document));
        EXPECT_EQ(picture(icons.fileIcon(dir.path())), drawn(platform::DrawnIcon::Folder));
        EXPECT_EQ(picture(icons.shellIcon(16)), drawn(platform::DrawnIcon::Printer));
    }
    // The checks above are EXPECTs, so a failed one still gets here and later tests see the former
    // theme.
    QIcon::setThemeName(theme);
}

} // namespace
