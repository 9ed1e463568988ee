#pragma once

#include "lifecycle/DataFixture.h"

#include "core/Geometry.h"
#include "core/PageLookup.h"
#include "core/TagChain.h"
#include "forms/InputSim.h"
#include "forms/Units.h"
#include "lifecycle/Timers.h"
#include "support/PageInput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

// Runs of the whole program on a data folder of the test's own, driven as a
// user drives it, and the layout they show.

// Files on two pages: long names on one, short ones on the other.
inline const QStringList WideFiles{"/work/projects/quarterly-report-with-the-long-name-2026.txt",
                                   "/work/projects/notes-from-the-planning-meeting.md"};
inline const QStringList NarrowFiles{"/w/a.txt", "/w/b.md"};

// The widths of what a page shows, in whole pixels.
struct Split {
    double buttons, boxesLeft, boxesWidth, mainPanelLeft;
    bool operator==(const Split&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Split& s)
{
    return out << s.buttons << " | " << s.boxesLeft << " + " << s.boxesWidth << " | " << s.mainPanelLeft;
}

// When the window manager gives a window started maximised the whole
// screen: before start-up's first tick or after it.
enum class Maximised { BeforeTheTick, AfterTheTick };

// One run of the program on the shared data folder, on a screen of the
// given size, its window shown and started up as the first tick does.
struct Session : StartedForm {
    forms::InputSim input{app};

    // files adds to what the file system holds before the start.
    explicit Session(QSize screen, Maximised when = Maximised::AfterTheTick,
                     const std::function<void(platform::FakeFiles&)>& files = {})
    {
        services.screen.screen_ = services.screen.workArea_ = QRect(QPoint(), screen);
        for (const QString& file : WideFiles + NarrowFiles)
            os.files.addFile(file);
        if (files)
            files(os.files);
        start();
        EXPECT_TRUE(started);
        form.Show();
        if (when == Maximised::BeforeTheTick)
            fillScreenIfMaximised();
        else if (form.SavedWindowPlace && form.WindowState() == forms::vbMaximized)
            // Until the window manager maximises it, the window has the
            // normal place it was left with.
            form.Move(form.SavedWindowPlace->left, form.SavedWindowPlace->top, form.SavedWindowPlace->width,
                      form.SavedWindowPlace->height);
        lifecycle::TimerAA_Timer(form);
        fillScreenIfMaximised();
    }
    void close() { form.Unload(); }
    void fillScreenIfMaximised()
    {
        const QRect screen = services.screen.screen_;
        if (form.WindowState() == forms::vbMaximized)
            form.Move(0, 0, screen.width() * forms::Px(), screen.height() * forms::Px());
    }
    void maximise()
    {
        form.setWindowState(forms::vbMaximized);
        fillScreenIfMaximised();
    }

