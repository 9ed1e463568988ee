#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

// Where a local stream socket listens: a file, or a name outside the file
// system that any user can reach and that the kernel frees when its holder
// ends.
struct LocalAddress {
    QByteArray name; // the file's bytes, or the abstract name
    bool abstract = false;
};

// A listening local socket that answers only processes of this user: each of
// their connections calls back once and is closed at once.
class LocalListener {
public:
    LocalListener();
    ~LocalListener();
    LocalListener(const LocalListener&) = delete;
    LocalListener& operator=(const LocalListener&) = delete;

    // Binds and listens; 0, or the errno that stopped it (EADDRINUSE: another
    // process holds the address). A file is made for this user only.
    int listen(const LocalAddress& address);
    // Calls back for each connection, those waiting already among them.
    void onConnection(std::function<void()> call);
    // Stops listening and removes the file it listens at.
    void close();

private:
    void acceptWaiting();

    int fd_ = -1;
    QByteArray file_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> call_;
};

// Connects to the listener at address within timeoutMs and hangs up: 0 when
// it is this user's, EACCES when it is another user's, else the errno that
// kept it from being reached.
int ReachLocalListener(const LocalAddress& address, int timeoutMs);

} // namespace platform
