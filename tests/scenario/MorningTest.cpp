#include "lifecycle/DataFixture.h"

#include "support/ShellFormFixture.h"

#include "core/PageLookup.h"
#include "lifecycle/Timers.h"

#include "forms/DragManager.h"
#include "forms/InputRouter.h"
#include "forms/InputSim.h"
#include "forms/KeyCodes.h"
#include "forms/ListView.h"
#include "forms/Units.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <vector>

// A user's morning with the program, part after part as a user goes, on a
// real data folder and a window wired as the program wires it: only what
// the user notices is checked, after each step and across restarts.
namespace {

// One run of the program, from its start to its close.
struct Session : ShellFormFixture {
    forms::InputSim input{app};

    explicit Session(const QString& folder)
    {
        app::ConnectEvents(form);
        os.files.addRealTree(folder);
        started = lifecycle::Form_Load(form);
        form.Show();
        form.widget()->activateWindow();
        QApplication::processEvents();
        lifecycle::TimerAA_Timer(form);
    }
    void close() { form.Unload(); }

    int page() const { return core::GetCurrentPage(form); }
    // The pages in the PageMenu's order.
    std::vector<int> pages() const
    {
        std::map<double, int> byTop;
        for (int p : form.PageMenuItem.indices())
            if (p > 0)
                byTop[form.PageMenuItem[p].Top()] = p;
        std::vector<int> out;
        for (const auto& [top, p] : byTop)
            out.push_back(p);
        return out;
    }
    // Turns to a page by its PageMenu entry.
    void turnTo(int p)
    {
        input.click(form.viewer, QPointF(60, 500), forms::vbRightButton);
        input.click(form.PageMenuItem[p], QPointF(30, 15));
    }
    // The split a user sees on the page shown: the Button Section's width,
    // the Box Section's left and width, the MainPanel's left.
    QString widths() const
    {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(form.SidePanelTray_tray.Width())
            .arg(form.viewer.Left())
            .arg(form.viewer.Width())
            .arg(form.MainPanel.Left());
    }
    // Every page's widths, each page turned to in the PageMenu's order; the
    // page shown before is shown again.
    std::map<int, QString> everyPagesWidths()
    {
        const int shown = page();
        std::map<int, QString> out;
        for (int p : pages()) {
            turnTo(p);
            out[p] = widths();
        }
        turnTo(shown);
        return out;
    }
    // Every Text Block's text, by button.
    std::map<int, QString> notes() const
    {
        std::map<int, QString> out;
        for (int b : form.ButtText.indices())
            if (b > 0)
                out[b] = form.ButtText[b].Text();
        return out;
    }
    // Buttons by their full names.
    std::vector<int> buttonsFor(const QString& fullName) const
    {
        std::vector<int> out;
        for (int b : form.ButtFullname.indices())
            if (b > 0 && form.ButtFullname[b].Tag == fullName)
                out.push_back(b);
        return out;
    }

    bool started = false;
};

// A key pressed and released as the window system sends it: to the widget
// that has the keyboard, whatever control that is; Tab moves the keyboard
// as Qt moves it.
void WindowKey(int qtKey, const QString& text = {})
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QWidget* widget = QApplication::focusWidget();
        ASSERT_NE(widget, nullptr);
        QKeyEvent event(type, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(widget, &event);
    }
}

// Every data file's bytes, by name.
std::map<QString, QByteArray> DataFiles(const DataFolder& data)
{
    std::map<QString, QByteArray> out;
    const QDir dir(data.path(QString()));
    for (const QString& name : dir.entryList(QDir::Files))
        out[name] = data.read(name);
    return out;
}

QStringList Differences(const std::map<QString, QByteArray>& a, const std::map<QString, QByteArray>& b)
{
    QStringList out;
    for (const auto& [name, bytes] : a)
        if (!b.count(name) || b.at(name) != bytes)
            out << name;
    for (const auto& [name, bytes] : b)
        if (!a.count(name))
            out << name;
    return out;
}

