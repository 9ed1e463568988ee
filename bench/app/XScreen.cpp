#include "XScreen.h"

#include "platform/X11Session.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <unistd.h>

bool PollFor(const std::function<bool()>& done, qint64 ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QThread::msleep(1);
    }
    return true;
}

std::unique_ptr<XScreen> StartDesktop(X11Session& session, benchmark::State& state)
{
    if (!session.startServer() || !session.startWindowManager()) {
        state.SkipWithError("Xvfb and openbox cannot start here");
        return nullptr;
    }
    auto screen = std::make_unique<XScreen>(session.display());
    if (!screen->connected()) {
        state.SkipWithError("the private X display cannot be reached");
        return nullptr;
    }
    // A start before openbox has taken the screen would time its start too.
    if (!PollFor([&] { return screen->managed(); }, 30000)) {
        state.SkipWithError("openbox did not take the screen");
        return nullptr;
    }
    return screen;
}

double ProcessCpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The fields after the command name, which may hold spaces: utime and
    // stime are the 12th and 13th of them.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks * 1000 / double(sysconf(_SC_CLK_TCK));
}
