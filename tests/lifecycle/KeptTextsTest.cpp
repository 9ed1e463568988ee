#include "lifecycle/DataFixture.h"

#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/ButtonModel.h"
#include "core/ListControls.h"
#include "core/PageLookup.h"
#include "core/PathHelpers.h"
#include "lifecycle/Timers.h"
#include "pages/Pages.h"
#include "platform/LinuxFiles.h"
#include "support/ShortTempDir.h"

#include "forms/ComboBox.h"
#include "forms/ListView.h"
#include "forms/TextBox.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <optional>

// Every text the data files keep, entered as a user enters it, in each width
// of UTF-8 letter, at its field's width, one letter over and far over: after
// a close and a start the field shows what it showed, or the user was told
// the moment the text stopped.
namespace {

// The widths of the texts in the records of the data files, in bytes.
namespace Width {
// The buttons file.
constexpr int Nickname = 256, Item = 512, PageName = 128;
// The boxes file.
constexpr int BoxRoot = 512, BoxFilter = 48;
// A row of a list file (the Command Runner's history, "Copy to").
constexpr int ListRow = 510;
// A Command Runner's line is both a button's item and a row of its history.
constexpr int CommandLine = 510;
} // namespace Width

// How the InfoBar begins the words that a text stopped at its field's width.
constexpr const char* TextStops = "The text stops here";

enum class Way { Typed, Pasted, Caddie, Opened };
enum class Length { AtTheLimit, OneOver, FarOver };

const char* Name(Way way)
{
    switch (way) {
    case Way::Typed:
        return "typed";
    case Way::Pasted:
        return "pasted";
    case Way::Caddie:
        return "from the Caddie";
    case Way::Opened:
        return "opened folder by folder";
    }
    return "";
}
const char* Name(Length length)
{
    return length == Length::AtTheLimit ? "at the limit" : length == Length::OneOver ? "one over" : "far over";
}

// A letter of each length of UTF-8, from one to four bytes.
const QString Letters[] = {QStringLiteral("a"), QString::fromUtf8("é"), QString::fromUtf8("€"), QString::fromUtf8("😀")};

// What is entered into a field of width bytes, and the most of it the field
// can keep: at the limit the whole (its last byte filled, plain letters
// before the others), else the whole letters that fit.
struct Text {
    QString entered, fits;
};

// The whole letters at the start of text that take at most width bytes.
QString Head(const QString& text, int width)
{
    QString head;
    int bytes = 0;
    for (const char32_t c : text.toUcs4()) {
        const QString letter = QString::fromUcs4(&c, 1);
        bytes += int(letter.toUtf8().size());
        if (bytes > width)
            break;
        head += letter;
    }
    return head;
}

// A text far over a field is bounded by most bytes, when the way in takes
// no more (0: unbounded).
Text Make(const QString& letter, int width, Length length, Way way, int most)
{
    const int fit = width / int(letter.toUtf8().size());
    QString entered;
    switch (length) {
    case Length::AtTheLimit:
        entered = QString(width - int(letter.repeated(fit).toUtf8().size()), u'x') + letter.repeated(fit);
        break;
    case Length::OneOver:
        entered = letter.repeated(fit + 1);
        break;
    case Length::FarOver:
        // Typing goes on a few letters past the end; a paste is far longer.
        entered = letter.repeated(way == Way::Typed ? fit + 8 : 3 * fit);
        if (most > 0)
            entered = Head(entered, most - 3);
        entered += QStringLiteral("END");
        break;
    }
    return {entered, Head(entered, width)};
}

// Text laid out as nested folders: the letter that would take a folder's
// name past 160 bytes, but the last, gives way to a "/" and as many "x" as
// keep its bytes, so the path is as long, few folders deep, and no folder's
// name comes near the longest a name may be.
Text Nested(const Text& text, int width)
{
    const QList<uint> letters = text.entered.toUcs4();
    QString path;
    qsizetype name = 0;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const char32_t c = letters[i];
        const QString letter = QString::fromUcs4(&c, 1);
        const qsizetype bytes = letter.toUtf8().size();
        if (name + bytes > 160 && i + 1 < letters.size()) {
            path += u'/' + QString(bytes - 1, u'x');
            name = bytes - 1;
        } else {
            path += letter;
            name += bytes;
        }
    }
    return {path, Head(path, width)};
}

