#include "lifecycle/DataFixture.h"

#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/ListControls.h"
#include "core/PageLookup.h"
#include "lifecycle/Timers.h"
#include "platform/LinuxFiles.h"
#include "support/ShortTempDir.h"

#include "forms/ListView.h"
#include "forms/TextBox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

#include <functional>

// A name typed into an editor still open when the program closes is kept as
// the user would keep it, however the program closes: a file or folder
// renamed on disk, a nickname or page name in the data files the next start
// reads. One the user dropped with Esc stays dropped.
namespace {

constexpr int KeyF2 = 113;

const QString File = QStringLiteral("beta-report.txt");
const QString Folder = QStringLiteral("beta");

// The program started over a real folder that holds beta-report.txt and the
// folder beta. furnish() adds a page "Work", in sight, with a folder box
// listing the folder, its folder part open, a button for the file and an
// empty Text Block.
struct Desk : StartedForm {
    forms::InputSim input{app};
    platform::LinuxFiles disk;
    const QString root;

    explicit Desk(const QString& folder) : root(folder + u'/')
    {
        os.files.addRealTree(folder);
        os.files.onDisk = &disk;
        app.setMainForm(form);
        start();
        lifecycle::TimerAA_Timer(form);
        form.Show();
    }

    void furnish()
    {
        AddPageNamed(form, QStringLiteral("Work"));
        double left = 300, top = 0, width = 4500, height = 5000;
        boxes::CreateBoxx(form, left, top, width, height, core::KindFolder, root, false);
        form.Boxx[form.NewBoxxIdx].setVisible(true);
        boxes::ShowFolderList(form, form.NewBoxxIdx);
        forms::PictureBox& tray = form.SidePanelTray[core::GetCurrentPage(form)];
        const QString file = root + File;
        buttons::CreateButtonAt(form, 0, 300, core::ClassStored, File, file, file, tray);
        buttons::CreateButtonAt(form, 0, 1200, core::ClassFancy, QStringLiteral("Text Block"), QString(),
                                QStringLiteral("Text Block"), tray);
    }

