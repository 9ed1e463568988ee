#include "buttons/PressFixture.h"

#include "boxes/Boxes.h"
#include "core/BoxxModel.h"
#include "core/TagChain.h"
#include "forms/DragManager.h"

#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace {

using platform::FakeDesktopWindows;

const QString kTrashHint = QStringLiteral(
    "Drag and drop stored items, buttons or boxes here to delete them / Click to open the trash. Removed boxes "
    "and buttons can not be recovered.");
const QString kRemoveButtonHint = QStringLiteral("Drop button here to remove it. Removed buttons cannot be recovered.");

// The trash and printer trays at the MainPanel's foot, shown, and a user who
// drags onto them.
struct TrashTray : PressFixture {
    TrashTray()
    {
        showWithActiveStackOpen();
        // Where the MainPanel's layout puts them: the new-box button at the
        // left, the printer in the middle, the trash at the right end.
        const double width = form.NewBoxxBut.Width();
        form.NewBoxxBut.setLeft(form.MPedge[1].Width());
        form.Recycletray.Move(form.MainPanel.Width() - width - form.MPedge[1].Width() + 15, form.NewBoxxBut.Top(),
                              width, form.NewBoxxBut.Height());
        form.Printertray.Move(form.MainPanel.Width() / 2 - width / 2, form.NewBoxxBut.Top(), width,
                              form.NewBoxxBut.Height());
        for (forms::PictureBox* tray : {&form.Recycletray, &form.Printertray})
            tray->setVisible(true);
    }

    // Presses button bidx (a Button Strip on its frame below its members),
    // moves far enough to start a drag and, when given, drops it on
    // target's middle.
    void dragButton(int bidx, forms::Control* target)
    {
        const bool strip = core::IsButtStrip(form, bidx);
        forms::Control& from = strip ? form.ButtTray[bidx] : face(bidx);
        const QPointF at = strip ? QPointF(30, form.ButtTray[bidx].Height() - 30) : facePoint(bidx);
        input.press(from, at);
        input.move(from, at + QPointF(0, 120));
        ASSERT_TRUE(app.drag().dragging());
        if (!target)
            return;
        input.move(*target);
        input.release(*target);
    }

    bool gone(int bidx) const { return !form.ButtTray.exists(bidx); }
    bool closeAsked(platform::WindowId id) const
    {
        const auto& asked = os.windows.requests;
        return std::find(asked.begin(), asked.end(),
                         FakeDesktopWindows::Request{FakeDesktopWindows::Action::Close, id}) != asked.end();
    }

    int box(const QString& folderPath)
    {
        form.BoxxArea[1].Move(3000, 0, 9000, 8000);
        os.files.addFolder(folderPath);
        double l = 0, t = 0, w = 3000, h = 3000;
        boxes::CreateBoxx(form, l, t, w, h, core::KindFolder, folderPath, true);
        return form.NewBoxxIdx;
    }
};

// Buttons thrown on the trash go at once, wherever they lie, except an
// active button of the ActiveStack: its program is asked to close its
// window, and the button goes when the window does.
TEST_F(TrashTray, ButtonsThrownAwayGoExceptActiveOnesOfTheActiveStack)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    const int stored = button(10, 0, QStringLiteral("/x/a"), page, 300);
    forms::PictureBox& members = strip(11, page, 1500);
    const int member = button(12, 0, QStringLiteral("/x/m"), members, 200);
    const int inStoredSection = button(13, 0, QStringLiteral("/x/s"), form.AllStoredTray, 0);
    const int spacer = button(14, 10, QStringLiteral("Spacer"), form.AllActiveTray, 0);
    const int active = activeButton(0x4400001, QStringLiteral("Editor"));
    const int activeOnPage = button(15, 1, QStringLiteral("%1").arg(0x4400001), page, 3000);

    for (int thrown : {stored, 11, inStoredSection, spacer, activeOnPage}) {
        SCOPED_TRACE(thrown);
        dragButton(thrown, &form.Recycletray);
        EXPECT_TRUE(gone(thrown));
        EXPECT_FALSE(core::ChainItems(page.Tag).contains(QString::number(thrown)));
        EXPECT_TRUE(form.TimerAA.Enabled()) << "the drop switches the running-window timer back on";
        EXPECT_TRUE(form.TimerDate.Enabled());
    }
    EXPECT_TRUE(gone(member)) << "a Button Strip's members go with it";
    EXPECT_FALSE(core::ChainItems(form.AllActiveTray.Tag).contains(QString::number(spacer)));
    EXPECT_FALSE(closeAsked(0x4400001)) << "an active button on a page closes no window";

    dragButton(active, &form.RecyclePic);
    EXPECT_FALSE(gone(active));
    EXPECT_TRUE(closeAsked(0x4400001));
}

