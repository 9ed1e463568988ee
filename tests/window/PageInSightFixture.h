#pragma once

#include "FirstStartFixture.h"

#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "support/PageInput.h"

#include "forms/ComboBox.h"
#include "forms/KeyCodes.h"
#include "forms/ListView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <map>
#include <string>

inline constexpr int KeyF2 = 113;

// The program after its first start, shown and active, with a second page
// "Errands" and the sample page on screen again; on the sample page a folder
// box of a folder holding "a.txt", a Command Runner, a page button to
// "Errands", the page's Available Actions box and the sample web button
// whose nickname is edited; the right ZipLine presses a page button on
// "Errands". Each is made as a user makes it.
struct PageInSight : FirstStart {
    QTemporaryDir dir;
    int sample = 0, errands = 0, box = 0, runner = 0, toErrands = 0, renamed = 0, actions = 0;

    explicit PageInSight(QSize screen = {1024, 768}) : FirstStart(screen)
    {
        form.Show();
        form.widget()->activateWindow();
        QApplication::processEvents();
        sample = core::GetCurrentPage(form);
        AddPageNamed(form, QStringLiteral("Errands"));
        errands = core::GetCurrentPage(form);
        // A button on "Errands" that the right ZipLine turns to, dragged
        // there by its own button.
        const int zipped = dropPageEntry(errands, QPointF(300, 600));
        services.clock.advance(form.TimerAA.Interval());
        EXPECT_TRUE(form.zipR.isShowing());
        forms::PictureBox& zippedBody = form.ButtTray[zipped];
        input.press(zippedBody, QPointF(300, 150));
        input.move(zippedBody, QPointF(300, 450));
        input.move(form.zipR);
        input.release(form.zipR);
        turnTo(sample);

        QFile(dir.filePath(QStringLiteral("a.txt"))).open(QIODevice::WriteOnly);
        os.files.addRealTree(dir.path());
        // Right of where the page's Available Actions box opens, so that a
        // click on its filter reaches the filter.
        QMimeData folder;
        folder.setUrls({QUrl::fromLocalFile(dir.path())});
        input.oleDrop(form.BoxxArea[sample], folder, QPointF(3600, 300));
        box = form.NewBoxxIdx;
        EXPECT_EQ(core::BoxxKindOf(form, box), core::KindFolder);
        runner = dragFancyButton(QStringLiteral("Command Runner"), QPointF(300, 300));
        toErrands = dropPageEntry(errands, QPointF(300, 900));
        renamed = ButtonNamed(form, u"Example Web Site");
        // The page's Available Actions box, kept open, offers its clone.
        input.click(form.InfoCaption, QPointF(form.viewer.Left() / 2, form.InfoCaption.Height() / 2),
                    forms::vbRightButton);
        services.clock.advance(200);
        actions = form.NewBoxxIdx;
        EXPECT_TRUE(form.CompActionBoxx_Clon.exists(actions));
        input.click(form.CloseBoxx[actions]);
        EXPECT_EQ(form.CloseBoxx[actions].Value(), forms::vbUnchecked);
        // The ZipLines are windows of their own: the main window is the
        // one the user works in.
        form.widget()->activateWindow();
        QApplication::processEvents();
        EXPECT_TRUE(form.widget()->isActiveWindow());
    }

    // Page p's PageMenu entry dragged onto the Button Section in sight: a
    // page button for p at the drop.
    int dropPageEntry(int p, QPointF at)
    {
        popPageMenu();
        forms::Label& entry = form.PageMenuItemText[p];
        input.press(entry, QPointF(30, 60));
        input.move(entry, QPointF(30, 200));
        input.move(page(), at);
        input.release(page(), at);
        EXPECT_TRUE(core::IsPageButton(form, form.NewBidx));
        return form.NewBidx;
    }
    // The kind's entry of the sample "Fancy Buttons" box dragged onto the
    // Button Section in sight.
    int dragFancyButton(const QString& kind, QPointF at)
    {
        return PageInput{input, form}.dragFancyButton(kind, page(), at);
    }

