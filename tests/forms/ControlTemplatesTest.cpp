/*
 * Checks for six control types that an element made with load() starts from element 0 of its
 * array. Each block defines a template, changes its settings, loads another index and reads it
 * back. Settings and text carry over, list rows do not.
 */
#include "FormsFixture.h"
#include "forms/ComboBox.h"
#include "forms/ControlArray.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/ScrollBar.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

struct Templates : FormsFixture, ::testing::Test {};

TEST_F(Templates, LoadedElementsTakeTheTemplatesSettingsButNoRows)
{
    ControlArray<ListBox> lists{form, QStringLiteral("Lists")};
    ListBox& list = lists.define(0, &form);
    list.setSorted(true);
    list.AddItem(QStringLiteral("row"));
    // Selects the template's row, so the -1 read from the copy shows that the selection is left
    // behind with the rows.
    list.setListIndex(0);
    ListBox& listCopy = lists.load(1);
    EXPECT_TRUE(listCopy.Sorted());
    EXPECT_EQ(listCopy.ListCount(), 0);
    EXPECT_EQ(listCopy.ListIndex(), -1);

    ControlArray<ComboBox> combos{form, QStringLiteral("CommandRunner")};
    ComboBox& combo = combos.define(0, &form);
    combo.AddItem(QStringLiteral("row"));
    // The text does not depend on a row: the copy keeps it though its list is empty.
    combo.setText(QStringLiteral("cmd"));
    ComboBox& comboCopy = combos.load(1);
    EXPECT_EQ(comboCopy.Text(), "cmd");
    EXPECT_EQ(comboCopy.ListCount(), 0);

    ControlArray<TextBox> texts{form, QStringLiteral("ButtText")};
    TextBox& text = texts.define(0, &form);
    text.setMultiLine(true);
    text.setMaxLength(512);
    text.setBorderStyle(0);
    text.setText(QStringLiteral("note"));
    // Indices need not follow on: 3 loads while 1 and 2 are free.
    TextBox& textCopy = texts.load(3);
    EXPECT_TRUE(textCopy.MultiLine());
    EXPECT_EQ(textCopy.MaxLength(), 512);
    EXPECT_EQ(textCopy.BorderStyle(), 0);
    EXPECT_EQ(textCopy.Text(), "note");

    ControlArray<Label> labels{form, QStringLiteral("ButtNickname")};
    Label& label = labels.define(0, &form);
    label.setCaption(QStringLiteral("Nick"));
    label.setAlignment(2);
    label.setBackStyle(0);
    Label& labelCopy = labels.load(1);
    EXPECT_EQ(labelCopy.Caption(), "Nick");
    EXPECT_EQ(labelCopy.Alignment(), 2);
    EXPECT_EQ(labelCopy.BackStyle(), 0);

    ControlArray<ScrollBar> bars{form, QStringLiteral("Bars")};
    // Only define is told the orientation; load takes just an index, so the copy must get it from
    // the template.
    ScrollBar& bar = bars.define(0, &form, Qt::Horizontal);
    bar.setMax(50);
    bar.setValue(5);
    ScrollBar& barCopy = bars.load(1);
    EXPECT_EQ(barCopy.orientation(), Qt::Horizontal);
    EXPECT_EQ(barCopy.Max(), 50);
    EXPECT_EQ(barCopy.Value(), 5);

    ControlArray<Shape> shapes{form, QStringLiteral("screen_h")};
    Shape& shape = shapes.define(0, &form);
    shape.setShape(vbShapeCircle);
    shape.setFillStyle(0);
    EXPECT_EQ(shapes.load(1).shape(), vbShapeCircle);
    EXPECT_EQ(shapes[1].FillStyle(), 0);
    // A loaded element starts hidden and appears only after its own setVisible(true).
    EXPECT_FALSE(shapes[1].Visible());
}

} // namespace
