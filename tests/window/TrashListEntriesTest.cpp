#include "boxes/ItemsFixture.h"

#include "core/DataDirectory.h"

#include <QDir>

namespace {

// A point near a tray's top, inside the window of the test.
const QPointF Near(150, 150);

// Box list entries dragged onto the trash, with the tree of
// ItemsFixture on disk and its own trash; the running-window timer opens
// Stored Action boxes.
struct TrashListEntries : ItemsFixture {
    TrashListEntries()
    {
        QDir().mkpath(core::PMDirectory());
        write(core::PMDirectory() + QLatin1String(core::HtmIconFileName), {});
        form.TimerAA.setEnabled(true);
    }

    // The Stored Action box a secondary click on button bidx opens.
    int openFor(int bidx)
    {
        click(bidx, forms::vbRightButton);
        services.clock.advance(300);
        // Kept clear of the trays.
        form.Boxx[form.NewBoxxIdx].Move(0, 0);
        return form.NewBoxxIdx;
    }
    // Every entry of list selected and dropped on target.
    void dragAll(forms::ListView& list, forms::Control& target)
    {
        ASSERT_GT(list.ListItems().Count(), 0);
        for (const auto& item : list.ListItems())
            item->setSelected(true);
        const QString first = list.ListItems().item(1).Text();
        startDrag(list, first);
        input.move(target, Near);
        input.release(target, Near);
    }
    QString trashed(const QString& name) const { return dataHome() + QStringLiteral("/Trash/files/") + name; }
};

// A Stored Action box's file goes to the trash and its button with it; a
// box of a web link takes the button and deletes nothing.
TEST_F(TrashListEntries, StoredActionEntriesTakeTheirButtons)
{
    const int file = button(40, 0, at("a/notes.txt"), form.SidePanelTray[1], 300);
    write(at("a/notes.txt"), "keep me");
    services.prompt.expect(QStringLiteral("Move this item to the trash?"), forms::vbYes);
    dragAll(form.FileList[openFor(file)], form.Recycletray);
    EXPECT_TRUE(services.prompt.allAnswered());
    EXPECT_EQ(read(trashed(QStringLiteral("notes.txt"))), "keep me");
    EXPECT_FALSE(form.ButtTray.exists(file));

    const int link =
        button(41, 0, core::PMDirectory() + QLatin1String(core::HtmIconFileName), form.SidePanelTray[1], 1200);
    form.ButtFullname[link].Tag = QStringLiteral("https://example.org/");
    dragAll(form.FileList[openFor(link)], form.Recycletray);
    EXPECT_FALSE(form.ButtTray.exists(link));
    EXPECT_EQ(services.prompt.shown().size(), 1) << "a link deletes no file and asks nothing";
    EXPECT_TRUE(QFileInfo::exists(core::PMDirectory() + QLatin1String(core::HtmIconFileName)));
}

} // namespace