    Split split() const
    {
        using core::SnapToPixels;
        return {SnapToPixels(form.SidePanelTray_tray.Width()), SnapToPixels(form.viewer.Left()),
                SnapToPixels(form.viewer.Width()), SnapToPixels(form.MainPanel.Left())};
    }
    PageInput user{input, form};
    void drag(forms::Control& control, QPointF grab, QPointF by) { user.drag(control, grab, by); }
    void popPageMenu() { user.popPageMenu(); }
    void turnTo(int page) { user.turnTo(page); }
    int addPage(const QString& name) { return user.addPage(name); }
    // The user drags the window's corner: the toolkit resizes the window and
    // tells the program.
    void resizeWindow(QSize size)
    {
        form.widget()->resize(size);
        QApplication::processEvents();
        ASSERT_EQ(core::SnapToPixels(form.ScaleWidth()), size.width() * forms::Px());
    }
    // "...More Options", Box Edge Width typed, back to the main window.
    void setBoxEdge(int width)
    {
        core::ConfigForm& config = form.ConfigForm;
        if (form.FirstStart.Visible())
            services.prompt.expect(QStringLiteral("Always check the InfoBar"));
        input.click(form.BigButton);
        services.clock.advance(200);
        ASSERT_TRUE(config.Visible());
        input.key(config.BoxEdgeWidth_in, forms::vbKeyEnd);
        for (int n = 0; n < 3; ++n)
            input.key(config.BoxEdgeWidth_in, forms::vbKeyBack);
        input.typeText(config.BoxEdgeWidth_in, QString::number(width));
        input.click(config.StuffBack);
        ASSERT_EQ(form.BoxEdgeWidth, width);
    }
    std::vector<int> pages() const
    {
        std::vector<int> out;
        for (int row = 0; row < form.cat_list.ListCount(); ++row)
            out.push_back(core::SortKeyPage(form.cat_list.List(row)));
        return out;
    }
    // Every page turned to in the PageMenu's order, then the page shown at
    // first again: the split of each, checked for boxes wholly in sight, for
    // whole nicknames where the window has room for them beside the boxes,
    // and the trays apart.
    std::map<int, Split> lookAtEveryPage(bool roomForNicknames = true)
    {
        const int shown = core::GetCurrentPage(form);
        std::map<int, Split> seen;
        for (int page : pages()) {
            turnTo(page);
            seen[page] = split();
            if (roomForNicknames)
                expectWholeNicknames(page);
            expectBoxesInSight(page);
            expectMainPanelWhole(page);
            expectTraysApart();
        }
        turnTo(shown);
        return seen;
    }
    void expectWholeNicknames(int page) { expectWholeNicknames(form.SidePanelTray[page].Tag, page); }
    void expectWholeNicknames(const QString& chain, int page)
    {
        for (const QString& item : core::ChainItems(chain)) {
            const forms::Label* nickname = form.ButtNickname.find(item.toInt());
            if (nickname && nickname->Visible() && !nickname->Tag.isEmpty()) {
                EXPECT_EQ(nickname->Caption(), nickname->Tag) << "page " << page;
            }
        }
    }
    // The Stored Section's texts whole.
    void expectMainPanelWhole(int page) { expectWholeNicknames(form.AllStoredTray.Tag, page); }
    // The new-box, printer and trash trays side by side, none over another.
    void expectTraysApart()
    {
        const auto right = [](const forms::Control& c) { return c.Left() + c.Width(); };
        EXPECT_LE(right(form.NewBoxxBut), form.Printertray.Left());
        EXPECT_LE(right(form.Printertray), form.Recycletray.Left());
        EXPECT_GE(form.NewBoxxBut.Left(), 0);
        EXPECT_LE(right(form.Recycletray), form.MainPanel.Width());
    }
    // Box i lies wholly inside the Box Section shown, and so in sight
    // between the Button Section and the MainPanel.
    void expectBoxWhollyInside(int i)
    {
        const forms::PictureBox& box = form.Boxx[i];
        const forms::PictureBox& area = *form.BoxxArea.find(core::GetCurrentPage(form));
        ASSERT_EQ(box.container(), &area);
        EXPECT_GE(box.Left(), 0);
        EXPECT_GE(box.Top(), 0);
        EXPECT_LE(box.Left() + box.Width(), area.Width());
        EXPECT_LE(box.Top() + box.Height(), area.Height());
        EXPECT_LE(form.viewer.Left() + area.Left() + box.Left() + box.Width(), form.MainPanel.Left());
    }
    void expectBoxesInSight(int page)
    {
        SCOPED_TRACE(page);
        for (const QString& item : core::ChainItems(form.BoxxArea[page].Tag))
            expectBoxWhollyInside(item.toInt());
    }
    // A click on the right of the new-box tray puts a box beside the
    // current one.
    void placeBoxBeside()
    {
        forms::PictureBox& tray = form.NewBoxxBut;
        input.click(tray, QPointF(tray.Width() - forms::Px(6), tray.Height() / 2));
    }
    // A point in sight of the bare Button Section of the page shown, below
    // its buttons, where the Caddie shows when the pointer rests there; null
    // where there is none.
    QPointF bareButtonSection()
    {
        forms::PictureBox& tray = form.SidePanelTray[core::GetCurrentPage(form)];
        const double inSight = form.SidePanelTray_tray.Height() - tray.Top();
        for (double y = inSight - forms::Px(20); y > -tray.Top(); y -= forms::Px(20)) {
            input.move(tray, QPointF(forms::Px(10), y));
            if (form.Floater.Visible() && form.Floater.container() == &tray)
                return QPointF(forms::Px(10), y);
        }
        return QPointF();
    }
    // What the InfoBar says a click does, without its PageMenu tail.
    QString buttonSectionHint() const { return form.InfoCaption.Caption().section(QStringLiteral(" / "), 0, 0); }
    // Files dropped on the page shown from outside, one under the other.
    void dropFiles(const QStringList& files)
    {
        forms::PictureBox& page = form.SidePanelTray[core::GetCurrentPage(form)];
        double y = forms::Px(20);
        for (const QString& file : files) {
            QMimeData drop;
            drop.setUrls({QUrl::fromLocalFile(file)});
            input.oleDrop(page, drop, QPointF(forms::Px(20), y));
            y = form.ButtTray[form.NewBidx].Top() + form.ButtTray[form.NewBidx].Height() + forms::Px(10);
        }
    }
};

// The right end of the boxes on the page shown.
inline double BoxesRight(const core::BaseForm& form)
{
    double right = 0;
    for (const QString& item : core::ChainItems(form.BoxxArea[core::GetCurrentPage(form)].Tag))
        right = std::max(right, form.Boxx[item.toInt()].Left() + form.Boxx[item.toInt()].Width());
    return right;
}

inline void DropFromOutside(Session& s, const QString& path, QPointF at)
{
    QMimeData drop;
    drop.setUrls({QUrl::fromLocalFile(path)});
    s.input.oleDrop(s.form.BoxxArea[core::GetCurrentPage(s.form)], drop, at);
}

// A page of boxes shown in a window of the test's own folder and a page
// "Other" added after it, as the ways a user shows a page start from them;
// prepare is run on each start.
struct PageOfBoxes {
    QTemporaryDir dir;
    DataFolder data;
    std::unique_ptr<Session> s;
    int page = 0, other = 0;
    static constexpr QSize Screen{1280, 1024};
    std::function<void(Session&)> prepare;

