#include "ProcessStarter.h"

#include "PathStat.h"
#include "names/FileNames.h"

#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

// Of what a program wrote to its error output, the end is read: enough
// lines for any reason it gives.
constexpr qint64 TailBytes = 4096;

// Reads the errno a failed child wrote, or 0 when the pipe closed on exec.
int childError(int readEnd)
{
    int error = 0;
    ssize_t got = 0;
    do
        got = ::read(readEnd, &error, sizeof error);
    while (got < 0 && errno == EINTR);
    return got == sizeof error ? error : 0;
}

void closeIfOpen(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

pid_t reap(pid_t pid, int* status, int options)
{
    pid_t got = 0;
    do
        got = ::waitpid(pid, status, options);
    while (got < 0 && errno == EINTR);
    return got;
}

// The last whole lines of a file, at most TailBytes of it.
QByteArray tailOf(int fd)
{
    struct stat file {};
    if (fd < 0 || ::fstat(fd, &file) != 0 || file.st_size <= 0)
        return {};
    const qint64 size = file.st_size;
    QByteArray tail(std::min(size, TailBytes), Qt::Uninitialized);
    const ssize_t got = ::pread(fd, tail.data(), size_t(tail.size()), off_t(size - tail.size()));
    if (got <= 0)
        return {};
    tail.truncate(got);
    if (tail.size() < size)
        tail.remove(0, tail.indexOf('\n') + 1);
    return tail;
}

// Lets go of all but the last TailBytes of a file: only its end is read.
void KeepTail(int fd)
{
    struct stat file {};
    if (fd >= 0 && ::fstat(fd, &file) == 0 && file.st_size > TailBytes)
        ::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 0, file.st_size - TailBytes);
}

} // namespace

// A started program until it ends: its process, a descriptor that becomes
// readable when it ends, and what it wrote to its error output.
struct QProcessStarter::Running {
    pid_t pid = 0;
    int pidfd = -1;
    int errors = -1;
    QString program;
    Ended ended;
    QSocketNotifier* notifier = nullptr;

    ~Running()
    {
        closeIfOpen(pidfd);
        closeIfOpen(errors);
    }
};

QProcessStarter::QProcessStarter() = default;

// The programs still running go on as the organiser's own work ends.
QProcessStarter::~QProcessStarter() = default;

// Started in a session of its own. QProcess would pass each argument
// through UTF-8, which turns a file name's bytes that are not UTF-8 into
// other bytes: every argument goes as encodeFileName gives it.
bool QProcessStarter::start(const QString& program, const QStringList& arguments, const QString& workingDirectory,
                            Ended ended)
{
    const QString found = findProgram(program);
    if (found.isEmpty())
        return false;
    std::vector<QByteArray> bytes{names::encodeFileName(found)};
    for (const QString& argument : arguments)
        bytes.push_back(names::encodeFileName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray folder = names::encodeFileName(workingDirectory);
    // A program that runs for days may write much there: what the others
    // wrote before their last words is let go at each start.
    for (const std::unique_ptr<Running>& other : running_)
        KeepTail(other->errors);

    // The error output goes to a file in memory, read when the program
    // ends. A pipe would end a program that outlives the organiser at its
    // next word there. Without it the program writes where the organiser does.
    const int errors = ::memfd_create("error-output", MFD_CLOEXEC);
    int report[2];
    int go[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        closeIfOpen(errors);
        return false;
    }
    if (::pipe2(go, O_CLOEXEC) != 0) {
        ::close(report[0]);
        ::close(report[1]);
        closeIfOpen(errors);
        return false;
    }
    // Between fork and exec only calls that are safe in a forked copy of a
    // threaded program. The child waits until its end can be watched.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        ::close(go[1]);
        char byte = 0;
        while (::read(go[0], &byte, 1) < 0 && errno == EINTR) {
        }
        ::setsid();
        // The program ignores the file-size signal for its own saves; what
        // it starts gets the default back.
        ::signal(SIGXFSZ, SIG_DFL);
        if (errors >= 0)
            ::dup2(errors, STDERR_FILENO);
        if (folder.isEmpty() || ::chdir(folder.constData()) == 0)
            ::execv(argv[0], argv.data());
        const int error = errno;
        (void)!::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    ::close(go[0]);
    if (child < 0) {
        ::close(report[0]);
        ::close(go[1]);
        closeIfOpen(errors);
        return false;
    }
    auto running = std::make_unique<Running>();
    running->pid = child;
    running->errors = errors;
    running->program = found;
    running->ended = std::move(ended);
    // The C library's own call lacks C linkage in its header (glibc 2.36).
    running->pidfd = int(::syscall(SYS_pidfd_open, child, 0));
    // A program whose end could not be heard would be left unreaped: the
    // child is ended before it runs anything.
    if (running->pidfd < 0)
        ::kill(child, SIGKILL);
    ::close(go[1]);
    const int error = childError(report[0]);
    ::close(report[0]);
    if (running->pidfd < 0 || error != 0) {
        reap(child, nullptr, 0);
        return false;
    }
    watch(std::move(running));
    return true;
}

void QProcessStarter::watch(std::unique_ptr<Running> running)
{
    Running& watched = *running;
    watched.notifier = new QSocketNotifier(watched.pidfd, QSocketNotifier::Read, &owner_);
    QObject::connect(watched.notifier, &QSocketNotifier::activated, watched.notifier,
                     [this, &watched] { ended(watched); });
    running_.push_back(std::move(running));
}

void QProcessStarter::ended(Running& running)
{
    int status = 0;
    const pid_t got = reap(running.pid, &status, WNOHANG);
    if (got == 0)
        return;
    // Reaped by someone else (got < 0), it told nobody how it ended.
    const ProgramEnd end =
        got == running.pid ? EndOfProgram(running.program, status, tailOf(running.errors)) : ProgramEnd{};
    const Ended told = std::move(running.ended);
    // The notifier is inside its own signal: it goes once that has returned.
    running.notifier->setEnabled(false);
    running.notifier->deleteLater();
    std::erase_if(running_, [&running](const std::unique_ptr<Running>& r) { return r.get() == &running; });
    if (told)
        told(end);
}

QString QProcessStarter::findProgram(const QString& program) const
{
    if (QFileInfo(program).isAbsolute())
        return pathStat(program).isExecutable ? program : QString();
    return QStandardPaths::findExecutable(program);
}

} // namespace platform
