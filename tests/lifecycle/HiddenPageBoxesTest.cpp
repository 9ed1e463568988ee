/*
 * Runs two sessions over one data folder to check that boxes on a page out of sight at start-up
 * survive a restart. The first session makes three boxes on a second page, records what each
 * shows, turns back to page 1 and unloads. The second starts from the same files and windows,
 * saves before the other page is seen, then reaches that page through the page menu. What each box
 * shows must equal its record, and both saves must match the bytes the first session left.
 */
#include "DataFixture.h"
#include "boxes/Boxes.h"
#include "core/PageLookup.h"
#include "lifecycle/BoxxesFile.h"
#include "lifecycle/Timers.h"

#include "forms/InputSim.h"

#include <QDir>
#include <QFile>

#include <ostream>

#include <gtest/gtest.h>

namespace {

// What a box shows of its lists: its title, its files, its folders (or
// running programs), which of them and of its gauge are in sight, and the
// gauge's figures.
struct Shown {
    QString title;
    QStringList files, folders;
    bool filesShown = false, foldersShown = false, barShown = false;
    QString gauge;
    // Compares the visibility flags as well as the texts, so a list with the right rows that stays
    // hidden still fails the test.
    bool operator==(const Shown&) const = default;
};

// Items are numbered from 1, so the loop runs up to and including Count(). A null list gives no
// texts, the same as an empty one.
QStringList Texts(const forms::ListView* list)
{
    QStringList texts;
    if (list)
        for (int i = 1; i <= list->ListItems().Count(); ++i)
            texts << list->ListItems().item(i).Text();
    return texts;
}

Shown ShownBy(const core::BaseForm& form, int lidx)
{
    // A control that find() does not return counts as out of sight, so a box without a gauge or
    // list can still be compared.
    const auto shown = [](const forms::Control* c) { return c && c->Visible(); };
    const forms::PictureBox* gauge = form.spacetray.find(lidx);
    return {form.BoxxTitleText[lidx].Caption(), Texts(form.FileList.find(lidx)),   Texts(form.FolderList.find(lidx)),
            shown(form.FileList.find(lidx)),    shown(form.FolderList.find(lidx)), shown(form.gauge.find(lidx)),
            gauge ? gauge->Tag : QString()};
}

// Lets a failed EXPECT_EQ print both states. Hidden parts are marked, since two boxes may differ
// in nothing else.
std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    return out << s.title.toStdString() << " | " << s.files.join(u',').toStdString()
               << (s.filesShown ? "" : " (hidden)") << " | " << s.folders.join(u',').toStdString()
               << (s.foldersShown ? "" : " (hidden)") << " | " << s.gauge.toStdString()
               << (s.barShown ? "" : " (no bar)");
}

// Each session calls this before start(), so both find the same folder, memory figures and
// windows, and a difference in the boxes comes from the restart.
void Prepare(core::TestPlatform& os, const QString& folder)
{
    os.files.addRealTree(folder);
    // No memory free: the gauge draws no bar, yet a box shows it as loaded.
    os.files.memoryFigures = {8ull << 30, 0};
    os.windows.open(101, QStringLiteral("Editor"));
    os.windows.open(102, QStringLiteral("Terminal"));
}

// Boxes on a page not shown at start-up show, once a user turns to their
// page, the lists and gauges they showed when they were made; the boxes file
// saved before anyone looked is the one read.
TEST(HiddenPageBoxes, ShowTheirListsWhenTheirPageIsTurnedTo)
{
    DataFolder data;
    const QString folder = data.dir.path() + QStringLiteral("/Projects");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/drafts")));
    for (const char* name : {"plan.txt", "notes.txt", "budget.pdf"}) {
        QFile file(folder + u'/' + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    std::vector<int> boxes;
    std::vector<Shown> made;
    int second = 0;
    {
        StartedForm first;
        Prepare(first.os, folder);
        first.start();
        core::BaseForm& form = first.form;
        lifecycle::TimerAA_Timer(form);
        AddPageNamed(form, QStringLiteral("Second"));
        second = core::GetCurrentPage(form);
        const auto make = [&](int kind, const QString& root, const QString& filter) {
            // Boxes stand side by side: the lefts are 300, 4500 and 8700, which leaves 200 between
            // boxes 4000 wide.
            double left = 300 + double(boxes.size()) * 4200, top = 0, width = 4000, height = 4500;
            boxes::CreateBoxx(form, left, top, width, height, kind, root, false, filter);
            form.Boxx[form.NewBoxxIdx].setVisible(true);
            boxes.push_back(form.NewBoxxIdx);
        };
        make(0, folder, QStringLiteral("*.txt"));
        make(0, folder + QStringLiteral("/plan.txt"), {});
        // Of the two open windows, the filter "Ed" keeps Editor and drops Terminal, as the check
        // on made[2] confirms.
        make(1, QStringLiteral("Running Programs"), QStringLiteral("Ed"));
        // Recorded while the second page is still current, before ShowPage puts the boxes out of
        // sight.
        for (const int lidx : boxes)
            made.push_back(ShownBy(form, lidx));
        ASSERT_EQ(made[0].files, (QStringList{QStringLiteral("notes.txt"), QStringLiteral("plan.txt")}));
        ASSERT_EQ(made[2].folders, QStringList{QStringLiteral("Editor")});
        pages::ShowPage(form, 1, true, false);
        form.Unload();
    }
    const QByteArray read = data.read(Boxes);

    StartedForm again;
    Prepare(again.os, folder);
    again.start();
    ASSERT_TRUE(again.started);
    core::BaseForm& form = again.form;
    lifecycle::TimerAA_Timer(form);
    ASSERT_EQ(core::GetCurrentPage(form), 1);
    // The boxes' page has not been turned to yet, so this save must not lose anything about boxes
    // nobody has seen.
    ASSERT_TRUE(lifecycle::BoxxesSave(form));
    EXPECT_EQ(data.read(Boxes), read);

    form.Show();
    forms::InputSim input{again.app};
    double x = 300, y = 600;
    pages::PopPageMenu(form, x, y, 0);
    forms::Label& entry = form.PageMenuItemText[second];
    input.press(entry);
    again.services.clock.advance(500);
    input.release(entry);
    ASSERT_EQ(core::GetCurrentPage(form), second);
    // boxes and made were filled in the same order, and a box must keep its index across the
    // restart for this lookup to find it.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(ShownBy(form, boxes[i]), made[i]) << "box " << boxes[i];
    // Turning to the page fills the view only; the saved bytes must stay as they were.
    ASSERT_TRUE(lifecycle::BoxxesSave(form));
    EXPECT_EQ(data.read(Boxes), read);
    form.DataLoaded = false;
}

} // namespace
