#pragma once

#include "BoxxInputFixture.h"

#include "support/ShortTempDir.h"

#include <QDir>

// Boxes on page 1 of a system with a removable stick, the root file system
// and a CD, whose folders live in a temporary tree; a user works their menu
// bars and the ItemsPanel through the input simulation.
struct MenuBarFixture : BoxxInputFixture {
    ShortTempDir tree;

    MenuBarFixture()
    {
        using platform::DriveType;
        os.files.driveList = {{QStringLiteral("/media/usb"), QStringLiteral("/dev/sdb1"), "vfat", DriveType::Removable},
                              {QStringLiteral("/"), QStringLiteral("/dev/vda"), "ext4", DriveType::Fixed},
                              {QStringLiteral("/mnt/cd"), QStringLiteral("/dev/sr0"), "iso9660", DriveType::CdRom}};
        os.files.space[QStringLiteral("/")] = {1000 * 1048576ull, 500 * 1048576ull};
        os.files.memoryFigures = {4096 * 1048576ull, 1024 * 1048576ull};
    }

    // A folder of the tree with the sub-folders named.
    QString folder(const QString& name, const QStringList& subFolders = {})
    {
        const QString path = tree.filePath(name);
        QDir().mkpath(path);
        for (const QString& sub : subFolders)
            QDir(path).mkpath(sub);
        os.files.addRealTree(path);
        return path;
    }
    int folderBox(double left, double top, const QString& path)
    {
        return box(left, top, 3000, 4500, core::KindFolder, path);
    }

    void clickMenuBar(int i, int button = forms::vbLeftButton)
    {
        input.click(form.BoxxMenuBar_tray[i], QPointF(1500, 135), button);
    }
    // The ItemsPanel row with the caption; 0 when there is none.
    int row(const QString& caption)
    {
        for (int n : form.BoxxMenuItem_text.indices())
            if (n > 0 && form.BoxxMenuItem_text[n].Caption() == caption)
                return n;
        return 0;
    }
    // Opens box i's menu and clicks the row with the caption.
    void choose(int i, const QString& caption)
    {
        clickMenuBar(i);
        input.click(form.BoxxMenuItem_tray[row(caption)], QPointF(2000, 120));
    }
    QString chain() const { return form.BoxxArea[1].Tag; }
};
