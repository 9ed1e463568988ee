/*
 * Runs X11DesktopWindows against a private X server with a real window manager, and in a few tests
 * without a window manager or without a server. Windows come from ordinary X programs or from
 * RawClient, whose separate connection sets properties directly and reads back what the server
 * holds. Requests to the window manager take effect some time later, so the tests send a request
 * and then poll with waitUntil until a fresh listing or answer shows the result. The fixture
 * brings up the server, the window manager and the object under test in that order, and a test
 * body starts once a probe window has been managed.
 */
#include "platform/x11/X11DesktopWindows.h"
#include "NoXvfb.h"
#include "RawClient.h"
#include "X11Session.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace platform;

namespace {

// Sets an environment variable for the length of a scope and puts the earlier state back at its
// end. Overrides of the same variable may be nested, because scopes unwind in reverse order.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentOverride()
    {
        // An unset variable and an empty one both read as an empty QByteArray, so the flag taken
        // before the change decides between restoring the value and removing the variable.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Keeps the pointer, not a copy: the name must outlive the object, as the string literals used
    // here do.
    const char* name_;
    QByteArray old_;
    bool had_;
};

// Returns a copy of the first match, so the result stays valid after the list is gone. With two
// equal captions the window nearer the front of the list wins, which is why tests give their
// windows distinct titles.
std::optional<DesktopWindow> findByCaption(const std::vector<DesktopWindow>& list, const QString& caption)
{
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const DesktopWindow& w) { return w.caption == caption; });
    return it == list.end() ? std::nullopt : std::optional(*it);
}

// Gives the index in the list, or -1 when the id is absent. Lists run from the topmost window
// down, so 0 means on top and 1 means exactly one listed window above it.
qsizetype positionOf(const std::vector<DesktopWindow>& list, WindowId id)
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const DesktopWindow& w) { return w.id == id; });
    return it == list.end() ? -1 : it - list.begin();
}

class X11DesktopWindowsTest : public ::testing::Test {
protected:
    X11Session session;
    // Declared after the session and therefore destroyed before it: the object under test goes
    // while the session it was connected to still exists.
    std::unique_ptr<X11DesktopWindows> desktop;

    // SetUp asks for this name. The test object is fully constructed by then, so a derived
    // fixture's override takes effect.
    virtual QString windowManager() const { return QStringLiteral("openbox"); }

    void SetUp() override
    {
        if (!session.startServer())
            return NoXvfbHere();
        ASSERT_TRUE(session.startWindowManager(windowManager()));
        desktop = std::make_unique<X11DesktopWindows>(session.display());
        ASSERT_TRUE(waitUntil([&] { return desktop->isAvailable(); })) << "the window manager did not come up";
        // Windows mapped while the window manager still starts up are lost:
        // wait until it manages a probe window.
        RawClient probe(session.display());
        bool ready = false;
        // A probe lost during start-up would not be managed however long the wait, so each attempt
        // maps a new window. At 500 ms for each of 20 attempts this gives up after about 10
        // seconds.
        for (int attempt = 0; attempt < 20 && !ready; ++attempt) {
            const xcb_window_t w = probe.create({});
            ready = waitUntil([&] { return probe.managed(w); }, std::chrono::milliseconds(500));
            // Removed whether it was managed or not, so that no probe is left over to upset the
            // tests that count windows.
            probe.destroy(w);
        }
        ASSERT_TRUE(ready) << "the window manager manages no windows";
    }

    // Starts an x11-apps client with a title and waits until it is listed.
    WindowId openClient(const QString& program, const QString& title, const QStringList& more = {})
    {
        session.startClient(program, QStringList{"-title", title} + more);
        // Stays 0 when the window does not appear in time. The result of the wait is dropped here,
        // so callers must check the id before using it.
        WindowId id = 0;
        waitUntil([&] {
            const auto w = findByCaption(desktop->windows(), title);
            id = w ? w->id : 0;
            return id != 0;
        });
        return id;
    }

    // Takes a new listing at each call, which lets a waitUntil condition see changes as they
    // arrive. An id that is not listed gives an empty optional.
    std::optional<DesktopWindow> listed(WindowId id)
    {
        const auto list = desktop->windows();
        const qsizetype at = positionOf(list, id);
        return at < 0 ? std::nullopt : std::optional(list[size_t(at)]);
    }

    bool listedAs(WindowId id, const QString& caption)
    {
        const auto w = listed(id);
        return w && w->caption == caption;
    }
};