    // A secondary click on the Button Section.
    void popPageMenu()
    {
        input.click(form.viewer, QPointF(60, 500), forms::vbRightButton);
        services.clock.advance(200);
    }
    void turnTo(int p)
    {
        popPageMenu();
        input.click(form.PageMenuItemText[p]);
        ASSERT_EQ(core::GetCurrentPage(form), p);
    }
    QString marker() const { return dir.filePath(QStringLiteral("ran")); }

    // What stray keys could change or start: the folder's names, every note,
    // filter, command, nickname and page name, and the programs started.
    std::map<std::string, std::string> writing() const
    {
        std::map<std::string, std::string> out;
        out["folder"] = QDir(dir.path()).entryList({QStringLiteral("*.txt")}, QDir::Files).join(u'|').toStdString();
        const auto add = [&out](const char* what, int i, const QString& text) {
            out[what + std::to_string(i)] = text.toStdString();
        };
        for (int i : form.ButtText.indices())
            add("note ", i, form.ButtText[i].Text());
        for (int i : form.Filter.indices())
            add("filter ", i, form.Filter[i].Text());
        for (int i : form.CommandRunner.indices())
            add("command ", i, form.CommandRunner[i].Text());
        for (int i : form.ButtNickname.indices())
            add("nickname ", i, form.ButtNickname[i].Tag);
        for (int i : form.PageMenuItemText.indices())
            add("page ", i, form.PageMenuItemText[i].Caption());
        out["started"] = std::to_string(os.starter.started.size());
        out["marker"] = QFile::exists(marker()) ? "made" : "absent";
        return out;
    }
};

using Step = std::function<void(PageInSight&)>;

// Each kind of field that takes keys, opened on the sample page with a
// user's clicks and keys, and left holding the keyboard.
struct Field {
    const char* what;
    Step open;
};
inline const Field Fields[] = {
    {"a box rename editor",
     [](PageInSight& t) {
         forms::ListView& list = t.form.FileList[t.box];
         const double row = forms::ListView::RowPixels * forms::Px();
         t.input.click(list, QPointF(list.Width() / 3, forms::ListView::HeaderPixels * forms::Px() + row / 2));
         t.input.key(list, KeyF2);
         t.input.key(list, forms::vbKeyA, forms::vbCtrlMask);
         t.input.typeText(list, QStringLiteral("renamed.txt"));
     }},
    {"the page heading editor",
     [](PageInSight& t) {
         t.holdHeading();
         ASSERT_TRUE(t.form.EditComp1.Visible());
         t.input.typeText(t.form.EditComp1, QStringLiteral("Renamed"));
     }},
    {"a Text Block note",
     [](PageInSight& t) {
         int note = 0;
         for (int i : t.form.ButtText.indices())
             if (i > 0 && t.form.ButtText[i].isShowing())
                 note = i;
         ASSERT_NE(note, 0) << "the sample page holds a Text Block";
         t.input.click(t.form.ButtText[note]);
         t.input.typeText(t.form.ButtText[note], QStringLiteral("note"));
     }},
    {"a box filter",
     [](PageInSight& t) {
         t.input.click(t.form.Filter[t.box]);
         t.input.typeText(t.form.Filter[t.box], QStringLiteral("a"));
     }},
    {"a Command Runner",
     [](PageInSight& t) {
         forms::ComboBox& combo = t.form.CommandRunner[t.runner];
         t.input.click(combo);
         t.input.typeText(combo, QStringLiteral("touch ") + t.marker());
         t.input.key(combo, forms::vbKeyDelete);
     }},
    {"a nickname editor",
     [](PageInSight& t) {
         forms::Label& nick = t.form.ButtNickname[t.renamed];
         // The Button Section scrolled by its down arrow until the button is
         // in sight, its notes making the page taller than the viewport.
         const forms::PictureBox& button = t.form.ButtTray[t.renamed];
         while (t.page().Top() + button.Top() + button.Height() > t.form.SidePanelTray_tray.Height() &&
                t.form.Bpanel_down.Visible())
             t.input.click(t.form.Bpanel_down);
         t.input.press(nick, QPointF(nick.Width() / 4, nick.Height() / 2));
         t.services.clock.advance(600);
         t.input.release(nick, QPointF(nick.Width() / 4, nick.Height() / 2));
         ASSERT_TRUE(t.form.EditNickname.isShowing());
         t.input.typeText(t.form.EditNickname, QStringLiteral("Renamed"));
     }},
};
