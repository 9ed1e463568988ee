#pragma once

#include "OpenWithChooser.h"
#include "Shell.h"
#include "XdgDirs.h"

namespace platform {

class ProcessStarter;

// The shell on a freedesktop system: applications from the MIME-apps lists
// and Desktop Entry files, xdg-open where those name none.
class LinuxShell final : public Shell {
public:
    LinuxShell(ProcessStarter& starter, XdgDirs dirs, ApplicationPicker picker);

    ShellResult openItem(const QString& item) override;
    ShellResult showInFolder(const QString& path) override;
    ShellResult openWith(const QString& path) override;
    ShellResult runCommand(const QString& program, const QStringList& arguments) override;
    ShellResult openWebAddress(const QString& address) override;
    ShellResult printFile(const QString& path) override;
    ShellResult openTrash() override;
    ShellResult openPrintersPanel() override;
    ShellResult openDateTimeSettings() override;
    ShellResult openSystemMonitor() override;

private:
    struct Command {
        QString program;
        QStringList arguments;
    };

    ProcessStarter& starter_;
    XdgDirs dirs_;
    ApplicationPicker picker_;

    // Read afresh for every request, so programs installed meanwhile count.
    OpenWithChooser chooser() const;
    // Every program starts here, in the organiser's own working folder,
    // whether a button opens it or a command line names it with arguments or
    // none; what it answers once it has ended goes to the asker. name is the
    // program as the user knows it.
    ShellResult start(const QString& program, const QStringList& arguments, const QString& name);
    ShellResult run(const QString& program, const QStringList& arguments);
    ShellResult launch(const OpenWithChooser& chooser, const DesktopEntry& entry, const QString& target);
    // The type's application, else xdg-open, else `missing`.
    ShellResult openWithDefault(const QString& mimeType, const QString& target, const QString& missing);
    ShellResult openFolder(const QString& folder);
    ShellResult runFirstInstalled(const std::vector<Command>& commands, const QString& missing);
};

} // namespace platform
