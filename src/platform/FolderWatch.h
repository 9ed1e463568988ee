#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QFileSystemWatcher;

namespace platform {

// Tells when entries are made, removed or renamed in the folders watched, as
// file managers learn of it (inotify), so that a listing can follow.
class FolderWatch {
public:
    virtual ~FolderWatch() = default;
    // Watches exactly these folders from now on; the others are let go.
    virtual void watch(const QStringList& folders) = 0;
    // Called once for each changed folder, after the changes that came
    // together have all arrived.
    std::function<void(const QString& folder)> changed;
};

class QtFolderWatch final : public QObject, public FolderWatch {
    Q_OBJECT
public:
    QtFolderWatch();
    ~QtFolderWatch() override;
    void watch(const QStringList& folders) override;

private:
    void note(const QString& folder);
    void tell();

    QFileSystemWatcher* watcher_;
    QStringList pending_;
};

} // namespace platform
