/*
 * Checks that a page saved with PageSave can be read back by PageLoad as a separate new page, and
 * that bad input is refused or trimmed as the messages say. The fixture reduces a page to text
 * rows and box tuples, so two pages can be compared although their control indices differ. Other
 * tests skip the export and put hand-built records together as raw bytes, which gives files a
 * normal save would not produce. Prompts are queued before the call that raises them and checked
 * for completeness afterwards. The last test drives two whole sessions in turn over one data
 * folder.
 */
#include "DataFixture.h"
#include "buttons/PressFixture.h"

#include "boxes/Boxes.h"
#include "core/BoxxModel.h"
#include "core/PageLookup.h"
#include "core/PageRecord.h"
#include "core/TagChain.h"
#include "lifecycle/Lifecycle.h"
#include "lifecycle/Timers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ostream>
#include <tuple>

namespace {

// A page written to a page file and read back as a new page, in a private
// data folder.
struct PageFile : DataFolder, PressFixture {
    // Holds the written page files and goes away with the fixture. rows() and boxxes() declare a
    // local of the same name, which hides this folder inside them.
    QTemporaryDir out;
    QString file() const { return out.filePath(QStringLiteral("work.pmp")); }
    // A file that can't be opened gives an empty array, so a missing file and an empty one look
    // the same here.
    QByteArray contents() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The round trip expects this caption on the imported page, and ButtonRecord() writes the same
    // name into its records.
    PageFile() { form.PageMenuItemText[1].setCaption(QStringLiteral("Work")); }

    // Makes a folder box on the current page and returns its index. The root is registered with
    // the file double first, and the index is read straight after the creation, before another box
    // can replace it.
    int box(const QString& root, double left)
    {
        os.files.addFolder(root);
        double l = left, t = 0, w = 3000, h = 2400;
        boxes::CreateBoxx(form, l, t, w, h, core::KindFolder, root, true);
        return form.NewBoxxIdx;
    }

    void save(const QString& path)
    {
        // Queued ahead of the call because the message comes up while PageSave runs. A test that
        // expects no successful save must call PageSave itself.
        services.prompt.expect(QStringLiteral("saved."));
        lifecycle::PageSave(form, path);
    }

    // The page's buttons as a user sees them, strip members after their strip,
    // box buttons by the root of their box; the page marker left out.
    // One line each: class, nickname, item, position.
    std::string rows(int cidx) const
    {
        QStringList out;
        addRows(form.SidePanelTray[cidx].Tag, out);
        return out.join(u'\n').toStdString();
    }
    // Walks one chain and calls itself for each strip, so a strip's members follow the strip's own
    // row. The rows are appended to the caller's list.
    void addRows(const QString& chain, QStringList& out) const
    {
        for (const QString& item : core::ChainItems(chain)) {
            const int b = item.toInt();
            if (core::IsPageMarkerButton(form, b))
                continue;
            // A box button's tag holds a box index, which differs between the exported and the
            // imported page. The root of that box is the same on both, so it stands in for the
            // index.
            const QString kind = core::IsBoxxButton(form, b) ? form.BoxxTitleText[form.ButtIcon[b].Tag.toInt()].Tag
                                                             : form.ButtIcon[b].Tag;
            // Strip members are told apart by their horizontal place, other buttons by their
            // vertical one.
            const double position = core::IsInButtStrip(form, b) ? form.ButtTray[b].Left() : form.ButtTray[b].Top();
            // For a class 0 button with nickname n3 at 300 this gives "0 n3 /data/a.txt 300". The
            // position is a double in default formatting, so a whole number shows no decimals.
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(form.ButtTray[b].Tag, form.ButtNickname[b].Tag, kind)
                       .arg(position);
            if (core::IsButtStrip(form, b))
                addRows(form.ButtStrip[b].Tag, out);
        }
    }
    // Root and geometry of the page's boxes, in chain order.
    std::vector<std::tuple<QString, double, double, double, double>> boxxes(int cidx) const
    {
        std::vector<std::tuple<QString, double, double, double, double>> out;
        for (const QString& item : core::ChainItems(form.BoxxArea[cidx].Tag)) {
            const forms::PictureBox& b = form.Boxx[item.toInt()];
            // The order is root, left, top, width, height, so std::get<3> is the width. The
            // doubles are compared exactly, without a tolerance.
            out.emplace_back(form.BoxxTitleText[item.toInt()].Tag, b.Left(), b.Top(), b.Width(), b.Height());
        }
        return out;
    }
    int pageCount() const { return form.cat_list.ListCount(); }
};

// Builds a page with two boxes, a strip of three, a box button and a plain item, then compares
// snapshots taken before the export and after the import.
TEST_F(PageFile, ExportThenImportGivesAnEqualPage)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    QTemporaryDir docs;
    const int first = box(docs.filePath(QStringLiteral("a")), 0);
    box(docs.filePath(QStringLiteral("b")), 3200);
    forms::PictureBox& members = strip(20, page, 300);
    // Members 21, 22 and 23 start at 200, 1100 and 2000.
    for (int i = 0; i < 3; ++i) {
        os.files.addFile(QStringLiteral("/data/m%1.txt").arg(i));
        button(21 + i, 0, QStringLiteral("/data/m%1.txt").arg(i), members, 200 + 900 * i);
    }
    // Class 15 is a box button here; its item is the index of the first box written as text.
    button(24, 15, QString::number(first), page, 2000);
    os.files.addFile(QStringLiteral("/data/plain.txt"));
    button(25, 0, QStringLiteral("/data/plain.txt"), page, 3000);
    // A Button Strip spreads its members over its width: the two pages are
    // compared shown at the same width.
    showPage(1);
    const std::string exported = rows(1);
    const auto exportedBoxxes = boxxes(1);
    // Six rows joined by line breaks give five breaks: the strip, its three members, the box
    // button and the plain item. This guards against comparing two pages that are both incomplete.
    ASSERT_EQ(std::count(exported.begin(), exported.end(), '\n'), 5);

