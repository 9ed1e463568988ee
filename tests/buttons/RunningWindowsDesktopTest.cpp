// The running-window tick on a private X server with openbox and real client
// windows: the main window is a real X11 window here, so this program runs
// Qt on the xcb platform of its own server (its main starts the server before
// the application object).
#include "app/Events.h"
#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/ActiveClass.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "lifecycle/Lifecycle.h"
#include "pages/PageCreation.h"
#include "window/Window.h"

#include "platform/FakeFiles.h"
#include "platform/FakeHttp.h"
#include "platform/FakeProcessStarter.h"
#include "platform/LinuxShell.h"
#include "platform/NoXvfb.h"
#include "platform/OwnServerMain.h"
#include "platform/ThemeIcons.h"
#include "platform/X11Session.h"
#include "platform/x11/X11DesktopWindows.h"

#include "forms/App.h"
#include "forms/ImageList.h"
#include "forms/InputSim.h"
#include "forms/ListView.h"
#include "forms/TestServices.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>

namespace {

X11Session* server = nullptr;

using platform::WindowId;

// Calls `changed` for every change of a property of the root window, where
// the window manager keeps the active window: Qt listens to them there.
class RootPropertyChanges : public QAbstractNativeEventFilter {
public:
    explicit RootPropertyChanges(std::function<void()> changed) : changed_(std::move(changed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~RootPropertyChanges() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    RootPropertyChanges(const RootPropertyChanges&) = delete;
    RootPropertyChanges& operator=(const RootPropertyChanges&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type == "xcb_generic_event_t" &&
            (static_cast<xcb_generic_event_t*>(message)->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
            changed_();
        return false;
    }

private:
    std::function<void()> changed_;
};

struct RunningWindowsDesktop : ::testing::Test {
    QTemporaryDir home;
    forms::TestServices services;
    forms::App app{services.environment()};
    platform::X11DesktopWindows windows{server ? server->display() : QByteArray()};
    platform::FakeProcessStarter starter;
    platform::LinuxShell shell{
        starter, platform::XdgDirs::fromEnvironment(),
        [](const QString&, const std::vector<const platform::DesktopEntry*>&) -> const platform::DesktopEntry* {
            return nullptr;
        }};
    platform::FakeFiles files;
    platform::ThemeIcons icons;
    platform::FakeHttp http;
    std::unique_ptr<core::BaseForm> form;

    void SetUp() override
    {
        if (!server)
            return NoXvfbHere();
        services.app = &app;
        // Every change of the window list saves the data files.
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        QDir(home.path()).mkpath(QStringLiteral("Pendrowmack"));
        ASSERT_TRUE(waitUntil([&] { return windows.isAvailable(); })) << "openbox did not come up";
        form = std::make_unique<core::BaseForm>(app, core::Platform{&windows, &shell, &files, &icons, &http});
        app::ConnectEvents(*form);
        form->StartingUp = false;
        form->setCaption(QStringLiteral("Pendrowmack"));
        form->Move(0, 0, 600 * 15, 400 * 15);
        form->Show();
        ASSERT_TRUE(waitUntil([&] { return core::WindowIdOf(*form) != 0; }));
    }

    // Runs the test's events until the window manager makes `id` the active
    // window, as its change of the root window's property says; the 30 s
    // limit only ends a wait that a fault would make endless.
    bool waitUntilActive(WindowId id)
    {
        QEventLoop loop;
        const RootPropertyChanges changes([&] {
            if (windows.activeWindow() == id)
                loop.quit();
        });
        QTimer::singleShot(std::chrono::seconds(30), &loop, &QEventLoop::quit);
        if (windows.activeWindow() != id)
            loop.exec();
        return windows.activeWindow() == id;
    }

    // One running-window tick every 300 ms until done holds; false after timeout.
    bool tickUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        QElapsedTimer clock;
        clock.start();
        while (true) {
            lifecycle::WatchRunningWindows(*form);
            if (done())
                return true;
            if (clock.elapsed() > timeout.count())
                return false;
            const qint64 next = clock.elapsed() + 300;
            while (clock.elapsed() < next) {
                QCoreApplication::processEvents();
                QThread::msleep(10);
            }
        }
    }

    QList<int> stackButtons() const
    {
        QList<int> out;
        for (int i : form->ButtTray.indices())
            if (i > 0 && core::IsActiveButton(*form, i) && form->ButtTray[i].container() == &form->AllActiveTray)
                out << i;
        return out;
    }

    int buttonFor(const QString& caption) const
    {
        for (int i : stackButtons())
            if (form->ButtNickname[i].Tag == caption)
                return i;
        return 0;
    }

    QProcess* client(const QString& title) { return server->startClient("xlogo", {"-title", title}); }
};

TEST_F(RunningWindowsDesktop, ButtonsFollowWindowsAndBringThemForward)
{
    QProcess* first = client(QStringLiteral("first client"));
    client(QStringLiteral("second client"));
    ASSERT_TRUE(tickUntil([&] { return buttonFor("first client") && buttonFor("second client"); }));
    // The program's own windows get no button.
    EXPECT_EQ(stackButtons().size(), 2);

    // Once the X server has dropped a closed window, the next tick drops its button.
    first->terminate();
    first->waitForFinished(3000);
    ASSERT_TRUE(waitUntil([&] {
        const std::vector<platform::DesktopWindow> list = windows.windows();
        return std::none_of(list.begin(), list.end(),
                            [](const platform::DesktopWindow& w) { return w.caption == u"first client"; });
    }));
    ASSERT_NE(buttonFor("first client"), 0);
    lifecycle::WatchRunningWindows(*form);
    EXPECT_EQ(buttonFor("first client"), 0);
    EXPECT_EQ(stackButtons().size(), 1);

    // A click on the button activates its window.
    window::BringFormForward(*form, *form);
    ASSERT_TRUE(waitUntilActive(core::WindowIdOf(*form)));
    const int b = buttonFor("second client");
    const WindowId second = platform::windowIdFromText(form->ButtIcon[b].Tag).value_or(0);
    // The ActiveStack lies in the MainPanel, shown as the program shows it.
    form->MainPanel.setVisible(true);
    forms::InputSim input(app);
    input.click(form->ButtIcon[b]);
    EXPECT_TRUE(waitUntilActive(second));

    // Its miniature marks it as the foreground window on the next change of
    // the window list (a change of the foreground alone redraws nothing):
    // here the window is moved.
    QProcess* move = server->startClient(QStringLiteral("xdotool"),
                                         {QStringLiteral("windowmove"), QString::number(second), "40", "40"});
    ASSERT_TRUE(move->waitForFinished(30000));
    EXPECT_TRUE(
        tickUntil([&] { return form->ButtWinT[b].FillColor() == forms::SystemColor(forms::vbActiveTitleBar); }));
}

TEST_F(RunningWindowsDesktop, ZipLineClickBringsTheMainWindowBack)
{
    client(QStringLiteral("covering client"));
    ASSERT_TRUE(tickUntil([&] { return buttonFor("covering client") != 0; }));
    const WindowId covering = platform::windowIdFromText(form->ButtIcon[buttonFor("covering client")].Tag).value_or(0);
    ASSERT_TRUE(windows.bringForward(covering));
    ASSERT_TRUE(waitUntilActive(covering));

    window::ApplyZipLines(*form);
    ASSERT_TRUE(waitUntil([&] { return core::WindowIdOf(form->zipB) != 0; }));
    forms::InputSim input(app);
    input.click(form->zipB);
    EXPECT_TRUE(waitUntilActive(core::WindowIdOf(*form)));
    EXPECT_TRUE(form->InfoText.Visible());
}

// A Running Programs box lists the client windows with their icons and
// follows one closing.
TEST_F(RunningWindowsDesktop, ARunningProgramsBoxListsTheClientWindows)
{
    form->TopPageButText.Tag = QStringLiteral("1");
    pages::AddLoadedPageTrays(*form, 1);
    pages::LoadPageMenuItem(*form, 1);
    double left = 0, top = 0, width = 4000, height = 4000;
    boxes::CreateBoxx(*form, left, top, width, height, core::KindRunning, QStringLiteral("Running Programs"), true);
    const int lidx = form->NewBoxxIdx;
    // Clients of the other tests may still be there.
    form->Filter[lidx].setText(QStringLiteral("box client"));
    const forms::ListView& list = form->FolderList[lidx];
    const auto captions = [&] {
        boxes::PopulateRunningList(*form, lidx);
        QStringList out;
        for (const auto& entry : list.ListItems())
            out << entry->Text();
        return out;
    };
    QProcess* first = client(QStringLiteral("box client one"));
    client(QStringLiteral("box client two"));
    const QStringList both{QStringLiteral("box client two"), QStringLiteral("box client one")};
    ASSERT_TRUE(waitUntil([&] { return captions().size() == 2; })) << captions().join(u',').toStdString();
    EXPECT_TRUE(captions().contains(both[0]) && captions().contains(both[1]));

    const forms::ListImageCollection& images = form->FileImages[lidx].ListImages();
    for (const auto& entry : list.ListItems()) {
        const forms::ListImage& icon = images.item(entry->SmallIcon().toInt());
        EXPECT_EQ(icon.Key(), entry->Key());
        EXPECT_EQ(icon.Picture().size(), QSize(16, 16));
        EXPECT_NE(icon.Picture(), boxes::BlankListImage()) << entry->Text().toStdString() << " shows an icon";
    }

    first->terminate();
    first->waitForFinished(3000);
    EXPECT_TRUE(waitUntil([&] { return captions() == QStringList{both[0]}; })) << captions().join(u',').toStdString();
    EXPECT_TRUE(form->BoxxTitleText[lidx].Caption().startsWith(QStringLiteral("1 (box client)")))
        << "the count, cut to fit";
}

} // namespace

int main(int argc, char* argv[]) { return RunTestsOnOwnServer(argc, argv, server); }
