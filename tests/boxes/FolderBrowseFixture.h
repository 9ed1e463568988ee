#pragma once

#include "BoxxInputFixture.h"

#include "support/ShortTempDir.h"

#include <QDir>
#include <QFile>

// A folder tree on disk, known to the fake file system as it is:
//   a/b/           a/.hidden/     a/notes.txt   a/xray.txt   a/[notes]
// and folder boxes on page 1 that list it.
struct FolderBrowseFixture : BoxxInputFixture {
    ShortTempDir dir;
    QString top; // the tree's folder, ending in "/"

    FolderBrowseFixture()
    {
        top = dir.path() + u'/';
        for (const char* folder : {"a/b", "a/.hidden"})
            QDir(dir.path()).mkpath(QString::fromLatin1(folder));
        for (const char* file : {"a/notes.txt", "a/xray.txt", "a/[notes]"}) {
            QFile f(top + QString::fromLatin1(file));
            f.open(QIODevice::WriteOnly);
        }
        os.files.addRealTree(dir.path());
    }

    // A folder box of root, shown and current, in the part of the Box Section
    // in view.
    int folderBox(const QString& root, double height = 6000, double width = 3600)
    {
        const int lidx = box(0, 0, width, height, core::KindFolder, root);
        boxes::ShowFolderList(form, lidx);
        return lidx;
    }

    // The folder history of box lidx, root first: each entry's caption and path.
    QStringList history(int lidx)
    {
        QStringList entries;
        for (const QString& f : form.FoldHistTray[lidx].Tag.split(u',', Qt::SkipEmptyParts))
            entries << form.FoldHist_text[f.toInt()].Caption() + u'=' + form.FoldHist_text[f.toInt()].Tag;
        return entries;
    }

    // The history the walk of path places: "/" and each folder below it, each
    // with the path up to it; the last one as path gives it.
    static QStringList historyOf(const QString& path)
    {
        QStringList entries{QStringLiteral("/=/")};
        qsizetype end = 1;
        while (end < path.size()) {
            const qsizetype slash = path.indexOf(u'/', end);
            const qsizetype next = slash < 0 ? path.size() : slash + 1;
            entries << path.mid(end, next - end).remove(u'/') + u'=' + path.left(next);
            end = next;
        }
        return entries;
    }

    QStringList texts(const forms::ListView& list)
    {
        QStringList all;
        for (const auto& item : list.ListItems())
            all << item->Text();
        return all;
    }
};