    save(out.path()); // a folder gets the default name inside it
    const QString written = out.filePath(QLatin1String(core::DefaultPageFileName));
    ASSERT_TRUE(QFile::exists(written));
    const int pagesBefore = pageCount();
    lifecycle::PageLoad(form, written);

    // The load leaves the new page current, which is how the test learns its index.
    const int imported = core::GetCurrentPage(form);
    showPage(imported);

    EXPECT_NE(imported, 1);
    EXPECT_EQ(pageCount(), pagesBefore + 1);
    EXPECT_EQ(form.PageMenuItemText[imported].Caption(), QStringLiteral("Work"));
    EXPECT_EQ(rows(imported), exported);
    EXPECT_EQ(boxxes(imported), exportedBoxxes);
    for (const QString& item : core::ChainItems(form.SidePanelTray[imported].Tag)) {
        const int b = item.toInt();
        if (core::IsBoxxButton(form, b)) {
            // rows() compares only the box's root, so a button still tied to the old page's box of
            // the same root would pass there. The container shows which page the box really sits
            // on.
            EXPECT_EQ(form.Boxx[form.ButtIcon[b].Tag.toInt()].container(), &form.BoxxArea[imported])
                << "the box button opens the new page's own box";
        }
    }
    EXPECT_TRUE(services.prompt.allAnswered());

    lifecycle::PageLoad(form, written);
    EXPECT_EQ(pageCount(), pagesBefore + 2) << "the same file twice gives two pages";
    const int again = core::GetCurrentPage(form);
    EXPECT_NE(again, imported);
    showPage(again);
    EXPECT_EQ(rows(again), exported);
}

// Buttons that would point at nothing in the file are refused with their
// message; the rest of the page is written.
TEST_F(PageFile, ExportRefusesButtonsThatPointOffThePage)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    // The box has to be made while page 2 is current, so that button 10 on page 1 refers to a box
    // that is not on its own page.
    showPage(2);
    QTemporaryDir docs;
    const int elsewhere = box(docs.path(), 0);
    showPage(1);
    button(10, 15, QString::number(elsewhere), page, 300);
    // For class 20 the item is the number of the target page: 11 goes to page 2 and is refused, 12
    // goes to page 1, the page being saved, and stays.
    button(11, 20, QStringLiteral("2"), page, 1200);
    button(12, 20, QStringLiteral("1"), page, 2100);
    services.prompt.expect(QStringLiteral("refers to a box on another page"));
    services.prompt.expect(QStringLiteral("Only page buttons that refer to the current page can be saved."));
    save(file());

    // The file is decoded directly instead of loaded, so the check sees what the export wrote and
    // not what an import would make of it.
    const core::PageFileContents read = core::ReadPageFile(contents());
    ASSERT_TRUE(read.damage.isEmpty()) << read.damage.toStdString();
    QList<int> indices;
    for (const core::PageRecord& r : read.records)
        indices << r.oldIndex;
    EXPECT_FALSE(indices.contains(10));
    EXPECT_FALSE(indices.contains(11));
    EXPECT_TRUE(indices.contains(12));
}

