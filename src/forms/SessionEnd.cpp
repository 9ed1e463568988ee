#include "SessionEnd.h"

#include "App.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace forms {

namespace {

std::atomic<int> wakeFd{-1};
// When the first signal came (monotonic nanoseconds), 0 before it.
std::atomic<std::int64_t> firstSignal{0};
// When its request reached the App, 0 before: a request kept while the
// start cannot close yet is not a close that is stuck.
std::atomic<std::int64_t> closeAsked{0};
static_assert(std::atomic<std::int64_t>::is_always_lock_free, "read and set in a signal handler");
SessionEnd* current = nullptr;

// A logout or a closed terminal often sends several signals at once (the
// terminal's hang-up, the shell's, the session's end): they all ask for the
// one close. Only a signal this long after the close was asked for ends a
// close that is stuck.
constexpr std::int64_t SameRequestNs = 3'000'000'000;

std::int64_t Now()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

extern "C" void WakeOnSignal(int number)
{
    const int saved = errno;
    std::int64_t first = 0;
    const std::int64_t now = Now();
    if (firstSignal.compare_exchange_strong(first, now)) {
        const char byte = char(number);
        [[maybe_unused]] const ssize_t written = ::write(wakeFd.load(), &byte, 1);
    } else if (const std::int64_t asked = closeAsked.load(); asked != 0 && now - asked >= SameRequestNs) {
        // Held while this handler runs: it ends the process on return.
        ::signal(number, SIG_DFL);
        ::raise(number);
    }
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
    firstSignal = 0;
    closeAsked = 0;
    notifier_ = new QSocketNotifier(wake_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::signalled);
    struct sigaction action {};
    action.sa_handler = WakeOnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t caught;
    sigemptyset(&caught);
    for (std::size_t i = 0; i < Signals.size(); ++i) {
        // A hang-up the starter set to be ignored (nohup) stays so: the
        // program outlives the terminal it was started from.
        ::sigaction(Signals[i], nullptr, &before_[i]);
        if (Signals[i] == SIGHUP && before_[i].sa_handler == SIG_IGN)
            continue;
        ::sigaction(Signals[i], &action, nullptr);
        sigaddset(&caught, Signals[i]);
    }
    // A starter that left them blocked would keep a logout from the program
    // for good; one already waiting comes now.
    ::pthread_sigmask(SIG_UNBLOCK, &caught, nullptr);
}

SessionEnd::~SessionEnd()
{
    if (notifier_) {
        // Once a signal has asked for the close, the rest of its burst may
        // still come while the program ends: they must not cut it short.
        if (firstSignal == 0)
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
    // Nothing is there yet to end: a box or a wait of the start gives way,
    // and the start ends where it looks for the request.
    if (askedToEnd() && !app_ && QCoreApplication::instance())
        QCoreApplication::exit(0);
}

bool SessionEnd::askedToEnd()
{
    char numbers[16];
    while (wake_[0] >= 0 && ::read(wake_[0], numbers, sizeof numbers) > 0)
        asked_ = true;
    if (asked_ && app_ && !told_) {
        told_ = true;
        closeAsked = Now();
        app_->endSession();
    }
    return asked_;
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
