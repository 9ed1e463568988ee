/*
 * Runs platform::QtHttp against local HTTP servers whose routes are lambdas that write each answer
 * by hand. One fixture covers page titles, another the saving of a site's icon, and free-standing
 * tests cover redirects and addresses that need a server or socket of their own. A route has to be
 * registered and the server started before its address is fetched. Title tests tell three outcomes
 * apart: a title was found, the page answered without one, or no acceptable answer was reached.
 * Where the result alone would prove too little, the tests also look at the server's request list,
 * a FIFO or the bytes on disk.
 */
#include "TestHttpServer.h"
#include "platform/QtHttp.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using platform::TitleOutcome;

// Answers with status 200 and the given markup as the whole body.
void page(QTcpSocket& socket, const QByteArray& html) { TestHttpServer::respond(socket, 200, html); }

// Sets up all the title routes before the server starts; each test then gets a fresh server,
// client and byte count.
class HttpTitleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.route("/plain", [](QTcpSocket& s) { page(s, "<html><head><title>Hello World</title></head></html>"); });
        // Exercises an upper-case tag, a quoted and an unquoted attribute, leading white space,
        // known entities and one unknown entity.
        server.route("/attributes", [](QTcpSocket& s) {
            page(s, "<html><head><TITLE lang=\"en\" dir=ltr>\n  Tom &amp; Jerry &raquo; Home &bogus; &copy;</TITLE>");
        });
        server.route("/notitle", [](QTcpSocket& s) { page(s, "<html><body>Nothing here</body></html>"); });
        server.route("/emptytitle", [](QTcpSocket& s) { page(s, "<html><head><title>  </title></head></html>"); });
        // Redirects: /hop5 -> /hop4 -> ... -> /hop1 -> /plain, and /hop6 one more.
        for (int n = 1; n <= 6; ++n) {
            // /hop1 ends the chain at /plain, so /hopN takes exactly N redirects to reach a title:
            // five for /hop5, six for /hop6.
            const QByteArray next = n == 1 ? QByteArray("/plain") : "/hop" + QByteArray::number(n - 1);
            server.route("/hop" + QByteArray::number(n), [next](QTcpSocket& s) { TestHttpServer::redirect(s, next); });
        }
        server.route("/loop", [](QTcpSocket& s) { TestHttpServer::redirect(s, "/loop"); });
        // /far1 -> /far2 -> ... -> /far7 -> /far8: each step named, as Qt may send
        // a request twice when the server closes the connection after answering.
        for (int n = 1; n <= 7; ++n) {
            const QByteArray next = "/far" + QByteArray::number(n + 1);
            server.route("/far" + QByteArray::number(n), [next](QTcpSocket& s) { TestHttpServer::redirect(s, next); });
        }
        server.route("/tofile", [](QTcpSocket& s) { TestHttpServer::redirect(s, "file:///etc/passwd"); });
        // The title arrives only after the fetch's time is up.
        server.route("/slow", [](QTcpSocket& s) {
            // The headers go out at once, so the page counts as answered even though its title is
            // still to come.
            s.write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n<html><head>");
            // The socket is the timer's context object, so the lambda is not run once the socket
            // is destroyed, and its reference to s never dangles.
            QTimer::singleShot(6000, &s, [&s] {
                s.write("<title>Too late</title></head></html>");
                s.disconnectFromHost();
            });
        });
        // Takes the request and writes nothing, so the client has not even a status line to go by.
        server.route("/silent", [](QTcpSocket&) {});
        // The title comes only after more than the read limit.
        server.route("/huge", [](QTcpSocket& s) {
            // 600 KiB of spaces put the title past the 512 KiB that are read.
            page(s, "<html><head>" + QByteArray(600 * 1024, ' ') + "<title>Beyond the cap</title>");
        });
        // The end of the title's closing tag on the last byte of the read
        // limit, and one byte past it.
        for (const qsizetype end : {qsizetype(512 * 1024), qsizetype(512 * 1024 + 1)}) {
            server.route("/edge" + QByteArray::number(end), [end](QTcpSocket& s) {
                // The tag's final > is left out on purpose of the count: the body stops right
                // after the name in the closing tag.
                const QByteArray title = "<title>Edge</title";
                // The opening markup is 12 bytes and the title 18, so for 524288 the padding is
                // 524258 spaces and the body is exactly 524288 bytes long.
                page(s, "<html><head>" + QByteArray(end - 12 - title.size(), ' ') + title);
            });
        }
        server.route("/big", [](QTcpSocket& s) {
            // 400 KiB of padding is a large page that still ends below the limit.
            page(s, "<html><head>" + QByteArray(400 * 1024, ' ') + "<title>Within the cap</title>");
        });
        // Chunks without end, as fast as the client takes them; sent counts
        // what left the server.
        server.route("/endless", [this](QTcpSocket& s) {
            s.write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nTransfer-Encoding: chunked\r\n\r\n<html>");
            // The size line is hexadecimal: 1000 there stands for the 0x1000, or 4096, spaces that
            // follow. With the framing a chunk takes 4104 bytes.
            const QByteArray chunk = "1000\r\n" + QByteArray(0x1000, ' ') + "\r\n";
            qint64 written = 0;
            while (s.state() == QAbstractSocket::ConnectedState) {
                // Keeps about 1 MiB queued, so the client's reading sets the pace and not this
                // loop. Without the bound the queue would grow without end.
                while (s.bytesToWrite() < 1024 * 1024) {
                    s.write(chunk);
                    written += chunk.size();
                }
                // Fails when nothing can be written for five seconds or the connection is gone,
                // which ends the loop when the client stops reading.
                if (!s.waitForBytesWritten(5000))
                    break;
                // Bytes still queued in the socket object are taken off, as they have not been
                // handed to the system yet.
                sent = written - s.bytesToWrite();
            }
        });
        // Comes last, so that no request can arrive before its route exists.
        server.start();
    }

    platform::TitleResult title(const QByteArray& path) { return http.pageTitle(server.url(path)); }

    // Declared before server and so destroyed after it, as the /endless route writes to it through
    // this. Atomic, so the route and the test may use it from different threads.
    std::atomic<qint64> sent = 0;
    TestHttpServer server;
    platform::QtHttp http{QStringLiteral("TestAgent")};
};

