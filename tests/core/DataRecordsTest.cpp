#include "core/DataRecords.h"

#include "names/FileNames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

core::ButtRecord Button(double position, const QString& code)
{
    core::ButtRecord b;
    b.index = 7;
    b.nickname = QStringLiteral("file");
    b.kind = QStringLiteral("/home/ann/file.txt");
    b.position = position;
    b.pageName = QStringLiteral("Work");
    b.containerCode = code;
    b.containerIndex = 3;
    return b;
}

} // namespace

// Every whole position comes back exactly, whatever the place: a page,
// either stack, a strip. Older readers see the nearest 16-bit value.
TEST(ButtRecord, EveryPositionComesBackExactly)
{
    const QString codes[] = {QStringLiteral("AS"), QStringLiteral("BS"), QStringLiteral("  1030,3"),
                             QStringLiteral("123456,1234")};
    for (const QString& code : codes) {
        for (const double position :
             {0.0, 630.0, -172.0, 32766.0, 32767.0, 32768.0, 40215.0, 1e6, -32768.0, -32769.0, -50000.0}) {
            const core::RecordBuffer bytes = core::EncodeButtRecord(Button(position, code));
            const core::ButtRecord back = core::DecodeButtRecord(bytes);
            EXPECT_EQ(back.position, position) << code.toStdString();
            EXPECT_EQ(back.containerCode, code) << position;
            EXPECT_EQ(back.pageName, u"Work");
            EXPECT_EQ(bytes.int16At(1284), std::clamp(position, -32768.0, 32767.0)) << position;
            EXPECT_EQ(core::EncodeButtRecord(back).bytes(), bytes.bytes());
        }
    }
}

// Files written before wide positions: a clamped value and a code padded
// with spaces or never written read as they always did.
TEST(ButtRecord, OlderRecordsReadAsBefore)
{
    for (const char pad : {' ', '\0'}) {
        core::RecordBuffer bytes = core::EncodeButtRecord(Button(0, QString()));
        bytes.setInt16(1284, 32767);
        bytes.setText(1414, 16, QString(16, QChar::fromLatin1(pad == ' ' ? ' ' : '\0')));
        EXPECT_EQ(core::DecodeButtRecord(bytes).position, 32767);
        bytes.setInt16(1284, -32768);
        EXPECT_EQ(core::DecodeButtRecord(bytes).position, -32768);
    }
}

// A button's item and a box's root and filter keep the bytes of names that
// are not UTF-8: written as they were read from the folder, read back the same.
TEST(Records, PathsThatAreNotUtf8KeepTheirBytes)
{
    core::ButtRecord b = Button(0, QStringLiteral("AS"));
    b.text = names::decodeFileName("/home/ann/caf\xe9");
    b.nickname = names::decodeFileName("caf\xe9");
    const core::RecordBuffer button = core::EncodeButtRecord(b);
    EXPECT_TRUE(button.bytes().contains("/home/ann/caf\xe9 "));
    EXPECT_EQ(core::DecodeButtRecord(button).text, b.text);
    EXPECT_EQ(core::DecodeButtRecord(button).nickname, b.nickname);

    core::BoxxRecord x;
    x.root = names::decodeFileName("/data/sub\xff/");
    x.filter = names::decodeFileName("x\xc3(y");
    const core::RecordBuffer box = core::EncodeBoxxRecord(x);
    EXPECT_TRUE(box.bytes().contains("/data/sub\xff/ "));
    EXPECT_TRUE(box.bytes().contains("x\xc3(y "));
    EXPECT_EQ(core::DecodeBoxxRecord(box).root, x.root);
    EXPECT_EQ(core::DecodeBoxxRecord(box).filter, x.filter);
}

// The folder list's height held by the splitter comes back with the filter
// whole; a filter that leaves no room for it keeps its text and the list is
// laid out by its rows. Records without it, their filter padded with spaces
// or never written, read no height.
TEST(BoxxRecord, TheHeldFolderListHeightComesBackWithTheFilterWhole)
{
    const struct {
        QString filter;
        float listHeight, back;
    } cases[] = {{QStringLiteral("*"), 2880, 2880}, {QString(), 15, 15},
                 {QString(43, u'a'), 1200, 1200},   {QString(44, u'a'), 1200, 0},
                 {QStringLiteral("*.txt"), 0, 0},   {QStringLiteral("*.txt"), -30, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter.toStdString() + " " + std::to_string(c.listHeight));
        core::BoxxRecord x;
        x.index = 3;
        x.root = QStringLiteral("/home/ann");
        x.width = 3000;
        x.height = 4500;
        x.page = 1;
        x.filter = c.filter;
        x.folderPart = core::FolderPartState::Open;
        x.folderListHeight = c.listHeight;
        const core::RecordBuffer bytes = core::EncodeBoxxRecord(x);
        const core::BoxxRecord back = core::DecodeBoxxRecord(bytes);
        EXPECT_EQ(back.filter, c.filter);
        EXPECT_EQ(back.folderListHeight, c.back);
        EXPECT_EQ(back.folderPart, core::FolderPartState::Open);
        EXPECT_EQ(core::EncodeBoxxRecord(back).bytes(), bytes.bytes());
    }
    for (const char pad : {' ', '\0'}) {
        core::BoxxRecord x;
        x.filter = QStringLiteral("*");
        core::RecordBuffer bytes = core::EncodeBoxxRecord(x);
        bytes.setText(541, 47, QString(47, QChar::fromLatin1(pad)));
        EXPECT_EQ(core::DecodeBoxxRecord(bytes).folderListHeight, 0);
        EXPECT_EQ(core::DecodeBoxxRecord(bytes).filter, u"*");
    }
}