struct Session : StartedForm {
    forms::InputSim input{app};
    // A file a stored button names: it is there at every start.
    const QString file = QStringLiteral("/home/u/notes.txt");
    // A script a Command Runner's line runs, in the test's data folder; the
    // starter is a double, so it only leaves a marker beside itself if it
    // ever runs.
    const QString script = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/bin/mark.sh");
    // Real folders a copy goes into, when given; the copies are real too.
    const QString folders;
    platform::LinuxFiles disk;

    explicit Session(const QString& realFolders = {}) : folders(realFolders)
    {
        os.files.addFile(file);
        if (!folders.isEmpty()) {
            QFile(source()).open(QIODevice::Append);
            os.files.addRealTree(folders);
            os.files.onDisk = &disk;
        }
        QDir().mkpath(QFileInfo(script).path());
        QFile run(script);
        if (run.open(QIODevice::WriteOnly)) {
            run.write("#!/bin/sh\ntouch \"$0.ran\"\n");
            run.close();
            run.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        os.files.addRealTree(QFileInfo(script).path());
        start();
        lifecycle::TimerAA_Timer(form);
        form.Show();
    }

    // The InfoBar blank and free, as after the hold of an earlier hint.
    void clearInfoBar()
    {
        form.Timer4title.setEnabled(false);
        form.InfoCaption.setCaption(QString());
    }
    bool told(const char* words) const { return form.InfoCaption.Caption().startsWith(QLatin1String(words)); }

    // The file a destination's row copies, and the folder of the n-th row.
    QString source() const { return folders + QStringLiteral("/notes.txt"); }
    QString folder(int n) const { return folders + u'/' + QString::number(n) + u'/'; }

    // The text typed, or put on the clipboard and pasted, into a field
    // whose whole text is selected. A Command Runner's type-ahead takes
    // Ctrl+V as a character that does nothing; Shift+Insert pastes there.
    void enter(forms::Control& field, Way way, const QString& text)
    {
        if (way == Way::Typed) {
            input.typeText(field, text);
            return;
        }
        QGuiApplication::clipboard()->setText(text);
        if (dynamic_cast<forms::ComboBox*>(&field))
            input.key(field, forms::vbKeyInsert, forms::vbShiftMask);
        else
            input.key(field, 'V', forms::vbCtrlMask);
        QGuiApplication::clipboard()->clear();
    }

    int newButton(int cls, const QString& kind, const QString& item, int n)
    {
        forms::PictureBox& tray = form.SidePanelTray[core::GetCurrentPage(form)];
        EXPECT_TRUE(buttons::CreateButtonAt(form, 0, 300 + 600 * n, cls, kind, item, kind, tray));
        return form.NewBidx;
    }

    // A click on the Caddie, shown for text on the clipboard where the n-th
    // button goes on the page; the button it made, -1 when none showed.
    int fromTheCaddie(int n, const QString& text)
    {
        forms::PictureBox& tray = form.SidePanelTray[core::GetCurrentPage(form)];
        services.clipboard.setForeign(text);
        services.clock.advance(300);
        input.move(tray, QPointF(600, 300 + 600 * n));
        input.move(tray, QPointF(620, 300 + 600 * n));
        // Without it nothing is made, and the row would read none.
        if (!form.Floater.Visible()) {
            ADD_FAILURE() << "no Caddie over the empty tray";
            return -1;
        }
        input.click(form.Floater, QPointF(9 * 15, 9 * 15));
        return form.NewBidx;
    }

    // A folder box for the deepest folder above path that a box keeps,
    // dropped from a file manager onto the Box Section at the n-th place,
    // then opened folder by folder down to path by double clicks in its
    // folder list, as far as the box goes. The box, -1 when none was made.
    int openFolderByFolder(int n, const QString& path)
    {
        // On the first page, whose Box Section holds boxes and has room.
        const int first = core::SortKeyPage(form.cat_list.List(0));
        if (core::GetCurrentPage(form) != first) {
            input.click(form.viewer, QPointF(60, 500), forms::vbRightButton);
            input.click(form.PageMenuItem[first], QPointF(30, 15));
        }
        QString dropped = path.left(path.lastIndexOf(u'/'));
        while (Head(dropped, Width::BoxRoot) != dropped)
            dropped.truncate(dropped.lastIndexOf(u'/'));
        QMimeData folder;
        folder.setUrls({QUrl::fromLocalFile(dropped)});
        const int before = form.NewBoxxIdx;
        input.oleDrop(form.BoxxArea[core::GetCurrentPage(form)], folder, QPointF(300 + 150 * n, 300 + 150 * n));
        const int lidx = form.NewBoxxIdx;
        if (lidx == before) {
            ADD_FAILURE() << "no box for the folder dropped";
            return -1;
        }
        for (const QString& name : path.mid(dropped.size() + 1).split(u'/')) {
            forms::ListView& list = form.FolderList[lidx];
            const forms::ListItem* entry = nullptr;
            for (const auto& item : list.ListItems())
                if (item->Text() == name)
                    entry = item.get();
            if (!entry) {
                ADD_FAILURE() << "no entry for a folder of the path";
                break;
            }
            const double row = forms::ListView::RowPixels * forms::Px();
            const QString root = form.BoxxTitleText[lidx].Tag;
            input.dblClick(list, QPointF(list.Width() / 3,
                                         forms::ListView::HeaderPixels * forms::Px() + (entry->Index() - 0.5) * row));
            if (form.BoxxTitleText[lidx].Tag == root)
                break;
        }
        return lidx;
    }
};

// What a field's text is: a text; a Command Runner's line, which names the
// script, then its argument, and runs with Enter; a web address; or a
// folder, the row's own folder then nested folders named in the letters,
// that a copy goes into or that a box opens.
enum class Holds { Text, Line, Address, Destination, BoxFolder };
bool InFolders(Holds holds) { return holds == Holds::Destination || holds == Holds::BoxFolder; }

// One text kept in a record: how a user makes the thing that holds it and
// enters the text, and what the window shows of it.
struct Field {
    const char* what;
    int width;
    std::vector<Way> ways;
    Holds holds = Holds::Text;
    // Each text made and seen again in a session of its own: a page's
    // heading names the page in sight, and the Caddie shows where it is free.
    bool alone = false;
    // Makes the n-th holder and enters text into it; gives the holder's index.
    std::function<int(Session&, int n, Way, const QString&)> enter;
    std::function<QString(Session&, int)> shown;
    // The most bytes the way in takes (0: no bound).
    int most = 0;
    // How the InfoBar begins the words that the text stopped.
    const char* tells = TextStops;
};

// A page's name as its PageMenu lists it.
QString PageName(Session& s, int cidx) { return s.form.PageMenuItemText[cidx].Caption(); }

const Field Fields[] = {
    {"a button's nickname",
     Width::Nickname,
     {Way::Typed, Way::Pasted},
     Holds::Text,
     false,
     [](Session& s, int n, Way way, const QString& text) {
         const int b = s.newButton(core::ClassStored, s.file, s.file, n);
         forms::Label& nick = s.form.ButtNickname[b];
         const QPointF on(nick.Width() / 4, nick.Height() / 2);
         s.input.press(nick, on);
         s.services.clock.advance(600);
         s.input.release(nick, on);
         EXPECT_TRUE(s.form.EditNickname.Visible());
         s.enter(s.form.EditNickname, way, text);
         return b;
     },
     [](Session& s, int b) { return core::GetButtonNick(s.form, b); }},
    {"a page's name in the PageMenu's field",
     Width::PageName,
     {Way::Typed, Way::Pasted},
     Holds::Text,
     false,
     [](Session& s, int, Way way, const QString& text) {
         s.input.click(s.form.viewer, QPointF(60, 500), forms::vbRightButton);
         s.input.click(s.form.NewPageButtText);
         EXPECT_TRUE(s.form.EditOrAddPage.Visible());
         s.enter(s.form.EditOrAddPage, way, text);
         return 0;
     },
     PageName},
    {"a page's name in the heading's editor",
     Width::PageName,
     {Way::Typed, Way::Pasted},
     Holds::Text,
     true,
     [](Session& s, int, Way way, const QString& text) {
         s.input.press(s.form.TopPageButText);
         s.services.clock.advance(600);
         s.input.release(s.form.TopPageButText);
         EXPECT_TRUE(s.form.EditComp1.Visible());
         s.enter(s.form.EditComp1, way, text);
         return 0;
     },
     PageName},
    {"a box's filter",
     Width::BoxFilter,
     {Way::Typed, Way::Pasted},
     Holds::Text,
     false,
     [](Session& s, int n, Way way, const QString& text) {
         double left = 300 + 150 * n, top = 150 * n, width = 3000, height = 2500;
         boxes::CreateBoxx(s.form, left, top, width, height, 1, QStringLiteral("Running Programs"), false);
         const int lidx = s.form.NewBoxxIdx;
         s.form.Boxx[lidx].setVisible(true);
         forms::TextBox& filter = s.form.Filter[lidx];
         s.input.key(filter, forms::vbKeyA, forms::vbCtrlMask);
         s.input.key(filter, forms::vbKeyBack);
         s.enter(filter, way, text);
         return lidx;
     },
     [](Session& s, int lidx) { return s.form.Filter[lidx].Text(); }},
    {"a Command Runner's line",
     Width::CommandLine,
     {Way::Typed, Way::Pasted},
     Holds::Line,
     false,
     [](Session& s, int n, Way way, const QString& text) {
         const int b = s.newButton(core::ClassFancy, QStringLiteral("Command Runner"), QString(), n);
         s.enter(s.form.CommandRunner[b], way, text);
         return b;
     },
     [](Session& s, int b) { return s.form.CommandRunner[b].Text(); }},
    {"a Text Block",
     Width::Item,
     {Way::Typed, Way::Caddie},
     Holds::Text,
     true,
     [](Session& s, int n, Way way, const QString& text) {
         if (way == Way::Caddie)
             return s.fromTheCaddie(n, text);
         const int b = s.newButton(core::ClassFancy, QStringLiteral("Text Block"), QString(), n);
         forms::TextBox& note = s.form.ButtText[b];
         s.input.click(note);
         s.enter(note, way, text);
         return b;
     },
     [](Session& s, int b) { return s.form.ButtText[b].Text(); }},
    {"a web link's nickname, its address",
     Width::Nickname,
     {Way::Caddie},
     Holds::Address,
     true,
     [](Session& s, int n, Way, const QString& address) { return s.fromTheCaddie(n, address); },
     [](Session& s, int b) { return core::GetButtonNick(s.form, b); },
     // The address is the button's item too.
     Width::Item},
    {"a folder box's folder",
     Width::BoxRoot,
     {Way::Opened},
     Holds::BoxFolder,
     false,
     [](Session& s, int n, Way, const QString& folder) {
         QDir().mkpath(folder);
         s.os.files.addRealTree(s.folders);
         return s.openFolderByFolder(n, folder);
     },
     [](Session& s, int lidx) { return core::StripTrailingSlash(s.form.BoxxTitleText[lidx].Tag); },
     0,
     "This box does not open"},
    {"a destination of \"Copy to this Location:\"",
     Width::ListRow,
     {Way::Typed, Way::Pasted},
     Holds::Destination,
     false,
     [](Session& s, int n, Way way, const QString& text) {
         // The folder entered is there, and so is the one its head at the
         // field's width names: the parent, or a folder whose name begins so.
         QDir().mkpath(text);
         QDir().mkpath(Head(text, Width::ListRow));
         const int b = s.newButton(core::ClassStored, s.source(), s.source(), n);
         s.input.click(s.form.ButtIcon[b], {}, forms::vbRightButton);
         s.services.clock.advance(300);
         const int lidx = s.form.NewBoxxIdx;
         if (!s.form.SAB_CopToDD.exists(lidx) || !s.form.SAB_CopToDD[lidx].Visible()) {
             ADD_FAILURE() << "no Stored Action box";
             return -1;
         }
         // Ctrl+D empties the field of the destination it offers.
         forms::ComboBox& destination = s.form.SAB_CopToDD[lidx];
         s.input.key(destination, 'D', forms::vbCtrlMask);
         s.enter(destination, way, text);
         return n + 1;
     },
     // The destination kept for the n-th row.
     [](Session& s, int holder) {
         for (const QString& row : core::ListRows(s.form.ListCopTo))
             if (row.startsWith(s.folder(holder - 1)))
                 return row;
         return QString();
     }},
};

struct Case {
    Length length;
    QString letter;
    Text text;
    int holder = 0;
    QString before = {};
    bool told = false;
    QString hint = {};
    // What a Command Runner's line started.
    std::optional<platform::FakeProcessStarter::Started> ran = {};
};

// Typing ends with Enter, a paste with a click on the row. The copy is in
// the folder entered when the field took it whole; a destination the field
// stopped is not the folder meant, and nothing is copied.
void CopyThere(Session& s, Way way, const Case& c)
{
    const int lidx = s.form.NewBoxxIdx;
    if (c.told)
        s.services.prompt.expect(QStringLiteral("Nothing was copied"));
    if (way == Way::Typed) {
        s.input.key(s.form.SAB_CopToDD[lidx], forms::vbKeyReturn);
    } else {
        // The row's caption line; its field lies below.
        forms::Label& row = s.form.SAB_CopTo[lidx];
        s.input.click(row, QPointF(row.Width() / 2, 60));
    }
    EXPECT_TRUE(s.services.prompt.allAnswered()) << "copied into a destination the field stopped";
    const QString copy = QStringLiteral("/notes.txt");
    EXPECT_EQ(QFileInfo::exists(c.text.entered + copy), !c.told) << "the copy is not in the folder entered";
    if (c.told) {
        EXPECT_FALSE(QFileInfo::exists(c.text.fits + copy)) << "a copy in another folder, where the field stopped";
    }
}

TEST(KeptTexts, ARestartShowsWhatTheFieldShowedOrTheUserWasToldWhereItStopped)
{
    for (const Field& field : Fields) {
        for (const Way way : field.ways)
            for (int round = 0; round < (field.alone ? int(std::size(Letters)) * 3 : 1); ++round) {
                SCOPED_TRACE(std::string(field.what) + ", " + Name(way));
                DataFolder data;
                const ShortTempDir folders;
                std::vector<Case> cases;
                {
                    Session s(InFolders(field.holds) ? folders.path() : QString());
                    AddPageNamed(s.form, QStringLiteral("Texts"));
                    for (const QString& letter : Letters)
                        for (const Length length : {Length::AtTheLimit, Length::OneOver, Length::FarOver}) {
                            // A line names the script first; a destination, the row's folder.
                            const QString lead = field.holds == Holds::Line ? s.script + u' '
                                                 : field.holds == Holds::Address
                                                     ? QStringLiteral("https://example.invalid/")
                                                 : InFolders(field.holds) ? s.folder(int(cases.size()))
                                                                          : QString();
                            const int room = field.width - int(lead.toUtf8().size());
                            Text text = Make(letter, room, length, way,
                                             field.most > 0 ? field.most - int(lead.toUtf8().size()) : 0);
                            if (InFolders(field.holds))
                                text = Nested(text, room);
                            cases.push_back({length, letter, {lead + text.entered, lead + text.fits}});
                        }
                    if (field.alone)
                        cases = {cases[round]};
                    int n = 0;
                    for (Case& c : cases) {
                        s.clearInfoBar();
                        const int made = field.enter(s, n++, way, c.text.entered);
                        // A name field ends with Enter; the holder of a page name
                        // is the page its Enter made current.
                        forms::Control* focus = s.app.focusControl();
                        c.told = s.told(field.tells);
                        const auto started = s.os.starter.started.size();
                        if (focus && (focus == &s.form.EditNickname || focus == &s.form.EditOrAddPage ||
                                      focus == &s.form.EditComp1 || s.form.CommandRunner.find(made) == focus))
                            s.input.key(*focus, forms::vbKeyReturn);
                        if (s.os.starter.started.size() > started)
                            c.ran = s.os.starter.started.back();
                        c.holder = made != 0 ? made : core::GetCurrentPage(s.form);
                        if (c.holder < 0)
                            continue;
                        if (field.holds == Holds::Destination)
                            CopyThere(s, way, c);
                        c.before = field.shown(s, c.holder);
                        if (field.holds == Holds::Destination) {
                            EXPECT_TRUE(c.before.isEmpty() || c.before == c.text.entered)
                                << "a kept destination names another folder: " << c.before.right(20).toStdString();
                        }
                        if (s.form.ButtText.exists(c.holder)) {
                            s.input.move(s.form.ButtText[c.holder], QPointF(15, 15));
                            c.hint = s.form.InfoCaption.Caption();
                        }
                    }
                    s.form.Unload();
                }
                Session again(InFolders(field.holds) ? folders.path() : QString());
                for (const Case& c : cases) {
                    SCOPED_TRACE(QStringLiteral("%1 bytes a letter, %2")
                                     .arg(c.letter.toUtf8().size())
                                     .arg(QLatin1String(Name(c.length)))
                                     .toStdString());
                    if (c.holder < 0)
                        continue;
                    const QString after = field.shown(again, c.holder);
                    // Held whole at the limit; past it, the whole letters that fit.
                    if (c.length == Length::AtTheLimit) {
                        EXPECT_TRUE(after == c.text.entered) << "came back as " << after.size() << " characters";
                    }
                    EXPECT_TRUE(Head(after, field.width) == after) << "more than the record keeps, or half a letter";
                    if (field.holds == Holds::BoxFolder) {
                        EXPECT_TRUE(after == c.text.entered || c.text.entered.startsWith(after + u'/'))
                            << "a box at a folder the user never opened: " << after.right(20).toStdString();
                    }
                    // A field that took less than was entered said so then.
                    if (c.before != c.text.entered) {
                        EXPECT_TRUE(c.told)
                            << "stopped at \"" << c.before.right(20).toStdString() << "\" without a word";
                    }
                    if (field.holds == Holds::Line) {
                        // What runs now is what ran before the restart.
                        EXPECT_TRUE(c.ran) << "the line did not run";
                        again.os.starter.started.clear();
                        again.input.key(again.form.CommandRunner[c.holder], forms::vbKeyReturn);
                        EXPECT_TRUE(c.ran && again.os.starter.started.size() == 1 &&
                                    again.os.starter.started[0] == *c.ran)
                            << "another line ran after the restart";
                        // The history holds the line whole.
                        EXPECT_TRUE(core::ListRows(again.form.ListCR).contains(c.before)) << "not in the history";
                    }
                    if (after == c.before)
                        continue;
                    // Only a Text Block keeps more in sight than is kept; its
                    // hint says how many letters are kept (an emoji is one)
                    // and quotes the last 20 of them.
                    QStringList letters;
                    for (const char32_t letter : after.toUcs4())
                        letters << QString::fromUcs4(&letter, 1);
                    const QString last = letters.mid(std::max<qsizetype>(0, letters.size() - 20)).join(QString());
                    EXPECT_TRUE(c.hint.contains(QStringLiteral("first %1 characters").arg(letters.size())) &&
                                c.hint.contains(u'"' + last + u'"'))
                        << "shown \"" << c.before.right(20).toStdString() << "\", hint: " << c.hint.toStdString();
                }
                if (field.holds == Holds::Line) {
                    // The history holds every line that ran, whole.
                    for (const QString& row : core::ListRows(again.form.ListCR)) {
                        const bool whole =
                            std::any_of(cases.begin(), cases.end(), [&row](const Case& c) { return c.before == row; });
                        EXPECT_TRUE(whole) << "a cut history row: " << row.toStdString();
                    }
                }
                again.form.Unload();
            }
    }
}

// A ClipBoard Cubby holds the clipboard in a field nobody types into: a
// clipboard longer than the field takes stops no text the user entered, and
// the InfoBar says nothing of it.
TEST(KeptTexts, AClipboardCubbyTellsOfNoStop)
{
    DataFolder data;
    Session s;
    s.clearInfoBar();
    s.services.clipboard.setForeign(QString(2 * Width::Item, u'c'));
    const int b = s.newButton(core::ClassFancy, QStringLiteral("ClipBoard Cubby"), QString(), 0);
    EXPECT_FALSE(s.form.CommandRunner[b].Text().isEmpty());
    EXPECT_FALSE(s.told(TextStops)) << s.form.InfoCaption.Caption().toStdString();
    s.form.Unload();
}

// A folder box deeper than its record keeps comes back at the deepest
// folder above it that the record keeps whole, as a box there holds it:
// never at the name cut short, which here is another folder.
TEST(KeptTexts, ABoxInAFolderDeeperThanItsRecordComesBackAtAFolderAboveIt)
{
    DataFolder data;
    const QString above = QStringLiteral("/home/u/") + QString(200, u'd') + u'/' + QString::fromUtf8("é").repeated(140);
    const QString deep = above + u'/' + QString(200, u'x');
    const QString cut = Head(deep, Width::BoxRoot);
    ASSERT_NE(cut, above);
    const auto folders = [&](platform::FakeFiles& files) {
        for (const QString& folder : {above, deep, cut})
            files.addFolder(folder);
    };
    int lidx = 0;
    {
        StartedForm t;
        folders(t.os.files);
        t.start();
        double left = 300, top = 0, width = 3000, height = 2500;
        boxes::CreateBoxx(t.form, left, top, width, height, 0, deep, false);
        lidx = t.form.NewBoxxIdx;
        ASSERT_EQ(t.form.BoxxTitleText[lidx].Tag, deep);
        t.form.Unload();
    }
    StartedForm again;
    folders(again.os.files);
    again.start();
    ASSERT_TRUE(again.form.Boxx.exists(lidx));
    EXPECT_TRUE(again.form.BoxxTitleText[lidx].Tag == above + u'/')
        << "came back as " << again.form.BoxxTitleText[lidx].Tag.size() << " characters";
    again.form.Unload();
}

} // namespace
