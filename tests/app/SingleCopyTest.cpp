#include "app/SingleCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The first copy on a data folder holds it; a later one finds it held, asks
// the first to come forward and gets an answer. Once the first has ended
// the folder is free again.
TEST(SingleCopy, ALaterStartOnTheSameFolderAsksTheFirstToComeForward)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Pendrowmack/");
    int forward = 0;
    {
        app::SingleCopy first(folder);
        ASSERT_TRUE(first.isFirst());
        first.listen([&forward] { ++forward; });

        app::SingleCopy later(folder);
        EXPECT_FALSE(later.isFirst());
        QString error;
        EXPECT_TRUE(later.askFirstForward(&error)) << error.toStdString();
        for (int i = 0; i < 100 && forward == 0; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(forward, 1);

        app::SingleCopy other(dir.filePath("Other/"));
        EXPECT_TRUE(other.isFirst());
    }
    app::SingleCopy again(folder);
    EXPECT_TRUE(again.isFirst());
}

// A first copy that does not answer (it has not started listening yet, or
// hangs): the later one says so instead of starting a second copy.
TEST(SingleCopy, AFirstCopyThatDoesNotAnswerIsReported)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Pendrowmack/");
    app::SingleCopy first(folder);
    app::SingleCopy later(folder);
    ASSERT_FALSE(later.isFirst());
    QString error;
    EXPECT_FALSE(later.askFirstForward(&error));
    EXPECT_TRUE(error.contains(folder)) << error.toStdString();
}
