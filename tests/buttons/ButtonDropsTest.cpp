#include "DropFixture.h"
#include "support/PageInput.h"
#include "window/FirstStartFixture.h"

#include "boxes/Boxes.h"
#include "core/BoxxModel.h"
#include "core/PathHelpers.h"
#include "core/TagChain.h"
#include "engine/Engine.h"
#include "forms/Units.h"
#include "pages/Pages.h"

#include <QFile>
#include <QTemporaryDir>

#include <QMimeData>
#include <QUrl>

namespace {

const QString kGrouperOnly = QStringLiteral("Only grouper fancy buttons can be created here.");
const QString kStoredOnly = QStringLiteral("Only buttons for stored items can be created here.");
const QString kStripRefusal = QStringLiteral("Only non-fancy buttons can be created in a button strip.");

using ButtonDrops = DropFixture;

TEST_F(ButtonDrops, AButtonDraggedWithinItsPageMovesAndTheSectionIsRestacked)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    const int moved = button(10, 0, QStringLiteral("/x/a"), page, 300);
    const int other = button(11, 0, QStringLiteral("/x/b"), page, 1200);
    markSeen();

    drag(moved, page, QPointF(500, 3000));

    EXPECT_TRUE(newButtons().empty()) << "a move makes no copy";
    EXPECT_EQ(form.ButtTray[moved].container(), &page);
    EXPECT_EQ(form.ButtTray[other].Top(), 1200);
    EXPECT_GE(form.ButtTray[moved].Top(), form.ButtTray[other].Top() + form.ButtTray[other].Height());
    EXPECT_TRUE(form.ButtTray[moved].Visible());
    EXPECT_TRUE(form.TimerAA.Enabled()) << "the drop switches the running-window timer back on";
    EXPECT_TRUE(form.TimerDate.Enabled());
    EXPECT_EQ(form.MouseDownX, 0);
    EXPECT_EQ(form.MouseDownY, 0);
}

// Source x target: what a drop copies, moves or refuses.
TEST_F(ButtonDrops, TheDropMatrix)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    const int stored = button(10, 0, QStringLiteral("/x/stored"), page, 300);
    const int line = button(11, 10, QStringLiteral("Separator Line"), page, 1200);
    forms::PictureBox& pageStrip = strip(12, page, 2200);
    const int member = button(13, 0, QStringLiteral("/x/member"), pageStrip, 600);
    const int active = activeButton(0x500, QStringLiteral("Editor"));
    const int storedThere = button(14, 0, QStringLiteral("/x/there"), form.AllStoredTray, 300);
    const int dots = button(15, 10, QStringLiteral("Separator Line"), form.AllStoredTray, 1200);
    forms::PictureBox& storedStrip = strip(16, form.AllStoredTray, 2200);

    enum Outcome { Copy, Move, Refused };
    struct Case {
        const char* what;
        int source;
        forms::Control* target;
        QPointF at;
        Outcome outcome;
        forms::Container* copyIn = nullptr; // the copy's container
        QString message = {};               // the refusal shown
    };
    const Case cases[] = {
        {"stored button onto the Stored Section", stored, &form.AllStoredTray, {300, 1800}, Copy, &form.AllStoredTray},
        {"stored button onto the ActiveStack", stored, &form.AllActiveTray, {300, 15}, Refused, nullptr, kGrouperOnly},
        {"active button onto the Stored Section",
         active,
         &form.AllStoredTray,
         {300, 1800},
         Refused,
         nullptr,
         kStoredOnly},
        {"active button onto a page", active, &page, {300, 4000}, Copy, &page},
        {"Separator Line onto the ActiveStack", line, &form.AllActiveTray, {300, 15}, Copy, &form.AllActiveTray},
        {"stored button onto a strip of its page", stored, &pageStrip, {1500, 200}, Copy, &pageStrip},
        {"page's button into the Stored Section's strip", stored, &storedStrip, {1500, 200}, Copy, &storedStrip},
        {"strip member onto its strip's page", member, &page, {300, 3500}, Copy, &page},
        {"Fancy Button onto a strip of its own page", line, &pageStrip, {2000, 200}, Move, nullptr, kStripRefusal},
        {"Fancy Button onto a strip of another tray", dots, &pageStrip, {2000, 200}, Copy, &page},
        {"stored button within the Stored Section", storedThere, &form.AllStoredTray, {300, 1900}, Move},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        markSeen();
        forms::Container* home = form.ButtTray[c.source].container();
        // The last refusal's hold on the InfoBar is over.
        form.Timer4title.setEnabled(false);
        form.InfoCaption.setCaption(QString());
        drag(c.source, *c.target, c.at);
        const std::vector<int> made = newButtons();
        EXPECT_EQ(form.ButtTray[c.source].container(), home) << "the source stays in its container";
        switch (c.outcome) {
        case Copy:
            ASSERT_EQ(made.size(), 1u);
            EXPECT_EQ(form.ButtTray[made[0]].container(), c.copyIn);
            EXPECT_TRUE(chained(*c.copyIn, made[0]));
            EXPECT_EQ(form.ButtIcon[made[0]].Tag, form.ButtIcon[c.source].Tag);
            break;
        case Move:
            EXPECT_TRUE(made.empty());
            // A strip says it refused the button that then moved in its tray.
            if (c.message.isEmpty())
                EXPECT_FALSE(form.InfoCaption.Caption().startsWith(QStringLiteral("Only ")))
                    << "a move shows no refusal";
            else
                EXPECT_EQ(form.InfoCaption.Caption().toStdString(), c.message.toStdString());
            break;
        case Refused:
            EXPECT_TRUE(made.empty());
            EXPECT_EQ(form.InfoCaption.Caption(), c.message);
            break;
        }
    }
}

