#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/DataDirectory.h"
#include "core/TestPlatform.h"
#include "lifecycle/ButtonsFile.h"
#include "lifecycle/Lifecycle.h"
#include "pages/Pages.h"
#include "platform/QtHttp.h"
#include "platform/TestHttpServer.h"

#include "forms/App.h"
#include "forms/TestServices.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

QByteArray Png(QColor colour, int side = 16)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An icon file as sites serve it: one 32-bit bitmap entry with its mask.
QByteArray Ico(QColor colour)
{
    constexpr int Side = 16;
    constexpr int MaskBytes = Side * 4; // rows of 16 bits padded to 32
    constexpr int PixelBytes = Side * Side * 4;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(1);
    out << quint8(Side) << quint8(Side) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
        << quint32(40 + PixelBytes + MaskBytes) << quint32(22);
    out << quint32(40) << qint32(Side) << qint32(2 * Side) << quint16(1) << quint16(32) << quint32(0)
        << quint32(PixelBytes + MaskBytes) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int i = 0; i < Side * Side; ++i)
        out << quint8(colour.blue()) << quint8(colour.green()) << quint8(colour.red()) << quint8(255);
    for (int i = 0; i < MaskBytes; ++i)
        out << quint8(0);
    return bytes;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString Placeholder() { return core::PMDirectory() + QLatin1String(core::HtmIconFileName); }

QString Cached(int bidx) { return core::PMDirectory() + QStringLiteral("cache/_PMfav%1.ico").arg(bidx); }

// A main window on the test doubles whose web fetches go to http: the fake,
// or the real one asking a local server.
struct WebForm {
    forms::TestServices services;
    forms::App app{services.environment()};
    core::TestPlatform os;
    core::BaseForm form;

    explicit WebForm(platform::Http* http = nullptr) : form(app, withHttp(os.platform(), http))
    {
        services.app = &app;
        core::CheckStartupFiles(nullptr);
        form.StartingUp = false;
    }

    // A web link, in the Stored Section unless a tray is given, made as its
    // creators make one.
    int link(const QString& address, forms::Container* tray = nullptr)
    {
        EXPECT_TRUE(buttons::CreateButtonAt(form, 0, 300, core::ClassStored, QStringLiteral("Site"), address,
                                            Placeholder(), tray ? *tray : form.AllStoredTray));
        return form.NewBidx;
    }

    // Page 1, whose buttons the buttons file keeps.
    forms::Container& page()
    {
        pages::AddLoadedPageTrays(form, 1);
        pages::LoadPageMenuItem(form, 1);
        form.MaxPageCidx = 1;
        return form.SidePanelTray[1];
    }

    // What the button's icon shows.
    QImage shown(int bidx) { return form.ButtIcon[bidx].Image().copy(0, 0, 16, 16); }

    // What the web-link icon alone looks like: an address no site answers.
    QImage webLinkIcon(forms::Container* tray = nullptr)
    {
        const int b = link(QStringLiteral("ftp://nowhere.example/"), tray);
        return shown(b);
    }

private:
    static core::Platform withHttp(core::Platform platform, platform::Http* http)
    {
        if (http)
            platform.http = http;
        return platform;
    }
};

struct WebPageIcon : WebForm, ::testing::Test {};

