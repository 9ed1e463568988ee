// Window titles of every kind in the program, on a private X server under
// fluxbox, which shows each window's own title and names none itself: the
// ActiveStack, the Running Programs box, the buttons file and CLIF show them
// as the window manager does. Qt runs on that server's xcb platform (main
// starts the server before the application object).
#include "boxes/RunningTitle.h"
#include "lifecycle/DataFixture.h"

#include "core/ActiveClass.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"

#include "platform/NoXvfb.h"
#include "platform/OwnServerMain.h"
#include "platform/RawClient.h"
#include "platform/X11Session.h"
#include "platform/x11/X11DesktopWindows.h"

#include "forms/InputSim.h"
#include "forms/KeyCodes.h"
#include "forms/ListView.h"
#include "support/RealFacesRun.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

X11Session* server = nullptr;

using platform::WindowId;

struct WindowTitlesDesktop : ::testing::Test {
    DataFolder data;
    TempHome home;
    std::unique_ptr<platform::X11DesktopWindows> windows;
    std::unique_ptr<RawClient> raw;
    std::unique_ptr<RealFacesRun> run;

    void SetUp() override
    {
        if (!server)
            return NoXvfbHere();
        windows = std::make_unique<platform::X11DesktopWindows>(server->display());
        ASSERT_TRUE(waitUntil([&] { return windows->isAvailable(); })) << "fluxbox did not come up";
        raw = std::make_unique<RawClient>(server->display());
        // Windows mapped while fluxbox still starts up stay unmanaged: it is
        // ready once it manages a probe window.
        bool ready = false;
        for (int attempt = 0; attempt < 20 && !ready; ++attempt) {
            const xcb_window_t probe = raw->create({});
            ready = waitUntil([&] { return raw->managed(probe); }, std::chrono::milliseconds(500));
            raw->destroy(probe);
        }
        ASSERT_TRUE(ready) << "fluxbox manages no windows";
    }
    void TearDown() override { run.reset(); }

    // An Xt program under a UTF-8 locale, which writes its title as compound
    // text where Latin-1 cannot hold it; its window once listed.
    WindowId xclock(const QString& title)
    {
        std::vector<WindowId> before;
        for (const platform::DesktopWindow& w : windows->windows())
            before.push_back(w.id);
        server->startClient("env", {"LC_ALL=C.UTF-8", "xclock", "-title", title});
        WindowId id = 0;
        waitUntil([&] {
            for (const platform::DesktopWindow& w : windows->windows())
                if (std::find(before.begin(), before.end(), w.id) == before.end() &&
                    raw->text(w.id, XCB_ATOM_WM_CLASS).startsWith(QByteArray("xclock", 7)))
                    id = w.id;
            return id != 0;
        });
        return id;
    }
    WindowId rawWindow(QByteArray net, QByteArray legacy, xcb_atom_t legacyType)
    {
        RawClient::Props props;
        props.title = std::move(net);
        props.legacyTitle = std::move(legacy);
        props.legacyType = legacyType;
        const xcb_window_t w = raw->create(props);
        waitUntil([&] {
            const std::vector<platform::DesktopWindow> list = windows->windows();
            return std::any_of(list.begin(), list.end(), [&](const platform::DesktopWindow& d) { return d.id == w; });
        });
        return w;
    }

    // The ActiveStack's button of window id, 0 when it has none.
    int stackButton(WindowId id) const
    {
        const core::BaseForm& form = run->form;
        for (int i : form.ButtTray.indices())
            if (i > 0 && core::IsActiveButton(form, i) && form.ButtTray[i].container() == &form.AllActiveTray &&
                platform::windowIdFromText(form.ButtIcon[i].Tag) == id)
                return i;
        return 0;
    }
};

TEST_F(WindowTitlesDesktop, ShowInTheStackTheBoxTheButtonsFileAndCLIFAsTheWindowManagerShowsThem)
{
    const xcb_atom_t utf8 = raw->ewmh().UTF8_STRING;
    const struct {
        const char* how;
        WindowId id;
        QString title;
    } rows[] = {
        {"WM_NAME as COMPOUND_TEXT", xclock("議事録 会議"), "議事録 会議"},
        {"WM_NAME as STRING", xclock("Café Grüße"), "Café Grüße"},
        {"WM_NAME as UTF8_STRING", rawWindow({}, "会議メモ ✓", utf8), "会議メモ ✓"},
        {"_NET_WM_NAME over WM_NAME", rawWindow("議題 (net)", "the older name", XCB_ATOM_STRING), "議題 (net)"},
    };
    for (const auto& row : rows)
        ASSERT_NE(row.id, 0u) << row.how << ": the window is not listed";

    run = std::make_unique<RealFacesRun>(QSize(1024, 768), nullptr, windows.get());
    core::BaseForm& form = run->form;
    form.Show();
    ASSERT_TRUE(TickUntil(*run, [&] {
        return std::all_of(std::begin(rows), std::end(rows), [&](const auto& row) { return stackButton(row.id); });
    })) << "the ActiveStack does not hold every window";
    const int lidx = BoxWithRoot(form, QStringLiteral("Running Programs"));
    ASSERT_NE(lidx, 0);
    QStringList boxed;
    for (const auto& entry : form.FolderList[lidx].ListItems())
        boxed << entry->Text();
    const std::vector<core::ButtRecord> saved = ButtonRecords(data.read(Buttons));

    forms::InputSim input(run->app);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        EXPECT_EQ(form.ButtNickname[stackButton(row.id)].Caption().toStdString(), row.title.toStdString())
            << "in the ActiveStack";
        EXPECT_TRUE(boxed.contains(row.title)) << "in the Running Programs box: " << boxed.join(" | ").toStdString();
        EXPECT_TRUE(std::any_of(saved.begin(), saved.end(), [&](const core::ButtRecord& r) {
            return r.containerCode == u"AA" && platform::windowIdFromText(r.kind) == row.id && r.nickname == row.title;
        })) << "in the buttons file";

        // CLIF finds the window's button by its title.
        input.click(form.InfoCaption, QPointF(300, 100));
        run->services.clock.advance(200);
        ASSERT_TRUE(form.InfoText.Visible());
        input.typeText(form.InfoText, row.title);
        QStringList found;
        for (const auto& entry : form.FileList[form.InfoTray.Tag.toInt()].ListItems())
            found << entry->Text();
        EXPECT_EQ(found, QStringList{row.title}) << "in CLIF: " << found.join(" | ").toStdString();
        input.key(form.InfoText, forms::vbKeyEscape);
    }
}

} // namespace

int main(int argc, char* argv[]) { return RunTestsOnOwnServer(argc, argv, server, QStringLiteral("fluxbox")); }