TEST_F(ButtonDrops, AStripMemberDraggedAlongItsStripMovesThere)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    forms::PictureBox& members = strip(12, page, 600);
    const int first = button(13, 0, QStringLiteral("/x/one"), members, 100);
    const int second = button(14, 0, QStringLiteral("/x/two"), members, 1000);
    markSeen();

    drag(first, members, QPointF(2500, 200));

    EXPECT_TRUE(newButtons().empty());
    EXPECT_EQ(form.ButtTray[first].container(), &members);
    EXPECT_GT(form.ButtTray[first].Left(), form.ButtTray[second].Left()) << "re-sorted along the strip";
    const QStringList order = core::ChainItems(members.Tag);
    EXPECT_LT(order.indexOf(QString::number(second)), order.indexOf(QString::number(first)));
}

// Files dropped from a file manager on the empty part of a page.
TEST_F(ButtonDrops, FiveFilesDroppedOnTheEmptyPageLandTogetherInOrder)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    const int above = button(10, 0, QStringLiteral("/x/above"), page, 300);
    const int below1 = button(11, 0, QStringLiteral("/x/below1"), page, 1200);
    const int below2 = button(12, 0, QStringLiteral("/x/below2"), page, 2100);
    markSeen();
    QStringList paths;
    QList<QUrl> urls;
    for (int i = 1; i <= 5; ++i) {
        paths << QStringLiteral("/data/file%1.txt").arg(i);
        os.files.addFile(paths.back());
        urls << QUrl::fromLocalFile(paths.back());
    }
    QMimeData data;
    data.setUrls(urls);

    input.oleDrop(page, data, QPointF(3000, 1000));

    const std::vector<int> made = newButtons();
    ASSERT_EQ(made.size(), 5u);
    const std::vector<int> order = byTop(page);
    std::vector<int> expected{above};
    expected.insert(expected.end(), made.begin(), made.end());
    expected.insert(expected.end(), {below1, below2});
    EXPECT_EQ(order, expected);
    EXPECT_EQ(form.ButtTray[above].Top(), 300);
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(form.ButtIcon[made[i]].Tag, paths[int(i)]);
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_GE(form.ButtTray[order[i]].Top(),
                  form.ButtTray[order[i - 1]].Top() + form.ButtTray[order[i - 1]].Height());
}

// A path longer than a button keeps is refused with the reason; the files
// beside it, up to the longest a button keeps, still become buttons.
TEST_F(ButtonDrops, APathTooLongToKeepMakesNoButton)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    markSeen();
    // Emoji sequences of 4 to 25 bytes, as in the path a cut would have broken.
    const QString folder = QStringLiteral("/data/") + QString(60, u'a') + QStringLiteral("/");
    QString tooLong = folder;
    while (tooLong.toUtf8().size() <= 512)
        tooLong += QStringLiteral("👩‍👩‍👧‍👦");
    QString longest = folder + QString(512 - int(folder.toUtf8().size()), u'x');
    ASSERT_EQ(longest.toUtf8().size(), 512);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(tooLong), QUrl::fromLocalFile(longest)});
    os.files.addFile(tooLong);
    os.files.addFile(longest);
    services.prompt.expect(QStringLiteral("a button keeps at most 512"));

    input.oleDrop(page, data, QPointF(3000, 1000));

    EXPECT_TRUE(services.prompt.allAnswered());
    const std::vector<int> made = newButtons();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(form.ButtIcon[made[0]].Tag, longest);
}

