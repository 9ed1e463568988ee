#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The folders a desktop program keeps its files in, named by the environment.
constexpr const char* OwnFolders[] = {"HOME",           "XDG_DATA_HOME",  "XDG_CONFIG_HOME",
                                      "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"};

// A fresh folder in parent; its path, or an empty one where none can be made.
QString MakeFolder(const QString& parent, const QString& name)
{
    QTemporaryDir made(QDir(parent).filePath(name + QStringLiteral("-XXXXXX")));
    made.setAutoRemove(false);
    return made.isValid() ? made.path() : QString();
}

// Points the home and the XDG folders into top.
void FoldersIn(const QString& top)
{
    for (const char* name : OwnFolders) {
        const QString path = QDir(top).filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(path);
        qputenv(name, QFile::encodeName(path));
    }
    QFile::setPermissions(QDir(top).filePath(QStringLiteral("xdg_runtime_dir")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Also the names that are not UTF-8, which QDir cannot remove.
void RemoveFolder(const QString& path) { std::filesystem::remove_all(QFile::encodeName(path).toStdString()); }

// Every test gets a home and data folders of its own: none reads or writes
// the user's files, nor what an earlier test left behind.
class OwnFoldersEachTest : public ::testing::EmptyTestEventListener {
public:
    explicit OwnFoldersEachTest(QString process) : process_(std::move(process)) {}

private:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        test_ = MakeFolder(process_, QStringLiteral("test"));
        FoldersIn(test_.isEmpty() ? process_ : test_);
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        FoldersIn(process_);
        if (!test_.isEmpty())
            RemoveFolder(test_);
    }

    QString process_;
    QString test_;
};

} // namespace

int main(int argc, char* argv[])
{
    // One folder, made in the shared temporary folder, holds all that the
    // program's tests and the toolkit write, and is their temporary folder;
    // it goes when the program ends.
    const QString process = MakeFolder(QDir::tempPath(), QStringLiteral("pm"));
    if (process.isEmpty())
        return 1;
    qputenv("TMPDIR", QFile::encodeName(process));
    FoldersIn(process);
    // Headless unless told otherwise, also when ctest lists the tests: a run
    // on a machine without a display must not end at the listing.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int status = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        ::testing::UnitTest::GetInstance()->listeners().Append(new OwnFoldersEachTest(process));
        status = RUN_ALL_TESTS();
    }
    RemoveFolder(process);
    return status;
}
