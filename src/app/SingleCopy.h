#pragma once

#include "platform/LocalSockets.h"

#include <QString>

#include <functional>

namespace app {

// One running copy per data folder: two copies would each save over what the
// other saved. The first start holds a lock on a file in the data folder for
// as long as it runs and listens there for later starts; a later start asks
// it to come forward and ends without touching the data. Where no lock file
// can be opened (a read-only folder that has none), a socket name outside
// the file system, bound by one process only, is the lock and the listener;
// any user can bind such a name, so one another user holds, or one whose
// holder never lets a connection in, is passed over.
class SingleCopy {
public:
    explicit SingleCopy(const QString& dataFolder);
    ~SingleCopy();
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;

    // True unless another copy holds the data folder, or it cannot be locked
    // at all. A folder that cannot be made is left to start-up, which
    // reports it; so is a read-only one whose every name other users hold.
    bool isFirst() const { return lockFd_ >= 0 || abstract_ || (!heldElsewhere_ && !unguarded_); }
    // The first copy: calls comeForward whenever a later start asks, also
    // for those that asked while it was starting.
    void listen(std::function<void()> comeForward);
    // A later copy: asks the first one to come forward; false (error set)
    // when it cannot be reached or the folder cannot be locked.
    bool askFirstForward(QString* error) const;

private:
    // Who holds the socket name in use: this copy once it could bind it; a
    // copy of this user, or one that could not be asked (its answer tells
    // why); another user; or no name can be bound here at all.
    enum class NameHolder { ThisCopy, AnotherCopy, AnotherUser, Unusable };

    platform::LocalAddress address() const;
    void holdAbstractName();
    NameHolder holdOrReach();
    int reachFirst() const;

    QString folder_;
    int lockFd_ = -1;
    bool byName_ = false;   // the socket name is the lock
    int nameIndex_ = 0;     // which of the names
    bool abstract_ = false; // and this copy holds it
    int nameAnswer_ = 0;    // what the copy holding it answered
    bool heldElsewhere_ = false;
    bool unguarded_ = false; // neither lock could be taken
    platform::LocalListener listener_;
};

} // namespace app