// Files dropped from another program on a button land below it in the
// order dropped, however many there are and wherever on it they are let go.
TEST_F(ButtonDrops, FilesDroppedOnAButtonLandBelowItInOrder)
{
    for (int count : {1, 2, 3, 30}) {
        for (double y : {60.0, 500.0}) {
            SCOPED_TRACE(testing::Message() << count << " files at y " << y);
            forms::PictureBox& page = form.SidePanelTray[2];
            showPage(2);
            for (int b : byTop(page))
                engine::RemoveButton(form, b, 1, false);
            seen.clear();
            const int above = button(40, 0, QStringLiteral("/x/above"), page, 300);
            const int target = button(41, 0, QStringLiteral("/x/target"), page, 1200);
            const int below = button(42, 0, QStringLiteral("/x/below"), page, 2100);
            markSeen();
            QList<QUrl> urls;
            for (int i = 1; i <= count; ++i) {
                const QString path = QStringLiteral("/data/file%1.txt").arg(i);
                os.files.addFile(path);
                urls << QUrl::fromLocalFile(path);
            }
            QMimeData data;
            data.setUrls(urls);

            input.oleDrop(form.ButtTray[target], data, QPointF(300, y));

            const std::vector<int> made = newButtons();
            ASSERT_EQ(made.size(), std::size_t(count));
            std::vector<int> expected{above, target};
            expected.insert(expected.end(), made.begin(), made.end());
            expected.push_back(below);
            EXPECT_EQ(byTop(page), expected);
            EXPECT_EQ(form.ButtTray[target].Top(), 1200);
        }
    }
}

// A long web address dropped on a page is named to fit the page at once.
TEST_F(ButtonDrops, AWebLinkDroppedOnThePageIsNamedToFitIt)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    markSeen();
    QMimeData data;
    data.setText(QStringLiteral("https://example.org/a/rather/long/path/to/some/page.html"));

    input.oleDrop(page, data, QPointF(3000, 600));

    const std::vector<int> made = newButtons();
    ASSERT_EQ(made.size(), 1u);
    const int b = made[0];
    const QString shown = form.ButtNickname[b].Caption();
    const QString again = [&] {
        buttons::SetButtonNickname(form, b, form.ButtNickname[b].Tag);
        return form.ButtNickname[b].Caption();
    }();
    EXPECT_EQ(shown, again) << "as it is named at the next start";
    EXPECT_EQ(form.ButtTray[b].container(), &page);
}