// The question before a file is replaced, and the folders that are not there.
TEST_F(PageFile, ExportAsksBeforeReplacingAndNamesAMissingFolder)
{
    QFile old(file());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("keep");
    // Closing puts the bytes on disk before the file is read back for comparison.
    old.close();
    services.prompt.expect(QStringLiteral("already exists, overwrite? "), forms::vbCancel);
    // Called directly and not through save(), which would queue a "saved." message that a
    // cancelled export never shows.
    lifecycle::PageSave(form, file());
    EXPECT_EQ(contents(), "keep");

    services.prompt.expect(QStringLiteral("Path not found"));
    lifecycle::PageSave(form, out.filePath(QStringLiteral("missing/work.pmp")));
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("missing/work.pmp"))));
    EXPECT_TRUE(services.prompt.allAnswered());
}

QByteArray Record(const core::PageRecord& r) { return core::EncodePageRecord(r).bytes(); }

// Builds a button record that is valid by default: it sits directly on page 1 at position 300.
// With code "BS" it is a strip member instead, its page name is empty, and container is the old
// index of its strip.
core::PageRecord ButtonRecord(int oldIndex, int cls, const QString& kind, const QString& code = QStringLiteral("1"),
                              int container = 1)
{
    core::PageRecord r;
    r.oldIndex = oldIndex;
    r.button.cls = cls;
    r.button.kind = kind;
    r.button.nickname = QStringLiteral("n%1").arg(oldIndex);
    r.button.pageName = code == u"BS" ? QString() : QStringLiteral("Work");
    r.button.containerCode = code;
    r.button.containerIndex = container;
    r.button.position = 300;
    return r;
}

// Builds a box record for page 1 with a drawable size. Left and top keep the record's own
// defaults.
core::PageRecord BoxxRecord(int oldIndex, const QString& root)
{
    core::PageRecord r;
    r.type = core::PageRecord::Type::Boxx;
    r.oldIndex = oldIndex;
    r.boxx.root = root;
    r.boxx.width = 3000;
    r.boxx.height = 2000;
    r.boxx.page = 1;
    return r;
}

