#pragma once

#include <QMultiHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QSocketNotifier;

namespace platform {

// Tells when entries are made, removed or renamed in the folders watched, as
// file managers learn of it (inotify), so that a listing can follow. A folder
// that goes is told, and told again when it is made anew.
class FolderWatch {
public:
    virtual ~FolderWatch() = default;
    // Watches exactly these folders from now on; the others are let go.
    virtual void watch(const QStringList& folders) = 0;
    // Called once for each changed folder, after the changes that came
    // together have all arrived.
    std::function<void(const QString& folder)> changed;
};

// On inotify directly, with each folder's own bytes (QFileSystemWatcher
// passes a path through UTF-8, so a folder whose name is not UTF-8 could not
// be watched).
class InotifyFolderWatch final : public QObject, public FolderWatch {
    Q_OBJECT
public:
    InotifyFolderWatch();
    ~InotifyFolderWatch() override;
    void watch(const QStringList& folders) override;

private:
    void readEvents();
    void followLost();
    void note(const QString& folder);
    void tell();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QMultiHash<int, QString> folders_; // by watch; two names of one folder share it
    QStringList lost_;                 // watched folders that are gone
    QSet<int> lookouts_;               // watches where they would come back
    QStringList pending_;
};

} // namespace platform