// A page's PageMenu entry or the heading of the page shown, dropped where
// buttons live, becomes a button for that page.
TEST_F(ButtonDrops, PageEntriesAndTheHeadingBecomePageButtons)
{
    forms::PictureBox& members = strip(12, form.AllStoredTray, 600);
    const struct {
        const char* what;
        forms::Control* source;
        forms::Control* target;
        forms::Container* in;
        QString page;
    } cases[] = {
        {"entry onto the Stored Section", &form.PageMenuItem[2], &form.AllStoredTray, &form.AllStoredTray, "2"},
        {"heading onto a page", &form.TopPageButText, &form.SidePanelTray[1], &form.SidePanelTray[1], "1"},
        {"entry onto a strip", &form.PageMenuItem[2], &members, &members, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        markSeen();
        if (c.source == &form.TopPageButText) {
            // The heading's drag begins as the user's does, with a press
            // moved past the drag distance.
            const QPointF at(forms::Px(10), form.TopPageButText.Height() / 2);
            input.press(form.TopPageButText, at);
            input.move(form.TopPageButText, at + QPointF(0, 150));
            input.move(*c.target, QPointF(1500, 200));
            input.release(*c.target, QPointF(1500, 200));
        } else {
            dragControl(*c.source, *c.target, QPointF(1500, 200));
        }
        const std::vector<int> made = newButtons();
        ASSERT_EQ(made.size(), 1u);
        const int b = made[0];
        EXPECT_EQ(form.ButtTray[b].Tag, QStringLiteral("20"));
        EXPECT_EQ(form.ButtIcon[b].Tag, c.page);
        EXPECT_EQ(form.ButtNickname[b].Tag, QStringLiteral("Page %1").arg(c.page));
        EXPECT_EQ(form.ButtTray[b].container(), c.in);
        EXPECT_TRUE(chained(*c.in, b));
    }
}

// What the InfoBar says while a button is dragged over the trays, and while
// files from another program are dragged over a page or the Stored Section.
TEST_F(ButtonDrops, HintsWhileDragging)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    const int stored = button(10, 0, QStringLiteral("/x/a"), page, 300);
    const int spacer = button(11, 10, QStringLiteral("Spacer"), page, 1200);
    const int active = activeButton(0x600, QStringLiteral("Editor"));
    const struct {
        const char* what;
        int source;
        forms::Control* target;
        QString hint;
    } cases[] = {
        {"within its own page", stored, &page, "Drop button to relocate."},
        {"page button over the ActiveStack", stored, &form.AllActiveTray,
         "Only grouper fancy buttons can be created here."},
        {"group head over the ActiveStack", spacer, &form.AllActiveTray,
         "Drop button here to create a new copy of the original."},
        {"active button over the Stored Section", active, &form.AllStoredTray,
         "Only non-active buttons can be created here."},
        {"stored button over the Stored Section", stored, &form.AllStoredTray,
         "Drop button here to create a new copy of the original."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.InfoCaption.setCaption(QString());
        forms::Control& from = face(c.source);
        input.move(from, facePoint(c.source));
        input.press(from, facePoint(c.source));
        input.move(from, facePoint(c.source) + QPointF(0, 120));
        const QPointF at(300, 15);
        input.move(*c.target, at);
        EXPECT_EQ(form.InfoCaption.Caption(), c.hint);
        form.ButtTray[c.source].Drag(forms::vbCancelDrag);
        input.release(*c.target, at);
    }

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/a.txt"))});
    for (forms::Control* target :
         {static_cast<forms::Control*>(&page), static_cast<forms::Control*>(&form.AllStoredTray)}) {
        form.InfoCaption.setCaption(QString());
        input.oleOver(*target, data, QPointF(200, target->Height() - 200));
        EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Drop items here to create a Button for it."));
        input.oleLeave();
    }
}

// A box dropped on the Stored Section becomes a button for it, whose small
// picture tells whether a press will extend the box or return it.
TEST_F(ButtonDrops, ABoxBecomesABoxButtonShowingItsState)
{
    form.BoxxArea[1].Move(3000, 0, 9000, 8000);
    QTemporaryDir folder;
    os.files.addFolder(folder.path());
    double l = 0, t = 0, w = 3000, h = 3000;
    boxes::CreateBoxx(form, l, t, w, h, core::KindFolder, folder.path(), true);
    const int lidx = form.NewBoxxIdx;
    markSeen();

    dragControl(form.Boxx[lidx], form.AllStoredTray, QPointF(300, 1500));

    const std::vector<int> made = newButtons();
    ASSERT_EQ(made.size(), 1u);
    const int b = made[0];
    EXPECT_EQ(form.ButtTray[b].Tag, QStringLiteral("15"));
    EXPECT_EQ(form.ButtIcon[b].Tag, QString::number(lidx));
    EXPECT_EQ(form.ButtFullname[b].Tag, form.BoxxTitleText[lidx].Tag);
    EXPECT_TRUE(chained(form.AllStoredTray, b));

    pages::RefreshAllBoxxButtons(form);
    EXPECT_EQ(form.ButtDT[b].Picture(), form.ext_pic.Picture());
    click(b);
    ASSERT_TRUE(boxes::IsBoxxFullyExtended(form, lidx));
    pages::RefreshAllBoxxButtons(form);
    EXPECT_EQ(form.ButtDT[b].Picture(), form.ret_pic.Picture());
}

// The new-box icon dropped on a page becomes a button that opens a new box
// like the current one: its root and its filter.
TEST_F(ButtonDrops, TheNewBoxIconBecomesACloneBoxButton)
{
    form.BoxxArea[1].Move(3000, 0, 9000, 8000);
    QTemporaryDir folder;
    os.files.addFolder(folder.path());
    double l = 0, t = 0, w = 3000, h = 3000;
    boxes::CreateBoxx(form, l, t, w, h, core::KindFolder, folder.path(), true);
    const int model = form.NewBoxxIdx;
    form.Filter[model].setText(QStringLiteral("*.txt"));
    markSeen();

    // Over the new-box button's top left cell its icon shows there.
    input.move(form.NewBoxxBut, QPointF(60, 60));
    ASSERT_TRUE(form.ppIconn.Visible());
    const QPointF on(form.ppIconn.Width() / 2, form.ppIconn.Height() / 2);
    input.press(form.ppIconn, on);
    input.move(form.ppIconn, on + QPointF(0, 45));
    ASSERT_TRUE(app.drag().dragging());
    forms::PictureBox& page = form.SidePanelTray[1];
    input.move(page, QPointF(300, 1500));
    EXPECT_TRUE(form.InfoCaption.Caption().startsWith(QStringLiteral("Drop here to create a Clone Box Button")));
    input.release(page, QPointF(300, 1500));

    const std::vector<int> made = newButtons();
    ASSERT_EQ(made.size(), 1u);
    const int b = made[0];
    EXPECT_EQ(form.ButtTray[b].Tag, QStringLiteral("25"));
    EXPECT_EQ(form.ButtIcon[b].Tag, QStringLiteral("*.txt"));
    EXPECT_EQ(form.ButtFullname[b].Tag, folder.path());
    EXPECT_EQ(form.ButtNickname[b].Tag,
              QStringLiteral("New ") + core::ParentString(folder.path()) + QStringLiteral(" box"));
    EXPECT_TRUE(chained(page, b));

    click(b);
    const int opened = core::LastTagIndex(form.BoxxArea[1].Tag);
    ASSERT_NE(opened, model);
    EXPECT_EQ(form.BoxxTitleText[opened].Tag, folder.path());
    EXPECT_EQ(form.Filter[opened].Text(), QStringLiteral("*.txt"));
}

// The preview jumps under the pointer, so a press where the pointer rests,
// the middle of the button too, grabs it: dropped on the Stored Section or
// on a page's button it makes a Clone Box Button there, and never a box.
TEST_F(ButtonDrops, TheNewBoxIconIsGrabbedWhereverThePointerRests)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    const int onPage = button(10, 0, QStringLiteral("/x/a"), page, 300);
    form.BoxxArea[1].Move(3000, 0, 9000, 8000);
    QTemporaryDir folder;
    os.files.addFolder(folder.path());
    double l = 0, t = 0, w = 3000, h = 3000;
    boxes::CreateBoxx(form, l, t, w, h, core::KindFolder, folder.path(), true);
    const QString boxes = form.BoxxArea[1].Tag;
    markSeen();

    const struct {
        const char* what;
        forms::Control* target;
        QPointF at;
        forms::Container* madeIn;
    } cases[] = {
        {"the Stored Section", &form.AllStoredTray, {300, 1800}, &form.AllStoredTray},
        {"a page's button", &form.ButtIcon[onPage], {40, 40}, &page},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QPointF middle(form.NewBoxxBut.Width() / 2, form.NewBoxxBut.Height() / 2);
        input.move(form.NewBoxxBut, middle);
        input.press(form.NewBoxxBut, middle);
        input.move(form.NewBoxxBut, middle + QPointF(0, 60));
        ASSERT_TRUE(app.drag().dragging());
        input.move(*c.target, c.at);
        input.release(*c.target, c.at);
        const std::vector<int> made = newButtons();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(form.ButtTray[made[0]].Tag, QStringLiteral("25"));
        EXPECT_EQ(form.ButtTray[made[0]].container(), c.madeIn);
        EXPECT_EQ(form.BoxxArea[1].Tag, boxes) << "no box is made";
        markSeen();
    }
}

