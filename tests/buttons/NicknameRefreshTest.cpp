#include "PressFixture.h"

#include "buttons/NicknameRefresh.h"
#include "core/BaseForm.h"
#include "core/DataDirectory.h"
#include "lifecycle/Timers.h"

namespace {

using platform::DriveType;

struct NicknameRefresh : PressFixture {
    NicknameRefresh()
    {
        os.files.driveList = {
            {"/", "/dev/sda1", "ext4", DriveType::Fixed},
            {"/media/stick", "/dev/sdb1", "vfat", DriveType::Removable},
        };
    }

    // The pointer over the right half of the nickname of button bidx shows
    // the refresh icon beside it, which the user then clicks.
    void clickIconOf(int bidx)
    {
        forms::Label& nick = form.ButtNickname[bidx];
        input.move(nick, QPointF(nick.Width() * 3 / 4, nick.Height() / 2));
        ASSERT_TRUE(form.ButtNickRefresh.Visible());
        ASSERT_EQ(form.ButtNickRefresh.container(), &form.ButtTray[bidx]);
        input.click(form.ButtNickRefresh);
    }
};

TEST_F(NicknameRefresh, NicknameFollowsTheSourceAgainByClass)
{
    struct Case {
        const char* what;
        int cls;
        QString kind;
        QString fullname;
        QString nickname;
    };
    const Case cases[] = {
        {"page button", 20, "2", "Page 2", "Page 2"},
        {"box-clone button", 25, "*.txt", "/data/photos", "New /photos box"},
        {"stored file", 0, "/data/a.txt", "/data/a.txt", "a.txt"},
    };
    os.files.addFile(QStringLiteral("/data/a.txt"));
    int bidx = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int b = button(++bidx, c.cls, c.kind, form.AllStoredTray);
        form.ButtFullname[b].Tag = c.fullname;
        form.ButtNickname[b].ToolTipText = QStringLiteral("renamed");
        clickIconOf(b);
        EXPECT_EQ(form.ButtNickname[b].Tag, c.nickname);
        EXPECT_FALSE(form.ButtNickRefresh.Visible());
        EXPECT_EQ(form.ButtNickname[b].ToolTipText.isEmpty(), c.cls != 0);
    }
}

TEST_F(NicknameRefresh, ItemOnARemovableDriveIsMarkedWhileItCannotBeReached)
{
    const QString path = QStringLiteral("/media/stick/report.odt");
    const int b = button(20, 0, path, form.AllStoredTray);
    form.ButtNickname[b].Tag = QStringLiteral("My report");
    click(b);
    EXPECT_EQ(form.ButtNickname[b].Tag, QStringLiteral("My report (Not Currently Available)"));

    // Marked once only; the mark goes once the stick is back.
    click(b);
    EXPECT_EQ(form.ButtNickname[b].Tag, QStringLiteral("My report (Not Currently Available)"));
    os.files.addFile(path);
    clickIconOf(b);
    EXPECT_EQ(form.ButtNickname[b].Tag, QStringLiteral("My report"));
}

// The icon shows only where a refresh would change something: not for a
// file button that already has its file's name, nor over the left half.
TEST_F(NicknameRefresh, IconShowsOnlyOverTheRightHalfOfARenewableNickname)
{
    os.files.addFile(QStringLiteral("/data/a.txt"));
    const int same = button(23, 0, QStringLiteral("/data/a.txt"), form.AllStoredTray, 0);
    form.ButtNickname[same].Tag = QStringLiteral("a.txt");
    const int other = button(24, 0, QStringLiteral("/data/a.txt"), form.AllStoredTray, 900);
    forms::Label& nick = form.ButtNickname[other];
    input.move(nick, QPointF(nick.Width() / 4, nick.Height() / 2));
    EXPECT_FALSE(form.ButtNickRefresh.Visible());
    input.move(nick, QPointF(nick.Width() * 3 / 4, nick.Height() / 2));
    EXPECT_TRUE(form.ButtNickRefresh.Visible());
    EXPECT_EQ(form.NickRefreshBidx, other);
    forms::Label& plain = form.ButtNickname[same];
    input.move(plain, QPointF(plain.Width() * 3 / 4, plain.Height() / 2));
    EXPECT_FALSE(form.ButtNickRefresh.Visible());
}

TEST_F(NicknameRefresh, PressOfAnItemOnARemovableDriveRefreshesItsNickname)
{
    const int b = button(21, 0, QStringLiteral("/media/stick/gone.txt"), form.AllStoredTray);
    form.ButtNickname[b].Tag = QStringLiteral("gone.txt");
    click(b);
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("open /media/stick/gone.txt")});
    EXPECT_EQ(form.ButtNickname[b].Tag, QStringLiteral("gone.txt (Not Currently Available)"));
}

TEST_F(NicknameRefresh, WebLinkTakesThePageTitleOnASecondClick)
{
    lifecycle::ConnectTimers(form);
    const int b = button(22, 0, core::PMDirectory() + QStringLiteral("_PM.htm"), form.AllStoredTray);
    form.ButtFullname[b].Tag = QStringLiteral("http://example.org/");
    form.ButtNickname[b].Tag = QStringLiteral("old");
    os.http.titles[QUrl(QStringLiteral("http://example.org/"))] = {platform::TitleOutcome::Found,
                                                                   QStringLiteral("Fish & Chips")};
    clickIconOf(b);
    EXPECT_EQ(form.ButtNickname[b].Tag, QStringLiteral("old"));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Click again to set nickname to 'Fish && Chips'"));

    // The offer is held on the InfoBar for its time; then later hints show,
    // the last of them the fresh fetch of the site's icon.
    services.clock.advance(4000);
    os.http.favicons[QUrl(QStringLiteral("http://example.org/"))] = QByteArray("icon");
    clickIconOf(b);
    EXPECT_EQ(form.ButtNickname[b].Tag, QStringLiteral("Fish & Chips"));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Getting web page icon... done."));
    EXPECT_EQ(os.http.titleRequests.size(), 1);
    EXPECT_EQ(os.http.faviconRequests.size(), 1);

    // A site without an answer offers the address itself, and says why.
    form.ButtFullname[b].Tag = QStringLiteral("http://gone.example.org/");
    clickIconOf(b);
    EXPECT_EQ(form.ButtNickRefresh.Tag, QStringLiteral("http://gone.example.org/"));
}

} // namespace
