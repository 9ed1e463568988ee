#include "FirstStartFixture.h"

#include "boxes/Boxes.h"
#include "forms/KeyCodes.h"
#include "support/PageInput.h"
#include "window/Window.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The program after its first start, shown and active: the keys a user types
// at the window reach the window, whatever part of it held them before.
struct KeyboardHome : FirstStart {
    KeyboardHome()
    {
        form.Show();
        form.widget()->activateWindow();
        QApplication::processEvents();
    }

    // What the user wrote that stray keys could change: every Text Block
    // and every box's filter.
    std::map<std::string, std::string> writing() const
    {
        std::map<std::string, std::string> out;
        for (int i : form.ButtText.indices())
            if (i > 0)
                out["Text Block " + std::to_string(i)] = form.ButtText[i].Text().toStdString();
        for (int i : form.Filter.indices())
            if (i > 0)
                out["filter " + std::to_string(i)] = form.Filter[i].Text().toStdString();
        return out;
    }

    // Who holds the keyboard, in the program's eyes and the toolkit's.
    void expectHolder(forms::Control& holder)
    {
        EXPECT_EQ(app.focusControl(), &holder) << (app.focusControl() ? app.focusControl()->Name().toStdString() : "");
        EXPECT_EQ(QApplication::focusWidget(), holder.widget());
    }

    // Three Tabs and two letters at the window.
    void typeAtTheWindow()
    {
        for (int n = 0; n < 3; ++n)
            input.key(form, forms::vbKeyTab);
        input.key(form, forms::vbKeyA + 25);
        input.key(form, forms::vbKeyA + 25);
    }

    int boxWithRoot(const QString& root) const
    {
        for (int i : form.Boxx.indices())
            if (i > 0 && form.BoxxTitleText[i].Tag == root)
                return i;
        return 0;
    }
    // The sample boxes, with the Box Section widened to show them.
    int fancyBox() { return shownBox(QStringLiteral("Fancy Buttons")); }
    int runningBox() { return shownBox(QStringLiteral("Running Programs")); }
    int shownBox(const QString& root)
    {
        window::SetSPWidth(form, 1500);
        const int i = boxWithRoot(root);
        EXPECT_TRUE(i > 0 && form.Boxx[i].isShowing()) << root.toStdString();
        return i;
    }

    // Makes box i current by a click on its title bar and docks the title
    // strip on it.
    void dockStrip(int i)
    {
        input.click(form.BoxxTitleTray[i], QPointF(600, 100));
        input.move(form.BoxxTitleTray[i], QPointF(600, 100));
    }
    QPointF stripAt(double x) const { return {x, form.BoxxTop.Height() / 2}; }

    void popPageMenu()
    {
        input.click(form.TopPageButTray, QPointF(form.TopPageButText.Left() + 100, 150));
        services.clock.advance(200);
    }
};

using Way = std::function<void(KeyboardHome&)>;

