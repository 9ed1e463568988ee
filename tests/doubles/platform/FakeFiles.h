#pragma once

#include "platform/Files.h"

#include <QMap>
#include <QSet>

namespace platform {

// An in-memory file system for tests: items, drives and figures are set by the
// test; trash, copy and rename are recorded and act on the items. A relative
// name stands for the item of that name in the working folder, as on a real
// file system.
class FakeFiles : public Files {
public:
    struct CopyCall {
        QStringList sources;
        QString destination;
    };

    void addFile(const QString& path);
    void addFolder(const QString& path);
    // Registers a real folder as it is on disk: the folder, every folder
    // above it and everything below it.
    void addRealTree(const QString& root);

    FileDetails details(const QString& path) const override;
    bool isNotReady(const QString& path) const override;
    QList<Drive> drives() override;
    void refreshDrives() override;
    Drive driveOf(const QString& path) override;
    QString specialFolder(SpecialFolder which) const override;
    SpaceFigures diskSpace(const QString& path) const override;
    SpaceFigures memory() const override;
    TrashResult moveToTrash(const QStringList& paths) override;
    CopyResult copy(const QStringList& sources, const QString& destinationFolder,
                    const CopyCallbacks& callbacks) override;
    QString copyRefusal(const QStringList& sources, const QString& destinationFolder) const override;
    RenameResult rename(const QString& path, const QString& newName) override;

    QMap<QString, bool> items;           // path -> is a folder
    QMap<QString, QString> displayNames; // by path; the file name when not set
    QSet<QString> notReady;
    QList<Drive> driveList;
    int driveRefreshes = 0;
    QMap<SpecialFolder, QString> specialFolders;
    QMap<QString, SpaceFigures> space; // by drive root
    SpaceFigures memoryFigures;

    // When set, trash, copy and rename act on the disk through it (a test's
    // temporary tree, its trash redirected); the items follow what it did.
    Files* onDisk = nullptr;

    QList<QStringList> trashCalls;
    QList<CopyCall> copyCalls;
    CopyResult nextCopyResult; // returned by copy(); copied items are added
    QList<QPair<QString, QString>> renameCalls;
};

} // namespace platform
