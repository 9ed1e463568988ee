#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform {

// What a program started for a request answers once it has ended.
struct LaterAnswer {
    // Set by the asker; called from the event loop when the program failed,
    // with why in words the user is shown (the program's own where it gave
    // any). Never called before the request has returned.
    std::function<void(const QString& why)> failed;
};

// What became of a request to the desktop.
struct ShellResult {
    enum class Outcome { Started, Cancelled, Failed };
    Outcome outcome = Outcome::Started;
    QString message; // why it failed, in words the user is shown
    // Where the request started a program: its answer, which comes later.
    std::shared_ptr<LaterAnswer> later;

    bool started() const { return outcome == Outcome::Started; }
    static ShellResult programStarted(std::shared_ptr<LaterAnswer> later)
    {
        return {Outcome::Started, {}, std::move(later)};
    }
    static ShellResult cancelled() { return {Outcome::Cancelled, {}, {}}; }
    static ShellResult failed(QString why) { return {Outcome::Failed, std::move(why), {}}; }
};

// Hands items to the desktop's programs. Nothing the user or a file supplies
// ever reaches a shell or is read as a program option.
class Shell {
public:
    virtual ~Shell() = default;

    // Web addresses go to the browser, folders to the file manager, programs
    // are started, files open in the application of their type or, when the
    // type has none, in the one the user picks. A missing item shows the
    // nearest folder that exists.
    virtual ShellResult openItem(const QString& item) = 0;
    // The file manager on the item's folder (on the item itself when it is a folder).
    virtual ShellResult showInFolder(const QString& path) = 0;
    // Lets the user pick the application that opens the file.
    virtual ShellResult openWith(const QString& path) = 0;
    // Starts a program, named by its full path or found on PATH, with the
    // arguments as they stand.
    virtual ShellResult runCommand(const QString& program, const QStringList& arguments) = 0;
    // Only http, https and ftp addresses are opened.
    virtual ShellResult openWebAddress(const QString& address) = 0;
    virtual ShellResult printFile(const QString& path) = 0;
    virtual ShellResult openTrash() = 0;
    virtual ShellResult openPrintersPanel() = 0;
    virtual ShellResult openDateTimeSettings() = 0;
    virtual ShellResult openSystemMonitor() = 0;
};

} // namespace platform