// Each way a part that held the keyboard goes out of sight, and the plain
// start: Tabs and letters typed next change no note and no filter.
TEST(KeyboardHomeTest, KeysTypedAtTheWindowAfterAPartGoesChangeNoWriting)
{
    const struct {
        const char* what;
        Way way;
    } cases[] = {
        {"at start", [](KeyboardHome&) {}},
        {"after a click on the empty Button Section",
         [](KeyboardHome& t) {
             // The first spot down the page's right side whose hint offers the
             // background's own action on the Box Section.
             const auto offered = [&t] {
                 const QString hint = t.form.InfoCaption.Caption();
                 return hint.startsWith(QStringLiteral("Click to")) &&
                        hint.contains(QStringLiteral("the Box Section of the page"));
             };
             QPointF at(t.page().Width() - 200, 0);
             do {
                 at.ry() += 150;
                 t.input.move(t.page(), at);
             } while (!offered() && at.y() < t.page().Height());
             ASSERT_TRUE(offered()) << t.form.InfoCaption.Caption().toStdString();
             t.input.click(t.page(), at);
         }},
        {"after a click on the Caddie's action picture",
         [](KeyboardHome& t) {
             // Down the page's right side to the first spot where the Caddie
             // shows its action picture.
             const auto picture = [&t]() -> forms::Image* {
                 for (int i = 1; i <= 6; ++i)
                     if (t.form.Floater.Visible() && t.form.MPsizer[i].Visible())
                         return &t.form.MPsizer[i];
                 return nullptr;
             };
             QPointF at(t.page().Width() - 200, 0);
             do {
                 at.ry() += 150;
                 t.input.move(t.page(), at);
             } while (!picture() && at.y() < t.page().Height());
             ASSERT_TRUE(picture());
             t.input.move(*picture());
             t.input.click(*picture());
         }},
        {"after the heading editor's rename",
         [](KeyboardHome& t) {
             t.holdHeading();
             ASSERT_TRUE(t.form.EditComp1.Visible());
             t.input.typeText(t.form.EditComp1, QStringLiteral("Samples"));
             t.input.key(t.form.EditComp1, forms::vbKeyReturn);
             ASSERT_FALSE(t.form.EditComp1.Visible());
         }},
        {"after a box is closed by its title strip's X",
         [](KeyboardHome& t) {
             const int i = t.fancyBox();
             t.dockStrip(i);
             const QPointF at = t.stripAt(t.form.cont_rig.X1() - 100);
             t.input.click(t.form.BoxxTop, at);
             ASSERT_FALSE(t.form.Boxx.exists(i));
         }},
        {"after a double-click jump of a box",
         [](KeyboardHome& t) {
             forms::PictureBox& box = t.form.Boxx[t.fancyBox()];
             const QPointF bottom(box.ScaleWidth() / 2, box.ScaleHeight() - 60);
             t.input.move(box, bottom);
             t.input.dblClick(box, bottom);
             ASSERT_TRUE(box.Visible());
         }},
        {"after a row chosen in the box menu bar's ItemsPanel",
         [](KeyboardHome& t) {
             const int i = t.runningBox();
             t.input.click(t.form.BoxxMenuBar_tray[i], QPointF(1500, 135));
             ASSERT_TRUE(t.form.ItemsPanel.Visible());
             int row = 0;
             for (int n : t.form.BoxxMenuItem_text.indices())
                 if (n > 0 && t.form.BoxxMenuItem_text[n].Caption() == QStringLiteral("Special Folders"))
                     row = n;
             ASSERT_NE(row, 0);
             t.input.click(t.form.BoxxMenuItem_tray[row], QPointF(2000, 120));
             ASSERT_FALSE(t.form.ItemsPanel.Visible());
         }},
        {"after \"(Add a New Page)\"",
         [](KeyboardHome& t) {
             t.popPageMenu();
             t.input.click(t.form.NewPageButtText);
             ASSERT_TRUE(t.form.EditOrAddPage.Visible());
             t.input.typeText(t.form.EditOrAddPage, QStringLiteral("Errands"));
             t.input.key(t.form.EditOrAddPage, forms::vbKeyReturn);
             ASSERT_FALSE(t.form.EditOrAddPage.Visible());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto t = std::make_unique<KeyboardHome>();
        ASSERT_TRUE(t->form.ButtText.indices().size() > 1) << "the samples hold Text Blocks";
        c.way(*t);
        // The jumped box keeps the keyboard its press gave it, for the arrow keys.
        const bool jumped = std::string(c.what).find("jump") != std::string::npos;
        t->expectHolder(jumped ? static_cast<forms::Control&>(t->form.Boxx[t->fancyBox()]) : t->form);
        const auto before = t->writing();
        t->typeAtTheWindow();
        EXPECT_EQ(t->writing(), before);
    }
}

// What the areas and panels look like: a layout action changes some of it.
QString Layout(const core::BaseForm& form)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(form.SidePanelTray_tray.Width())
        .arg(form.viewer.Left())
        .arg(form.viewer.Width())
        .arg(form.MainPanel.Left())
        .arg(form.AllActiveTray_tray.Height())
        .arg(form.MainPanelSplitter.Top());
}

// The user typed into a folder box's filter, then asked for a layout action
// on a background, either divider or the MainPanel's pictures: the keyboard is the
// window's again, and keys typed next change no filter and no note.
TEST(KeyboardHomeTest, KeysAfterALayoutActionGoToTheWindow)
{
    const struct {
        const char* what;
        Way way;
    } cases[] = {
        {"a double click on the empty MainPanel background",
         [](KeyboardHome& t) { t.input.dblClick(t.form.MainPanel, QPointF(600, 150)); }},
        {"a double click on the Box Section's background",
         [](KeyboardHome& t) {
             forms::PictureBox& back = t.form.PageBack;
             t.input.dblClick(back, QPointF(back.Width() - 100, back.Height() - 100));
         }},
        {"a double click on the MainPanel's edge",
         [](KeyboardHome& t) { t.input.dblClick(t.form.MPedge[1], QPointF(30, 3000)); }},
        {"a double click on the Button Section's edge",
         [](KeyboardHome& t) { t.input.dblClick(t.form.viewer, QPointF(30, 3000)); }},
        {"a drag of the MainPanel's edge",
         [](KeyboardHome& t) {
             forms::Control& edge = t.form.MPedge[1];
             t.input.press(edge, QPointF(30, 3000));
             t.input.move(edge, QPointF(-1500, 3000));
             t.input.release(edge, QPointF(-1500, 3000));
         }},
        {"a drag of the Button Section's edge",
         [](KeyboardHome& t) {
             forms::Control& edge = t.form.viewer;
             t.input.press(edge, QPointF(30, 3000));
             t.input.move(edge, QPointF(-1500, 3000));
             t.input.release(edge, QPointF(-1500, 3000));
         }},
        {"a click on the MainPanel's compress picture", [](KeyboardHome& t) { t.input.click(t.form.MPsizer[7]); }},
        {"a click on the MainPanel's tidy picture", [](KeyboardHome& t) { t.input.click(t.form.MPsizer[8]); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeyboardHome t;
        QTemporaryDir dir;
        QFile(dir.filePath(QStringLiteral("a.txt"))).open(QIODevice::WriteOnly);
        t.os.files.addRealTree(dir.path());
        boxes::NewBoxxForPath(t.form, dir.path(), 300, 300);
        forms::TextBox& filter = t.form.Filter[t.form.NewBoxxIdx];
        t.input.click(filter);
        // The keyboard a real press on the filter gives it.
        filter.SetFocus();
        ASSERT_EQ(t.app.focusControl(), &filter);
        const QString layout = Layout(t.form);
        c.way(t);
        EXPECT_NE(Layout(t.form).toStdString(), layout.toStdString()) << "the action changed nothing";
        t.expectHolder(t.form);
        const auto before = t.writing();
        t.typeAtTheWindow();
        EXPECT_EQ(t.writing(), before);
    }
}

// While a box is held hidden by its send-to-back section, the keys stay with
// the window and no other box's filter takes them.
TEST(KeyboardHomeTest, AHoldOnSendToBackLeavesTheKeysWithTheWindow)
{
    KeyboardHome t;
    const int i = t.fancyBox();
    t.dockStrip(i);
    const QPointF at = t.stripAt(t.form.tbb1.X1() / 2);
    t.input.press(t.form.BoxxTop, at);
    ASSERT_FALSE(t.form.Boxx[i].Visible());
    t.expectHolder(t.form);
    const auto before = t.writing();
    t.typeAtTheWindow();
    EXPECT_EQ(t.writing(), before);
    t.input.release(t.form.BoxxTop, at);
    EXPECT_TRUE(t.form.Boxx[i].Visible());
}

// A box that jumps is hidden while it moves, and the arrow keys still move
// it afterwards.
TEST(KeyboardHomeTest, AJumpedBoxStillMovesByTheArrowKeys)
{
    KeyboardHome t;
    forms::PictureBox& box = t.form.Boxx[t.fancyBox()];
    const QPointF bottom(box.ScaleWidth() / 2, box.ScaleHeight() - 60);
    t.input.move(box, bottom);
    t.input.dblClick(box, bottom);
    const double top = box.Top();
    t.input.key(t.form, forms::vbKeyUp);
    EXPECT_EQ(box.Top(), top - forms::Px());
}

} // namespace

// Tab and Shift+Tab in the editor of a name open no other editor: the
// letters and the Enter typed next change that one name at most, no other
// name, note or filter.
TEST(KeyboardHomeTest, TabInANameEditorOpensNoOtherEditor)
{
    using Editor = forms::TextBox& (*)(KeyboardHome&);
    const struct {
        const char* what;
        Way open;
        Editor editor;
    } editors[] = {
        {"the nickname editor",
         [](KeyboardHome& t) {
             const int renamed = ButtonNamed(t.form, u"Example Web Site");
             ASSERT_NE(renamed, 0);
             forms::Label& nick = t.form.ButtNickname[renamed];
             t.input.press(nick, QPointF(nick.Width() / 4, nick.Height() / 2));
             t.services.clock.advance(600);
             t.input.release(nick, QPointF(nick.Width() / 4, nick.Height() / 2));
         },
         [](KeyboardHome& t) -> forms::TextBox& { return t.form.EditNickname; }},
        {"the page heading editor", [](KeyboardHome& t) { t.holdHeading(); },
         [](KeyboardHome& t) -> forms::TextBox& { return t.form.EditComp1; }},
        {"the PageMenu's name field",
         [](KeyboardHome& t) {
             t.popPageMenu();
             t.input.click(t.form.NewPageButtText);
         },
         [](KeyboardHome& t) -> forms::TextBox& { return t.form.EditOrAddPage; }},
    };
    // Every name, note and filter by what it is.
    const auto named = [](KeyboardHome& t) {
        std::map<std::string, std::string> out = t.writing();
        for (int i : t.form.ButtNickname.indices())
            out["nickname " + std::to_string(i)] = t.form.ButtNickname[i].Tag.toStdString();
        for (int i : t.form.PageMenuItemText.indices())
            out["page " + std::to_string(i)] = t.form.PageMenuItemText[i].Caption().toStdString();
        return out;
    };
    for (const auto& e : editors)
        for (const int shift : {0, int(forms::vbShiftMask)}) {
            SCOPED_TRACE(std::string(e.what) + (shift ? ", Shift+Tab" : ", Tab"));
            auto t = std::make_unique<KeyboardHome>();
            const auto before = named(*t);
            e.open(*t);
            forms::TextBox& editor = e.editor(*t);
            ASSERT_TRUE(editor.Visible());
            t->input.typeText(editor, QStringLiteral("Tabbed"));
            t->input.key(t->form, forms::vbKeyTab, shift);
            for (forms::TextBox* other : {&t->form.EditNickname, &t->form.EditComp1, &t->form.EditOrAddPage})
                if (other != &editor) {
                    EXPECT_FALSE(other->Visible()) << other->Name().toStdString();
                }
            t->input.key(t->form, forms::vbKeyA + 25);
            t->input.key(t->form, forms::vbKeyReturn);
            std::vector<std::string> changed;
            for (const auto& [what, text] : named(*t))
                if (!before.contains(what) || before.at(what) != text) {
                    changed.push_back(what);
                    EXPECT_EQ(text.rfind("Tabbed", 0), 0u) << what << ": " << text;
                }
            EXPECT_LE(changed.size(), 1u);
        }
}