// A window that the tracker no longer lists is never closed: its id may
// belong to another program by now.
TEST_F(TrashTray, AWindowTheTrackerDoesNotListIsNotClosed)
{
    const int active = activeButton(0x4400002, QStringLiteral("Gone"));
    os.windows.list.clear();
    form.Runners.Refresh();

    dragButton(active, &form.Recycletray);

    EXPECT_FALSE(closeAsked(0x4400002));
}

TEST_F(TrashTray, ABoxThrownAwayIsRemoved)
{
    QTemporaryDir folder;
    const int lidx = box(folder.path());
    ASSERT_TRUE(core::ChainItems(form.BoxxArea[1].Tag).contains(QString::number(lidx)));

    form.Boxx[lidx].Drag(forms::vbBeginDrag);
    input.move(form.Recycletray);
    EXPECT_EQ(form.InfoCaption.Caption(),
              QStringLiteral("Drop this box here to remove it. Removed boxes cannot be recovered."));
    input.release(form.Recycletray);

    EXPECT_FALSE(form.Boxx.exists(lidx));
    EXPECT_FALSE(core::ChainItems(form.BoxxArea[1].Tag).contains(QString::number(lidx)));
    EXPECT_TRUE(QFileInfo::exists(folder.path())) << "the folder itself stays";
}

// The InfoBar says what a drop on the trash will do; over the icon as over
// the rest of the tray.
TEST_F(TrashTray, HintsWhileDraggingOverTheTrash)
{
    const int active = activeButton(0x4400003, QStringLiteral("Editor"));
    const int stored = button(10, 0, QStringLiteral("/x/a"), form.AllStoredTray, 0);
    const struct {
        int bidx;
        forms::Control* over;
        QString hint;
    } cases[] = {
        {active, &form.Recycletray,
         QStringLiteral("Drop this active button from the MainPanel to deactive the active item.")},
        {active, &form.RecyclePic,
         QStringLiteral("Drop this active button from the MainPanel to deactive the active item.")},
        {stored, &form.RecyclePic, kRemoveButtonHint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint.toStdString());
        form.InfoCaption.setCaption(QString());
        dragButton(c.bidx, nullptr);
        input.move(*c.over);
        EXPECT_EQ(form.InfoCaption.Caption(), c.hint);
        form.ButtTray[c.bidx].Drag(forms::vbCancelDrag);
        input.release(*c.over);
    }

    input.move(form.RecyclePic);
    EXPECT_EQ(form.InfoCaption.Caption(), kTrashHint);
    input.move(form.Printertray);
    EXPECT_EQ(form.InfoCaption.Caption(),
              QStringLiteral("Drag and drop stored items here to print them / Click to configure printers."));
}

// A click on the trash opens it in the file manager, a click on the printer
// the printer settings; only a press that began on the tray counts.
TEST_F(TrashTray, ClicksOpenTheTrashAndThePrinterSettings)
{
    input.click(form.RecyclePic);
    input.click(form.Printer);
    EXPECT_EQ(shell.calls, QStringList({QStringLiteral("trash"), QStringLiteral("printers")}));

    input.release(form.Recycletray);
    input.release(form.Printertray);
    EXPECT_EQ(shell.calls.size(), 2) << "a release without a press on the tray opens nothing";

    // Where nothing can show them, each click says so and what to do.
    shell.failWith = QStringLiteral("No file manager that can show the trash is installed.");
    services.prompt.expect(shell.failWith);
    input.click(form.Recycletray);
    shell.failWith = QStringLiteral("Set your printers up in your desktop's print settings.");
    services.prompt.expect(shell.failWith);
    input.click(form.Printertray);
    EXPECT_TRUE(services.prompt.allAnswered());
}