TEST_F(HttpTitleTest, ReadsPlainTitlesAndTitlesWithAttributes)
{
    platform::TitleResult result = title("/plain");
    EXPECT_EQ(result.outcome, TitleOutcome::Found);
    EXPECT_EQ(result.title, QStringLiteral("Hello World"));

    result = title("/attributes");
    EXPECT_EQ(result.outcome, TitleOutcome::Found);
    EXPECT_EQ(result.title, QStringLiteral("Tom & Jerry \u00bb Home  \u00a9"));

    result = title("/big");
    EXPECT_EQ(result.outcome, TitleOutcome::Found);
    EXPECT_EQ(result.title, QStringLiteral("Within the cap"));
}

TEST_F(HttpTitleTest, AnswersWithoutATitle)
{
    // The last path has no route, so it draws the server's error answer.
    for (const char* path : {"/notitle", "/emptytitle", "/missing-page"}) {
        const platform::TitleResult result = title(path);
        EXPECT_EQ(result.outcome, TitleOutcome::NotFound) << path;
        EXPECT_TRUE(result.title.isEmpty()) << path; // not the error page's "404 Not Found"
    }
}

TEST_F(HttpTitleTest, FollowsAtMostFiveRedirectsAndOnlyToTheWeb)
{
    EXPECT_EQ(title("/hop5").title, QStringLiteral("Hello World"));
    EXPECT_EQ(title("/hop6").outcome, TitleOutcome::Unreachable);
    EXPECT_EQ(title("/loop").outcome, TitleOutcome::Unreachable);
    // The web server did answer here, but a refused redirect still counts as unreachable and not
    // as a page without a title.
    EXPECT_EQ(title("/tofile").outcome, TitleOutcome::Unreachable);
    // Five hops from /far1 reach /far6 and no further.
    EXPECT_EQ(title("/far1").outcome, TitleOutcome::Unreachable);
    EXPECT_TRUE(server.requests().contains("/far6"));
    // The redirect answered by /far6 would be the sixth, so its target must not be asked for.
    EXPECT_FALSE(server.requests().contains("/far7"));
}

TEST_F(HttpTitleTest, TheTimeLimitHolds)
{
    // The title is written after 6 seconds. Having the headers is what separates this outcome from
    // that of /silent.
    EXPECT_EQ(title("/slow").outcome, TitleOutcome::NotFound); // answered, but no title in time
    EXPECT_EQ(title("/silent").outcome, TitleOutcome::Unreachable);
}

