#include "ItemsFixture.h"

#include "core/Geometry.h"

#include <gtest/gtest.h>

namespace {

using BoxxTitleDrop = ItemsFixture;

// A point of a box's title bar left of its title label.
const QPointF OnTitleBar(15, 150);

// A folder box's title bar takes what its file list takes: entries of another
// box are copied into its folder, with the copy hint on the way.
TEST_F(BoxxTitleDrop, EntriesDroppedOnAFolderBoxsTitleBarAreCopiedIntoItsFolder)
{
    write(at("a/xray.txt"), "x");
    forms::ListView& files = form.FileList[a];
    select(files, {"xray.txt"});
    startDrag(files, "xray.txt");
    input.move(form.BoxxTitleTray[b], OnTitleBar);
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Drop to copy item(s) to: \"%1\"").arg(at("a/b/")));
    input.release(form.BoxxTitleTray[b], OnTitleBar);
    EXPECT_EQ(read(at("a/b/xray.txt")), "x");
    EXPECT_NE(entry(form.FileList[b], "xray.txt"), nullptr);
}

// On a box without a file list the entries make nothing, and a box dropped on
// any title bar lands as on the Box Section at that point, without its 3 px.
TEST_F(BoxxTitleDrop, OtherDropsOnATitleBarCopyNothingAndABoxMoves)
{
    const int empty = box(7600, 0, 3000, 4000);
    forms::ListView& files = form.FileList[a];
    select(files, {"notes.txt"});
    dragEntries(files, "notes.txt", form.BoxxTitleTray[empty], OnTitleBar);
    EXPECT_FALSE(QFileInfo::exists(at("a/b/notes.txt")));
    EXPECT_FALSE(QFileInfo::exists(at("notes.txt")));

    for (const int onto : {b, empty}) {
        SCOPED_TRACE(onto);
        const QPointF down(1200, 100);
        input.press(form.BoxxTitleTray[a], down);
        input.move(form.BoxxTitleTray[a], down + QPointF(0, forms::Px(3)));
        ASSERT_TRUE(app.drag().dragging());
        const QPointF grab(form.MouseDownX, form.MouseDownY);
        const QPointF bar = QPointF(form.Boxx[onto].Left(), form.Boxx[onto].Top()) +
                            QPointF(form.BoxxTray[onto].Left(), form.BoxxTray[onto].Top()) +
                            QPointF(form.BoxxTitleTray[onto].Left(), form.BoxxTitleTray[onto].Top());
        input.move(form.BoxxTitleTray[onto], OnTitleBar);
        input.release(form.BoxxTitleTray[onto], OnTitleBar);
        const QPointF at = bar + OnTitleBar - grab;
        EXPECT_EQ(rect(a).topLeft(), QPointF(core::SnapToPixels(at.x()), core::SnapToPixels(at.y())));
    }
}

} // namespace