    int box() const
    {
        for (int lidx : form.Boxx.indices())
            if (lidx > 0 && form.BoxxTitleText[lidx].Tag == root)
                return lidx;
        return 0;
    }
    int button(const std::function<bool(int)>& is) const
    {
        for (int b : form.ButtTray.indices())
            if (b > 0 && is(b))
                return b;
        return 0;
    }
    int fileButton() const
    {
        return button([this](int b) { return form.ButtFullname.exists(b) && form.ButtFullname[b].Tag == root + File; });
    }
    int page(const QString& name) const
    {
        for (int p : form.PageMenuItemText.indices())
            if (p > 0 && form.PageMenuItemText[p].Caption() == name)
                return p;
        return 0;
    }
    // The Text Block on the page Work, not one of the first start's samples.
    int textBlock() const
    {
        const forms::Container* work = form.SidePanelTray.find(page(QStringLiteral("Work")));
        return button([this, work](int b) {
            return work && core::IsTextBlockButton(form, b) && form.ButtText.exists(b) &&
                   form.ButtTray[b].container() == work;
        });
    }
    // An entry's rename opened as a user opens it: a click selects the
    // entry, F2 opens its editor, Ctrl+A selects the whole name.
    void renameEntry(forms::ListView& list, const QString& name, const QString& typed)
    {
        form.widget()->activateWindow();
        QCoreApplication::processEvents();
        forms::ListItem* entry = nullptr;
        for (const auto& item : list.ListItems())
            if (item->Text() == name)
                entry = item.get();
        ASSERT_NE(entry, nullptr) << name.toStdString() << " is not listed";
        // On the entry's name: a column ends where its longest name does.
        const double row = forms::ListView::RowPixels * forms::Px();
        input.click(list, QPointF(list.EntryMargin() + forms::Px(4),
                                  forms::ListView::HeaderPixels * forms::Px() + (entry->Index() - 0.5) * row));
        input.key(list, KeyF2);
        ASSERT_TRUE(list.LabelEditing());
        input.key(list, forms::vbKeyA, forms::vbCtrlMask);
        input.typeText(list, typed);
    }
    // A press held still on the label until its editor opens.
    void hold(forms::Control& label)
    {
        input.press(label);
        services.clock.advance(600);
        input.release(label);
    }
    // The PageMenu opened by a secondary click on the page, as a user opens it.
    void popPageMenu() { input.click(form.viewer, QPointF(60, 500), forms::vbRightButton); }
};

// Each editor: how a user opens it and types a name; what the start after
// the close shows where the name was typed, with the name kept and with it
// dropped by Esc (none for the fields Esc does not end).
struct Editor {
    const char* what;
    std::function<void(Desk&)> type;
    std::function<QString(Desk&)> shown;
    QString kept, dropped;
};

// The pages named Work or Closing, in the PageMenu's order.
QString Pages(Desk& d)
{
    QStringList names;
    for (const QString& key : core::ListRows(d.form.cat_list)) {
        const QString name = d.form.PageMenuItemText[core::SortKeyPage(key)].Caption();
        if (name == u"Work" || name == u"Closing")
            names << name;
    }
    return names.join(u'|');
}

const Editor Editors[] = {
    {"a file's name in a folder box's file list",
     [](Desk& d) { d.renameEntry(d.form.FileList[d.box()], File, QStringLiteral("closing.txt")); },
     [](Desk& d) { return QDir(d.root).entryList(QDir::Files).join(u'|'); }, QStringLiteral("closing.txt"), File},
    {"a folder's name in a folder box's folder list",
     [](Desk& d) { d.renameEntry(d.form.FolderList[d.box()], Folder, QStringLiteral("closing")); },
     [](Desk& d) { return QDir(d.root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(u'|'); },
     QStringLiteral("closing"), Folder},
    {"a button's nickname in the nickname editor",
     [](Desk& d) {
         d.hold(d.form.ButtNickname[d.fileButton()]);
         ASSERT_TRUE(d.form.EditNickname.Visible());
         d.input.typeText(d.form.EditNickname, QStringLiteral("Beta report"));
     },
     [](Desk& d) { return d.fileButton() ? core::GetButtonNick(d.form, d.fileButton()) : QStringLiteral("<none>"); },
     QStringLiteral("Beta report"), File},
    {"the page's name in the heading editor",
     [](Desk& d) {
         d.hold(d.form.TopPageButText);
         ASSERT_TRUE(d.form.EditComp1.Visible());
         d.input.typeText(d.form.EditComp1, QStringLiteral("Closing"));
     },
     Pages, QStringLiteral("Closing"), QStringLiteral("Work")},
    {"a page's name in the PageMenu's field",
     [](Desk& d) {
         d.popPageMenu();
         d.hold(d.form.PageMenuItemText[d.page(QStringLiteral("Work"))]);
         ASSERT_TRUE(d.form.EditOrAddPage.Visible());
         d.input.typeText(d.form.EditOrAddPage, QStringLiteral("Closing"));
     },
     Pages, QStringLiteral("Closing"), QStringLiteral("Work")},
    {"a new page's name in the PageMenu's field",
     [](Desk& d) {
         d.popPageMenu();
         d.input.click(d.form.NewPageButtText);
         ASSERT_TRUE(d.form.EditOrAddPage.Visible());
         d.input.typeText(d.form.EditOrAddPage, QStringLiteral("Closing"));
     },
     Pages, QStringLiteral("Work|Closing"), QStringLiteral("Work")},
    {"a Text Block's note",
     [](Desk& d) {
         forms::TextBox& note = d.form.ButtText[d.textBlock()];
         d.input.click(note);
         d.input.typeText(note, QStringLiteral("Closing note"));
     },
     [](Desk& d) { return d.textBlock() ? d.form.ButtText[d.textBlock()].Text() : QStringLiteral("<none>"); },
     QStringLiteral("Closing note"),
     {}},
    {"a folder box's filter",
     [](Desk& d) {
         forms::TextBox& filter = d.form.Filter[d.box()];
         d.input.key(filter, forms::vbKeyA, forms::vbCtrlMask);
         d.input.key(filter, forms::vbKeyBack);
         d.input.typeText(filter, QStringLiteral("*.md"));
     },
     [](Desk& d) { return d.box() ? d.form.Filter[d.box()].Text() : QStringLiteral("<none>"); },
     QStringLiteral("*.md"),
     {}},
};

struct Close {
    const char* what;
    std::function<void(Desk&)> close;
    // No one is there to answer a box.
    bool bySystem;
};

const Close Closes[] = {
    {"the window's close box", [](Desk& d) { d.form.widget()->close(); }, false},
    {"the end of the session", [](Desk& d) { d.input.endSession(); }, true},
};

// The name each editor shows after a close and a start, the editor left
// open at the close or ended with Esc before it.
TEST(TypedAtTheClose, EveryEditorLeftOpenKeepsWhatWasTypedHoweverTheProgramCloses)
{
    for (const Editor& editor : Editors)
        for (const Close& close : Closes)
            for (const bool esc : {false, true}) {
                if (esc && editor.dropped.isNull())
                    continue;
                SCOPED_TRACE(std::string(editor.what) + ", closed by " + close.what + (esc ? ", after Esc" : ""));
                DataFolder data;
                const ShortTempDir folder;
                QFile(folder.path() + u'/' + File).open(QIODevice::WriteOnly);
                QDir(folder.path()).mkdir(Folder);
                {
                    Desk d(folder.path());
                    d.furnish();
                    ASSERT_NE(d.box(), 0);
                    editor.type(d);
                    if (esc)
                        d.input.key(d.form, forms::vbKeyEscape);
                    close.close(d);
                    EXPECT_TRUE(d.app.finished());
                    EXPECT_EQ(d.app.exitStatus(), 0);
                    EXPECT_EQ(d.form.InfoCaption.Caption(), QStringLiteral("Saving settings...Done!"));
                }
                Desk again(folder.path());
                ASSERT_NE(again.box(), 0) << "the folder box was not saved";
                EXPECT_EQ(editor.shown(again).toStdString(), (esc ? editor.dropped : editor.kept).toStdString());
                again.form.DataLoaded = false;
            }
}

// A rename the close cannot make is told as a refused rename is told
// elsewhere, on a box or, when the system ends the program, on the error
// output; the close goes on and keeps the other edit left open.
TEST(TypedAtTheClose, ARenameRefusedAtTheCloseIsToldAndTheRestIsKept)
{
    for (const Close& close : Closes) {
        SCOPED_TRACE(close.what);
        DataFolder data;
        const ShortTempDir folder;
        const QString taken = QStringLiteral("taken.txt");
        for (const QString& name : {File, taken}) {
            QFile file(folder.path() + u'/' + name);
            file.open(QIODevice::WriteOnly);
            file.write(name.toUtf8());
        }
        QDir(folder.path()).mkdir(Folder);
        {
            Desk d(folder.path());
            d.furnish();
            d.hold(d.form.ButtNickname[d.fileButton()]);
            d.input.typeText(d.form.EditNickname, QStringLiteral("Beta report"));
            d.renameEntry(d.form.FileList[d.box()], File, taken);
            if (!close.bySystem)
                d.services.prompt.expect(
                    QStringLiteral("Problem renaming this item.\nAn item of that name is already there."));
            testing::internal::CaptureStderr();
            close.close(d);
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_TRUE(d.services.prompt.allAnswered());
            EXPECT_EQ(d.services.prompt.shown().size(), close.bySystem ? 0 : 1);
            EXPECT_EQ(said.find("Problem renaming this item."), close.bySystem ? 0 : std::string::npos) << said;
            EXPECT_TRUE(d.app.finished());
            EXPECT_EQ(d.app.exitStatus(), 0);
        }
        for (const QString& name : {File, taken}) {
            QFile file(folder.path() + u'/' + name);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.readAll() == name.toUtf8()) << name.toStdString();
        }
        Desk again(folder.path());
        ASSERT_NE(again.fileButton(), 0);
        EXPECT_EQ(core::GetButtonNick(again.form, again.fileButton()).toStdString(), "Beta report");
        again.form.DataLoaded = false;
    }
}

} // namespace
