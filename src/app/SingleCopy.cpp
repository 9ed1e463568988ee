#include "SingleCopy.h"

#include "core/DataDirectory.h"

#include <QFile>
#include <QLocalSocket>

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
    if (lockFd_ < 0)
        return;
    // The kernel drops the lock when the process ends, however it ends.
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        heldElsewhere_ = errno == EWOULDBLOCK;
        ::close(lockFd_);
        lockFd_ = -1;
    }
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
    if (lockFd_ < 0)
        return;
    // Holding the lock, a socket left at the name is a dead copy's.
    QLocalServer::removeServer(socketPath());
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this, comeForward = std::move(comeForward)] {
        while (QLocalSocket* peer = server_.nextPendingConnection()) {
            peer->disconnectFromServer();
            peer->deleteLater();
            comeForward();
        }
    });
    server_.listen(socketPath());
}

bool SingleCopy::askFirstForward(QString* error) const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (socket.waitForConnected(AnswerMs)) {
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