// A drop on any part of a button reaches the container that holds it: the
// tray, or the strip for a strip member and for the strip's own area.
TEST_F(ButtonDrops, DropsOnAButtonsPartsReachItsContainer)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    const int onPage = button(10, 0, QStringLiteral("/x/a"), page, 300);
    forms::PictureBox& members = strip(12, page, 1500);
    const int member = button(13, 0, QStringLiteral("/x/m"), members, 100);
    const int stored = button(14, 0, QStringLiteral("/x/s"), form.AllStoredTray, 300);
    const struct {
        const char* what;
        forms::Control* part;
        forms::Container* in;
    } cases[] = {
        {"icon of a page's button", &form.ButtIcon[onPage], &page},
        {"full name of a page's button", &form.ButtFullname[onPage], &page},
        {"nickname of a stored button", &form.ButtNickname[stored], &form.AllStoredTray},
        {"icon of a strip member", &form.ButtIcon[member], &members},
        {"the strip's own area", &members, &members},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        markSeen();
        dragControl(form.PageMenuItem[2], *c.part, QPointF(40, 40));
        const std::vector<int> made = newButtons();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(form.ButtTray[made[0]].Tag, QStringLiteral("20"));
        EXPECT_EQ(form.ButtTray[made[0]].container(), c.in);
        EXPECT_TRUE(chained(*c.in, made[0]));
    }
}

