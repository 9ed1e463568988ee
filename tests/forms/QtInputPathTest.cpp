#include "EventLog.h"
#include "FormsFixture.h"
#include "forms/ComboBox.h"
#include "forms/DataObject.h"
#include "forms/InputRouter.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>

#include <tuple>

using namespace forms;

namespace {

constexpr double px = TwipsPerPixel;

// Real Qt events on a shown form reach the controls through the event filter.
struct QtPath : FormsFixture, ::testing::Test {
    PictureBox& box = form.create<PictureBox>(QStringLiteral("box"), &form);
    TextBox& text = form.create<TextBox>(QStringLiteral("text"), &form);
    EventLog log;

    QtPath()
    {
        box.setBorderStyle(0);
        box.Move(10 * px, 10 * px, 100 * px, 100 * px);
        text.Move(10 * px, 150 * px, 200 * px, 20 * px);
        log.attachMouse(box.on());
        log.attachMouse(form.on());
        form.Show();
    }
};

TEST_F(QtPath, MouseEventsOnAControlWidgetRaiseTheClassicSequence)
{
    ASSERT_NE(box.widget(), nullptr);
    QTest::mouseMove(box.widget(), QPoint(7, 8));
    QTest::mouseClick(box.widget(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
    // Through the window, as the platform delivers a double click.
    QTest::mouseDClick(form.widget()->windowHandle(), Qt::LeftButton, {},
                       box.widget()->mapTo(form.widget(), QPoint(5, 6)));
    QTest::mouseClick(form.widget(), Qt::RightButton, {}, QPoint(300, 200));
    const QStringList lines = log.take();
    const QStringList expected{
        "box MouseMove 0 0 105 120",
        "box MouseDown 1 1 75 90",
        "box MouseUp 1 1 75 90",
        "box Click",
        "box MouseDown 1 0 75 90",
        "box MouseUp 1 0 75 90",
        "box Click",
        "box DblClick",
        "box MouseUp 1 0 75 90",
        "TestForm MouseDown 2 0 4500 3000",
        "TestForm MouseUp 2 0 4500 3000",
        "TestForm Click",
    };
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("Down|Up|Click"))), expected.mid(1));
    EXPECT_EQ(lines.first(), expected.first());
}

// Qt makes a double click of any button: the secondary one comes as
// DblClick only to a control that takes it, to others as a second click.
TEST_F(QtPath, ASecondaryDoubleClickIsDblClickOnlyWhereTheControlTakesIt)
{
    box.on().SecondaryDblClick = true;
    QTest::mouseDClick(form.widget()->windowHandle(), Qt::RightButton, {},
                       box.widget()->mapTo(form.widget(), QPoint(5, 6)));
    QTest::mouseDClick(form.widget()->windowHandle(), Qt::RightButton, {}, QPoint(300, 200));
    EXPECT_EQ(log.take().filter(QRegularExpression(QStringLiteral("Down|Up|Click"))),
              (QStringList{"box MouseDown 2 0 75 90", "box MouseUp 2 0 75 90", "box Click", "box DblClick",
                           "box MouseUp 2 0 75 90", "TestForm MouseDown 2 0 4500 3000",
                           "TestForm MouseUp 2 0 4500 3000", "TestForm Click", "TestForm MouseDown 2 0 4500 3000",
                           "TestForm MouseUp 2 0 4500 3000", "TestForm Click"}));
}

TEST_F(QtPath, KeysReachTheFocusControlAndKeyPressEditsTheNativeText)
{
    QApplication::setActiveWindow(form.widget());
    text.widget()->setFocus();
    EXPECT_EQ(app.focusControl(), &text);
    text.on().KeyDown = [this](Control& c, int& code, int shift) {
        log.add(c, QStringLiteral("KeyDown %1 %2").arg(code).arg(shift));
    };
    text.on().KeyPress = [this](Control& c, int& ascii) {
        log.add(c, QStringLiteral("KeyPress %1").arg(ascii));
        if (ascii == 'x')
            ascii = 0;
        else if (ascii == 'a')
            ascii = 'b';
    };
    QTest::keyClicks(text.widget(), QStringLiteral("xaz"));
    QTest::keyClick(form.widget(), Qt::Key_A, Qt::ControlModifier);
    // X11 repeats a held key as press and release pairs: KeyUp comes once.
    text.on().KeyUp = [this](Control& c, int& code, int) { log.add(c, QStringLiteral("KeyUp %1").arg(code)); };
    for (bool repeat : {true, true, false}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, {}, {}, repeat);
        QApplication::sendEvent(text.widget(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, {}, {}, repeat);
        QApplication::sendEvent(text.widget(), &release);
    }
    EXPECT_EQ(text.Text(), QStringLiteral("bz"));
    EXPECT_EQ(log.take(), (QStringList{"text KeyDown 88 0", "text KeyPress 120", "text KeyDown 65 0",
                                       "text KeyPress 97", "text KeyDown 90 0", "text KeyPress 122",
                                       "text KeyDown 17 2", "text KeyDown 65 2", "text KeyPress 1", "text KeyDown 37 0",
                                       "text KeyDown 37 0", "text KeyDown 37 0", "text KeyUp 37"}));
}