    // A file of the folder, for drags from another program.
    QString note() const { return dir.filePath(QStringLiteral("Alpha/note.txt")); }
    PageOfBoxes()
    {
        EXPECT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Alpha")));
        QFile(note()).open(QIODevice::WriteOnly);
    }
    void start(QSize screen)
    {
        s = std::make_unique<Session>(screen);
        s->os.files.addRealTree(dir.path());
        if (prepare)
            prepare(*s);
    }
    void restart(QSize screen)
    {
        s->close();
        s.reset();
        start(screen);
    }
    forms::PictureBox& area() { return s->form.BoxxArea[core::GetCurrentPage(s->form)]; }
    // A page button to the page on "Other": its PageMenu entry dragged onto
    // the Button Section.
    int pageButtonOnOther()
    {
        core::BaseForm& form = s->form;
        s->popPageMenu();
        forms::Label& entry = form.PageMenuItemText[page];
        s->input.press(entry, QPointF(30, 60));
        s->input.move(entry, QPointF(30, 200));
        forms::PictureBox& tray = form.SidePanelTray[other];
        s->input.move(tray, QPointF(forms::Px(20), forms::Px(200)));
        s->input.release(tray, QPointF(forms::Px(20), forms::Px(200)));
        EXPECT_EQ(form.ButtTray[form.NewBidx].container(), &tray);
        return form.NewBidx;
    }
};

// One way a user shows the page of a PageOfBoxes, or a copy of it; it
// returns the page shown.
struct WayToShow {
    const char* what;
    std::function<int(PageOfBoxes&)> show;
    // The user's own divider drag takes room from the boxes.
    bool boxesKeepTheirWidth = true;
};
inline const std::vector<WayToShow>& WaysToShowAPage()
{
    using forms::Px;
    static const std::vector<WayToShow> ways{
        {"a click on its PageMenu entry",
         [](PageOfBoxes& f) {
             f.s->turnTo(f.page);
             return f.page;
         }},
        {"a drag from another program over its PageMenu entry",
         [](PageOfBoxes& f) {
             // The page shown takes the Button Section of the page left.
             f.s->popPageMenu();
             QMimeData file;
             file.setUrls({QUrl::fromLocalFile(f.note())});
             forms::PictureBox& entry = f.s->form.PageMenuItem[f.page];
             f.s->input.oleOver(entry, file, QPointF(Px(60), Px(8)));
             EXPECT_EQ(core::GetCurrentPage(f.s->form), f.page);
             f.s->input.oleLeave();
             return f.page;
         }},
        {"a rename from its PageMenu entry while another page is shown",
         [](PageOfBoxes& f) {
             f.s->popPageMenu();
             forms::Label& entry = f.s->form.PageMenuItemText[f.page];
             f.s->input.press(entry, QPointF(30, 60));
             f.s->services.clock.advance(600);
             f.s->input.release(entry, QPointF(30, 60));
             EXPECT_TRUE(f.s->form.EditOrAddPage.Visible());
             f.s->input.typeText(f.s->form.EditOrAddPage, QStringLiteral("Renamed"));
             f.s->input.key(f.s->form.EditOrAddPage, forms::vbKeyReturn);
             EXPECT_EQ(f.s->form.PageMenuItemText[f.page].Caption(), QStringLiteral("Renamed"));
             return f.page;
         }},
        {"the start, after a close in a smaller window",
         [](PageOfBoxes& f) {
             f.s->turnTo(f.page);
             f.s->resizeWindow({820, 620});
             f.restart(PageOfBoxes::Screen);
             return f.page;
         }},
        {"an import of the page",
         [](PageOfBoxes& f) {
             core::BaseForm& form = f.s->form;
             core::ConfigForm& config = form.ConfigForm;
             f.s->turnTo(f.page);
             const QString file = f.dir.filePath(QStringLiteral("page.pmp"));
             if (form.FirstStart.Visible())
                 f.s->services.prompt.expect(QStringLiteral("Always check the InfoBar"));
             f.s->input.click(form.BigButton);
             f.s->services.clock.advance(200);
             // Wider box edges, applied on the way back.
             f.s->input.key(config.BoxEdgeWidth_in, forms::vbKeyEnd);
             f.s->input.key(config.BoxEdgeWidth_in, forms::vbKeyBack);
             f.s->input.typeText(config.BoxEdgeWidth_in, QStringLiteral("20"));
             f.s->input.key(config.PageFileLocText, 'D', forms::vbCtrlMask);
             f.s->input.typeText(config.PageFileLocText, file);
             f.s->services.prompt.expect(QStringLiteral("saved."));
             f.s->input.click(config.ExportButt);
             f.s->os.files.addFile(file);
             f.s->turnTo(f.other);
             f.s->input.click(config.ImportButt);
             EXPECT_TRUE(f.s->services.prompt.allAnswered());
             EXPECT_FALSE(config.Visible());
             return core::GetCurrentPage(form);
         }},
        {"a clone of the page",
         [](PageOfBoxes& f) {
             core::BaseForm& form = f.s->form;
             f.s->turnTo(f.page);
             f.s->input.click(form.InfoCaption, QPointF(form.viewer.Left() / 2, form.InfoCaption.Height() / 2),
                              forms::vbRightButton);
             f.s->services.clock.advance(200);
             forms::Control& clone = form.CompActionBoxx_Clon[form.NewBoxxIdx];
             f.s->input.press(clone);
             f.s->input.release(clone);
             return core::GetCurrentPage(form);
         }},
        {"a page button chosen in CLIF",
         [](PageOfBoxes& f) {
             core::BaseForm& form = f.s->form;
             f.pageButtonOnOther();
             f.s->input.click(form.InfoCaption, QPointF(300, 100));
             f.s->services.clock.advance(200);
             f.s->input.typeText(form.InfoText, form.PageMenuItemText[f.page].Caption());
             f.s->services.clock.advance(200);
             f.s->input.key(form.InfoText, forms::vbKeyReturn);
             f.s->input.key(form.InfoText, forms::vbKeyEscape);
             return f.page;
         }},
        {"a page button on a ZipLine",
         [](PageOfBoxes& f) {
             core::BaseForm& form = f.s->form;
             const int button = f.pageButtonOnOther();
             f.s->input.press(form.ButtTray[button], QPointF(Px(10), Px(10)));
             f.s->input.move(form.ButtTray[button], QPointF(Px(30), Px(10)));
             f.s->input.move(form.zipR);
             f.s->input.release(form.zipR);
             f.s->input.dblClick(form.zipR);
             f.s->input.key(form.InfoText, forms::vbKeyEscape);
             return f.page;
         }},
        {"its Button Section widened by the divider",
         [](PageOfBoxes& f) {
             f.s->turnTo(f.page);
             forms::PictureBox& viewer = f.s->form.viewer;
             f.s->input.press(viewer, QPointF(90, 3000));
             f.s->input.move(viewer, QPointF(90 + Px(150), 3000));
             const double dragged = f.s->form.SidePanelTray_tray.Width();
             f.s->input.release(viewer, QPointF(90, 3000));
             EXPECT_EQ(f.s->form.SidePanelTray_tray.Width(), dragged) << "the user's width holds";
             return f.page;
         },
         false},
    };
    return ways;
}
