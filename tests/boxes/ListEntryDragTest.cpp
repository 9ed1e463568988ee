#include "ItemsFixture.h"

#include "forms/DragManager.h"
#include "forms/ImageList.h"

#include <QColor>
#include <QMimeData>
#include <QUrl>

#include <functional>

#include <gtest/gtest.h>

namespace {

using ListEntryDrag = ItemsFixture;

QImage Solid(QColor colour)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The drag picture holds up to three icons: the first at (4, 0), the second
// or last at (4, 16), and for three or more the middle one at (0, 8), on top.
TEST_F(ListEntryDrag, ThePictureShowsUpToThreeOfTheSelectedEntries)
{
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow};
    const QColor none(0, 0, 0, 0);
    struct Case {
        int n;
        QColor first, lower, middle;
    };
    const Case cases[] = {
        {1, colours[0], none, none},
        {2, colours[0], colours[1], none},
        {3, colours[0], colours[2], colours[1]},
        {4, colours[0], colours[3], colours[2]},
    };
    const int running = box(0, 5200, 3600, 4000, core::KindRunning, QStringLiteral("Running Programs"));
    forms::ListView& list = form.FolderList[running];
    forms::ImageList& images = form.FileImages[running];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        list.ListItems().Clear();
        for (int i = 1; i <= c.n; ++i) {
            const QString key = QStringLiteral("hwnd:%1").arg(i);
            if (images.ListImages().find(key))
                images.ListImages().Remove(key);
            images.ListImages().Add({}, key, Solid(colours[i - 1]));
            list.ListItems().Add({}, key, QStringLiteral("Window %1").arg(i));
        }
        for (const auto& item : list.ListItems())
            item->setSelected(true);
        startDrag(list, QStringLiteral("Window 1"));
        EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Dragging %1 item%2.").arg(c.n).arg(c.n == 1 ? "" : "s"));
        cancelDrag(list);
        const QImage picture = list.DragIcon();
        EXPECT_EQ(picture.pixelColor(18, 2), c.first);
        EXPECT_EQ(picture.pixelColor(18, 30), c.lower);
        EXPECT_EQ(picture.pixelColor(1, 12), c.middle);
        EXPECT_EQ(picture.pixelColor(10, 12), c.n > 2 ? c.middle : c.first) << "the middle one lies on top";
    }
}

// A folder list's entries all show the folder icon; the count goes with the
// unit " item".
TEST_F(ListEntryDrag, FoldersShowTheFolderIcon)
{
    forms::ListView& folders = form.FolderList[a];
    select(folders, {"b"});
    input.move(folders, rowOf(folders, "b"));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("This box currently lists 2 items"));
    startDrag(folders, QStringLiteral("b"));
    cancelDrag(folders);
    const QImage picture = folders.DragIcon();
    const QImage folder = form.FolderImages.ListImages().item(1).ExtractIcon().scaled(16, 16);
    EXPECT_EQ(picture.copy(4, 0, 16, 16).convertToFormat(QImage::Format_ARGB32),
              folder.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(picture.pixelColor(18, 30).alpha(), 0);
}

// Moves of up to 100 twips from the press start nothing (the pointer moves
// by whole pixels: 6 are 90 twips, 7 are 105).
TEST_F(ListEntryDrag, OnlyAMoveOfMoreThan100TwipsFromAPressOnTheListStartsADrag)
{
    forms::ListView& files = form.FileList[a];
    select(files, {"notes.txt"});
    const QPointF from = rowOf(files, "notes.txt");
    input.press(files, from);
    input.move(files, from + QPointF(90, 90));
    EXPECT_FALSE(app.drag().dragging());
    input.move(files, from + QPointF(0, 105));
    EXPECT_TRUE(app.drag().dragging());
    cancelDrag(files);
}

// A file dragged out of a folder box onto a page becomes a button there.
TEST_F(ListEntryDrag, AFileDroppedOnAPageBecomesAButton)
{
    forms::ListView& files = form.FileList[a];
    select(files, {"xray.txt"});
    input.move(files, rowOf(files, "xray.txt"));
    EXPECT_EQ(form.InfoCaption.Caption(),
              QStringLiteral("This Box currently lists 3 items / Press secondary mouse button for Available Actions."));
    const int before = form.ButtTray.count();
    dragEntries(files, QStringLiteral("xray.txt"), form.SidePanelTray[1], QPointF(600, 600));
    ASSERT_EQ(form.ButtTray.count(), before + 1);
    int made = 0;
    for (int bidx : form.ButtTray.indices())
        made = std::max(made, bidx);
    EXPECT_EQ(form.ButtIcon[made].Tag, at(QStringLiteral("a/xray.txt")));
}