// A damaged page file makes nothing at all and says why.
TEST_F(PageFile, DamagedFilesAreRefusedAndMakeNothing)
{
    // The item must exist, or the good record itself would give the import something to complain
    // about.
    os.files.addFile(QStringLiteral("/data/a.txt"));
    const QByteArray good = Record(ButtonRecord(3, 0, QStringLiteral("/data/a.txt")));
    QByteArray wrongType = good;
    // The first byte of a record is its type. The changed copy follows a good record, so the
    // message names record 2.
    wrongType[0] = 5;
    // Each case pairs the file's bytes with a piece of the message it must cause. Apart from the
    // empty file and the lone end mark, each starts with a good record, which shows that one bad
    // record stops the whole page.
    const struct {
        const char* name;
        QByteArray bytes;
        QString says;
    } cases[] = {
        {"empty", QByteArray(), QStringLiteral("empty")},
        {"truncated", good + good.left(700), QStringLiteral("cut short")},
        {"wrong record type", good + wrongType, QStringLiteral("record 2: unknown record type 5")},
        {"unknown class", good + Record(ButtonRecord(4, 99, QStringLiteral("x"))), QStringLiteral("class 99")},
        {"index out of range", good + Record(ButtonRecord(-7, 0, QStringLiteral("/data/a.txt"))),
         QStringLiteral("index -7 out of range")},
        {"box index twice",
         good + Record(BoxxRecord(2, QStringLiteral("/data"))) + Record(BoxxRecord(2, QStringLiteral("/data"))),
         QStringLiteral("box 2 twice")},
        {"member without its strip",
         good + Record(ButtonRecord(5, 0, QStringLiteral("/data/a.txt"), QStringLiteral("BS"), 9)),
         QStringLiteral("strip member")},
        {"a Stored Action box", good + Record(BoxxRecord(2, QStringLiteral("Stored Action"))),
         QStringLiteral("never saved")},
        {"only an end mark", QByteArray(core::PageRecordLength, '\0'), QStringLiteral("holds no page")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        // The baseline is taken anew for each case, so a button, page or box left by one case
        // isn't blamed on the next.
        markSeen();
        const int pagesBefore = pageCount();
        const int boxesBefore = int(form.Boxx.indices().size());

        services.prompt.expect(c.says);
        lifecycle::PageLoad(form, file());

        EXPECT_TRUE(services.prompt.allAnswered());
        EXPECT_TRUE(services.prompt.shown().last().contains(QStringLiteral("No page was added.")));
        EXPECT_EQ(pageCount(), pagesBefore);
        EXPECT_TRUE(newButtons().empty());
        EXPECT_EQ(int(form.Boxx.indices().size()), boxesBefore);
    }
}

// Items whose file is not on this computer, and box buttons whose box did
// not come along, are left out and counted; nothing is bound to another box.
TEST_F(PageFile, ImportLeavesOutWhatItCannotPointAt)
{
    os.files.addFile(QStringLiteral("/data/a.txt"));
    QTemporaryDir docs;
    box(docs.path(), 0); // a box of this installation with a low index
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only record 3 can be kept. The file of record 4 is not registered, and record 5 names a box
    // index that exists in this installation but has no box record in the file, so binding by
    // number alone would open the wrong box.
    f.write(Record(ButtonRecord(3, 0, QStringLiteral("/data/a.txt"))) +
            Record(ButtonRecord(4, 0, QStringLiteral("/elsewhere/b.txt"))) +
            Record(ButtonRecord(5, 15, QString::number(form.NewBoxxIdx))));
    f.close();
    markSeen();

    // The two are records 4 and 5.
    services.prompt.expect(QStringLiteral("2 item(s) of the page file were left out"));
    lifecycle::PageLoad(form, file());

    EXPECT_EQ(rows(core::GetCurrentPage(form)), "0 n3 /data/a.txt 300");
    EXPECT_TRUE(services.prompt.allAnswered());
}

// A page file box too narrow to draw comes in at the smallest width, with
// the page and what else is on it.
TEST_F(PageFile, ATooNarrowBoxIsWidenedOnImport)
{
    os.files.addFile(QStringLiteral("/data/a.txt"));
    os.files.addFolder(QStringLiteral("/data"));
    core::PageRecord narrow = BoxxRecord(2, QStringLiteral("/data"));
    // Overrides the 3000 that BoxxRecord() sets, well below the 600 checked at the end.
    narrow.boxx.width = 150;
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Record(ButtonRecord(3, 0, QStringLiteral("/data/a.txt"))) + Record(narrow));
    f.close();
    const int pagesBefore = pageCount();

    lifecycle::PageLoad(form, file());

    EXPECT_EQ(pageCount(), pagesBefore + 1);
    const auto boxes = boxxes(core::GetCurrentPage(form));
    // Must stop the test on failure, because the next check reads the first element.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_GE(std::get<3>(boxes[0]), 600);
    EXPECT_TRUE(services.prompt.allAnswered());
}

// What a page holds as a user sees it: its name, its buttons but its
// marker (class, nickname, item or the page a page turn goes to) and its
// boxes' roots.
struct PageHolds {
    QString name;
    QStringList buttons, boxes;
    // Compares the lists element by element, so it relies on HeldBy() having sorted them.
    bool operator==(const PageHolds&) const = default;
};

// Lets the test library print both pages in readable form when a comparison fails.
std::ostream& operator<<(std::ostream& out, const PageHolds& p)
{
    return out << p.name.toStdString() << ": " << p.buttons.join(u", ").toStdString() << " | "
               << p.boxes.join(u", ").toStdString();
}

// Reads only the page's own button chain and does not go down into strips. Positions are left out.
PageHolds HeldBy(const core::BaseForm& form, int p)
{
    PageHolds held{form.PageMenuItemText[p].Caption(), {}, {}};
    for (const QString& item : core::ChainItems(form.SidePanelTray[p].Tag)) {
        const int b = item.toInt();
        if (!core::IsPageMarkerButton(form, b))
            held.buttons << QStringLiteral("%1 %2 %3")
                                .arg(form.ButtTray[b].Tag, core::GetButtonNick(form, b), core::GetButtonKind(form, b));
    }
    for (const QString& item : core::ChainItems(form.BoxxArea[p].Tag))
        held.boxes << form.BoxxTitleText[item.toInt()].Tag;
    // Sorting makes the result independent of chain order, so a restart that rebuilds the chains
    // in another order still compares equal.
    held.buttons.sort();
    held.boxes.sort();
    return held;
}

