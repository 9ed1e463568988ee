#include "PageInSightFixture.h"

#include "core/TagChain.h"

#include <QStringList>

#include <string>

namespace {

using forms::Px;

// The window of PageInSight on a screen where the whole sample page is in
// sight, with programs' windows in the ActiveStack and a folder on the
// clipboard.
struct Edited : PageInSight {
    QString copied;
    // The window whose button was clicked in the ActiveStack.
    platform::WindowId clickedWindow = 0;
    int boxesBefore = 0;
    // The edit lies in a PageMenu the user opened.
    bool inOpenPageMenu = false;

    Edited() : PageInSight({1280, 1024})
    {
        for (platform::WindowId w = 4201; w <= 4204; ++w)
            os.windows.open(w, QStringLiteral("xterm %1").arg(w));
        copied = dir.filePath(QStringLiteral("copied"));
        QDir(dir.path()).mkdir(QStringLiteral("copied"));
        os.files.addFolder(copied);
        services.clipboard.setForeign(copied);
        services.clock.advance(300);
        boxesBefore = int(boxesInSight().size());
    }

    // A click on the heading's bar, past its picture and the heading editor
    // when that is open: the PageMenu pops there.
    double headingX = 0;
    void clickHeading()
    {
        const forms::Image& mark = form.TopPageButPic;
        const forms::TextBox& editor = form.EditComp1;
        double right = mark.Left() + mark.Width();
        if (editor.Visible())
            right = std::max(right, editor.Left() + editor.Width());
        headingX = right + 450 - form.TopPageButTray.Left();
        const QPointF at(headingX, form.TopPageButTray.Height() / 2);
        input.move(form.TopPageButTray, at);
        input.click(form.TopPageButTray, at);
        services.clock.advance(200);
    }
    // The pointer comes to a control, then clicks it.
    void moveAndClick(forms::Control& control, QPointF at)
    {
        input.move(control, at);
        input.click(control, at);
    }
    int fancyBox() { return PageInput{input, form}.fancyBox(); }
    // The boxes on the page in sight, front first.
    std::vector<int> boxesInSight()
    {
        std::vector<int> out;
        const auto children = form.BoxxArea[core::GetCurrentPage(form)].children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->Name() == u"Boxx" && (*it)->Visible())
                out.push_back((*it)->Index());
        return out;
    }
    // A spot of the Box Section in sight with nothing on it, nor above and
    // left of it where the Caddie comes.
    QPointF bareBoxSection()
    {
        forms::PictureBox& area = form.BoxxArea[core::GetCurrentPage(form)];
        const auto bare = [&](QPointF at) {
            return app.input().hitTest(form, forms::InputSim::formPixels(area, at)).control == &area;
        };
        for (double y = area.Height() - Px(20); y > Px(60); y -= Px(20))
            for (double x = Px(60); x < area.Width() - Px(20); x += Px(20))
                if (bare({x, y}) && bare({x - Px(50), y - Px(50)}) && bare({x - Px(50), y}) && bare({x, y - Px(50)}))
                    return {x, y};
        ADD_FAILURE() << "no bare spot in the Box Section";
        return {};
    }
};

// A place the user clicks, reached by the pointer as a hand reaches it,
// and what the user sees after the click, in words.
struct Place {
    const char* what;
    std::function<void(Edited&)> click;
    std::function<std::string(Edited&)> seen;
    // What the click shows with no edit open.
    std::function<std::string(Edited&)> expected;
};

std::string PageInSightNamed(Edited& t) { return "page " + t.form.TopPageButText.Caption().toStdString(); }

std::string PageMenuAt(double left) { return "the PageMenu at " + QString::number(left).toStdString(); }

