/*
 * Runs list saving, loading and adding against real form controls rather than plain string lists.
 * Rows travel from a list box through a file into a combo box, so both control kinds must work
 * with the same helpers. The second test feeds key codes and texts to one list box and checks what
 * was added at the end.
 */
#include "core/ListControls.h"

#include "forms/ComboBox.h"
#include "forms/FormsFixture.h"
#include "forms/ListBox.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ListControls, SaveAndLoadThroughTheControls)
{
    FormsFixture f;
    auto& ListCopTo = f.form.create<forms::ListBox>(QStringLiteral("ListCopTo"), &f.form);
    auto& back = f.form.create<forms::ComboBox>(QStringLiteral("SAB_CopToDD"), &f.form);
    QTemporaryDir dir;
    const QString path = dir.filePath("_PMcopyto.dat");
    ListCopTo.AddItem(" /home/ann ");
    ListCopTo.AddItem("/srv");
    ASSERT_TRUE(core::SaveListToFile(ListCopTo, path));
    // Loading must replace this row, not append to it.
    back.AddItem("stale");
    ASSERT_TRUE(core::LoadListFromFile(back, path));
    EXPECT_EQ(core::ListRows(back), (QStringList{"/home/ann", "/srv"}));

    // A missing file keeps the rows.
    ASSERT_TRUE(core::LoadListFromFile(back, dir.filePath("none.dat")));
    EXPECT_EQ(back.ListCount(), 2);
}

TEST(ListControls, AddItemOnEnterOnlyForANewText)
{
    FormsFixture f;
    auto& ListCR = f.form.create<forms::ListBox>(QStringLiteral("ListCR"), &f.form);
    ListCR.AddItem("ls");
    // Key 65 is not Enter (13), so this text is ignored though it is new; "LS" goes in because the
    // comparison is case-sensitive.
    core::AddItemOnEnter("top", ListCR, 65);
    core::AddItemOnEnter("ls", ListCR, 13);
    core::AddItemOnEnter("", ListCR, 13);
    core::AddItemOnEnter("LS", ListCR, 13);
    EXPECT_EQ(core::ListRows(ListCR), (QStringList{"ls", "LS"}));
}
