#include "infobar/CaddieFixture.h"

#include "core/DataDirectory.h"

#include <QFile>

namespace {

using Caddie = CaddieFixture;

// What the Caddie offers by the tray it sits in and the clipboard's text:
// the content face with the content it offers, or the sizer face (empty).
TEST_F(Caddie, FaceByTrayAndClipboard)
{
    const QString file = QStringLiteral("/home/u/Annual Report.txt");
    os.files.addFile(file);
    const QString huge(10'000'000, u'x');
    struct Case {
        const char* what;
        QString text;
        QString page, strip, boxes; // the content offered; "" the sizer face
    };
    const QString note = QStringLiteral("www.example.org");
    const Case cases[] = {
        {"existing file", file, file, file, file},
        {"quoted path is cleaned", u'"' + file + u'"', file, file, file},
        {"web address, entity decoded", QStringLiteral("https://example.org/?a=1&amp;b=2"),
         QStringLiteral("https://example.org/?a=1&b=2"), QStringLiteral("https://example.org/?a=1&b=2"), QString()},
        {"address without scheme is text", note, note, QString(), QString()},
        {"double slash is never a path", QStringLiteral("//server/share"), QStringLiteral("//server/share"), QString(),
         QString()},
        {"relative name is text", QStringLiteral("Annual Report.txt"), QStringLiteral("Annual Report.txt"), QString(),
         QString()},
        {"box pseudo-root offers a note in the Box Section", QStringLiteral("Special Folders"),
         QStringLiteral("Special Folders"), QString(), QStringLiteral("Special Folders")},
        {"empty clipboard", QString(), QString(), QString(), QString()},
        {"ten megabytes of text", huge, huge, QString(), QString()},
    };
    forms::PictureBox& members = strip(5, form.SidePanelTray[1], 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        copy(c.text);
        const std::pair<forms::Control*, QString> trays[] = {
            {&form.SidePanelTray[1], c.page}, {&members, c.strip}, {&form.BoxxArea[1], c.boxes}};
        for (const auto& [tray, offered] : trays) {
            SCOPED_TRACE(tray->Name().toStdString());
            over(*tray, 600, tray == &members ? 30 : 3000);
            EXPECT_EQ(form.Floater.container(), tray->asContainer());
            EXPECT_EQ(form.Icon2But.Tag.size(), offered.size());
            EXPECT_TRUE(form.Icon2But.Tag == offered);
            EXPECT_TRUE(offered.isEmpty() ? sizerFace() : contentFace());
        }
    }
}

// The ActiveStack and the MainPanel never offer content; over the
// ActiveStack the Caddie shows only in the space below its buttons.
TEST_F(Caddie, ActiveStackAndMainPanelShowTheSizerFace)
{
    copy(QStringLiteral("https://example.org/"));
    const double below = form.ActiveStackH + form.Floater.Height() + px;
    infobar::PlaceFloater(form, form.AllActiveTray, 300, below);
    EXPECT_FALSE(form.Floater.Visible());
    infobar::PlaceFloater(form, form.AllActiveTray, 300, below + px);
    EXPECT_EQ(form.Floater.container(), &form.AllActiveTray);
    EXPECT_TRUE(form.Floater.Visible());
    EXPECT_TRUE(sizerFace());
    infobar::PlaceFloater(form, form.MainPanel, 300, 6000);
    EXPECT_EQ(form.Floater.container(), &form.MainPanel);
    EXPECT_TRUE(sizerFace());
}

// The content face lays out the icon at 1 pixel, 16 wide, and the sizer
// pictures 3 pixels right of it; the sizer face the pictures alone.
TEST_F(Caddie, FacesLayOutIconAndSizers)
{
    copy(QStringLiteral("note"));
    over(form.SidePanelTray[1]);
    EXPECT_EQ(form.Icon2But.Left(), px);
    EXPECT_EQ(form.Icon2But.Width(), 16 * px);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(form.MPsizer[i].Left(), 20 * px);
    EXPECT_TRUE(form.Icon2But.hasDrawing());
    copy(QString());
    over(form.SidePanelTray[1]);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(form.MPsizer[i].Left(), px);
        EXPECT_EQ(form.MPsizer[i].Width(), 15 * px);
    }
}

// A web address shows the icon of the web-link placeholder, which the
// drawing makes when it is missing.
TEST_F(Caddie, WebAddressMakesThePlaceholder)
{
    QFile::remove(core::PMDirectory() + QLatin1String(core::HtmIconFileName));
    copy(QStringLiteral("http://example.org/"));
    over(form.SidePanelTray[1]);
    EXPECT_TRUE(QFile::exists(core::PMDirectory() + QLatin1String(core::HtmIconFileName)));
    EXPECT_TRUE(contentFace());
}

// The Caddie takes the colour of each tray it enters, and a change of the
// clipboard while it rests is drawn at the next tick.
TEST_F(Caddie, FollowsTrayColourAndClipboard)
{
    form.AllStoredTray.setBackColor(forms::RGB(10, 20, 30));
    copy(QStringLiteral("first"));
    over(form.SidePanelTray[1]);
    over(form.AllStoredTray, 300, 300);
    EXPECT_EQ(form.Floater.container(), &form.AllStoredTray);
    EXPECT_EQ(form.Floater.BackColor(), forms::RGB(10, 20, 30));
    EXPECT_EQ(form.Icon2But.BackColor(), forms::RGB(10, 20, 30));
    EXPECT_EQ(form.Icon2But.Tag, QStringLiteral("first"));
    copy(QStringLiteral("second"));
    EXPECT_EQ(form.Icon2But.Tag, QStringLiteral("second"));
    copy(QString());
    EXPECT_TRUE(sizerFace());
    EXPECT_TRUE(form.Icon2But.Tag.isEmpty());
}

// Copied elsewhere a moment ago and not yet seen by the watch's tick: the
// Caddie the pointer brings already offers it, its content half left of the
// pointer, so a click right where it appears takes the content.
TEST_F(Caddie, OffersWhatWasJustCopiedTheMomentItAppears)
{
    const QString address = QStringLiteral("https://example.org/");
    services.clipboard.setForeign(address);
    over(form.SidePanelTray[1], 200 * px, 200 * px);
    EXPECT_TRUE(contentFace());
    EXPECT_EQ(form.Icon2But.Tag, address);
    EXPECT_EQ(form.Floater.Left() + form.Floater.Width(), 201 * px);
    services.clock.advance(300);
    EXPECT_EQ(form.Floater.Left() + form.Floater.Width(), 201 * px);
    EXPECT_EQ(form.Icon2But.Tag, address);
}

} // namespace
