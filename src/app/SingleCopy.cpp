#include "SingleCopy.h"

#include "core/DataDirectory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace app {

namespace {

constexpr auto LockFileName = "_PMrunning.lock";
constexpr auto SocketName = "_PMrunning";
constexpr int AnswerMs = 3000;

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
    }
}

platform::LocalAddress SingleCopy::address() const
{
    if (!byName_)
        return {QFile::encodeName(folder_ + QLatin1String(SocketName)), false};
    // Outside the file system: one name per user and data folder.
    const QByteArray folder = QFile::encodeName(QDir(folder_).canonicalPath());
    return {"Pendrowmack-" + QByteArray::number(::getuid()) + '-' +
                QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(32),
            true};
}

void SingleCopy::holdAbstractName()
{
    // Binding the name is the lock: only one process can, and the kernel
    // frees it when that process ends.
    byName_ = true;
    const int error = listener_.listen(address());
    abstract_ = error == 0;
    heldElsewhere_ = error == EADDRINUSE;
    unguarded_ = !abstract_ && !heldElsewhere_;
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
    if (!abstract_) {
        // Holding the lock, a socket left at the name is a dead copy's.
        const platform::LocalAddress file = address();
        ::unlink(file.name.constData());
        listener_.listen(file);
    }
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
    const QString unanswered = platform::ReachLocalListener(address(), AnswerMs);
    if (unanswered.isEmpty())
        return true;
    if (error)
        *error = QStringLiteral("Pendrowmack is already running with the data folder %1, but it does not answer (%2). "
                                "This copy ends without saving anything.")
                     .arg(folder_, unanswered);
    return false;
}

} // namespace app