// Once the pointer leaves the program's windows, the selected files and
// folders go on to other programs as a list of their paths; what stands for
// no path (a window) stays a drag inside the program.
TEST_F(ListEntryDrag, EntriesDraggedOutOfTheProgramGoToOtherProgramsAsTheirPaths)
{
    const QPointF outside(-200000, -200000);
    forms::RecordedDrag& desktop = services.drag;
    const auto urls = [](const QStringList& paths) {
        QList<QUrl> all;
        for (const QString& path : paths)
            all << QUrl::fromLocalFile(path);
        return all;
    };
    forms::ListView& files = form.FileList[a];
    forms::ListView& folders = form.FolderList[a];
    const struct {
        const char* what;
        forms::ListView* list;
        QStringList picked;
        QList<QUrl> handed;
    } cases[] = {
        {"files", &files, {"notes.txt", "xray.txt"}, urls({at("a/notes.txt"), at("a/xray.txt")})},
        {"a folder", &folders, {"b"}, urls({at("a/b")})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.handed.clear();
        select(*c.list, c.picked);
        startDrag(*c.list, c.picked.first());
        const int buttons = form.ButtTray.count();
        input.move(*c.list, outside);
        EXPECT_FALSE(app.drag().dragging()) << "the other program's drag takes over";
        ASSERT_EQ(desktop.handed.size(), 1u);
        EXPECT_EQ(desktop.handed[0].data->urls(), c.handed);
        EXPECT_TRUE(desktop.handed[0].allowedEffects & forms::vbDropEffectCopy);
        EXPECT_FALSE(desktop.handed[0].picture.isNull()) << "the drag keeps its picture";
        input.release(*c.list, outside);
        EXPECT_EQ(form.ButtTray.count(), buttons);
    }

    desktop.handed.clear();
    os.windows.open(0x700, QStringLiteral("Editor"));
    const int running = box(7600, 0, 3000, 5000, core::KindRunning, QStringLiteral("Running Programs"));
    boxes::PopulateRunningList(form, running);
    forms::ListView& windows = form.FolderList[running];
    ASSERT_GE(windows.ListItems().Count(), 1);
    windows.ListItems().item(1).setSelected(true);
    input.press(windows, rowOf(windows, windows.ListItems().item(1).Text()));
    input.move(windows, rowOf(windows, windows.ListItems().item(1).Text()) + QPointF(0, 150));
    ASSERT_TRUE(app.drag().dragging());
    input.move(windows, outside);
    EXPECT_TRUE(desktop.handed.empty());
    EXPECT_TRUE(app.drag().dragging());
    cancelDrag(windows);
}

// The box is listed again while the user holds an entry, before or after
// the drag has begun: a new program's window (the tick refreshes the current
// folder box, as the new program may have written there) or a change in the
// folder. The entries still listed keep their selection, and the drag
// carries the file that was picked.
TEST_F(ListEntryDrag, AFolderBoxListedAgainDuringADragKeepsThePickedFiles)
{
    const QPointF outside(-200000, -200000);
    forms::ListView& files = form.FileList[a];
    boxes::SetCurrentBoxx(form, a);
    // The running-window tick runs, and saves into the data folder.
    form.TimerAA.setEnabled(true);
    ASSERT_TRUE(core::CheckStartupFiles(nullptr));
    const auto newWindow = [this] {
        os.windows.open(platform::WindowId(0x700 + os.windows.list.size()), QStringLiteral("Editor"));
        services.clock.advance(300);
    };
    const auto newFile = [this] {
        write(at(QStringLiteral("a/new.txt")), "new");
        os.folders.changed(at(QStringLiteral("a")));
    };
    const struct {
        const char* what;
        std::function<void()> relist;
        bool begun;
    } cases[] = {
        {"a new window, as the press is held", newWindow, false},
        {"a new window, once the drag has begun", newWindow, true},
        {"a new file in the folder, once the drag has begun", newFile, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        services.drag.handed.clear();
        const QPointF from = rowOf(files, QStringLiteral("xray.txt"));
        select(files, {"xray.txt"});
        input.press(files, from);
        if (c.begun)
            input.move(files, from + QPointF(0, 150));
        entry(files, QStringLiteral("xray.txt"))->Tag = QStringLiteral("as listed before");
        c.relist();
        ASSERT_TRUE(entry(files, QStringLiteral("xray.txt"))->Tag.isEmpty()) << "listed again";
        EXPECT_EQ(files.SelectedItem() ? files.SelectedItem()->Text().toStdString() : "", "xray.txt");
        if (!c.begun) {
            input.move(files, from + QPointF(0, 150));
            EXPECT_EQ(form.InfoCaption.Caption().toStdString(), "Dragging 1 item.");
        }
        input.move(files, outside);
        ASSERT_EQ(services.drag.handed.size(), 1u);
        EXPECT_EQ(services.drag.handed[0].data->urls(), QList<QUrl>{QUrl::fromLocalFile(at("a/xray.txt"))});
        input.release(files, outside);
    }
}

} // namespace
