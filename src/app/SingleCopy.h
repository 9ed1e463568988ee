#pragma once

#include <QLocalServer>
#include <QString>

#include <functional>

namespace app {

// One running copy per data folder: two copies would each save over what the
// other saved. The first start holds a lock on a file in the data folder for
// as long as it runs and listens there for later starts; a later start asks
// it to come forward and ends without touching the data.
class SingleCopy {
public:
    explicit SingleCopy(const QString& dataFolder);
    ~SingleCopy();
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;

    // True unless another copy holds the data folder. A folder that cannot be
    // made or locked is left to start-up, which reports it.
    bool isFirst() const { return lockFd_ >= 0 || !heldElsewhere_; }
    // The first copy: calls comeForward whenever a later start asks.
    void listen(std::function<void()> comeForward);
    // A later copy: asks the first one to come forward; false (error set)
    // when it cannot be reached.
    bool askFirstForward(QString* error) const;

private:
    QString socketPath() const;

    QString folder_;
    int lockFd_ = -1;
    bool heldElsewhere_ = false;
    QLocalServer server_;
};

} // namespace app
