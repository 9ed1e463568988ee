// A page key of the buttons file is trusted only in the shape the program
// writes; any other puts the page last and is saved back sound.
#include "lifecycle/DataFixture.h"

#include "core/PageLookup.h"

#include <gtest/gtest.h>

namespace {

// Page numbers in the row order of cat_list, read from each row's sort key, so {2, 1} means page 1
// comes last.
std::vector<int> Order(const core::BaseForm& form)
{
    std::vector<int> out;
    for (int row = 0; row < form.cat_list.ListCount(); ++row)
        out.push_back(core::SortKeyPage(form.cat_list.List(row)));
    return out;
}

TEST(PageKeyRepair, AKeyThatIsNotAPlainNumberInPlaceIsRepaired)
{
    // Most of these spoil the position before the comma; "    45,7" has a plain number there but
    // ends in 7, where the sound key ends in 1.
    for (const char* key : {"1e6,1", "9e99,1", "-5,1", "    45,7", "  4x5,1", ",1"}) {
        SCOPED_TRACE(key);
        DataFolder data;
        {
            // A first run writes the buttons file and ends before it is altered; its second page
            // gives page 1 something to fall behind.
            StartedForm first;
            first.start();
            AddPageNamed(first.form, QStringLiteral("Second"));
            first.form.Unload();
        }
        QByteArray bytes;
        for (core::ButtRecord r : ButtonRecords(data.read(Buttons))) {
            // Records of container 1 coded AA, AS or BS keep their code; the others get the bad
            // key.
            if (r.containerIndex == 1 && !QStringList{"AA", "AS", "BS"}.contains(r.containerCode.trimmed()))
                r.containerCode = QString::fromLatin1(key);
            bytes += core::EncodeButtRecord(r).bytes();
        }
        data.write(Buttons, bytes);

        StartedForm t;
        t.start();
        ASSERT_TRUE(t.started);
        EXPECT_EQ(t.form.PageMenuItem[0].Top(), 40);
        EXPECT_EQ(Order(t.form), (std::vector<int>{2, 1}));
        EXPECT_EQ(t.form.PageMenuItem[1].Top(), 330);
        EXPECT_EQ(t.form.NextPageMenuTop, 615);
        t.form.Unload();
        for (const core::ButtRecord& r : ButtonRecords(data.read(Buttons))) {
            // The saved position, 330, is the Top page 1's entry was given on loading.
            if (r.containerIndex == 1 && r.containerCode.trimmed().contains(u',')) {
                EXPECT_EQ(r.containerCode.trimmed(), "330,1");
            }
        }
    }
}

} // namespace