// Files dropped from a file manager go to the trash after one question
// naming them; vanished paths and the pseudo-folders are never touched.
TEST_F(TrashTray, FilesDroppedFromOutsideGoToTheTrashAfterOneQuestion)
{
    const QStringList existing{QStringLiteral("/data/a.txt"), QStringLiteral("/data/b.txt")};
    for (const QString& path : existing)
        os.files.addFile(path);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(existing[0]), QUrl::fromLocalFile(QStringLiteral("/data/vanished.txt")),
                  QUrl::fromLocalFile(QStringLiteral("Fancy Buttons")), QUrl::fromLocalFile(existing[1])});

    services.prompt.expect(QStringLiteral("Move these 2 items to the trash?\n/data/a.txt\n/data/b.txt"), forms::vbNo);
    // Offered as a move, a drop taken would tell the other program to delete them.
    EXPECT_EQ(input.oleDrop(form.RecyclePic, data, {}, forms::vbDropEffectMove), forms::vbDropEffectNone)
        << "the other program keeps its files";
    EXPECT_TRUE(os.files.trashCalls.isEmpty()) << "No keeps every file";

    services.prompt.expect(QStringLiteral("Move these 2 items"), forms::vbYes);
    EXPECT_NE(input.oleDrop(form.Recycletray, data), forms::vbDropEffectNone);
    ASSERT_EQ(os.files.trashCalls.size(), 1);
    EXPECT_EQ(os.files.trashCalls[0], existing);
    EXPECT_TRUE(services.prompt.allAnswered());
}

// A button dropped on the printer prints its item; a box prints nothing.
TEST_F(TrashTray, TheItemOfAButtonDroppedOnThePrinterIsPrinted)
{
    const int stored = button(10, 0, QStringLiteral("/x/report.pdf"), form.SidePanelTray[1], 300);
    dragButton(stored, &form.Printer);
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("print /x/report.pdf")});
    EXPECT_FALSE(gone(stored));

    QTemporaryDir folder;
    const int lidx = box(folder.path());
    form.Boxx[lidx].Drag(forms::vbBeginDrag);
    input.move(form.Printertray);
    input.release(form.Printertray);
    EXPECT_EQ(shell.calls.size(), 1);
    EXPECT_TRUE(form.Boxx.exists(lidx));
}

// The drop returns once the printing command has started: the command's
// answer is told when it comes. A refusal shows two boxes, the first in the
// command's own words.
TEST_F(TrashTray, APrintTheCommandRefusesIsToldInItsOwnWords)
{
    const int stored = button(10, 0, QStringLiteral("/x/report.pdf"), form.SidePanelTray[1], 300);
    dragButton(stored, &form.Printer);
    ASSERT_EQ(shell.calls, QStringList{QStringLiteral("print /x/report.pdf")});
    EXPECT_TRUE(services.prompt.shown().isEmpty());

    services.prompt.expect(QStringLiteral(
        "'Minor Oopsey' error in trying to print this item: Error: lp: Error - No default destination."));
    services.prompt.expect(QStringLiteral("Try printing the item from the program that opens it"));
    shell.programFails(QStringLiteral("lp: Error - No default destination."));
    EXPECT_TRUE(services.prompt.allAnswered());
}

// Each tray keeps its icon in the middle (the trash's 2 pixels left of it),
// 2 pixels low.
TEST_F(TrashTray, IconsStayCentredWhenTheTraysAreResized)
{
    form.Recycletray.Move(0, 0, 1200, 900);
    form.Printertray.Move(2000, 0, 1200, 900);
    EXPECT_EQ(form.RecyclePic.Left(), 600 - form.RecyclePic.Width() / 2 - 2 * 15);
    EXPECT_EQ(form.Printer.Left(), 600 - form.Printer.Width() / 2);
    for (const forms::PictureBox* icon : {&form.RecyclePic, &form.Printer})
        EXPECT_EQ(icon->Top(), 450 - icon->Height() / 2 + 2 * 15);
}

} // namespace