RawClient::Props titled(QByteArray title)
{
    RawClient::Props props;
    props.title = std::move(title);
    return props;
}

TEST_F(X11DesktopWindowsTest, ListsClientWindowsTopmostFirstWithCaptionsAndIcons)
{
    const WindowId logo = openClient("xlogo", "Logo One", {"-geometry", "100x100+50+60"});
    ASSERT_NE(logo, 0u);
    const WindowId eyes = openClient("xeyes", "Eyes Two");
    ASSERT_NE(eyes, 0u);

    // Window managers may keep a new window below the focused one, so the
    // stacking is set explicitly before it is read.
    auto topmostFirst = [&](WindowId top, WindowId below) {
        // The size is checked before the elements are read, and it also makes the test fail if any
        // third window gets into the list.
        const auto list = desktop->windows();
        return list.size() == 2 && list[0].id == top && list[1].id == below;
    };
    // Both orders are asked for in turn, so the result cannot come from the order in which the
    // programs were started.
    ASSERT_TRUE(desktop->bringForward(logo));
    EXPECT_TRUE(waitUntil([&] { return topmostFirst(logo, eyes); }));
    ASSERT_TRUE(desktop->bringForward(eyes));
    EXPECT_TRUE(waitUntil([&] { return topmostFirst(eyes, logo); }));

    const auto list = desktop->windows();
    ASSERT_EQ(list.size(), 2u);
    for (const DesktopWindow& w : list) {
        EXPECT_FALSE(w.minimised);
        EXPECT_GT(w.frame.width(), 0);
        EXPECT_GT(w.frame.height(), 0);
        EXPECT_EQ(windowIdFromText(windowIdText(w.id)), w.id);
    }

    // After the last bringForward the second entry is the logo, opened with a client area of
    // 100x100. A frame of exactly 100 would mean that the decorations were left out.
    EXPECT_GT(list[1].frame.width(), 100) << "the frame includes the decorations";
    EXPECT_GT(list[1].frame.height(), 100);

    const auto info = desktop->info(logo);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->caption, "Logo One");
    EXPECT_EQ(info->icon.size(), QSize(BigIconSize, BigIconSize));
    EXPECT_EQ(info->smallIcon.size(), QSize(SmallIconSize, SmallIconSize));
}

// Fluxbox, as most window managers, shows a window's own title and names
// no window itself (openbox's _NET_WM_VISIBLE_NAME would stand in).
class ClientTitles : public X11DesktopWindowsTest {
protected:
    QString windowManager() const override { return QStringLiteral("fluxbox"); }
};

