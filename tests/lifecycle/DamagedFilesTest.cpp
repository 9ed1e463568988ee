// A damaged data file is kept beside the new one before it is saved over,
// under a name of its own, whichever file it is.
#include "DataFixture.h"
#include "platform/LocalSockets.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString Buttons = QStringLiteral("_PMbuttons.dat");
const QString Boxes = QStringLiteral("_PMboxes.dat");

// A first start and shutdown leaves the data files of the samples.
void FirstRun()
{
    StartedForm first;
    first.start();
    first.form.Unload();
}

// A start that reports the damage, and a shutdown that says where the
// original was kept.
void StartAndClose(const QString& said, const QString& keptAs)
{
    StartedForm t;
    t.services.prompt.expect(said);
    t.start();
    t.services.prompt.expect(QStringLiteral("was kept as ") + keptAs + QStringLiteral(" "));
    t.form.Unload();
    EXPECT_TRUE(t.services.prompt.allAnswered());
}

TEST(DamagedFiles, AnEarlierBackupIsKeptAndTheNewOneNumbered)
{
    DataFolder data;
    FirstRun();
    const QByteArray damaged = data.read(Buttons).chopped(100);
    data.write(Buttons, damaged);
    data.write(Buttons + QStringLiteral(".damaged"), "an earlier backup");
    data.write(Buttons + QStringLiteral(".damaged-2"), "another one");
    StartAndClose(QStringLiteral("cut short"), data.path(Buttons) + QStringLiteral(".damaged-3"));
    EXPECT_EQ(data.read(Buttons + QStringLiteral(".damaged")), "an earlier backup");
    EXPECT_EQ(data.read(Buttons + QStringLiteral(".damaged-2")), "another one");
    EXPECT_EQ(data.read(Buttons + QStringLiteral(".damaged-3")), damaged);
}

TEST(DamagedFiles, TheBoxesFileIsKeptToo)
{
    DataFolder data;
    FirstRun();
    QByteArray damaged = data.read(Boxes);
    damaged[538] = char(9); // the first box's page
    data.write(Boxes, damaged);
    StartAndClose(QStringLiteral("page 9 does not exist"), data.path(Boxes) + QStringLiteral(".damaged"));
    EXPECT_EQ(data.read(Boxes + QStringLiteral(".damaged")), damaged);
    EXPECT_NE(data.read(Boxes), damaged);
}

// When the damaged file cannot be copied it is not saved over.
TEST(DamagedFiles, NoSaveOverAFileThatCouldNotBeKept)
{
    DataFolder data;
    FirstRun();
    data.write(Buttons, data.read(Buttons).chopped(100));
    StartedForm t;
    t.services.prompt.expect(QStringLiteral("cut short"));
    t.start();
    // A socket in its place: nobody can read it, so no copy can be made.
    ASSERT_TRUE(QFile::remove(data.path(Buttons)));
    platform::LocalListener socket;
    ASSERT_EQ(socket.listen({QFile::encodeName(data.path(Buttons))}), 0);
    t.services.prompt.expect(QStringLiteral("Cannot keep a backup of the damaged file"));
    t.form.Unload();
    EXPECT_TRUE(t.services.prompt.allAnswered());
    EXPECT_FALSE(QFileInfo(data.path(Buttons)).isFile());
    EXPECT_FALSE(QFile::exists(data.path(Buttons) + QStringLiteral(".damaged")));
}

} // namespace
