#pragma once

#include "FolderBrowseFixture.h"

#include "platform/LinuxFiles.h"

#include "forms/ListView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

// The tree of FolderBrowseFixture changed for real: trash, copy and rename
// act on the disk, and the trash is a private one inside the tree's folder.
// Box A lists a/, box B lists a/b/, side by side in view.
struct ItemsFixture : FolderBrowseFixture {
    platform::LinuxFiles disk;
    QByteArray savedData = qgetenv("XDG_DATA_HOME");
    int a = 0;
    int b = 0;

    ItemsFixture()
    {
        qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
        QDir().mkpath(dataHome());
        os.files.onDisk = &disk;
        boxes::LoadBoxxImageLists(form);
        // Tall enough that the files show below the folder history of the
        // test's temporary folder.
        a = folderBox(top + QStringLiteral("a/"), 6000, 3600);
        b = box(3800, 0, 3600, 6000, core::KindFolder, top + QStringLiteral("a/b/"));
        boxes::ShowFolderList(form, b);
    }
    ~ItemsFixture() override
    {
        // QTemporaryDir cannot remove names that are not UTF-8.
        std::filesystem::remove_all(QFile::encodeName(dir.path()).toStdString());
        if (savedData.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedData);
    }

    QString dataHome() const { return dir.filePath(QStringLiteral("data")); }
    QString at(const QString& relative) const { return top + relative; }
    static void write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    forms::ListItem* entry(forms::ListView& list, const QString& text)
    {
        for (const auto& item : list.ListItems())
            if (item->Text() == text)
                return item.get();
        return nullptr;
    }
    // Selects the entries named, the others not.
    void select(forms::ListView& list, const QStringList& texts)
    {
        for (const auto& item : list.ListItems())
            item->setSelected(texts.contains(item->Text()));
    }
    // The middle of an entry's row, in the list's twips.
    QPointF rowOf(forms::ListView& list, const QString& text)
    {
        const forms::ListItem* item = entry(list, text);
        const double row = forms::ListView::RowPixels * forms::Px();
        return {list.Width() / 3, forms::ListView::HeaderPixels * forms::Px() + (item->Index() - 0.5) * row};
    }
    // Presses on the entry named grab and moves far enough to drag.
    void startDrag(forms::ListView& list, const QString& grab)
    {
        const QPointF from = rowOf(list, grab);
        input.press(list, from);
        draggedTo = from + QPointF(0, 150);
        input.move(list, draggedTo);
    }
    // Esc during the drag, then the button let go where it is.
    void cancelDrag(forms::ListView& list)
    {
        app.drag().cancel();
        input.release(list, draggedTo);
    }
    QPointF draggedTo;
    // A user's drag of the selected entries of list, held on the entry named
    // grab, dropped at a point of target.
    void dragEntries(forms::ListView& list, const QString& grab, forms::Control& target, QPointF to)
    {
        startDrag(list, grab);
        input.move(target, to);
        input.release(target, to);
    }
};