// Titles as window managers read them: _NET_WM_NAME first, then WM_NAME of
// any of its three types. Xt programs under a UTF-8 locale write a title
// beyond Latin-1 as compound text, and one within it as STRING.
TEST_F(ClientTitles, AreReadOfEveryTypeAsTheWindowManagerShowsThem)
{
    RawClient raw(session.display());
    const xcb_atom_t compound = raw.atom("COMPOUND_TEXT");
    const xcb_atom_t utf8 = raw.ewmh().UTF8_STRING;
    // The new listed window of the Xt program: its title is what is tried.
    const auto xt = [&](const QString& program, const QString& title) {
        // Windows of earlier rows stay open, and xclock is started by two rows. Remembering the
        // ids already listed keeps the third row from picking up the window of the first.
        std::vector<WindowId> before;
        for (const DesktopWindow& w : desktop->windows())
            before.push_back(w.id);
        // The locale is set through env for this one program, so the test process and the other
        // clients keep their own.
        session.startClient("env", {"LC_ALL=C.UTF-8", program, "-title", title});
        WindowId id = 0;
        // The window is found by its class, not by its caption, since the caption is what the test
        // examines. WM_CLASS holds two strings that each end in a zero byte, the instance name
        // first; including that byte in the comparison rules out longer names that merely begin
        // alike.
        waitUntil([&] {
            for (const DesktopWindow& w : desktop->windows())
                if (std::find(before.begin(), before.end(), w.id) == before.end() &&
                    raw.text(w.id, XCB_ATOM_WM_CLASS).startsWith(program.toLatin1() + '\0'))
                    id = w.id;
            return id != 0;
        });
        return id;
    };
    const auto rawWindow = [&](QByteArray net, QByteArray legacy, xcb_atom_t legacyType) {
        RawClient::Props props;
        props.title = std::move(net);
        props.legacyTitle = std::move(legacy);
        props.legacyType = legacyType;
        const xcb_window_t w = raw.create(props);
        waitUntil([&] { return listed(w).has_value(); });
        return WindowId(w);
    };
    // A row holds a function that opens its window, so nothing is started until the loop reaches
    // the row. The property and type say where the title is expected to be stored.
    const struct {
        const char* how;
        std::function<WindowId()> open;
        QString title;
        xcb_atom_t property;
        xcb_atom_t type;
    } rows[] = {
        {"xclock, Japanese", [&] { return xt("xclock", "議事録 会議"); }, "議事録 会議", XCB_ATOM_WM_NAME, compound},
        {"xeyes, Latin-1 and Japanese", [&] { return xt("xeyes", "Grüße 議事録"); }, "Grüße 議事録", XCB_ATOM_WM_NAME,
         compound},
        {"xclock, Latin-1", [&] { return xt("xclock", "Café Grüße"); }, "Café Grüße", XCB_ATOM_WM_NAME,
         XCB_ATOM_STRING},
        {"UTF-8 in WM_NAME", [&] { return rawWindow({}, "会議メモ ✓", utf8); }, "会議メモ ✓", XCB_ATOM_WM_NAME, utf8},
        {"_NET_WM_NAME over WM_NAME", [&] { return rawWindow("議題 (net)", "the older name", XCB_ATOM_STRING); },
         "議題 (net)", raw.ewmh()._NET_WM_NAME, utf8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        const WindowId id = row.open();
        ASSERT_NE(id, 0u) << "the window is not listed";
        // Guards the premise of the row: if the toolkit had written the title as another type, a
        // correct caption would prove nothing about the type named here.
        ASSERT_EQ(raw.typeOf(id, row.property), row.type) << "the title is not of the type this row is for";
        // The caption is checked on both paths, in the listing here and in the answer for a single
        // window below. Converting to std::string makes a mismatch print as text.
        EXPECT_EQ(listed(id)->caption.toStdString(), row.title.toStdString());
        const auto info = desktop->info(id);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->caption.toStdString(), row.title.toStdString());
    }
}

TEST_F(X11DesktopWindowsTest, ANewWindowChangesTheFingerprintAndClosingItRestoresTheIds)
{
    ASSERT_NE(openClient("xlogo", "First"), 0u);
    const WindowFingerprint before = desktop->fingerprint();
    EXPECT_EQ(desktop->fingerprint(), before) << "nothing changed, nothing differs";

    const WindowId second = openClient("xeyes", "Second");
    ASSERT_NE(second, 0u);
    const WindowFingerprint after = desktop->fingerprint();
    EXPECT_NE(after, before);
    EXPECT_EQ(after.ids.size(), 2u);

    ASSERT_TRUE(desktop->close(second));
    // Compares the ids alone. The whole fingerprint also covers captions, frames and states, and
    // those of the remaining window need not be the same as before.
    ASSERT_TRUE(waitUntil([&] { return desktop->fingerprint().ids == before.ids; }));
}