TEST_F(HttpTitleTest, TheSizeCapHolds)
{
    EXPECT_EQ(title("/huge").outcome, TitleOutcome::NotFound);
    EXPECT_EQ(title("/edge524288").title, QStringLiteral("Edge"));
    // With one more space, the last letter of the closing tag's name falls outside the limit, and
    // an unfinished closing tag gives no title.
    EXPECT_EQ(title("/edge524289").outcome, TitleOutcome::NotFound);
}

// An endless answer is read no further ahead than the cap: what the server
// could send stops at the cap and the socket buffers between.
TEST_F(HttpTitleTest, AnEndlessAnswerIsNotReadAhead)
{
    EXPECT_EQ(title("/endless").outcome, TitleOutcome::NotFound);
    // The bound is far above the 512 KiB cap to leave room for socket buffers on both sides, yet
    // an unlimited read would pass it.
    EXPECT_LT(sent.load(), 24 * 1024 * 1024);
}

// A certificate for 127.0.0.1 that this process trusts, made for the run.
struct TrustedCertificate {
    QTemporaryDir dir;
    QSslCertificate certificate;
    QSslKey key;

    // Any failure returns early and leaves the certificate null, so a user of this type has to
    // check that before going on.
    TrustedCertificate()
    {
        const QString cert = dir.filePath(QStringLiteral("cert.pem")), key = dir.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        // The subjectAltName entry lets the certificate match an address given as an IP, and
        // -nodes leaves the key unencrypted so that it loads without a passphrase.
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            return;
        QFile certFile(cert), keyFile(key);
        if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
            return;
        certificate = QSslCertificate(certFile.readAll());
        // The local key is the path of the file and hides the member, hence this->.
        this->key = QSslKey(keyFile.readAll(), QSsl::Rsa);
        QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
        // The certificate is self-signed, so it has to be its own authority for the chain to be
        // accepted. The default configuration belongs to the whole process and stays changed after
        // the test.
        trust.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trust);
    }
};

// A secure page that redirects to a plain http address is never followed
// there: the plain server gets no request.
TEST(HttpRedirectTest, HttpsNeverFallsToPlainHttp)
{
    const TrustedCertificate tls;
    ASSERT_FALSE(tls.certificate.isNull()) << "openssl made no certificate";
    TestHttpServer plain;
    plain.route("/page", [](QTcpSocket& s) { page(s, "<html><head><title>Plain</title></head></html>"); });
    plain.start();
    TestHttpServer secure;
    secure.useTls(tls.certificate, tls.key);
    // An absolute http address, so following it would mean leaving TLS.
    const QByteArray down = plain.url("/page").toEncoded();
    secure.route("/page", [](QTcpSocket& s) { page(s, "<html><head><title>Secure</title></head></html>"); });
    secure.route("/down", [down](QTcpSocket& s) { TestHttpServer::redirect(s, down); });
    secure.start();
    platform::QtHttp http{QStringLiteral("TestAgent")};
    // Shows first that the certificate is accepted. Otherwise a failed handshake would make the
    // next check pass for the wrong reason.
    ASSERT_EQ(http.pageTitle(secure.url("/page")).title, QStringLiteral("Secure")) << "the secure server answers";
    EXPECT_EQ(http.pageTitle(secure.url("/down")).outcome, TitleOutcome::Unreachable);
    EXPECT_TRUE(plain.requests().isEmpty()) << plain.requests().join(' ').toStdString();
}

