/*
 * Checks how the kind of a box is told, first from the root text of a saved record and then from a
 * live box's Tag. The first two tests call core functions without a form; the others make boxes on
 * the fixture's page.
 */
#include "BoxxFixture.h"

#include "boxes/BoxxCreation.h"
#include "core/BoxxModel.h"

using namespace boxes;

// Case counts, and text that matches no listed name falls back to the folder kind: "Running
// Programs" gives 1, "running programs" gives 0.
TEST(GetBoxxKind, MapsSavedRootsExactly)
{
    const struct {
        const char* root;
        int kind;
    } cases[] = {
        {"Running Programs", 1},
        {"COMPARTMENT ACTION", 4},
        {"MPSTORED ACTION", 5},
        {"BOXXAREA ACTION", 6},
        {"Empty Box", -1},
        {"0", -1},
        {"Fancy Buttons", 0},
        {"Special Folders", 0},
        {"Stored Action", 0},
        {"ACTIVE ACTION", 0},
        {"running programs", 0},
        {"/home/user/Documents", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::GetBoxxKind(QString::fromUtf8(c.root)), c.kind) << c.root;
}

// 14 pixels of 15 twips make 210.
TEST(BoxxRowHeight, IsFourteenPixels) { EXPECT_EQ(core::BoxxRowHeight(), 210); }

using BoxxKindTests = BoxxFixture;

TEST_F(BoxxKindTests, SpecialOnlyWhileAFolderKindBox)
{
    double l = 0, t = 0, w = 4000, h = 3600;
    CreateBoxx(form, l, t, w, h, core::KindFolder, QStringLiteral("Fancy Buttons"), true);
    const int lidx = form.NewBoxxIdx;
    EXPECT_TRUE(IsSpecialBoxx(form, lidx));
    EXPECT_FALSE(IsSpecialFoldersBoxx(form, lidx));
    // The root is still "Fancy Buttons"; changing the Tag alone ends the special state.
    form.Boxx[lidx].Tag = QStringLiteral("1");
    EXPECT_FALSE(IsSpecialBoxx(form, lidx));
    form.Boxx[lidx].Tag = QStringLiteral("7");
    EXPECT_FALSE(IsSpecialBoxx(form, lidx));
    EXPECT_TRUE(IsItemFindBoxx(form, lidx));
    // No box has this index, and the question must still be answered with false.
    EXPECT_FALSE(IsItemFindBoxx(form, lidx + 1));
}

TEST_F(BoxxKindTests, TheTemplateCountsAsAnEmptyCurrentBox)
{
    EXPECT_EQ(form.NewBoxxBut.Tag, QStringLiteral("0"));
    EXPECT_TRUE(IsCurrentBoxxEmptyOrAction(form));
    double l = 0, t = 0, w = 4000, h = 3600;
    CreateBoxx(form, l, t, w, h, core::KindRunning, QStringLiteral("Running Programs"), true);
    EXPECT_FALSE(IsCurrentBoxxEmptyOrAction(form));
    EXPECT_TRUE(IsActiveItemBoxx(form, form.NewBoxxIdx));
}