// The list is kept between listings and read again only where the server
// reports a change: each kind of change must show in the next listing.
TEST_F(X11DesktopWindowsTest, EachChangeShowsInTheListingsThatFollow)
{
    RawClient raw(session.display());
    const xcb_window_t renamed = raw.create(titled("Old name"));
    const xcb_window_t untitled = raw.create({});
    const xcb_window_t closing = raw.create(titled("Closing"));
    const xcb_window_t minimising = raw.create(titled("Minimising"));
    const xcb_window_t moving = raw.create(titled("Moving"));
    // Five windows are created but four are expected: the one without a title is not listed until
    // the second case names it.
    ASSERT_TRUE(waitUntil([&] { return desktop->windows().size() == 4; }));
    // Starts as no window, so the check made before the newcomer exists finds nothing. The case
    // fills it in, and its condition reads it by reference.
    xcb_window_t newcomer = XCB_WINDOW_NONE;

    // One change and the condition that proves it. The condition must be false before the change
    // is made, otherwise a stale or accidental match would pass as success.
    struct Case {
        const char* change;
        std::function<void()> make;
        std::function<bool()> seen;
    };
    // The order counts where cases share a window: the first one renames the window that the last
    // one shows full screen.
    const Case cases[] = {
        {"a new title", [&] { raw.setTitle(renamed, "New name"); }, [&] { return listedAs(renamed, "New name"); }},
        {"a first title", [&] { raw.setTitle(untitled, "Named later"); },
         [&] { return listedAs(untitled, "Named later"); }},
        {"a new window", [&] { newcomer = raw.create(titled("Newcomer")); },
         [&] { return listed(newcomer).has_value(); }},
        {"a closed window", [&] { raw.destroy(closing); }, [&] { return !listed(closing); }},
        {"a minimised window", [&] { desktop->minimise(minimising); },
         [&] {
             const auto w = listed(minimising);
             return w && w->minimised;
         }},
        {"a moved window", [&] { raw.move(moving, 300, 200); },
         [&] {
             const auto w = listed(moving);
             // The position asked for is that of the frame's corner, so the expected point needs
             // no allowance for the decorations.
             return w && w->frame.topLeft() == QPoint(300, 200);
         }},
        {"a window shown full screen", [&] { raw.requestFullScreen(renamed); },
         [&] {
             const auto w = listed(renamed);
             return w && w->fullScreen;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ASSERT_FALSE(c.seen());
        c.make();
        EXPECT_TRUE(waitUntil(c.seen));
    }
}

// A listed window's caption and icons are kept between asks: a change of
// either must still show in the next answer.
TEST_F(X11DesktopWindowsTest, InfoFollowsChangesOfCaptionAndIcon)
{
    // Builds the layout of _NET_WM_ICON: width, height, then one ARGB value per pixel in rows. For
    // 16 x 16 that is 2 + 256 = 258 numbers.
    const auto square = [](uint32_t argb) {
        std::vector<uint32_t> icon{16, 16};
        icon.insert(icon.end(), 16 * 16, argb);
        return icon;
    };
    RawClient raw(session.display());
    RawClient::Props props = titled("Before");
    props.icon = square(0xffff0000);
    const xcb_window_t w = raw.create(props);
    ASSERT_TRUE(waitUntil([&] { return listedAs(w, "Before"); }));
    const auto before = desktop->info(w);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->caption, "Before");
    EXPECT_EQ(before->smallIcon.pixel(8, 8), 0xffff0000u);

    // Caption and icon are changed one after the other, each with its own wait, so that a refresh
    // caused by one cannot hide that the other goes unnoticed.
    raw.setTitle(w, "After");
    EXPECT_TRUE(waitUntil([&] {
        const auto info = desktop->info(w);
        return info && info->caption == "After";
    }));
    raw.setIcon(w, square(0xff0000ff));
    EXPECT_TRUE(waitUntil([&] {
        const auto info = desktop->info(w);
        return info && info->smallIcon.pixel(8, 8) == 0xff0000ffu;
    }));
}

// A pass over the list asks without reading what the server sent since:
// each new list brings the changes to the caption.
TEST_F(X11DesktopWindowsTest, ListedAnswersFollowEachNewList)
{
    RawClient raw(session.display());
    const xcb_window_t one = raw.create(titled("One"));
    const xcb_window_t two = raw.create(titled("Two"));
    ASSERT_TRUE(waitUntil([&] { return listedAs(one, "One") && listedAs(two, "Two"); }));
    const auto before = desktop->listedInfo(one);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->caption, "One");

    raw.setTitle(one, "Renamed");
    // This wait is what takes the new listing. Once it has shown the new title, listedInfo must
    // agree at once, so the next call is checked without waiting.
    ASSERT_TRUE(waitUntil([&] { return listedAs(one, "Renamed"); }));
    const auto after = desktop->listedInfo(one);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->caption, "Renamed");
}

// A program that ends frees its ids for the next one that connects.
TEST_F(X11DesktopWindowsTest, AnIdTakenOverByAnotherProgramsWindowIsWatchedAnew)
{
    // Connects before the first owner and stays connected, so it holds an id range of its own and
    // the first owner's range is the one set free for the second.
    RawClient observer(session.display());
    xcb_window_t id = XCB_WINDOW_NONE;
    {
        // The end of this block closes the connection, upon which the server destroys the window
        // and frees its id.
        RawClient first(session.display());
        id = first.create(titled("First owner"));
        ASSERT_TRUE(waitUntil([&] { return listedAs(id, "First owner"); }));
    }
    // Not listed in between: the next listing sees the old window's end and the new one at once.
    ASSERT_TRUE(waitUntil([&] { return !observer.managed(id); }));
    RawClient second(session.display());
    ASSERT_EQ(second.create(titled("Second owner")), id) << "the server did not hand the ids on";
    // Asked through the observer, because a call to desktop->windows() here would let the object
    // see the id disappear and spoil the case under test.
    ASSERT_TRUE(waitUntil([&] { return observer.managed(id); }));

    EXPECT_TRUE(waitUntil([&] { return listedAs(id, "Second owner"); }));
    // The new caption alone could come from a first read of the window. A later rename shows as
    // well only if changes of the new window are followed too.
    second.setTitle(id, "Renamed");
    EXPECT_TRUE(waitUntil([&] { return listedAs(id, "Renamed"); }));
}