// An input method takes the presses of the keys it composes with and hands
// on the text as its own events; only the releases come through. Those keys
// are not the control's: the Enter that commits a composition raises nothing,
// the next Enter is a key as any other. A release is matched to its press by
// the key, not by what it types: Shift let go first still ends the key.
TEST_F(QtPath, KeysAnInputMethodTookRaiseNoEventsOfTheirOwn)
{
    auto& combo = form.create<ComboBox>(QStringLiteral("combo"), &form);
    combo.Move(10 * px, 200 * px, 200 * px, 20 * px);
    combo.setVisible(true);
    for (Control* field : {static_cast<Control*>(&text), static_cast<Control*>(&combo)}) {
        SCOPED_TRACE(field->Name().toStdString());
        QApplication::setActiveWindow(form.widget());
        field->widget()->setFocus();
        field->on().KeyDown = [this](Control& c, int& code, int) {
            log.add(c, QStringLiteral("KeyDown %1").arg(code));
        };
        field->on().KeyPress = [this](Control& c, int& ascii) { log.add(c, QStringLiteral("KeyPress %1").arg(ascii)); };
        field->on().KeyUp = [this](Control& c, int& code, int) { log.add(c, QStringLiteral("KeyUp %1").arg(code)); };
        QWidget* widget = field->widget()->focusProxy() ? field->widget()->focusProxy() : field->widget();
        const auto compose = [widget](int key, quint32 scanCode, const QString& preedit, const QString& commit) {
            QInputMethodEvent composed(preedit, {});
            composed.setCommitString(commit);
            QApplication::sendEvent(widget, &composed);
            QKeyEvent release(QEvent::KeyRelease, key, {}, scanCode, 0, 0);
            QApplication::sendEvent(widget, &release);
        };
        compose(Qt::Key_K, 45, QStringLiteral("k"), {});
        compose(Qt::Key_A, 38, QString::fromUtf8("か"), {});
        compose(Qt::Key_Space, 65, QString::fromUtf8("蚊"), {});
        compose(Qt::Key_Return, 36, {}, QString::fromUtf8("蚊"));
        EXPECT_EQ(log.take(), QStringList());
        for (const auto& [type, key, modifiers, typed] :
             {std::tuple{QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, "!"},
              std::tuple{QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, ""},
              std::tuple{QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"},
              std::tuple{QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r"}}) {
            QKeyEvent event(type, key, modifiers, key == Qt::Key_Return ? 36 : 10, 0, 0, QString::fromLatin1(typed));
            QApplication::sendEvent(widget, &event);
        }
        const QString name = field->Name();
        EXPECT_EQ(log.take(), (QStringList{name + " KeyDown 49", name + " KeyPress 33", name + " KeyUp 49",
                                           name + " KeyDown 13", name + " KeyPress 13", name + " KeyUp 13"}));
        EXPECT_EQ(field == &text ? text.Text() : combo.Text(), QString::fromUtf8("蚊!"));
    }
}

// A combo box's open list is a window of its own: keys typed there reach the
// combo box's handlers first, and what they leave goes on to the list.
TEST_F(QtPath, KeysTypedIntoAnOpenListReachItsComboBoxFirst)
{
    auto& combo = form.create<ComboBox>(QStringLiteral("combo"), &form);
    combo.Move(10 * px, 200 * px, 200 * px, 20 * px);
    combo.AddItem(QStringLiteral("one"));
    combo.setVisible(true);
    auto* box = qobject_cast<QComboBox*>(combo.widget());
    ASSERT_NE(box, nullptr);
    QApplication::setActiveWindow(form.widget());
    box->setFocus();
    combo.on().KeyPress = [this](Control& c, int& ascii) {
        log.add(c, QStringLiteral("KeyPress %1").arg(ascii));
        if (ascii != 27)
            ascii = 0;
    };
    combo.ShowDropDown();
    ASSERT_TRUE(box->view()->isVisible());
    QTest::keyClick(box->view(), Qt::Key_N);
    EXPECT_EQ(log.take(), QStringList{"combo KeyPress 110"});
    EXPECT_TRUE(box->view()->isVisible()) << "a character the control took stays there";
    QTest::keyClick(box->view(), Qt::Key_Escape);
    EXPECT_EQ(log.take(), QStringList{"combo KeyPress 27"});
    EXPECT_FALSE(box->view()->isVisible()) << "Esc, left to the list, closes it";
}

// A field opened over the held control hides it (a hold that opens an
// editor): the press goes on to a drag and ends with its release, hidden or
// shown again meanwhile, and the next press is a press of its own.
TEST_F(QtPath, APressWhoseControlIsHiddenUnderItMovesAndEnds)
{
    QWindow* window = form.widget()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint on = box.widget()->mapTo(form.widget(), QPoint(5, 6));
    QTest::mousePress(window, Qt::LeftButton, {}, on);
    box.setVisible(false);
    text.Move(10 * px, 10 * px, 100 * px, 20 * px);
    QTest::mouseMove(window, on + QPoint(20, 0));
    box.setVisible(true);
    QTest::mouseMove(window, on + QPoint(40, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, on + QPoint(40, 0));
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(log.take().filter(QRegularExpression(QStringLiteral("Down|Up|Click|Move 1"))),
              (QStringList{"box MouseDown 1 0 75 90", "box MouseMove 1 0 375 90", "box MouseMove 1 0 675 90",
                           "box MouseUp 1 0 675 90", "box Click", "TestForm MouseDown 1 0 4500 3000",
                           "TestForm MouseUp 1 0 4500 3000", "TestForm Click"}));
}

// The release of such a press ends it: a click at the same point, with no
// move between, presses the field now shown there.
TEST_F(QtPath, TheClickAfterAPressWhoseControlWasHiddenIsAPressOfItsOwn)
{
    log.attachMouse(text.on());
    QWindow* window = form.widget()->windowHandle();
    const QPoint on = box.widget()->mapTo(form.widget(), QPoint(5, 6));
    QTest::mousePress(window, Qt::LeftButton, {}, on);
    box.setVisible(false);
    text.Move(10 * px, 10 * px, 100 * px, 20 * px);
    QTest::mouseRelease(window, Qt::LeftButton, {}, on);
    log.take();
    QTest::mouseClick(window, Qt::LeftButton, {}, on);
    EXPECT_EQ(log.take().filter(QRegularExpression(QStringLiteral("Down|Up|Click"))),
              (QStringList{"text MouseDown 1 0 75 90", "text MouseUp 1 0 75 90", "text Click"}));
}

TEST_F(QtPath, DropsOnTheFormWidgetBecomeOleEvents)
{
    form.OLEDropMode = vbOLEDropManual;
    form.on().OLEDragOver = [this](Control& c, DataObject& data, int& effect, int, int, double x, double y, int state) {
        log.add(c, QStringLiteral("OLEDragOver %1 %2 %3 %4")
                       .arg(data.GetFormat(vbCFFiles))
                       .arg(effect)
                       .arg(EventLog::at(x, y))
                       .arg(state));
    };
    form.on().OLEDragDrop = [this](Control& c, DataObject& data, int& effect, int, int, double x, double y) {
        log.add(c, QStringLiteral("OLEDragDrop %1 %2 %3")
                       .arg(data.Files().join(QLatin1Char(',')))
                       .arg(effect)
                       .arg(EventLog::at(x, y)));
        effect = vbDropEffectCopy;
    };
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a"))});
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;

    QDragEnterEvent enter(QPoint(20, 30), actions, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(form.widget(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    // A native child that takes drops itself leaves them to the form.
    QDragMoveEvent overText(QPoint(5, 5), actions, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(text.widget(), &overText);
    QDropEvent drop(QPoint(40, 50), actions, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(form.widget(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    // Then the control under the dropping pointer is told where it rests.
    EXPECT_EQ(log.take(), (QStringList{"TestForm OLEDragOver 1 3 300 450 0", "TestForm OLEDragOver 1 3 225 2325 2",
                                       "TestForm OLEDragDrop /tmp/a 3 600 750", "box MouseMove 0 0 450 600"}));
}

TEST_F(QtPath, AnOutsideDropIsTakenAsACopyWhereTheOtherProgramOffersOne)
{
    form.OLEDropMode = vbOLEDropManual;
    int took = 0;
    form.on().OLEDragOver = [](Control&, DataObject&, int&, int, int, double, double, int) {};
    form.on().OLEDragDrop = [&took](Control&, DataObject&, int&, int, int, double, double) { ++took; };
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a"))});
    struct Case {
        Qt::DropActions offered;
        Qt::DropAction answered;
    };
    for (const Case& c :
         {Case{Qt::CopyAction | Qt::MoveAction, Qt::CopyAction}, Case{Qt::LinkAction | Qt::MoveAction, Qt::LinkAction},
          Case{Qt::MoveAction, Qt::MoveAction}}) {
        SCOPED_TRACE(int(c.offered));
        // Shift asks the other program for a move; taking it would have it delete its own.
        QDragEnterEvent enter(QPoint(20, 30), c.offered, &mime, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(form.widget(), &enter);
        QDragMoveEvent over(QPoint(25, 30), c.offered, &mime, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(form.widget(), &over);
        EXPECT_TRUE(over.isAccepted());
        EXPECT_EQ(over.dropAction(), c.answered);
        QDropEvent drop(QPoint(40, 50), c.offered, &mime, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(form.widget(), &drop);
        EXPECT_EQ(drop.dropAction(), c.answered);
    }
    EXPECT_EQ(took, 3);
}

// A drag from another program ends once, by its drop or by the window's own
// leave: X ends a drag the window refused at the release with a leave, not a
// drop, and a leave after a drop ends nothing more. The leave Qt sends the form alone, as the drag moves onto a native
// child that takes drops itself, ends nothing.
TEST_F(QtPath, AnOutsideDragEndsOnceByItsDropOrTheWindowsLeave)
{
    form.OLEDropMode = vbOLEDropManual;
    bool takes = true;
    form.on().OLEDragOver = [&takes](Control&, DataObject&, int& effect, int, int, double, double, int) {
        if (!takes)
            effect = vbDropEffectNone;
    };
    form.on().OLEDragDrop = [](Control&, DataObject&, int&, int, int, double, double) {};
    int ends = 0;
    form.on().OLEDragEnd = [&ends](Control&) { ++ends; };
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a"))});
    const Qt::DropActions actions = Qt::CopyAction;
    QWindow* window = form.widget()->windowHandle();
    ASSERT_NE(window, nullptr);
    enum End { Drop, DropThenWindowLeave, WindowLeave, ChildThenWindowLeave };
    const struct {
        const char* what;
        bool takes;
        End end;
    } cases[] = {
        {"taken and dropped", true, Drop},
        {"dropped, then the window's leave", true, DropThenWindowLeave},
        {"refused and let go", false, WindowLeave},
        {"taken, the pointer gone", true, WindowLeave},
        {"over a native child, then gone", true, ChildThenWindowLeave},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        takes = c.takes;
        ends = 0;
        QDragEnterEvent enter(QPoint(20, 30), actions, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(window, &enter);
        QDragMoveEvent over(QPoint(25, 30), actions, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(window, &over);
        EXPECT_EQ(over.isAccepted(), c.takes);
        if (c.end == Drop || c.end == DropThenWindowLeave) {
            QDropEvent drop(QPoint(25, 30), actions, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(window, &drop);
            if (c.end == DropThenWindowLeave) {
                QDragLeaveEvent leave;
                QApplication::sendEvent(window, &leave);
            }
        } else {
            if (c.end == ChildThenWindowLeave) {
                QDragLeaveEvent toChild;
                QApplication::sendEvent(form.widget(), &toChild);
                EXPECT_EQ(ends, 0);
            }
            QDragLeaveEvent leave;
            QApplication::sendEvent(window, &leave);
        }
        EXPECT_EQ(ends, 1);
    }
}

} // namespace
