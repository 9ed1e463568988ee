#include "SingleCopy.h"

#include "core/DataDirectory.h"
#include "platform/ErrnoText.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace app {

namespace {

constexpr auto LockFileName = "_PMrunning.lock";
constexpr auto SocketName = "_PMrunning";
constexpr int AnswerMs = 3000;
// Names outside the file system tried in turn, past those other users hold.
constexpr int AbstractNames = 4;
constexpr std::chrono::milliseconds StartingPause{10};

} // namespace

SingleCopy::SingleCopy(const QString& dataFolder) : folder_(dataFolder)
{
    if (!core::MakePrivatePath(folder_, nullptr))
        return;
    const QByteArray path = QFile::encodeName(folder_ + QLatin1String(LockFileName));
    lockFd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A lock file made before the folder turned read-only locks as well read-only.
    if (lockFd_ < 0)
        lockFd_ = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (lockFd_ < 0) {
        holdAbstractName();
        return;
    }
    // The kernel drops the lock when the process ends, however it ends.
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        heldElsewhere_ = errno == EWOULDBLOCK;
        ::close(lockFd_);
        lockFd_ = -1;
        if (!heldElsewhere_)
            holdAbstractName();
        return;
    }
    // The socket comes with the lock, so that a start at the same moment
    // finds it; what it asks waits there until listen. Holding the lock, a
    // socket left at the name is a dead copy's.
    const platform::LocalAddress file = address();
    ::unlink(file.name.constData());
    listener_.listen(file);
}

platform::LocalAddress SingleCopy::address() const
{
    if (!byName_)
        return {QFile::encodeName(folder_ + QLatin1String(SocketName)), false};
    // Outside the file system: one name per user and data folder.
    const QByteArray folder = QFile::encodeName(QDir(folder_).canonicalPath());
    const QByteArray name = "Pendrowmack-" + QByteArray::number(::getuid()) + '-' +
                            QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(32);
    return {nameIndex_ == 0 ? name : name + '-' + QByteArray::number(nameIndex_ + 1), true};
}

void SingleCopy::holdAbstractName()
{
    // Binding the name is the lock: only one process can, and the kernel
    // frees it when that process ends.
    byName_ = true;
    for (; nameIndex_ < AbstractNames; ++nameIndex_) {
        switch (holdOrReach()) {
        case NameHolder::ThisCopy:
            abstract_ = true;
            return;
        case NameHolder::AnotherCopy:
            heldElsewhere_ = true;
            return;
        case NameHolder::Unusable:
            unguarded_ = true;
            return;
        case NameHolder::AnotherUser:
            break;
        }
    }
    // Other users hold every name: none of them is this user's copy, and the
    // folder that cannot be locked keeps no change anyway.
}

SingleCopy::NameHolder SingleCopy::holdOrReach()
{
    // A copy of this user takes a connection into its queue at once, however
    // busy it is: only its own user tells it from anyone's listener. A
    // holder that never lets a connection in (its queue kept full, or bound
    // without listening) is not this user's copy; a copy between its bind
    // and its listen is given the time a copy has to answer.
    const QDeadlineTimer deadline(AnswerMs);
    for (;;) {
        const int error = listener_.listen(address());
        if (error == 0)
            return NameHolder::ThisCopy;
        if (error != EADDRINUSE)
            return NameHolder::Unusable;
        nameAnswer_ = platform::ReachLocalListener(address(), int(std::max<qint64>(deadline.remainingTime(), 1)));
        if (nameAnswer_ == EACCES || nameAnswer_ == ETIMEDOUT)
            return NameHolder::AnotherUser;
        if (nameAnswer_ != ECONNREFUSED)
            return NameHolder::AnotherCopy;
        if (deadline.hasExpired())
            return NameHolder::AnotherUser;
        std::this_thread::sleep_for(StartingPause);
    }
}

int SingleCopy::reachFirst() const
{
    if (byName_)
        return nameAnswer_;
    // A copy started at the same moment may hold the lock before its socket
    // is made: it is looked for until it answers or the time is up.
    const QDeadlineTimer deadline(AnswerMs);
    for (;;) {
        const int error = platform::ReachLocalListener(address(), int(std::max<qint64>(deadline.remainingTime(), 1)));
        if ((error != ENOENT && error != ECONNREFUSED) || deadline.hasExpired())
            return error;
        std::this_thread::sleep_for(StartingPause);
    }
}

SingleCopy::~SingleCopy()
{
    // The socket file goes while the lock still keeps a later copy from
    // listening there.
    listener_.close();
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

void SingleCopy::listen(std::function<void()> comeForward)
{
    if (lockFd_ < 0 && !abstract_)
        return;
    listener_.onConnection(std::move(comeForward));
}

bool SingleCopy::askFirstForward(QString* error) const
{
    if (unguarded_) {
        if (error)
            *error = QStringLiteral("Pendrowmack cannot make sure it runs only once on the data folder %1: the "
                                    "folder cannot be locked. It does not start.")
                         .arg(folder_);
        return false;
    }
    const int unanswered = reachFirst();
    if (unanswered == 0)
        return true;
    if (error)
        *error = QStringLiteral("Pendrowmack is already running with the data folder %1, but it does not answer (%2). "
                                "This copy ends without saving anything.")
                     .arg(folder_, platform::errnoText(unanswered));
    return false;
}

} // namespace app