TEST_F(X11DesktopWindowsTest, AWindowManagerThatEndsAndComesBackIsNoticed)
{
    const WindowId id = openClient("xlogo", "Survivor");
    ASSERT_NE(id, 0u);
    session.killWindowManager();
    // The xlogo window still exists at this point. The list is empty because there is no window
    // manager left to say which windows are managed.
    EXPECT_TRUE(waitUntil([&] { return desktop->windows().empty() && !desktop->isAvailable(); }));

    ASSERT_TRUE(session.startWindowManager());
    // The same object must recover without being rebuilt, and the surviving window must be listed
    // under its old id. Position 0 holds because it is the only one.
    EXPECT_TRUE(waitUntil([&] { return desktop->isAvailable() && positionOf(desktop->windows(), id) == 0; }));
}

TEST_F(X11DesktopWindowsTest, BringForwardActivatesAndRaisesEvenFromMinimised)
{
    const WindowId lower = openClient("xlogo", "Lower");
    const WindowId upper = openClient("xeyes", "Upper");
    ASSERT_TRUE(lower && upper);
    ASSERT_TRUE(desktop->bringForward(upper));
    // Waits until the window really is below the other one; otherwise the raise that follows might
    // have nothing to do.
    ASSERT_TRUE(waitUntil([&] { return positionOf(desktop->windows(), lower) == 1; }));

    ASSERT_TRUE(desktop->bringForward(lower));
    EXPECT_TRUE(
        waitUntil([&] { return desktop->activeWindow() == lower && positionOf(desktop->windows(), lower) == 0; }));

    ASSERT_TRUE(desktop->minimise(lower));
    ASSERT_TRUE(waitUntil([&] {
        const auto w = findByCaption(desktop->windows(), "Lower");
        return w && w->minimised;
    })) << "a minimised window stays listed";

    // Bringing forward has two things to achieve here: the window must leave the minimised state
    // and also become the active one.
    ASSERT_TRUE(desktop->bringForward(lower));
    EXPECT_TRUE(waitUntil([&] {
        const auto w = findByCaption(desktop->windows(), "Lower");
        return w && !w->minimised && desktop->activeWindow() == lower;
    }));
}

// The user has gone to another virtual desktop: the window's own desktop is
// shown again and the window has the focus there.
TEST_F(X11DesktopWindowsTest, BringForwardFromAnotherDesktopShowsTheWindowsDesktop)
{
    const WindowId id = openClient("xlogo", "Left Behind");
    ASSERT_NE(id, 0u);
    RawClient pager(session.display());
    // Desktops are numbered from 0. The window was opened on this one, so it is the desktop that
    // must come back at the end.
    ASSERT_EQ(pager.currentDesktop(), 0u);
    pager.showDesktop(1);
    ASSERT_TRUE(waitUntil([&] { return pager.currentDesktop() == 1u; })) << "openbox has one desktop only";

    ASSERT_TRUE(desktop->bringForward(id));
    // Both parts are tested in one condition, since a focused window on a hidden desktop, or the
    // right desktop with another window active, would not be enough.
    EXPECT_TRUE(waitUntil([&] { return pager.currentDesktop() == 0u && desktop->activeWindow() == id; }));
}

TEST_F(X11DesktopWindowsTest, AlwaysOnTopSetsAndClearsTheAboveState)
{
    const WindowId id = openClient("xlogo", "Pinned");
    ASSERT_NE(id, 0u);
    // Reads the state over a second connection, so the test sees what the window manager has set
    // and not what the object under test believes.
    RawClient probe(session.display());
    const xcb_atom_t above = probe.ewmh()._NET_WM_STATE_ABOVE;

    ASSERT_TRUE(desktop->setAlwaysOnTop(id, true));
    EXPECT_TRUE(waitUntil([&] { return probe.hasState(id, above); }));
    ASSERT_TRUE(desktop->setAlwaysOnTop(id, false));
    EXPECT_TRUE(waitUntil([&] { return !probe.hasState(id, above); }));
}

