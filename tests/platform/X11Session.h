#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// A private X display for one test: Xvfb on a display number it picks itself,
// optionally a window manager, and client programs. Everything it started is stopped
// when it goes.
class X11Session {
public:
    X11Session() = default;
    ~X11Session();
    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    // False when Xvfb cannot start here.
    bool startServer();
    // Starts the window manager (openbox, or fluxbox); false when it does not start.
    bool startWindowManager(const QString& program = QStringLiteral("openbox"));
    // The window manager's process id; 0 when it is not running.
    qint64 windowManagerPid() const { return windowManager_ ? windowManager_->processId() : 0; }
    // Kills the window manager at once, as a crash would end it.
    void killWindowManager();
    // Starts an X client on the display; the process stays owned by the session.
    QProcess* startClient(const QString& program, const QStringList& arguments);

    const QByteArray& display() const { return display_; }

private:
    QByteArray display_;
    QTemporaryDir home_;
    std::unique_ptr<QProcess> server_;
    QProcess* windowManager_ = nullptr;
    std::vector<std::unique_ptr<QProcess>> processes_; // stopped newest first

    QProcess* spawn(const QString& program, const QStringList& arguments);
};

// Polls `done` (letting Qt deliver process events) until it holds or the time is up.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10));