const Place Places[] = {
    {"another page's PageMenu entry",
     [](Edited& t) {
         if (!t.form.PageMenuBase.Visible())
             t.clickHeading();
         t.moveAndClick(t.form.PageMenuItemText[t.errands], QPointF(Px(20), Px(6)));
     },
     PageInSightNamed, [](Edited&) { return std::string("page Errands"); }},
    {"the page heading", [](Edited& t) { t.clickHeading(); },
     [](Edited& t) { return t.form.PageMenuBase.Visible() ? PageMenuAt(t.form.PageMenuBase.Left()) : "no PageMenu"; },
     // A click on the heading closes a PageMenu the user opened.
     [](Edited& t) { return t.inOpenPageMenu ? std::string("no PageMenu") : PageMenuAt(t.headingX); }},
    {"a page button on the page",
     [](Edited& t) {
         forms::PictureBox& icon = t.form.ButtIcon[t.toErrands];
         t.moveAndClick(icon, QPointF(icon.Width() / 2, icon.Height() / 2));
     },
     PageInSightNamed, [](Edited&) { return std::string("page Errands"); }},
    {"a box's title bar",
     [](Edited& t) {
         forms::PictureBox& bar = t.form.BoxxTitleTray[t.fancyBox()];
         t.moveAndClick(bar, QPointF(bar.Width() / 2, bar.Height() / 2));
     },
     [](Edited& t) {
         const int front = t.boxesInSight().front();
         return "current " + t.form.BoxxTitleText[core::CurrentBoxx(t.form)].Caption().toStdString() + ", in front " +
                t.form.BoxxTitleText[front].Caption().toStdString();
     },
     [](Edited&) { return std::string("current Fancy Buttons, in front Fancy Buttons"); }},
    {"an entry of a box's list",
     [](Edited& t) {
         forms::ListView& list = t.form.FolderList[t.fancyBox()];
         const double row = forms::ListView::RowPixels * Px();
         int n = 0;
         for (int i = 1; i <= list.ListItems().Count(); ++i)
             if (list.ListItems().item(i).Text() == u"Text Block")
                 n = i;
         t.moveAndClick(list, QPointF(list.Width() / 3, forms::ListView::HeaderPixels * Px() + (n - 0.5) * row));
     },
     [](Edited& t) {
         QStringList chosen;
         const forms::ListView& list = t.form.FolderList[t.fancyBox()];
         for (int i = 1; i <= list.ListItems().Count(); ++i)
             if (list.ListItems().item(i).Selected())
                 chosen << list.ListItems().item(i).Text();
         return "chosen " + chosen.join(u", ").toStdString();
     },
     [](Edited&) { return std::string("chosen Text Block"); }},
    {"the MainPanel's new-box button", [](Edited& t) { t.moveAndClick(t.form.NewBoxxBut, QPointF(Px(20), Px(20))); },
     [](Edited& t) { return "boxes " + std::to_string(t.boxesInSight().size()); },
     [](Edited& t) { return "boxes " + std::to_string(t.boxesBefore + 1); }},
    {"a window's button in the ActiveStack",
     [](Edited& t) {
         // The lowest, below where a PageMenu pops beside the MainPanel.
         int b = 0;
         for (const QString& item : core::ChainItems(t.form.AllActiveTray.Tag))
             if (b == 0 || t.form.ButtTray[item.toInt()].Top() > t.form.ButtTray[b].Top())
                 b = item.toInt();
         t.clickedWindow = platform::windowIdFromText(core::GetButtonKind(t.form, b)).value_or(0);
         forms::PictureBox& icon = t.form.ButtIcon[b];
         t.moveAndClick(icon, QPointF(icon.Width() / 2, icon.Height() / 2));
     },
     [](Edited& t) {
         const auto& asked = t.os.windows.requests;
         return asked.empty() || asked.back().action != platform::FakeDesktopWindows::Action::BringForward
                    ? std::string("no window brought forward")
                    : "window " + std::to_string(asked.back().id) + " brought forward";
     },
     [](Edited& t) { return "window " + std::to_string(t.clickedWindow) + " brought forward"; }},
    {"the Clipboard Caddie over the Box Section",
     [](Edited& t) {
         forms::PictureBox& area = t.form.BoxxArea[core::GetCurrentPage(t.form)];
         const QPointF spot = t.bareBoxSection();
         t.input.move(area, spot - QPointF(Px(40), Px(40)));
         t.input.move(area, spot);
         t.input.click(t.form.Floater, QPointF(Px(9), Px(9)));
     },
     [](Edited& t) {
         const std::vector<int> boxes = t.boxesInSight();
         return boxes.empty() ? std::string("no box")
                              : "front box " + t.form.BoxxTitleText[boxes.front()].Tag.toStdString();
     },
     [](Edited& t) { return "front box " + t.copied.toStdString() + "/"; }},
};

// The edits besides those of PageInSight: the PageMenu's name field, and a
// page renamed by its heading, the rename ended by Enter.
struct Edit {
    const char* what;
    std::function<void(Edited&)> open;
};

std::vector<Edit> Edits()
{
    std::vector<Edit> out{{"no edit", [](Edited&) {}}};
    for (const Field& field : Fields)
        out.push_back({field.what, [&field](Edited& t) { field.open(t); }});
    out.push_back({"the PageMenu's name field", [](Edited& t) {
                       t.popPageMenu();
                       t.inOpenPageMenu = true;
                       t.input.click(t.form.NewPageButtText);
                       ASSERT_TRUE(t.form.EditOrAddPage.isShowing());
                       t.input.typeText(t.form.EditOrAddPage, QStringLiteral("Chores"));
                   }});
    out.push_back({"the heading editor ended by Enter", [](Edited& t) {
                       t.holdHeading();
                       t.input.typeText(t.form.EditComp1, QStringLiteral("Renamed"));
                       t.input.key(t.form.EditComp1, forms::vbKeyReturn);
                       ASSERT_FALSE(t.form.EditComp1.Visible());
                   }});
    return out;
}

// The click that ends an edit, or the first after it, does what it does with
// no edit open.
void ExpectTheClickDoesItsWork(const Place& place)
{
    for (const Edit& edit : Edits()) {
        SCOPED_TRACE(std::string(edit.what) + ", then a click on " + place.what);
        Edited t;
        edit.open(t);
        place.click(t);
        EXPECT_EQ(place.seen(t), place.expected(t));
        t.form.DataLoaded = false;
    }
}

TEST(ClickThatEndsAnEdit, OnAnotherPagesEntry) { ExpectTheClickDoesItsWork(Places[0]); }
TEST(ClickThatEndsAnEdit, OnTheHeading) { ExpectTheClickDoesItsWork(Places[1]); }
TEST(ClickThatEndsAnEdit, OnAPageButton) { ExpectTheClickDoesItsWork(Places[2]); }
TEST(ClickThatEndsAnEdit, OnABoxTitle) { ExpectTheClickDoesItsWork(Places[3]); }
TEST(ClickThatEndsAnEdit, OnABoxList) { ExpectTheClickDoesItsWork(Places[4]); }
TEST(ClickThatEndsAnEdit, OnTheNewBoxButton) { ExpectTheClickDoesItsWork(Places[5]); }
TEST(ClickThatEndsAnEdit, OnTheActiveStack) { ExpectTheClickDoesItsWork(Places[6]); }
TEST(ClickThatEndsAnEdit, OnTheCaddie) { ExpectTheClickDoesItsWork(Places[7]); }

} // namespace
