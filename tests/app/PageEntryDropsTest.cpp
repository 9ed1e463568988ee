#include "PageSession.h"

#include "forms/Units.h"

#include <functional>
#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace {

using forms::Px;

const QString Sample = QStringLiteral("Example Page");
const QString Errands = QStringLiteral("Errands");
const QString Web = QStringLiteral("Example Web Site");
const QString Copy = QStringLiteral("Drop button here to create a new copy of the original.");
const QString Nothing = QStringLiteral("Nothing will happen if this is dropped here.");
const QString NothingForAButton = QStringLiteral("Nothing will happen if this button is dropped here.");
const QString Item = QStringLiteral("Drop item here to create a button.");
const QString BoxButton = QStringLiteral("Drop box here to create a Box Button.");
const QString PageButton = QStringLiteral("Drop page here to create a Page Button.");

// One run of the program on the shared data folder, with the buttons it
// shows.
struct Session : PageSession {
    // The buttons of each page by nickname, with their tops.
    std::multimap<QString, double> buttonsOn(const QString& name)
    {
        std::multimap<QString, double> out;
        const forms::Container* tray = &form.SidePanelTray[page(name)];
        for (int b : form.ButtTray.indices())
            if (const forms::Label* nick = form.ButtNickname.find(b);
                b > 0 && form.ButtTray[b].container() == tray && nick && form.ButtIcon[b].Tag != u"page")
                out.emplace(nick->Tag, form.ButtTray[b].Top());
        return out;
    }
    int sampleWebButton()
    {
        const forms::Container* tray = &form.SidePanelTray[page(Sample)];
        for (int b : form.ButtTray.indices())
            if (const forms::Label* nick = form.ButtNickname.find(b);
                b > 0 && form.ButtTray[b].container() == tray && nick && nick->Tag == Web)
                return b;
        ADD_FAILURE() << "no sample web button";
        return 0;
    }
    // The sample web button taken by its icon and dragged down a little.
    void takeWebButton(int shift)
    {
        forms::PictureBox& icon = form.ButtIcon[sampleWebButton()];
        const QPointF at(icon.Width() / 2, icon.Height() / 2);
        input.move(icon, at);
        input.press(icon, at, forms::vbLeftButton, shift);
        input.move(icon, at + QPointF(0, 150), shift);
    }
    // The page heading taken and dragged down a little.
    void takeHeading(int shift)
    {
        forms::Label& heading = form.TopPageButText;
        const QPointF at(Px(10), heading.Height() / 2);
        input.move(heading, at);
        input.press(heading, at, forms::vbLeftButton, shift);
        input.move(heading, at + QPointF(0, 150), shift);
    }
    // A page's entry taken from the PageMenu and dragged a little.
    void takeEntry(const QString& name, int shift)
    {
        user.popPageMenu();
        forms::PictureBox& entry = form.PageMenuItem[page(name)];
        const QPointF at(Px(45), Px(6));
        input.move(entry, at);
        input.press(entry, at, forms::vbLeftButton, shift);
        input.move(entry, at + QPointF(0, 150), shift);
    }
    // Up the page heading's row beside the MainPanel, where the drag opens
    // the PageMenu.
    void overTheHeading(int shift)
    {
        forms::Image& row = form.TopPageButTray;
        input.move(row, QPointF(form.MainPanel.Left() - Px(30) - row.Left(), row.Height() / 2), shift);
        ASSERT_TRUE(form.PageMenuTray_tray.Visible());
    }
    // Past the first letters of a page's name in the PageMenu.
    void overTheEntry(const QString& name, int shift)
    {
        input.move(form.PageMenuItemText[page(name)], QPointF(Px(40), Px(6)), shift);
        input.move(form.PageMenuItemText[page(name)], QPointF(Px(45), Px(6)), shift);
    }
};

