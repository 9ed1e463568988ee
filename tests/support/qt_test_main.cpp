#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every test gets a data folder of its own: none reads or writes the user's
// data, nor what an earlier test left behind.
class OwnDataFolder : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        folder_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", folder_->path().toLocal8Bit());
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        qunsetenv("XDG_DATA_HOME");
        folder_.reset();
    }

    std::unique_ptr<QTemporaryDir> folder_;
};

} // namespace

int main(int argc, char* argv[])
{
    // Headless unless told otherwise, also when ctest lists the tests: a run
    // on a machine without a display must not end at the listing.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new OwnDataFolder);
    return RUN_ALL_TESTS();
}