TEST_F(X11DesktopWindowsTest, ReportsMaximisedAndRestoreClearsIt)
{
    const WindowId id = openClient("xlogo", "Wide");
    ASSERT_NE(id, 0u);
    RawClient pager(session.display());
    // The request goes out over another connection, so the object under test has to learn of the
    // maximised state from the server.
    pager.requestMaximised(id);
    ASSERT_TRUE(waitUntil([&] {
        const auto w = findByCaption(desktop->windows(), "Wide");
        return w && w->maximised;
    }));

    ASSERT_TRUE(desktop->restore(id));
    // Restoring is expected to activate the window as well as to clear the state.
    EXPECT_TRUE(waitUntil([&] {
        const auto w = findByCaption(desktop->windows(), "Wide");
        return w && !w->maximised && desktop->activeWindow() == id;
    }));
}

TEST_F(X11DesktopWindowsTest, TheDefaultDisplayGivesNothingInsideAWaylandSession)
{
    // DISPLAY leads to the running test server in both halves, and the session type is all that
    // differs between them. The x11 half shows that the default display can be reached, so the
    // empty result in the wayland half is due to the session type.
    const EnvironmentOverride display("DISPLAY", session.display());
    const EnvironmentOverride noCompositor("WAYLAND_DISPLAY", "");
    {
        const EnvironmentOverride x11("XDG_SESSION_TYPE", "x11");
        EXPECT_TRUE(X11DesktopWindows().isAvailable());
    }
    const EnvironmentOverride wayland("XDG_SESSION_TYPE", "wayland");
    X11DesktopWindows underWayland;
    EXPECT_FALSE(underWayland.isAvailable());
    EXPECT_TRUE(underWayland.windows().empty());
}

TEST_F(X11DesktopWindowsTest, CloseMakesTheWindowDisappear)
{
    const WindowId id = openClient("xlogo", "Closing");
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(desktop->close(id));
    // A successful close means that the request was sent. The window goes later, so its absence
    // has to be awaited before the refusals below are tested.
    EXPECT_TRUE(waitUntil([&] { return positionOf(desktop->windows(), id) < 0; }));
    EXPECT_FALSE(desktop->info(id));
    EXPECT_FALSE(desktop->close(id)) << "a vanished window cannot be asked again";
    EXPECT_FALSE(desktop->bringForward(id));
}

TEST_F(X11DesktopWindowsTest, ListsOnlyOtherProgramsApplicationWindows)
{
    RawClient raw(session.display());
    // Two images follow one another in the same array, each with its own width and height in
    // front: 48 x 48 in red, then 16 x 16 in blue. The two colours tell below which image an icon
    // was made from.
    std::vector<uint32_t> icon{48, 48};
    icon.insert(icon.end(), 48 * 48, 0xffff0000);
    icon.insert(icon.end(), {16, 16});
    icon.insert(icon.end(), 16 * 16, 0xff0000ff);
    // A process id means something only together with its host, so both are set to mark a window
    // as belonging to this very process.
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const uint32_t ownPid = uint32_t(getpid());

    auto props = [](QByteArray title, auto edit) {
        RawClient::Props s;
        s.title = std::move(title);
        edit(s);
        return s;
    };
    const auto none = [](RawClient::Props&) {};
    // The escaped bytes are UTF-8 for an en dash and a u with diaeresis. This window is created
    // first because the owned dialog below needs its id.
    const xcb_window_t plain = raw.create(props("Plain \xe2\x80\x93 \xc3\xbc", [&](auto& s) { s.icon = icon; }));
    // Every entry has one reason to be left out of the list: own process, owner window, task bar
    // hint, dialog type or empty title.
    const xcb_window_t hidden[] = {
        raw.create(props("Own",
                         [&](auto& s) {
                             s.pid = ownPid;
                             s.machine = host;
                         })),
        raw.create(props("Owned dialog", [&](auto& s) { s.transientFor = plain; })),
        raw.create(props("Skips the task bar", [](auto& s) { s.skipTaskbar = true; })),
        raw.create(props("Dialog type", [](auto& s) { s.dialogType = true; })),
        raw.create(props("", none)),
    };
    // Has this process's number but a different host name, so it counts as another program's
    // window and must be listed.
    const xcb_window_t sameNumberElsewhere = raw.create(props("Same pid elsewhere", [&](auto& s) {
        s.pid = ownPid;
        s.machine = "another-host";
    }));

    // Waits for the hidden windows too. Without that, one could be absent from the list merely
    // because the window manager had not reached it yet.
    ASSERT_TRUE(waitUntil([&] {
        return raw.managed(plain) && raw.managed(sameNumberElsewhere) &&
               std::all_of(std::begin(hidden), std::end(hidden), [&](auto w) { return raw.managed(w); });
    }));
    const auto list = desktop->windows();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_GE(positionOf(list, sameNumberElsewhere), 0);
    const qsizetype at = positionOf(list, plain);
    ASSERT_GE(at, 0);
    EXPECT_EQ(list[size_t(at)].caption, QString::fromUtf8("Plain \xe2\x80\x93 \xc3\xbc"));

    // The program's own windows are still described when asked for by id.
    EXPECT_TRUE(desktop->info(hidden[0]));

    const auto info = desktop->info(plain);
    ASSERT_TRUE(info);
    // The sizes offered are 48 and 16. The big icon is the 48 px image brought down to 32, not the
    // 16 px one enlarged, hence red here and blue for the small icon.
    EXPECT_EQ(info->icon.size(), QSize(32, 32));
    EXPECT_EQ(info->icon.pixel(16, 16), 0xffff0000u) << "from the 48 px image";
    EXPECT_EQ(info->smallIcon.size(), QSize(16, 16));
    EXPECT_EQ(info->smallIcon.pixel(8, 8), 0xff0000ffu) << "the 16 px image as it is";
}

