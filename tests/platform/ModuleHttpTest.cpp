/*
 * Fetches a page title and a favicon from a local test server through an HTTP module that is
 * loaded from a folder. The fixture gives each test a running server and a temporary folder. One
 * test loads the built module and compares what it returns with what the server sent. The other
 * hands over folders whose module is missing or damaged, and collects Qt's warnings in a file-wide
 * list while the calls run.
 */
#include "platform/ModuleHttp.h"
#include "TestHttpServer.h"

#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::TitleOutcome;

struct ModuleHttpTest : ::testing::Test {
    void SetUp() override
    {
        // Both routes are set before start(), so the server never runs without them.
        server.route("/page",
                     [](QTcpSocket& s) { TestHttpServer::respond(s, 200, "<title>Through the module</title>"); });
        server.route("/favicon.ico",
                     [](QTcpSocket& s) { TestHttpServer::respond(s, 200, TestHttpServer::pngIcon(), "image/png"); });
        server.start();
    }

    QTemporaryDir dir;
    TestHttpServer server;
};

// What the loading is for: the real fetches, from the module the build made.
TEST_F(ModuleHttpTest, FetchesThroughTheBuiltModule)
{
    platform::ModuleHttp http(QStringLiteral("TestAgent"), {QStringLiteral(PM_HTTP_MODULE_DIR)});
    const platform::TitleResult result = http.pageTitle(server.url("/page"));
    EXPECT_EQ(result.outcome, TitleOutcome::Found);
    EXPECT_EQ(result.title, QStringLiteral("Through the module"));

    const QString icon = dir.filePath(QStringLiteral("icon.ico"));
    // The call gets the page's address, not the icon's. The page's markup names no icon, so the
    // bytes checked below are those routed at /favicon.ico.
    EXPECT_TRUE(http.fetchFavicon(server.url("/page"), icon));
    QFile written(icon);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), TestHttpServer::pngIcon());
}

// At file scope because a Qt message handler is a plain function and can't capture a test's local
// variable.
QStringList Warnings;

// Messages of other types are dropped, not passed on, while this handler is installed.
void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        Warnings << message;
}

// A folder holding bytes under the module's name.
QString FolderWithModule(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString folder = dir.filePath(name);
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/pendrowmack-http.so"));
    // A short write counts as a failure too. ADD_FAILURE is used because the ASSERT macros can't
    // return from a function that has a result.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << folder.toStdString();
    return folder;
}

// No module, a file of its name that is no module, or the module cut short
// by an interrupted install: every site is out of reach, nothing is written,
// and the reason is told once.
TEST_F(ModuleHttpTest, WithoutItsModuleEverySiteIsUnreachable)
{
    QFile built(QStringLiteral(PM_HTTP_MODULE_DIR "/pendrowmack-http.so"));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    const QByteArray module = built.readAll();
    const QString emptyFolder = dir.filePath(QStringLiteral("empty"));
    ASSERT_TRUE(QDir().mkpath(emptyFolder));
    // left() returns the whole array when it is shorter than the count, so the two fixed cuts are
    // only damaged copies if the module is longer than 60000 bytes.
    const QStringList folders{
        emptyFolder,
        FolderWithModule(dir, QStringLiteral("broken"), "not a library"),
        FolderWithModule(dir, QStringLiteral("cut20000"), module.left(20000)),
        FolderWithModule(dir, QStringLiteral("cut60000"), module.left(60000)),
        FolderWithModule(dir, QStringLiteral("half"), module.left(module.size() / 2)),
        FolderWithModule(dir, QStringLiteral("lastbyte"), module.chopped(1)),
    };

    for (const QString& folder : folders) {
        Warnings.clear();
        // Installed before the object is made, so a warning from its construction counts as well
        // as one from a call. The previous handler is back before the checks run.
        const QtMessageHandler previous = qInstallMessageHandler(KeepWarning);
        platform::ModuleHttp http(QStringLiteral("TestAgent"), {folder});
        const platform::TitleResult result = http.pageTitle(server.url("/page"));
        const QString icon = dir.filePath(QStringLiteral("icon.ico"));
        // A second call on the same object: the single warning expected below covers both calls.
        const bool fetched = http.fetchFavicon(server.url("/page"), icon);
        qInstallMessageHandler(previous);

        EXPECT_EQ(result.outcome, TitleOutcome::Unreachable) << folder.toStdString();
        EXPECT_FALSE(fetched);
        EXPECT_FALSE(QFile::exists(icon));
        // An ASSERT, since front() on an empty list would be invalid.
        ASSERT_EQ(Warnings.size(), 1) << folder.toStdString();
        EXPECT_TRUE(Warnings.front().contains(QStringLiteral("pendrowmack-http.so"))) << Warnings.front().toStdString();
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
