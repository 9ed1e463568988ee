/*
 * Declares the Linux form of Files, whose one piece of state is the mount table behind the drive
 * calls.
 */
#pragma once

#include "Files.h"
#include "Mounts.h"

namespace platform {

class LinuxFiles : public Files {
public:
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

private:
    // Mutable because diskSpace() is const, yet looks up the path's drive in this table, the same
    // one that drives() lists and refreshDrives() renews.
    mutable Mounts m_mounts;
};

} // namespace platform