TEST(X11DesktopWindowsWithoutWindowManager, IsUnavailableUntilOneStarts)
{
    X11Session session;
    if (!session.startServer())
        return NoXvfbHere();
    // Created before any window manager runs and kept until the end, so the last check shows that
    // the same object notices one starting.
    X11DesktopWindows desktop(session.display());
    RawClient raw(session.display());
    RawClient::Props unmanaged;
    unmanaged.title = "Unmanaged";
    const xcb_window_t w = raw.create(unmanaged);

    EXPECT_FALSE(desktop.isAvailable());
    EXPECT_TRUE(desktop.windows().empty());
    EXPECT_TRUE(desktop.fingerprint().ids.empty());
    // The window exists on the server, yet the calls must return false, since no window manager is
    // there to carry them out.
    EXPECT_FALSE(desktop.bringForward(w));
    EXPECT_FALSE(desktop.setAlwaysOnTop(w, true));

    ASSERT_TRUE(session.startWindowManager());
    EXPECT_TRUE(waitUntil([&] { return desktop.isAvailable(); }));
}

// Openbox gives every window an icon of its own, so this runs on a bare server.
TEST(X11DesktopWindowsIcons, WindowsWithoutIconsShowTheirApplicationsIconElseAPlainOne)
{
    X11Session session;
    if (!session.startServer())
        return NoXvfbHere();
    QTemporaryDir data;
    QImage green(64, 64, QImage::Format_ARGB32);
    green.fill(0xff00ff00);
    const QString iconPath = data.filePath("painter.png");
    ASSERT_TRUE(green.save(iconPath));
    // Desktop entries are looked up in the applications folder below a data directory, so the
    // temporary directory gets the same layout.
    QDir(data.path()).mkpath("applications");
    QFile entry(data.filePath("applications/org.example.Painter.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    // The icon is given as an absolute path, which makes the result independent of the icon themes
    // installed on the machine.
    entry.write("[Desktop Entry]\nType=Application\nName=Painter\nExec=painter\nIcon=" + iconPath.toUtf8() + "\n");
    entry.close();
    // Both variables point to the temporary directory, so entries installed on the machine cannot
    // supply an icon. They are set before the object is created and restored after it is
    // destroyed.
    const EnvironmentOverride home("XDG_DATA_HOME", data.path().toUtf8());
    const EnvironmentOverride dirs("XDG_DATA_DIRS", data.path().toUtf8());
    X11DesktopWindows desktop(session.display());

    RawClient raw(session.display());
    RawClient::Props painter;
    painter.title = "Painter";
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end: 7 letters and a zero byte, twice, make 16. The other class has 8 letters, hence 18.
    painter.wmClass = QByteArray("painter\0Painter\0", 16);
    RawClient::Props stranger;
    stranger.title = "Stranger";
    stranger.wmClass = QByteArray("stranger\0Stranger\0", 18);
    const xcb_window_t withEntry = raw.create(painter);
    const xcb_window_t withNothing = raw.create(stranger);

    const auto painted = desktop.info(withEntry);
    ASSERT_TRUE(painted);
    EXPECT_EQ(painted->icon.pixel(16, 16), 0xff00ff00u);
    EXPECT_EQ(painted->smallIcon.size(), QSize(16, 16));
    const auto plain = desktop.info(withNothing);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->icon.size(), QSize(32, 32));
    EXPECT_EQ(plain->smallIcon.size(), QSize(16, 16));
    EXPECT_NE(plain->icon.pixel(16, 16), 0xff00ff00u);
}

// xlogo, xclock and xeyes give their icon only as WM_HINTS pixmaps: a bitmap
// with a mask, or a colour pixmap.
TEST(X11DesktopWindowsIcons, TheIconPixmapOfWmHintsIsShown)
{
    X11Session session;
    if (!session.startServer())
        GTEST_SKIP() << "Xvfb cannot start here";
    X11DesktopWindows desktop(session.display());
    RawClient raw(session.display());

    // 16 x 16, rows padded to 32 bits: the left half set; the mask leaves out the top four rows.
    std::vector<uint8_t> bitmap, mask;
    for (int y = 0; y < 16; ++y) {
        // Two bytes hold the 16 pixels and two are padding. Each byte is either all ones or all
        // zeros, so the bit order of the server makes no difference.
        bitmap.insert(bitmap.end(), {0xff, 0x00, 0x00, 0x00});
        mask.insert(mask.end(), {uint8_t(y < 4 ? 0x00 : 0xff), uint8_t(y < 4 ? 0x00 : 0xff), 0x00, 0x00});
    }
    RawClient::Props logo;
    logo.title = "Logo";
    const xcb_window_t withBitmap = raw.create(logo);
    raw.setIconHints(withBitmap, raw.pixmap(1, 16, 16, bitmap), raw.pixmap(1, 16, 16, mask));

    std::vector<uint8_t> red;
    // One pixel takes four bytes, read as blue, green, red and an unused one in little-endian
    // order. The unused byte is 0, yet the icon must come out opaque.
    for (int i = 0; i < 16 * 16; ++i)
        red.insert(red.end(), {0x00, 0x00, 0xff, 0x00});
    RawClient::Props clock;
    clock.title = "Clock";
    const xcb_window_t withColour = raw.create(clock);
    raw.setIconHints(withColour, raw.pixmap(24, 16, 16, red), XCB_PIXMAP_NONE);

    const auto bitmapInfo = desktop.info(withBitmap);
    ASSERT_TRUE(bitmapInfo);
    // The 16 px image is shown at 32, so coordinates halve: (4, 16) is source pixel (2, 8) in the
    // set half, (28, 16) is (14, 8) in the clear half, and (16, 2) is (8, 1), within the four rows
    // that the mask leaves out.
    EXPECT_EQ(bitmapInfo->icon.pixel(4, 16), 0xff000000u) << "set: black";
    EXPECT_EQ(bitmapInfo->icon.pixel(28, 16), 0xffffffffu) << "not set: white";
    EXPECT_EQ(qAlpha(bitmapInfo->icon.pixel(16, 2)), 0) << "outside the mask: transparent";
    EXPECT_EQ(bitmapInfo->smallIcon.size(), QSize(SmallIconSize, SmallIconSize));
    const auto colourInfo = desktop.info(withColour);
    ASSERT_TRUE(colourInfo);
    EXPECT_EQ(colourInfo->icon.pixel(16, 16), 0xffff0000u);
    EXPECT_EQ(colourInfo->smallIcon.pixel(8, 8), 0xffff0000u);
}

} // namespace

TEST(X11DesktopWindowsNoDisplay, IsUnavailableAndRefusesEverything)
{
    // Construction must succeed even though the connection fails; the failure then shows as empty
    // lists, id 0 and refused requests. The id 1 is arbitrary, as there is no server to look it
    // up.
    X11DesktopWindows desktop(":65000"); // no server there
    EXPECT_FALSE(desktop.isAvailable());
    EXPECT_TRUE(desktop.windows().empty());
    EXPECT_FALSE(desktop.info(1));
    EXPECT_EQ(desktop.activeWindow(), 0u);
    EXPECT_FALSE(desktop.bringForward(1));
    EXPECT_FALSE(desktop.close(1));
}
