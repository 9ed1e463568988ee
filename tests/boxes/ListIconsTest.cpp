/*
 * Checks the pictures a form loads for folder and kind rows, and the lookup that turns a name into
 * the picture drawn for it. The tests call the loader themselves before any lookup, because both
 * work on the picture lists held by the form.
 */
#include "BoxxFixture.h"

#include "boxes/Boxes.h"

#include "forms/ImageList.h"

using ListIcons = BoxxFixture;

TEST_F(ListIcons, StartUpFillsTheFolderAndKindPictures)
{
    boxes::LoadBoxxImageLists(form);
    boxes::LoadBoxxImageLists(form);
    EXPECT_EQ(form.FolderImages.ListImages().Count(), 5) << "a second load replaces, never adds";
    const forms::ListImageCollection& kinds = form.FancyImages.ListImages();
    ASSERT_EQ(kinds.Count(), 8);
    // The number in a key is not the picture's position: two keys carry a 2, yet their pictures
    // stand 8th and 2nd.
    EXPECT_EQ(kinds.find(QStringLiteral("     2Command Runner"))->Index(), 8);
    EXPECT_EQ(kinds.find(QStringLiteral("     2Date & Time"))->Index(), 2);
    EXPECT_EQ(kinds.find(QStringLiteral("     5Separator Line"))->Index(), 5);
}

TEST_F(ListIcons, KindWordsShowTheirPictureAndUnknownNamesShowBlank)
{
    boxes::LoadBoxxImageLists(form);
    const QImage line = form.FancyImages.ListImages().find(QStringLiteral("     5Separator Line"))->Picture();
    EXPECT_EQ(boxes::GetIconAndDrawToPix(form, QStringLiteral("Separator Line"), 0), line);
    const QImage spacer = boxes::GetIconAndDrawToPix(form, QStringLiteral("Spacer"), 0);
    EXPECT_NE(spacer, line);
    // A name that is neither an item nor a kind never inherits the picture
    // drawn before it.
    EXPECT_EQ(boxes::GetIconAndDrawToPix(form, QStringLiteral("/no/such/file.txt"), 0), boxes::BlankListImage());
    // Case counts: the lower-case word is no kind name, so it gets the blank picture.
    EXPECT_EQ(boxes::GetIconAndDrawToPix(form, QStringLiteral("spacer"), 0), boxes::BlankListImage());
}
