#include "SingleCopy.h"

#include "core/DataDirectory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace app {

namespace {

constexpr auto LockFileName = "_PMrunning.lock";
constexpr auto SocketName = "_PMrunning";
constexpr int AnswerMs = 3000;

// The process at the other end of a local socket runs as this user.
bool SameUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return fd >= 0 && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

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

QString SingleCopy::abstractName() const
{
    // Outside the file system: one name per user and data folder.
    const QByteArray folder = QFile::encodeName(QDir(folder_).canonicalPath());
    return QStringLiteral("Pendrowmack-%1-%2")
        .arg(::getuid())
        .arg(QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(32)));
}

void SingleCopy::holdAbstractName()
{
    // Binding the name is the lock: only one process can, and the kernel
    // frees it when that process ends.
    byName_ = true;
    server_.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (server_.listen(abstractName())) {
        abstract_ = true;
        return;
    }
    heldElsewhere_ = server_.serverError() == QAbstractSocket::AddressInUseError;
    unguarded_ = !heldElsewhere_;
}

SingleCopy::~SingleCopy()
{
    server_.close();
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

QString SingleCopy::socketPath() const { return folder_ + QLatin1String(SocketName); }

void SingleCopy::listen(std::function<void()> comeForward)
{
    if (lockFd_ < 0 && !abstract_)
        return;
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this, comeForward = std::move(comeForward)] {
        while (QLocalSocket* peer = server_.nextPendingConnection()) {
            // Any user may connect to a name outside the file system.
            const bool ours = SameUser(int(peer->socketDescriptor()));
            peer->disconnectFromServer();
            peer->deleteLater();
            if (ours)
                comeForward();
        }
    });
    if (abstract_)
        return;
    // Holding the lock, a socket left at the name is a dead copy's.
    QLocalServer::removeServer(socketPath());
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(socketPath());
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
    QLocalSocket socket;
    if (byName_)
        socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(byName_ ? abstractName() : socketPath());
    if (socket.waitForConnected(AnswerMs) && SameUser(int(socket.socketDescriptor()))) {
        socket.disconnectFromServer();
        return true;
    }
    if (error)
        *error = QStringLiteral("Pendrowmack is already running with the data folder %1, but it does not answer (%2). "
                                "This copy ends without saving anything.")
                     .arg(folder_, socket.errorString());
    return false;
}

} // namespace app
