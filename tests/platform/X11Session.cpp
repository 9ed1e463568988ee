/*
 * Runs a virtual X server and the programs of a test as child processes. startServer comes first,
 * because it fills display_, which spawn hands to each later child as DISPLAY. The window manager
 * and the clients both go through spawn and are owned by processes_, while windowManager_ only
 * points into that list.
 */
#include "X11Session.h"

#include <QCoreApplication>
#include <QThread>

#include <sys/prctl.h>

#include <csignal>

#include <chrono>

namespace {

// Even a test that crashes takes its X server and clients with it.
void stopWithTest(QProcess& process)
{
    // Runs in the child before the program is loaded, so it must be set before start(). The signal
    // comes when the thread that started the child ends.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

} // namespace

X11Session::~X11Session()
{
    // Programs go before the server, so they do not lose their display while shutting down.
    while (!processes_.empty()) {
        QProcess& p = *processes_.back();
        if (p.state() != QProcess::NotRunning) {
            p.terminate();
            if (!p.waitForFinished(2000)) {
                p.kill();
                p.waitForFinished(2000);
            }
        }
        processes_.pop_back();
    }
    if (server_ && server_->state() != QProcess::NotRunning) {
        server_->terminate();
        if (!server_->waitForFinished(3000)) {
            server_->kill();
            server_->waitForFinished(3000);
        }
    }
}

bool X11Session::startServer()
{
    server_ = std::make_unique<QProcess>();
    stopWithTest(*server_);
    server_->setProcessChannelMode(QProcess::SeparateChannels);
    server_->setStandardErrorFile(QProcess::nullDevice());
    // -displayfd lets the server choose a free display and tell us its number.
    server_->start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
    if (!server_->waitForStarted(5000))
        return false;
    QByteArray number;
    // The number may come in pieces, and the newline marks it complete: "99\n" becomes ":99". The
    // ten seconds apply to each wait, not to the whole loop.
    while (!number.contains('\n')) {
        if (!server_->waitForReadyRead(10000))
            return false;
        number += server_->readAllStandardOutput();
    }
    display_ = ':' + number.trimmed();
    return home_.isValid();
}

bool X11Session::startWindowManager(const QString& program)
{
    windowManager_ = spawn(program, program == u"openbox" ? QStringList{"--sm-disable"} : QStringList{});
    return windowManager_->waitForStarted(5000);
}

void X11Session::killWindowManager()
{
    if (!windowManager_)
        return;
    windowManager_->kill();
    // Once the end is noticed, windowManagerPid() gives 0; the object itself stays in processes_.
    windowManager_->waitForFinished(3000);
}

QProcess* X11Session::startClient(const QString& program, const QStringList& arguments)
{
    QProcess* client = spawn(program, arguments);
    // A client that did not start is returned too, never null.
    client->waitForStarted(5000);
    return client;
}

QProcess* X11Session::spawn(const QString& program, const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    stopWithTest(*process);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromLatin1(display_));
    env.remove("WAYLAND_DISPLAY");
    // Keeps a user's own window manager configuration out of the test.
    env.insert("HOME", home_.path());
    env.insert("XDG_CONFIG_HOME", home_.path() + "/config");
    process->setProcessEnvironment(env);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, arguments);
    processes_.push_back(std::move(process));
    // The pointer survives growth of the vector, which moves only the owning pointers.
    return processes_.back().get();
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the clock, so even a zero timeout tests it once.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    return true;
}
