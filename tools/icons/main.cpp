// Writes the program's icon into an icon theme tree: DIR/NxN/apps/pendrowmack.png
// for each size the program's icon comes in. Run by the build for installing.
#include "core/ProductPictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const int size : core::ProductIconSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!root.mkpath(folder) ||
            !core::ProductPicture(size).save(root.filePath(folder + QStringLiteral("/pendrowmack.png")))) {
            std::fprintf(stderr, "cannot write the %d-pixel icon under %s\n", size, argv[1]);
            return 1;
        }
    }
    return 0;
}