struct Morning : ::testing::Test {
    DataFolder data;
    QTemporaryDir work;
    QString report;

    Morning()
    {
        report = work.filePath(QStringLiteral("report.txt"));
        QFile file(report);
        file.open(QIODevice::WriteOnly);
        file.write("figures\n");
    }
};

// Start, click the empty Button Section and type, drag a file from a box
// onto the page, drop a text from another program, open the new button by
// a double click on its name, add a page, turn pages, remove the page, close;
// start and close again touching nothing, and once more.
TEST_F(Morning, AUsersMorningLeavesNotesLayoutAndFilesAsTheUserMadeThem)
{
    std::map<int, QString> notes;
    std::map<int, QString> widths;
    int fileButton = 0;
    {
        Session s(work.path());
        ASSERT_TRUE(s.started);
        notes = s.notes();
        ASSERT_FALSE(notes.empty()) << "a first start shows sample notes";
        const int home = s.page();

        // The empty part of the Button Section, then keys no note asked for.
        forms::PictureBox& page = s.form.SidePanelTray[home];
        s.input.click(page, QPointF(300, page.Height() - 300));
        EXPECT_EQ(s.app.focusControl(), &s.form);
        EXPECT_EQ(QApplication::focusWidget(), s.form.widget()) << "the keyboard is the window's";
        WindowKey(Qt::Key_Tab);
        WindowKey(Qt::Key_Tab);
        WindowKey(Qt::Key_Z, QStringLiteral("z"));
        WindowKey(Qt::Key_Z, QStringLiteral("z"));
        EXPECT_EQ(s.notes(), notes) << "keys went into a note nobody clicked into";

        // A note the user clicks into takes what is typed.
        const int note = notes.begin()->first;
        s.input.click(s.form.ButtText[note], QPointF(30, 30));
        s.input.typeText(s.form.ButtText[note], QStringLiteral("Milk. "));
        notes[note] = s.form.ButtText[note].Text();
        EXPECT_TRUE(notes[note].contains(QStringLiteral("Milk. ")));
        EXPECT_EQ(s.notes(), notes);

        // The work folder dragged in from the file manager becomes a box; a
        // file of it dragged onto the page becomes one button.
        forms::PictureBox& area = s.form.BoxxArea[home];
        const auto under = [&](forms::Control& c, QPointF at) {
            return s.app.input().hitTest(s.form, forms::InputSim::formPixels(c, at)).control;
        };
        QPointF free;
        for (double y = area.Height() - 600; y > 0 && free.isNull(); y -= 300)
            for (double x = 300; x < area.Width() && free.isNull(); x += 300)
                if (under(area, QPointF(x, y)) == &area)
                    free = QPointF(x, y);
        ASSERT_FALSE(free.isNull()) << "the Box Section has room in sight";
        QMimeData folder;
        folder.setUrls({QUrl::fromLocalFile(work.path())});
        ASSERT_NE(s.input.oleOver(area, folder, free), forms::vbDropEffectNone);
        ASSERT_NE(s.input.oleDrop(area, folder, free), forms::vbDropEffectNone);
        const int box = s.form.NewBoxxIdx;
        ASSERT_TRUE(s.form.FileList.exists(box));
        forms::ListView& files = s.form.FileList[box];
        const forms::ListItem* row = nullptr;
        for (const auto& entry : files.ListItems())
            if (entry->Text() == u"report.txt")
                row = entry.get();
        ASSERT_NE(row, nullptr) << "the new box lists the folder";
        const double rowHeight = forms::ListView::RowPixels * forms::Px();
        const QPointF grab(files.Width() / 3,
                           forms::ListView::HeaderPixels * forms::Px() + (row->Index() - 0.5) * rowHeight);
        s.input.press(files, grab);
        s.input.move(files, grab + QPointF(0, 150));
        s.input.move(files, grab + QPointF(0, 300));
        ASSERT_TRUE(s.app.drag().dragging()) << "under the press: " << under(files, grab)->Name().toStdString();
        s.input.move(page, QPointF(300, 300));
        s.input.release(page, QPointF(300, 300));
        const std::vector<int> made = s.buttonsFor(report);
        ASSERT_EQ(made.size(), 1u) << "one button for one dropped file";
        fileButton = made[0];

        // A text from another program dropped on a note: taken while it is
        // held there and at the drop, it becomes a button below the note.
        const int noteIndex = notes.rbegin()->first;
        forms::TextBox& target = s.form.ButtText[noteIndex];
        QMimeData text;
        text.setText(QStringLiteral("Call the garage at ten"));
        EXPECT_NE(s.input.oleOver(target, text, QPointF(30, 30)), forms::vbDropEffectNone);
        EXPECT_NE(s.input.oleDrop(target, text, QPointF(30, 30)), forms::vbDropEffectNone);
        const std::vector<int> link = s.buttonsFor(QStringLiteral("Call the garage at ten"));
        ASSERT_EQ(link.size(), 1u) << "one button for the dropped text";
        EXPECT_EQ(s.form.ButtTray[link[0]].container(), s.form.ButtTray[noteIndex].container());
        notes = s.notes();

        // A double click on the new button's name opens its file once.
        s.shell.calls.clear();
        s.input.dblClick(s.form.ButtNickname[fileButton]);
        EXPECT_EQ(s.shell.calls.size(), 1) << s.shell.calls.join(u'|').toStdString();
        EXPECT_EQ(s.notes(), notes);

        // A page added, the pages turned, the new page removed.
        s.input.click(s.form.viewer, QPointF(60, 500), forms::vbRightButton);
        s.input.click(s.form.NewPageButtText);
        s.input.typeText(s.form.EditOrAddPage, QStringLiteral("Errands"));
        s.input.key(s.form.EditOrAddPage, forms::vbKeyReturn);
        EXPECT_EQ(s.app.focusControl(), &s.form);
        EXPECT_EQ(QApplication::focusWidget(), s.form.widget()) << "the name field went with the keyboard";
        const int errands = s.page();
        ASSERT_NE(errands, home);
        const std::map<int, QString> beforeRemoval = s.everyPagesWidths();
        s.turnTo(home);
        s.turnTo(errands);
        s.input.click(s.form.InfoCaption, QPointF(s.form.viewer.Left() / 2, s.form.InfoCaption.Height() / 2),
                      forms::vbRightButton);
        s.services.clock.advance(200);
        const int actions = s.form.NewBoxxIdx;
        ASSERT_TRUE(s.form.CompActionBoxx_Rem.exists(actions));
        s.input.press(s.form.CompActionBoxx_Rem[actions]);
        s.input.release(s.form.CompActionBoxx_Rem[actions]);
        ASSERT_FALSE(s.form.SidePanelTray.exists(errands));
        widths = s.everyPagesWidths();
        for (const auto& [p, w] : widths)
            EXPECT_EQ(w, beforeRemoval.at(p)) << "page " << p << " after the removal";
        EXPECT_EQ(s.notes(), notes);
        s.close();
    }
    const auto firstClose = DataFiles(data);

    // Started and closed, touching nothing: what the user left, as left.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        Session s(work.path());
        ASSERT_TRUE(s.started);
        EXPECT_EQ(s.notes(), notes);
        EXPECT_EQ(s.buttonsFor(report), std::vector<int>{fileButton});
        EXPECT_EQ(s.everyPagesWidths(), widths);
        s.close();
        const auto again = DataFiles(data);
        EXPECT_TRUE(Differences(firstClose, again).isEmpty())
            << "changed: " << Differences(firstClose, again).join(u' ').toStdString();
    }
}

} // namespace