// Fetched once, from the site the address names (https kept), cached under
// the button's index and shown from the cache at every later drawing.
TEST_F(WebPageIcon, FetchedOnceCachedAndShown)
{
    const QUrl page(QStringLiteral("https://site.example/news/page.html"));
    os.http.favicons[page] = Png(Qt::red);
    const int b = link(page.toString());
    EXPECT_EQ(os.http.faviconRequests, QList<QUrl>{page});
    EXPECT_EQ(Read(Cached(b)), Png(Qt::red));
    EXPECT_EQ(shown(b).pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Getting web page icon... done."));

    buttons::SetStoredIcon(form, Placeholder(), b);
    EXPECT_EQ(os.http.faviconRequests.size(), 1) << "drawn again from the cache";
    EXPECT_EQ(shown(b).pixelColor(8, 8), QColor(Qt::red));
}

TEST_F(WebPageIcon, ASiteWithoutAnIconShowsTheWebLinkIconAndIsAskedAgainLater)
{
    const QImage web = webLinkIcon();
    os.http.faviconRequests.clear();
    const int b = link(QStringLiteral("www.noicon.example"));
    EXPECT_EQ(os.http.faviconRequests, QList<QUrl>{QUrl(QStringLiteral("http://www.noicon.example"))});
    EXPECT_FALSE(QFile::exists(Cached(b)));
    EXPECT_TRUE(shown(b) == web);
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Could not find web page icon."));
    buttons::SetStoredIcon(form, Placeholder(), b);
    EXPECT_EQ(os.http.faviconRequests.size(), 2);
}

// A refresh asks the site again; one that fails keeps the icon there was.
TEST_F(WebPageIcon, AFailedRefreshKeepsTheCachedIcon)
{
    const QUrl page(QStringLiteral("http://site.example/"));
    os.http.favicons[page] = Png(Qt::blue);
    const int b = link(page.toString());
    os.http.favicons.clear();
    buttons::SetStoredIcon(form, Placeholder(), b, true);
    EXPECT_EQ(os.http.faviconRequests.size(), 2);
    EXPECT_EQ(Read(Cached(b)), Png(Qt::blue));
    EXPECT_EQ(shown(b).pixelColor(8, 8), QColor(Qt::blue));
}

TEST_F(WebPageIcon, ACachedFileThatIsNoPictureShowsTheWebLinkIcon)
{
    const QImage web = webLinkIcon();
    const QUrl page(QStringLiteral("http://site.example/"));
    os.http.favicons[page] = Png(Qt::blue);
    const int b = link(page.toString());
    QFile damaged(Cached(b));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("<html>not a picture</html>");
    damaged.close();
    buttons::SetStoredIcon(form, Placeholder(), b);
    EXPECT_TRUE(shown(b) == web);
}

// Against a site on this machine: what it answers decides the icon; an icon
// found is fetched once and shown again after a restart without a fetch.
// Starting up never waits on the web: an icon that is not cached is asked
// for only when the button's icon is drawn again later.
TEST(WebPageIconAtStartUp, AnIconNotCachedIsNotFetchedWhileLoading)
{
    const QUrl page(QStringLiteral("https://slow.example/"));
    int bidx = 0;
    int noSite = 0;
    {
        WebForm t;
        forms::Container& tray = t.page();
        noSite = t.link(QStringLiteral("ftp://nowhere.example/"), &tray);
        bidx = t.link(page.toString(), &tray);
        ASSERT_TRUE(lifecycle::ButtonsSave(t.form));
    }
    WebForm restarted;
    restarted.os.http.favicons[page] = Png(Qt::blue);
    ASSERT_TRUE(lifecycle::Form_Load(restarted.form));
    ASSERT_TRUE(restarted.form.ButtTray.exists(bidx));
    EXPECT_TRUE(restarted.os.http.faviconRequests.isEmpty());
    EXPECT_TRUE(restarted.shown(bidx) == restarted.shown(noSite)) << "shown as a web link";

    restarted.form.StartingUp = false;
    buttons::SetStoredIcon(restarted.form, Placeholder(), bidx);
    EXPECT_EQ(restarted.os.http.faviconRequests, QList<QUrl>{page});
    EXPECT_EQ(restarted.shown(bidx).pixelColor(8, 8), QColor(Qt::blue));
    for (const char* file : {core::ButtonsFileName, core::BoxesFileName})
        QFile::remove(core::PMDirectory() + QLatin1String(file));
    QFile::remove(Cached(bidx));
}

TEST(WebPageIconFromASite, FoundMissingNotAPictureAndTooBig)
{
    // Each case is a site of its own, whose icon is asked at its root.
    struct Case {
        const char* what;
        int status;
        QByteArray body;
        bool shown;
    };
    const Case cases[] = {
        {"found", 200, Png(Qt::green), true},
        {"found in icon format", 200, Ico(Qt::green), true},
        {"missing", 404, "<html>404 Not Found</html>", false},
        {"not a picture", 200, "<html>hello</html>", false},
        {"too big", 200, Png(Qt::green, 2000), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHttpServer site;
        site.route("/favicon.ico", [c](QTcpSocket& s) { TestHttpServer::respond(s, c.status, c.body, "image/png"); });
        site.start();
        platform::QtHttp http(QStringLiteral("IExplorer"));
        int bidx = 0;
        QImage web;
        {
            WebForm t(&http);
            forms::Container& page = t.page();
            web = t.webLinkIcon(&page);
            bidx = t.link(site.url("/a/page.html").toString(), &page);
            EXPECT_EQ(site.requests(), QByteArrayList{"/favicon.ico"});
            EXPECT_EQ(QFile::exists(Cached(bidx)), c.shown);
            if (c.shown)
                EXPECT_EQ(t.shown(bidx).pixelColor(8, 8), QColor(Qt::green));
            else
                EXPECT_TRUE(t.shown(bidx) == web);
            ASSERT_TRUE(lifecycle::ButtonsSave(t.form));
        }
        WebForm restarted(&http);
        lifecycle::ButtonsLoad(restarted.form);
        ASSERT_TRUE(restarted.form.ButtTray.exists(bidx));
        if (c.shown) {
            EXPECT_EQ(site.requests().size(), 1) << "the cached icon is reused";
            EXPECT_EQ(restarted.shown(bidx).pixelColor(8, 8), QColor(Qt::green));
        }
        QFile::remove(core::PMDirectory() + QLatin1String(core::ButtonsFileName));
        QFile::remove(Cached(bidx));
    }
}

} // namespace
