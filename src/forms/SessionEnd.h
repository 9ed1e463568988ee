#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSessionManager;
class QSocketNotifier;

namespace forms {

class App;

// The system ending the program, told to the App named by `app`. SIGTERM,
// SIGINT and SIGHUP (a logout, a shutdown, a terminal closed) end the session
// as the close box would; a SIGHUP the starter ignores (nohup) stays ignored.
// Signals of the same moment ask for that one close; one that comes seconds
// after the close was asked of the App ends the process at once, where the
// close itself cannot end. A signal that comes before the App is named is
// kept for it: the start asks askedToEnd() where it can end, and a wait in an
// event loop meanwhile ends. The session manager's request to save is passed
// on. Where the display goes away the toolkit ends the process from under the
// event loop: the App hears of it on the way out, while its forms still
// exist. One at a time; the signals' handling before it comes back with its
// end, unless a signal asked for the close: the rest of its burst may still
// come while the program ends.
class SessionEnd : public QObject {
    Q_OBJECT
public:
    explicit SessionEnd(App*& app);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    static constexpr std::array<int, 3> Signals{SIGTERM, SIGINT, SIGHUP};

    // Whether a signal has asked for the close, one the event loop has not
    // heard yet too; the request goes to the App once it is named.
    bool askedToEnd();

private:
    void signalled();
    void saveRequested(QSessionManager& manager);
    static void processEnding();

    App*& app_;
    bool asked_ = false;
    bool told_ = false;
    int wake_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    std::array<struct sigaction, Signals.size()> before_{};
};

} // namespace forms