// Files dropped from another program on a Box Section become a folder box
// for the first path; text there and anything on the ActiveStack make
// nothing, and a drag over the stacks closes the PageMenu.
TEST_F(ButtonDrops, OutsideDropsOnTheBoxSectionAndTheStacks)
{
    forms::PictureBox& area = form.BoxxArea[1];
    area.Move(0, 0, 9000, 8000);
    QTemporaryDir first, second;
    os.files.addFolder(first.path());
    os.files.addFolder(second.path());
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(first.path()), QUrl::fromLocalFile(second.path())});
    QMimeData text;
    text.setText(QStringLiteral("https://example.org/"));
    const auto boxesHere = [&] { return core::ChainItems(area.Tag); };
    markSeen();

    input.oleOver(area, files, QPointF(300, 600));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Drop items here to create a Button for it. Only the first "
                                                         "of these 2 items makes a box here."));
    input.oleDrop(area, files, QPointF(300, 600));
    const QStringList made = boxesHere();
    ASSERT_EQ(made.size(), 1) << "one folder box, for the first path";
    EXPECT_EQ(form.BoxxTitleText[made[0].toInt()].Tag, first.path());
    EXPECT_EQ(form.Boxx[made[0].toInt()].Left(), 300);
    input.oleDrop(area, text, QPointF(300, 1500));
    EXPECT_EQ(boxesHere(), made) << "text makes no box";
    EXPECT_TRUE(newButtons().empty()) << "a Box Section holds no buttons";

    // The ActiveStack shows once it holds a running program.
    activeButton(0x500, QStringLiteral("Editor"));
    markSeen();
    for (forms::PictureBox* stack : {&form.AllActiveTray, &form.AllStoredTray}) {
        // Over the page first, which pops the PageMenu; then below it.
        input.oleOver(form.SidePanelTray[1], files, QPointF(300, 3000));
        ASSERT_TRUE(form.PageMenuTray_tray.Visible());
        input.oleOver(*stack, files, QPointF(300, stack->Height() - 300));
        EXPECT_FALSE(form.PageMenuTray_tray.Visible());
        input.oleLeave();
    }
    input.oleDrop(form.AllActiveTray, files, QPointF(300, 300));
    EXPECT_TRUE(newButtons().empty()) << "the ActiveStack holds the running programs only";
}

// Files dragged from another program over a page pop the PageMenu, so the
// drag can be carried to another page.
TEST_F(ButtonDrops, AnOutsideDragOverAPagePopsThePageMenu)
{
    pages::SetVisPageMenu(form, false);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/a.txt"))});

    input.oleOver(form.SidePanelTray[1], files, QPointF(300, 3000));

    EXPECT_TRUE(form.PageMenuTray_tray.Visible());
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Drop items here to create a Button for it."));
    input.oleLeave();
}

// A stored item copied into a Button Strip is drawn on the strip's colour
// with its file's icon.
TEST_F(ButtonDrops, AStoredItemCopiedIntoAStripShowsItsIcon)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("notes.txt"));
    QFile created(file);
    ASSERT_TRUE(created.open(QIODevice::WriteOnly));
    created.close();
    os.files.addFile(file);
    forms::PictureBox& page = form.SidePanelTray[1];
    const int stored = button(10, 0, file, page, 300);
    forms::PictureBox& members = strip(12, page, 1500);
    markSeen();

    drag(stored, members, QPointF(1500, 200));

    const std::vector<int> made = newButtons();
    ASSERT_EQ(made.size(), 1u);
    const QImage icon = form.ButtIcon[made[0]].Image();
    std::set<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            colours.insert(icon.pixel(x, y));
    EXPECT_GT(colours.size(), 2u) << "the icon is drawn, not only its back colour";
}