// A redirect to a local file is never followed: the file is never opened. A
// FIFO shows an open: a writer can open it only while a reader has it open.
TEST(HttpRedirectTest, ALocalFileIsNeverOpened)
{
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("page.html")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    TestHttpServer server;
    server.route("/tolocal", [fifo](QTcpSocket& s) { TestHttpServer::redirect(s, "file://" + fifo); });
    server.start();

    std::atomic<bool> done = false, opened = false;
    std::thread writer([&] {
        while (!done) {
            // With O_NONBLOCK, opening a FIFO for writing fails at once while no reader has it
            // open, so a valid descriptor proves that someone opened the file.
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                opened = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    platform::QtHttp http(QStringLiteral("TestAgent"));
    // An EXPECT and not an ASSERT: returning here would destroy a thread that is still joinable,
    // which ends the process.
    EXPECT_EQ(http.pageTitle(server.url("/tolocal")).outcome, TitleOutcome::Unreachable);
    done = true;
    // Joined before opened is read, so the writer's last try is counted, and before the locals it
    // refers to go away.
    writer.join();
    EXPECT_FALSE(opened);
}

TEST(HttpAddressTest, OnlyWebAddressesAreFetched)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // The port was just assigned by the system and is closed again, so a connection to it should
    // be refused.
    const quint16 port = closed.serverPort();
    closed.close();

    platform::QtHttp http(QStringLiteral("TestAgent"));
    for (const QString& address :
         {QStringLiteral("http://127.0.0.1:%1/").arg(port), QStringLiteral("ftp://127.0.0.1/"),
          QStringLiteral("file:///etc/hostname"), QStringLiteral("https:///nohost"), QString()}) {
        // The list covers a web address with no listener, two other schemes, an https address
        // without a host, and an empty address.
        EXPECT_EQ(http.pageTitle(QUrl(address)).outcome, TitleOutcome::Unreachable) << address.toStdString();
        EXPECT_FALSE(http.fetchFavicon(QUrl(address), QStringLiteral("/nonexistent/icon.ico")));
    }
}

// Each test gives the icon's answer to serve(), then calls fetch() and compares the target file's
// bytes.
class HttpFaviconTest : public ::testing::Test {
protected:
    // Starts the server too, so it is called once and before fetch().
    void serve(TestHttpServer::Route favicon)
    {
        server.route("/favicon.ico", std::move(favicon));
        server.start();
    }
    // The page address has a path and a query, to show that the icon is asked for at the root of
    // the site.
    bool fetch() { return http.fetchFavicon(server.url("/some/page.html?q=1"), target()); }
    QString target() const { return folder.filePath(QStringLiteral("_fav.ico")); }
    QByteArray targetBytes() const
    {
        QFile file(target());
        // The marker tells a file that cannot be opened from one that is there but empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir folder;
    TestHttpServer server;
    platform::QtHttp http{QStringLiteral("TestAgent")};
};

TEST_F(HttpFaviconTest, AnImageIsWrittenAsItCame)
{
    serve([](QTcpSocket& s) { TestHttpServer::respond(s, 200, TestHttpServer::pngIcon(), "image/png"); });
    EXPECT_TRUE(fetch());
    EXPECT_EQ(targetBytes(), TestHttpServer::pngIcon());
    EXPECT_EQ(server.requests(), QByteArrayList{"/favicon.ico"});
}

TEST_F(HttpFaviconTest, ANonImageWritesNothing)
{
    serve([](QTcpSocket& s) { TestHttpServer::respond(s, 200, "<html>not an icon</html>"); });
    EXPECT_FALSE(fetch());
    EXPECT_EQ(targetBytes(), "<missing>");
}

TEST_F(HttpFaviconTest, AnErrorAnswerLeavesTheOldIcon)
{
    {
        // The inner scope closes the file, so the old bytes are on disk before the fetch.
        QFile old(target());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old icon");
    }
    // The body is the same picture that is accepted with status 200, so the status alone causes
    // the refusal.
    serve([](QTcpSocket& s) { TestHttpServer::respond(s, 404, TestHttpServer::pngIcon(), "image/png"); });
    EXPECT_FALSE(fetch());
    EXPECT_EQ(targetBytes(), "old icon");
}

TEST_F(HttpFaviconTest, AnImageBeyondTheCapIsRefused)
{
    serve([](QTcpSocket& s) {
        // The picture comes first and zeros follow it, which takes the body over the cap by size
        // while it still starts as an image.
        TestHttpServer::respond(s, 200, TestHttpServer::pngIcon() + QByteArray(600 * 1024, '\0'), "image/png");
    });
    EXPECT_FALSE(fetch());
    EXPECT_EQ(targetBytes(), "<missing>");
}

// 5700 x 5700 pixels in a few kilobytes: refused before it is decoded.
TEST_F(HttpFaviconTest, AnImageDeclaringHugeDimensionsIsRefused)
{
    // One bit a pixel and a single colour compress very well, while 32,490,000 pixels at four
    // bytes each would need about 130 million bytes once decoded.
    QImage huge(5700, 5700, QImage::Format_Mono);
    huge.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(huge.save(&buffer, "PNG"));
    // Makes sure the size cap is not what refuses the picture, leaving its dimensions as the
    // reason.
    ASSERT_LT(png.size(), 512 * 1024);
    serve([png](QTcpSocket& s) { TestHttpServer::respond(s, 200, png, "image/png"); });
    EXPECT_FALSE(fetch());
    EXPECT_EQ(targetBytes(), "<missing>");
}

} // namespace
