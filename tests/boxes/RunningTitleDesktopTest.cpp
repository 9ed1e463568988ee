// The Running Programs box's title (RunningTitle.h) on a private X server
// with openbox, over real client windows: the program starts with one
// running and is shown, and others open and close, each seen by the
// running-window timer. Qt runs on that server's xcb platform (main starts
// the server before the application object); the text is measured in the
// faces installed.
#include "RunningTitle.h"

#include "core/ActiveClass.h"
#include "core/BaseForm.h"
#include "lifecycle/DataFixture.h"

#include "platform/NoXvfb.h"
#include "platform/OwnServerMain.h"
#include "platform/X11Session.h"
#include "platform/x11/X11DesktopWindows.h"

#include "forms/InputSim.h"
#include "support/RealFacesRun.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

X11Session* server = nullptr;

// The program's data and its home are folders of the test's own.
struct RunningTitleDesktop : ::testing::Test {
    DataFolder data;
    TempHome home;
    std::unique_ptr<platform::X11DesktopWindows> windows;
    std::unique_ptr<RealFacesRun> run;

    void SetUp() override
    {
        if (!server)
            return NoXvfbHere();
        windows = std::make_unique<platform::X11DesktopWindows>(server->display());
        ASSERT_TRUE(waitUntil([&] { return windows->isAvailable(); })) << "openbox did not come up";
        // A window mapped while openbox starts up may stay unmanaged, and
        // the root's properties are all set before start-up ends: it has
        // ended once openbox answers a request, here to show another desktop.
        for (const QByteArray desktop : {"1", "0"})
            ASSERT_TRUE(waitUntil([&] {
                onServer({QStringLiteral("set_desktop"), QString::fromLatin1(desktop)});
                return onServer({QStringLiteral("get_desktop")}).trimmed() == desktop;
            })) << "openbox does not switch to desktop "
                << desktop.constData();
    }
    void TearDown() override { run.reset(); }

    // What xdotool says on the test's server.
    static QByteArray onServer(const QStringList& arguments)
    {
        QProcess xdotool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server->display()));
        xdotool.setProcessEnvironment(env);
        xdotool.start(QStringLiteral("xdotool"), arguments);
        return xdotool.waitForFinished(10000) ? xdotool.readAllStandardOutput() : QByteArray();
    }
    QProcess* client(const QString& title) { return server->startClient("xlogo", {"-title", title}); }
    bool listed(const QString& caption) const
    {
        const std::vector<platform::DesktopWindow> list = windows->windows();
        return std::any_of(list.begin(), list.end(),
                           [&](const platform::DesktopWindow& w) { return w.caption == caption; });
    }

    // Whether the window manager has taken window id in: it gives each
    // window it manages its desktop.
    static bool managed(platform::WindowId id)
    {
        return id && !onServer({QStringLiteral("get_desktop_for_window"), QString::number(id)}).trimmed().isEmpty();
    }
    // One beat of the running-window timer, once the window manager's list
    // shows what the beat is to see.
    void beat()
    {
        run->services.clock.advance(300);
        QCoreApplication::processEvents();
    }
    int count(int lidx) const { return run->form.FolderList[lidx].ListItems().Count(); }
};

TEST_F(RunningTitleDesktop, IsWholeWhereItFitsAsProgramsOpenAndClose)
{
    QProcess* first = client(QStringLiteral("first client"));
    ASSERT_TRUE(waitUntil([&] { return listed(QStringLiteral("first client")); }));
    run = std::make_unique<RealFacesRun>(QSize(1024, 768), nullptr, windows.get());
    core::BaseForm& form = run->form;
    form.Show();
    const int lidx = BoxWithRoot(form, QStringLiteral("Running Programs"));
    const int other = BoxWithRoot(form, QStringLiteral("Fancy Buttons"));
    ASSERT_NE(lidx, 0);
    ASSERT_NE(other, 0);
    forms::InputSim input(run->app);
    // Checked in the look it came to be set in, then in the other, and the
    // box left as it was: the box the start made current stays so.
    const auto expectFitted = [&](const std::string& when) {
        ExpectRunningTitleFitted(form, run->measurer, lidx, when);
        SwitchTitleLook(input, form, lidx, other);
        ExpectRunningTitleFitted(form, run->measurer, lidx, when + ", then the other look");
        SwitchTitleLook(input, form, lidx, other);
    };

    // The first beat once the window manager has the main window.
    ASSERT_TRUE(waitUntil([&] { return managed(core::WindowIdOf(form)); }));
    beat();
    ASSERT_EQ(count(lidx), 1);
    expectFitted("a start with one program running");

    QProcess* second = client(QStringLiteral("second client"));
    ASSERT_TRUE(waitUntil([&] { return listed(QStringLiteral("second client")); }));
    beat();
    ASSERT_EQ(count(lidx), 2);
    expectFitted("a program opening");

    first->terminate();
    first->waitForFinished(3000);
    ASSERT_TRUE(waitUntil([&] { return !listed(QStringLiteral("first client")); }));
    beat();
    ASSERT_EQ(count(lidx), 1);
    expectFitted("a program closing");

    second->terminate();
    second->waitForFinished(3000);
    ASSERT_TRUE(waitUntil([&] { return !listed(QStringLiteral("second client")); }));
    beat();
    ASSERT_EQ(count(lidx), 0);
    expectFitted("the last program closing");
}

} // namespace

int main(int argc, char* argv[]) { return RunTestsOnOwnServer(argc, argv, server); }
