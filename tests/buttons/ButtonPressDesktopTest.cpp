// A press on a button on a private X server: the real window list, the real
// shell and a default application registered for the test that records what
// it was asked to open.

#include "buttons/ButtonParts.h"
#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "pages/PageCreation.h"

#include "platform/FakeFiles.h"
#include "platform/FakeHttp.h"
#include "platform/LinuxShell.h"
#include "platform/NoXvfb.h"
#include "platform/ProcessStarter.h"
#include "platform/ThemeIcons.h"
#include "platform/X11Session.h"
#include "platform/XdgTree.h"
#include "platform/x11/X11DesktopWindows.h"

#include "forms/App.h"
#include "forms/InputSim.h"
#include "forms/TestServices.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Follows one click from the icon to a separate process: the form asks the shell to open the file,
// the shell finds the default application in a temporary XDG tree, and that script logs its
// arguments.
TEST(ButtonPressDesktop, PressOnATextFileButtonOpensItInTheDefaultApplication)
{
    X11Session x11;
    if (!x11.startServer())
        return NoXvfbHere();
    ASSERT_TRUE(x11.startWindowManager());

    XdgTree tree;
    const QString log = tree.root.filePath("opened.log");
    // The script writes each argument on a line of its own. The space in "my notes.txt" thus
    // matters: a path split in two would give two lines and fail the comparison below.
    const QString editor =
        tree.write("bin/fake-editor", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + log.toUtf8() + "'\n");
    // The script needs the execute permission, or it could not be started as a program.
    QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    tree.application("fake-editor.desktop", "Fake Editor", editor.toUtf8() + " %f", "MimeType=text/plain;\n");
    tree.write("config/mimeapps.list", "[Default Applications]\ntext/plain=fake-editor.desktop\n");
    const QString target = tree.write("my notes.txt", "to do\n");

    forms::TestServices services;
    forms::App app{services.environment()};
    services.app = &app;
    platform::X11DesktopWindows windows(x11.display());
    ASSERT_TRUE(waitUntil([&] { return windows.isAvailable(); }));
    platform::QProcessStarter starter;
    platform::LinuxShell shell(
        starter, tree.dirs,
        [](const QString&, const std::vector<const platform::DesktopEntry*>&) -> const platform::DesktopEntry* {
            // Returning no entry means this callback never supplies an application; the one that
            // opens must come from mimeapps.list.
            return nullptr;
        });
    platform::FakeFiles files;
    platform::ThemeIcons icons;
    platform::FakeHttp http;
    // Declared after the platform objects it receives by address, so that it is destroyed before
    // them.
    core::BaseForm form{app, core::Platform{&windows, &shell, &files, &icons, &http}};
    form.StartingUp = false;

    pages::AddLoadedPageTrays(form, 1);
    form.TopPageButText.Tag = QStringLiteral("1");
    buttons::LoadButton(form, 1, 0, QString());
    form.ButtIcon[1].Tag = target;
    form.ButtFullname[1].Tag = target;
    form.ButtNickname[1].Tag = QStringLiteral("my notes.txt");
    form.ButtTray[1].setContainer(form.SidePanelTray[1]);
    form.ButtTray[1].Move(0, 300, 1500, 900);
    buttons::SetButtonType(form, 1);
    buttons::ShowButtonParts(form, 1);
    // The handlers must be connected before the simulated click, or the press would reach none.
    buttons::ConnectButtonEvents(form);
    form.Show();

    forms::InputSim(app).click(form.ButtIcon[1]);

    QByteArray opened;
    // The script runs in its own process, so the log may be absent or empty at first and is read
    // again until it has content.
    EXPECT_TRUE(waitUntil([&] {
        QFile file(log);
        if (file.open(QIODevice::ReadOnly))
            opened = file.readAll();
        return !opened.isEmpty();
    }));
    EXPECT_EQ(opened, target.toUtf8() + "\n");
    EXPECT_EQ(form.LaunchedFromPage, 1);
}

} // namespace
