#pragma once

#include "platform/Shell.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A shell that only records what it was asked: "open <item>", "web
// <address>", "print <path>", "datetime" and so on. failWith makes every
// request fail with that message. Every other request starts a program
// that runs until the test makes it fail (programFails).
class RecordingShell final : public platform::Shell {
public:
    QStringList calls;
    QString failWith;

    // The program the last request started ends and fails, saying why.
    void programFails(const QString& why)
    {
        if (!programs_.empty() && programs_.back()->failed)
            programs_.back()->failed(why);
    }

    platform::ShellResult openItem(const QString& item) override { return record("open " + item); }
    platform::ShellResult showInFolder(const QString& path) override { return record("folder " + path); }
    platform::ShellResult openWith(const QString& path) override { return record("openwith " + path); }
    platform::ShellResult runCommand(const QString& program, const QStringList& arguments) override
    {
        return record("run " + (QStringList{program} + arguments).join(u'|'));
    }
    platform::ShellResult openWebAddress(const QString& address) override { return record("web " + address); }
    platform::ShellResult printFile(const QString& path) override { return record("print " + path); }
    platform::ShellResult openTrash() override { return record("trash"); }
    platform::ShellResult openPrintersPanel() override { return record("printers"); }
    platform::ShellResult openDateTimeSettings() override { return record("datetime"); }
    platform::ShellResult openSystemMonitor() override { return record("monitor"); }

private:
    platform::ShellResult record(const QString& call)
    {
        calls << call;
        if (!failWith.isEmpty())
            return platform::ShellResult::failed(failWith);
        programs_.push_back(std::make_shared<platform::LaterAnswer>());
        return platform::ShellResult::programStarted(programs_.back());
    }

    std::vector<std::shared_ptr<platform::LaterAnswer>> programs_;
};