// An active button copied onto a page at its narrowest gets the half-size
// miniature, and a copy of the foreground program's button keeps its mark.
TEST_F(ButtonDrops, AnActiveButtonCopiedToANarrowPageFitsItAndKeepsItsMark)
{
    os.windows.active = 0x600;
    const int active = activeButton(0x600, QStringLiteral("Editor"));
    const forms::OleColor mark = forms::SystemColor(forms::vbActiveTitleBar);
    ASSERT_EQ(form.ButtWinT[active].FillColor(), mark);
    window::SetSPWidth(form, window::GetMinSPWidth());
    forms::PictureBox& page = form.SidePanelTray[1];
    markSeen();

    drag(active, page, QPointF(300, 3000));

    const std::vector<int> made = newButtons();
    ASSERT_EQ(made.size(), 1u);
    const int copy = made[0];
    EXPECT_EQ(form.ButtDT[copy].Width(), form.ButtDT[0].Width() / 2);
    EXPECT_EQ(form.ButtWinT[copy].FillColor(), mark);
    EXPECT_EQ(form.ButtNickname[copy].BackColor(), mark);
}

// A pressed button dragged over the bare window is drawn released again.
TEST_F(ButtonDrops, AButtonOverTheBareWindowLosesItsPressedLook)
{
    const int b = button(10, 0, QStringLiteral("/x/a"), form.SidePanelTray[1], 300);
    forms::PictureBox& icon = form.ButtIcon[b];
    const auto at = [&] { return QPointF(icon.Left(), icon.Top()); };
    const QPointF rest = at();
    input.press(icon, facePoint(b));
    ASSERT_NE(at(), rest) << "drawn pressed";
    form.ButtTray[b].Drag(forms::vbBeginDrag);

    // The top edge above the top bar.
    const QPointF bare(form.ScaleWidth() / 2, 0);
    ASSERT_EQ(app.input().hitTest(form, forms::InputSim::formPixels(form, bare)).control, &form);
    input.move(form, bare);

    EXPECT_EQ(at(), rest);
    form.ButtTray[b].Drag(forms::vbCancelDrag);
    input.release(form, bare);
}

// The sample page's Button Strip takes no Fancy Button of its page. A
// Command Runner made on the page from the Fancy Buttons box, then dragged
// by its "Activate" label onto the strip: the InfoBar says the strip refuses
// it while it is over the strip and, held, after the drop; the button moves
// within the page, and nothing is made.
TEST(StripDrops, AFancyButtonOfTheStripsOwnPageIsToldTheStripRefusesIt)
{
    FirstStart s;
    s.form.Show();
    forms::PictureBox& page = s.page();
    int strip = 0;
    for (const QString& item : core::ChainItems(page.Tag))
        if (core::IsButtStrip(s.form, item.toInt()))
            strip = item.toInt();
    ASSERT_NE(strip, 0);
    const int runner =
        PageInput{s.input, s.form}.dragFancyButton(QStringLiteral("Command Runner"), page, QPointF(300, 300));
    ASSERT_EQ(s.form.ButtIcon[runner].Tag, QStringLiteral("Command Runner"));
    s.services.clock.advance(4000); // the drop's words are no longer held
    const std::vector<int> before = s.form.ButtTray.indices();
    const double top = s.form.ButtTray[runner].Top();

    forms::Label& activate = s.form.cr[runner];
    const QPointF grab(activate.Width() / 2, activate.Height() / 2);
    s.input.move(activate, grab);
    s.input.press(activate, grab);
    s.input.move(activate, grab + QPointF(0, 120));
    ASSERT_TRUE(s.app.drag().dragging());
    forms::PictureBox& members = s.form.ButtStrip[strip];
    const QPointF over(members.Width() / 2, members.Height() / 2);
    s.input.move(members, over);
    EXPECT_EQ(s.form.InfoCaption.Caption().toStdString(), kStripRefusal.toStdString()) << "while over the strip";
    s.input.release(members, over);
    s.input.move(page, QPointF(300, 100));
    EXPECT_EQ(s.form.InfoCaption.Caption().toStdString(), kStripRefusal.toStdString()) << "after the drop";

    EXPECT_EQ(s.form.ButtTray.indices(), before) << "nothing is made";
    EXPECT_EQ(s.form.ButtTray[runner].container(), &page);
    EXPECT_NE(s.form.ButtTray[runner].Top(), top) << "the button moved within the page";
    EXPECT_FALSE(s.form.ButtStrip[strip].Tag.contains(QStringLiteral(",%1,").arg(runner)));
}

} // namespace