std::map<QString, int> SavedCount(const DataFolder& folder, const QString& nickname)
{
    std::map<QString, int> out;
    for (const core::ButtRecord& r : ButtonRecords(folder.read(Buttons)))
        if (r.nickname.trimmed() == nickname)
            ++out[r.pageName.trimmed()];
    return out;
}

int Count(const std::multimap<QString, double>& buttons, const QString& nickname)
{
    return int(buttons.count(nickname));
}

// A button of the sample page, a Fancy Button of the "Fancy Buttons" box,
// that box by its title or the sample page by its heading, dragged up the
// heading into the PageMenu and let go on an entry, "(Add a New Page)", the
// PageMenu's frame or the page the entry turned to, or dragged straight onto
// a button; a page's entry dragged onto a button: the InfoBar says what the
// drop does, the drop does it, and a close and a start show the same. Ctrl
// held changes nothing.
TEST(PageEntryDrops, TheHintOverThePageMenuSaysWhatTheDropDoes)
{
    enum Source { WebButton, FancyTextBlock, FancyBox, SampleHeading, ErrandsEntry };
    struct Case {
        const char* what;
        Source source;
        // Where the drag ends, from over the heading.
        std::function<forms::Control&(Session&, QPointF&, int)> to;
        QString hint;
        // How many of the dragged kind the drop adds to the other page.
        int madeThere;
        // ... and to the sample page.
        int madeHere = 0;
        // The drag goes up the heading first.
        bool upTheHeading = true;
    };
    const auto entry = [](const QString& name) {
        return [name](Session& s, QPointF& at, int shift) -> forms::Control& {
            s.overTheEntry(name, shift);
            at = QPointF(Px(45), Px(6));
            return s.form.PageMenuItemText[s.page(name)];
        };
    };
    const auto addEntry = [](Session& s, QPointF& at, int shift) -> forms::Control& {
        s.overTheEntry(Errands, shift);
        at = QPointF(Px(10), Px(6));
        s.input.move(s.form.NewPageButtText, at, shift);
        return s.form.NewPageButtText;
    };
    const auto edge = [](Session& s, QPointF& at, int shift) -> forms::Control& {
        s.overTheEntry(Errands, shift);
        at = QPointF(Px(20), Px(5));
        s.input.move(s.form.PageMenuBase, at, shift);
        return s.form.PageMenuBase;
    };
    const auto turnedPage = [](Session& s, QPointF& at, int shift) -> forms::Control& {
        s.overTheEntry(Errands, shift);
        forms::PictureBox& page = s.form.SidePanelTray[s.page(Errands)];
        at = QPointF(Px(100), Px(200));
        s.input.move(page, at, shift);
        return page;
    };
    // Straight onto the sample web button, past the Button Section.
    const auto webButton = [](Session& s, QPointF& at, int shift) -> forms::Control& {
        forms::PictureBox& icon = s.form.ButtIcon[s.sampleWebButton()];
        at = QPointF(icon.Width() / 2, icon.Height() / 2);
        s.input.move(icon, at, shift);
        return icon;
    };
    const QString turn = QStringLiteral("Drag over these page names to turn pages. ");
    const Case cases[] = {
        {"a button onto another page's entry", WebButton, entry(Errands), turn + Copy, 1},
        {"a button onto its own page's entry", WebButton, entry(Sample), turn + NothingForAButton, 0},
        {"a button onto \"(Add a New Page)\"", WebButton, addEntry, Nothing, 0},
        {"a button onto the PageMenu's frame", WebButton, edge, Nothing, 0},
        {"a button onto the page its entry turned to", WebButton, turnedPage, Copy, 1},
        {"a Fancy Button onto another page's entry", FancyTextBlock, entry(Errands), turn + Item, 1},
        {"a box onto another page's entry", FancyBox, entry(Errands), turn + BoxButton, 1},
        {"a box onto its own page's entry", FancyBox, entry(Sample), turn + BoxButton, 0, 1},
        {"a box onto \"(Add a New Page)\"", FancyBox, addEntry, Nothing, 0},
        {"a box onto the PageMenu's frame", FancyBox, edge, Nothing, 0},
        {"a box onto the page its entry turned to", FancyBox, turnedPage, BoxButton, 1},
        {"a box onto a button", FancyBox, webButton, BoxButton, 0, 1, false},
        {"the heading onto another page's entry", SampleHeading, entry(Errands), turn + PageButton, 1},
        {"the heading onto its own page's entry", SampleHeading, entry(Sample), turn + PageButton, 0, 1},
        {"the heading onto \"(Add a New Page)\"", SampleHeading, addEntry, Nothing, 0},
        {"the heading onto the page its entry turned to", SampleHeading, turnedPage, PageButton, 1},
        {"the heading onto a button", SampleHeading, webButton, PageButton, 0, 1, false},
        {"another page's entry onto a button", ErrandsEntry, webButton, PageButton, 0, 1, false},
    };
    for (const Case& c : cases)
        for (int shift : {0, int(forms::vbCtrlMask)}) {
            SCOPED_TRACE(std::string(c.what) + (shift ? " with Ctrl" : ""));
            DataFolder folder;
            // A second page added, the sample page left shown: a later start
            // shows it.
            auto s = std::make_unique<Session>();
            s->user.addPage(Errands);
            s->user.turnTo(s->page(Sample));
            s->form.Unload();
            s.reset();
            s = std::make_unique<Session>();
            ASSERT_EQ(core::GetCurrentPage(s->form), s->page(Sample));
            const QString kind = c.source == WebButton        ? Web
                                 : c.source == FancyTextBlock ? QStringLiteral("Text Block")
                                 : c.source == FancyBox       ? QStringLiteral("Fancy Buttons")
                                 : c.source == SampleHeading  ? Sample
                                                              : Errands;
            const auto sampleBefore = s->buttonsOn(Sample);
            const int errandsBefore = Count(s->buttonsOn(Errands), kind);
            if (c.source == WebButton)
                s->takeWebButton(shift);
            else if (c.source == FancyTextBlock)
                s->user.takeFancyButton(QStringLiteral("Text Block"), shift);
            else if (c.source == FancyBox)
                s->user.takeFancyBox(shift);
            else if (c.source == SampleHeading)
                s->takeHeading(shift);
            else
                s->takeEntry(Errands, shift);
            if (c.upTheHeading)
                s->overTheHeading(shift);
            QPointF at;
            forms::Control& target = c.to(*s, at, shift);
            EXPECT_EQ(s->form.InfoCaption.Caption().toStdString(), c.hint.toStdString());
            s->input.release(target, at, forms::vbLeftButton, shift);

            if (c.madeHere == 0) {
                EXPECT_EQ(s->buttonsOn(Sample), sampleBefore) << "the sample page is as it was";
            }
            const int onSample = Count(s->buttonsOn(Sample), kind);
            EXPECT_EQ(onSample - Count(sampleBefore, kind), c.madeHere);
            EXPECT_EQ(Count(s->buttonsOn(Errands), kind) - errandsBefore, c.madeThere);
            const int onErrands = Count(s->buttonsOn(Errands), kind);
            s->form.Unload();
            s.reset();

            const auto saved = SavedCount(folder, kind);
            EXPECT_EQ(saved.count(Errands) ? saved.at(Errands) : 0, onErrands) << "the buttons file";
            EXPECT_EQ(saved.count(Sample) ? saved.at(Sample) : 0, onSample) << "the buttons file";
            s = std::make_unique<Session>();
            EXPECT_EQ(Count(s->buttonsOn(Errands), kind), onErrands) << "after a start";
            EXPECT_EQ(Count(s->buttonsOn(Sample), kind), onSample) << "after a start";
            if (c.madeHere == 0) {
                EXPECT_EQ(s->buttonsOn(Sample), sampleBefore) << "after a start";
            }
            s->form.Unload();
        }
}

} // namespace
