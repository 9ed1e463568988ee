/*
 * Checks where the program keeps its data and how that place is made at startup. The folder
 * follows XDG_DATA_HOME, so the tests point this variable at temporary folders and then look at
 * the real file system for paths, permissions and error texts. The variable and the current folder
 * belong to the whole process and must be put back for the tests that follow.
 */
#include "core/DataDirectory.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Gives the permission bits including the set-id and sticky bits, or 0 if the path cannot be read,
// which matches none of the modes expected here.
mode_t Mode(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Points XDG_DATA_HOME at a folder for one test.
class DataHome {
public:
    // The old value is read in the initialisers, before the body overwrites it.
    explicit DataHome(const QString& path)
        : saved_(qgetenv("XDG_DATA_HOME")), had_(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(path));
    }
    ~DataHome()
    {
        // qgetenv returns an empty array both for an unset and for an empty variable, so had_
        // decides whether to restore or to unset.
        if (had_)
            qputenv("XDG_DATA_HOME", saved_);
        else
            qunsetenv("XDG_DATA_HOME");
    }

private:
    QByteArray saved_;
    bool had_;
};

} // namespace

TEST(DataDirectory, FollowsXdgDataHomeWithHomeDefault)
{
    {
        const DataHome home("/srv/data");
        EXPECT_EQ(core::PMDirectory(), "/srv/data/Pendrowmack/");
    }
    const DataHome home("");
    EXPECT_EQ(core::PMDirectory(), QDir::homePath() + "/.local/share/Pendrowmack/");
}

// A relative XDG_DATA_HOME is no place at all (the base directory rules):
// the data goes to the home's default, never under the folder the program
// happened to be started from.
TEST(DataDirectory, ARelativeXdgDataHomeIsIgnored)
{
    const TempHome user;
    // An empty folder to start from: anything created from a relative path would turn up in it.
    QTemporaryDir startedIn;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(startedIn.path()));
    for (const char* relative : {"rel/data", "./data", "~/data"}) {
        SCOPED_TRACE(relative);
        const DataHome home(QString::fromLatin1(relative));
        EXPECT_EQ(core::PMDirectory().toStdString(), (user.path() + "/.local/share/Pendrowmack/").toStdString());
        QString error;
        ASSERT_TRUE(core::CheckStartupFiles(&error)) << error.toStdString();
        EXPECT_TRUE(QFileInfo(user.path() + "/.local/share/Pendrowmack/cache").isDir());
        EXPECT_TRUE(QDir(startedIn.path()).isEmpty()) << "nothing is made where the program was started";
    }
    // The test leaves the temporary folder before that folder is deleted at the end of the scope.
    QDir::setCurrent(before);
}

TEST(DataDirectory, StartupCreatesTheWholePathPrivately)
{
    QTemporaryDir tmp;
    // Neither a nor b exists yet, so the parents must be created as well, with the same private
    // mode.
    const DataHome home(tmp.filePath("a/b"));
    QString error;
    ASSERT_TRUE(core::CheckStartupFiles(&error)) << error.toStdString();
    for (const char* dir : {"a", "a/b", "a/b/Pendrowmack", "a/b/Pendrowmack/cache"})
        EXPECT_EQ(Mode(tmp.filePath(dir)), 0700u) << dir;
    // A second start finds all the folders in place, and that counts as success.
    ASSERT_TRUE(core::CheckStartupFiles(&error));
}

TEST(DataDirectory, StartupReportsAFolderThatCannotBeMade)
{
    QTemporaryDir tmp;
    // A plain file stands where a folder is needed. This fails for every user, while missing
    // permissions would not stop root.
    QFile blocker(tmp.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const DataHome home(tmp.filePath("file"));
    QString error;
    EXPECT_FALSE(core::CheckStartupFiles(&error));
    EXPECT_TRUE(error.contains(tmp.filePath("file/Pendrowmack"))) << error.toStdString();
}

TEST(DataDirectory, TheWebLinkFile)
{
    QTemporaryDir tmp;
    const DataHome home(tmp.path());
    // The error text is optional. The folder has to exist before the file can be made in it.
    ASSERT_TRUE(core::CheckStartupFiles(nullptr));
    const QString dir = core::PMDirectory();
    ASSERT_TRUE(core::EnsureHtmIconFile());
    EXPECT_EQ(QFileInfo(dir + "_PM.htm").size(), 0);
    EXPECT_EQ(Mode(dir + "_PM.htm"), 0600u);
}