// A page imported under the name of a page that is there is a page of its
// own: each keeps its buttons, boxes and page turns over a restart, and each
// page turn goes to the page it was made for.
TEST(PageImport, APageOfATakenNameKeepsItsOwnThingsOverARestart)
{
    // Declared outside the block of the first session so that the second one starts from the data
    // the first left behind.
    DataFolder data;
    const QString folder = data.dir.path() + QStringLiteral("/Projects");
    for (const char* sub : {"A", "B"})
        ASSERT_TRUE(QDir().mkpath(folder + u'/' + QLatin1String(sub)));
    for (const char* name : {"a.txt", "b.txt"}) {
        QFile file(folder + u'/' + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString pageFile = data.dir.path() + QStringLiteral("/work.pmp");
    const QString name = QStringLiteral("Work");
    // Both page indices are carried into the second session, so the test also requires that pages
    // keep their index over a restart.
    int work = 0, imported = 0;
    PageHolds workHeld, importedHeld;
    {
        StartedForm first;
        first.os.files.addRealTree(folder);
        first.start();
        ASSERT_TRUE(first.started);
        core::BaseForm& form = first.form;
        forms::InputSim input{first.app};
        lifecycle::TimerAA_Timer(form);
        AddPageNamed(form, name);
        work = core::GetCurrentPage(form);
        buttons::CreateStoredButtonAt(form, form.SidePanelTray[work], folder + QStringLiteral("/a.txt"), 0, 900);
        boxes::NewBoxxForPath(form, folder + QStringLiteral("/A"), 600, 600);
        first.services.prompt.expect(QStringLiteral("saved."));
        lifecycle::PageSave(form, pageFile);
        // The page file lies outside the folder registered above and was written after that, so
        // the file double has to be told about it before the import.
        first.os.files.addFile(pageFile);

        first.services.prompt.expect(QStringLiteral("Always check the InfoBar"));
        input.click(form.BigButton);
        first.services.clock.advance(200);
        input.key(form.ConfigForm.PageFileLocText, 'D', forms::vbCtrlMask);
        input.typeText(form.ConfigForm.PageFileLocText, pageFile);
        input.click(form.ConfigForm.ImportButt);
        imported = core::GetCurrentPage(form);
        // The same caption on a different index is the situation under test; the rest would prove
        // nothing if the import had reused the page.
        ASSERT_NE(imported, work);
        ASSERT_EQ(form.PageMenuItemText[imported].Caption(), name);

        // Both pages in use: one more item and box on the import, and a page
        // turn on each page to the other.
        buttons::CreateStoredButtonAt(form, form.SidePanelTray[imported], folder + QStringLiteral("/b.txt"), 0, 900);
        boxes::NewBoxxForPath(form, folder + QStringLiteral("/B"), 4000, 600);
        // Both page turns carry the same name, since both pages are called Work. Only the target
        // index in the text argument tells them apart.
        for (const auto& [on, to] : {std::pair{work, imported}, std::pair{imported, work}})
            ASSERT_TRUE(buttons::CreateButtonAt(form, 0, 1500, core::ClassPage, name, name, QString::number(to),
                                                form.SidePanelTray[on]));
        workHeld = HeldBy(form, work);
        importedHeld = HeldBy(form, imported);
        // If both pages held the same things, a restart that swapped or merged them could pass
        // unnoticed.
        ASSERT_NE(workHeld, importedHeld);
        EXPECT_TRUE(first.services.prompt.allAnswered());
        // The snapshots are taken before the unload, while the form still holds its pages.
        form.Unload();
    }

    StartedForm again;
    // Only the folder is registered this time, not the page file, and nothing is imported: both
    // pages have to come from the saved data.
    again.os.files.addRealTree(folder);
    again.start();
    ASSERT_TRUE(again.started);
    core::BaseForm& form = again.form;
    lifecycle::TimerAA_Timer(form);
    EXPECT_EQ(HeldBy(form, work), workHeld);
    EXPECT_EQ(HeldBy(form, imported), importedHeld);

    form.Show();
    forms::InputSim input{again.app};
    for (const auto& [from, to] : {std::pair{work, imported}, std::pair{imported, work}}) {
        pages::ShowPage(form, from, true, false);
        // Zero stands for no page turn found. Each page was given one, so the loop needs no early
        // exit.
        int turn = 0;
        for (const QString& item : core::ChainItems(form.SidePanelTray[from].Tag))
            if (core::IsPageButton(form, item.toInt()))
                turn = item.toInt();
        ASSERT_NE(turn, 0);
        const forms::PictureBox& icon = form.ButtIcon[turn];
        // Clicks the middle of the icon, so the page turn is tested the way a user triggers it and
        // not by reading its stored target.
        input.click(form.ButtIcon[turn], QPointF(icon.Width() / 2, icon.Height() / 2));
        EXPECT_EQ(core::GetCurrentPage(form), to) << "the page turn on page " << from;
    }
    form.DataLoaded = false;
}

} // namespace
