#include "core/ListControls.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The list-control calls the list files use.
struct Rows {
    QStringList rows;
    void Clear() { rows.clear(); }
    void AddItem(const QString& text) { rows.append(text); }
    int ListCount() const { return int(rows.size()); }
    QString List(int i) const { return rows.value(i); }
};

} // namespace

TEST(ListControls, SaveAndLoadThroughTheControls)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("_PMcopyto.dat");
    Rows list{{" /home/ann ", "/srv"}};
    ASSERT_TRUE(core::SaveListToFile(list, path));
    Rows back{{"stale"}};
    ASSERT_TRUE(core::LoadListFromFile(back, path));
    EXPECT_EQ(back.rows, (QStringList{"/home/ann", "/srv"}));

    // A missing file keeps the rows.
    ASSERT_TRUE(core::LoadListFromFile(back, dir.filePath("none.dat")));
    EXPECT_EQ(back.rows.size(), 2);
}

TEST(ListControls, AddItemOnEnterOnlyForANewText)
{
    Rows list{{"ls"}};
    core::AddItemOnEnter("top", list, 65);
    core::AddItemOnEnter("ls", list, 13);
    core::AddItemOnEnter("", list, 13);
    EXPECT_EQ(list.rows, QStringList{"ls"});
    core::AddItemOnEnter("top", list, 13);
    EXPECT_EQ(list.rows, (QStringList{"ls", "top"}));
}
