#include "SessionEnd.h"

#include "App.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace forms {

namespace {

std::atomic<int> wakeFd{-1};
SessionEnd* current = nullptr;

extern "C" void WakeOnSignal(int signal)
{
    const int saved = errno;
    const char number = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(wakeFd.load(), &number, 1);
    errno = saved;
}

} // namespace

SessionEnd::SessionEnd(App*& app) : app_(app)
{
    Q_ASSERT(!current);
    current = this;
    // Registered once, once the program's own statics exist: they are gone
    // only after this has run.
    static const bool registered = std::atexit(&SessionEnd::processEnding) == 0;
    Q_UNUSED(registered);
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &SessionEnd::saveRequested);
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    wakeFd = wake_[1];
    notifier_ = new QSocketNotifier(wake_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::signalled);
    struct sigaction action {};
    action.sa_handler = WakeOnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < Signals.size(); ++i)
        ::sigaction(Signals[i], &action, &before_[i]);
}

SessionEnd::~SessionEnd()
{
    if (notifier_) {
        for (std::size_t i = 0; i < Signals.size(); ++i)
            ::sigaction(Signals[i], &before_[i], nullptr);
        wakeFd = -1;
        ::close(wake_[0]);
        ::close(wake_[1]);
    }
    current = nullptr;
}

void SessionEnd::signalled()
{
    char numbers[16];
    while (::read(wake_[0], numbers, sizeof numbers) > 0) {
    }
    if (app_)
        app_->endSession();
}

void SessionEnd::saveRequested(QSessionManager&)
{
    if (app_)
        app_->saveSession();
}

void SessionEnd::processEnding()
{
    if (current && current->app_)
        current->app_->displayLost();
}

} // namespace forms
