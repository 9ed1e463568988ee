/*
 * Checks that a check box and a scroll bar keep the same value as the Qt widgets showing them,
 * whether code or the user changes it. Handlers write each event with the value read at that
 * moment into one shared list, so the tests compare both the order and the content of what was
 * raised.
 */
#include "FormsFixture.h"
#include "forms/CheckBox.h"
#include "forms/ScrollBar.h"

#include <QCheckBox>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace forms;

namespace {

// The handlers are attached before a test body runs, so values changed by code are recorded along
// with the user's clicks and drags.
struct Values : FormsFixture, ::testing::Test {
    CheckBox& check = form.create<CheckBox>(QStringLiteral("RenameAct_ck"), &form);
    ScrollBar& bar = form.create<ScrollBar>(QStringLiteral("HScroll"), &form, Qt::Horizontal);
    QStringList events;

    Values()
    {
        check.Move(0, 0, 2000, 300);
        bar.Move(0, 600, 3000, 255);
        check.on().Click = [this](Control& c) {
            events << QStringLiteral("Click %1").arg(static_cast<CheckBox&>(c).Value());
        };
        bar.on().Change = [this](Control& c) {
            events << QStringLiteral("Change %1").arg(static_cast<ScrollBar&>(c).Value());
        };
        bar.on().Scroll = [this](Control& c) {
            events << QStringLiteral("Scroll %1").arg(static_cast<ScrollBar&>(c).Value());
        };
    }
};

TEST_F(Values, CheckBoxRaisesClickWheneverItsValueChanges)
{
    check.setValue(vbChecked);
    check.setValue(vbChecked);
    check.setValue(vbGrayed);
    EXPECT_THROW(check.setValue(3), RuntimeError);
    form.Show();
    auto* box = qobject_cast<QCheckBox*>(check.widget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    // A tristate QCheckBox left to itself goes from partly checked to checked, so clearing it here
    // is the control's own rule.
    box->click();
    EXPECT_EQ(check.Value(), vbUnchecked) << "a click on a grayed box clears it";
    box->click();
    EXPECT_EQ(check.Value(), vbChecked);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    EXPECT_EQ(events, (QStringList{"Click 1", "Click 2", "Click 0", "Click 1"}));
}

TEST_F(Values, ScrollBarValueStaysInItsRange)
{
    bar.setMin(10);
    bar.setMax(20);
    EXPECT_EQ(bar.Value(), 10) << "a new range pulls the value in";
    const struct {
        std::function<void()> call;
        const char* what;
    } bad[] = {
        {[&] { bar.setValue(21); }, "value above Max"},
        {[&] { bar.setValue(9); }, "value below Min"},
        {[&] { bar.setMax(40000); }, "Max beyond 16 bits"},
        {[&] { bar.setSmallChange(0); }, "SmallChange 0"},
        {[&] { bar.setLargeChange(-1); }, "LargeChange negative"},
    };
    for (const auto& c : bad) {
        // EXPECT_THROW would check only the type; catching the error by hand lets the test compare
        // its number too.
        try {
            c.call();
            ADD_FAILURE() << c.what;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), errInvalidPropertyValue) << c.what;
        }
    }
    // Min may be above Max. With Max still 20 the range is now 20 to 100, so the value 10 is
    // pulled to 20; with Max 0 it already fits, and no event follows.
    bar.setMin(100);
    bar.setMax(0);
    bar.setValue(30);
    EXPECT_EQ(events, (QStringList{"Change 10", "Change 20", "Change 30"}));
}

TEST_F(Values, ScrollBarReportsTheUsersMoves)
{
    bar.setMax(100);
    bar.setLargeChange(10);
    form.Show();
    auto* scroll = qobject_cast<QScrollBar*>(bar.widget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->orientation(), Qt::Horizontal);
    EXPECT_EQ(scroll->pageStep(), 10);
    scroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // QAbstractSlider reports a move as a drag only while the slider is held down, so without this
    // call there would be no Scroll before the Change.
    scroll->setSliderDown(true);
    scroll->setSliderPosition(40);
    scroll->setSliderDown(false);
    EXPECT_EQ(bar.Value(), 40);
    EXPECT_EQ(events, (QStringList{"Change 10", "Scroll 40", "Change 40"}));

    events.clear();
    bar.setMin(100);
    bar.setMax(0);
    // QScrollBar cannot run backwards, so it holds the distance from Min: 100 - 70 = 30.
    bar.setValue(70);
    EXPECT_EQ(scroll->value(), 30) << "a backwards range runs from Min";
}

} // namespace
