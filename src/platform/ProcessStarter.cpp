#include "ProcessStarter.h"

#include "PathStat.h"
#include "names/FileNames.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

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

} // namespace

// Started in a session of its own by a child that ends at once, so nothing
// is left to reap. QProcess would pass each argument through UTF-8, which
// turns a file name's bytes that are not UTF-8 into other bytes: every
// argument goes as encodeFileName gives it.
bool QProcessStarter::start(const QString& program, const QStringList& arguments, const QString& workingDirectory)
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

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    // Between fork and exec only calls that are safe in a forked copy of a
    // threaded program.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        const pid_t program = ::fork();
        if (program == 0) {
            ::setsid();
            // The program ignores the file-size signal for its own saves; what
            // it starts gets the default back.
            ::signal(SIGXFSZ, SIG_DFL);
            if (folder.isEmpty() || ::chdir(folder.constData()) == 0)
                ::execv(argv[0], argv.data());
        }
        if (program > 0)
            ::_exit(0);
        const int error = errno;
        (void)!::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    if (child < 0) {
        ::close(report[0]);
        return false;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const int error = childError(report[0]);
    ::close(report[0]);
    return error == 0;
}

QString QProcessStarter::findProgram(const QString& program) const
{
    if (QFileInfo(program).isAbsolute())
        return pathStat(program).isExecutable ? program : QString();
    return QStandardPaths::findExecutable(program);
}

} // namespace platform
