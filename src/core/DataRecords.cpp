/*
 * Converts buttons, boxes and settings between plain structures and fixed-width records, and tells
 * damaged records from sound ones. Encoders and decoders share the offsets below, so a change to
 * one of these alters the file format for both. Some values travel inside fields meant for
 * something else: a wide button position in the container code, a folder part's state in the box
 * width, and the folder list's height in the filter. The damage checks work on decoded structures
 * and return a reason, or an empty text for sound records and end marks.
 */
#include "core/DataRecords.h"

#include "core/RecordWidths.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace core {

namespace {

// ButtRecord fields: offset, width.
constexpr int BIndex = 0;
constexpr int BNick = 2, BNickW = RecordWidth::Nickname;
constexpr int BText = 258, BTextW = RecordWidth::Item;
constexpr int BKind = 770, BKindW = RecordWidth::Kind;
constexpr int BClass = 1282;
constexpr int BPos = 1284;
constexpr int BPage = 1286, BPageW = RecordWidth::PageName;
constexpr int BCode = 1414, BCodeW = 16;
constexpr int BCont = 1430;
// A position the 16-bit field cannot hold: the field keeps the nearest value
// it can (what older readers see), and the exact one goes into the last four
// bytes of the container code field, behind a zero byte that ends the code.
constexpr int BWidePos = BCode + BCodeW - 4;
// Of the 16 bytes, 11 are left for the code; the zero byte sits at 1425 and the number fills 1426
// to 1429.
constexpr int BWideCodeW = BCodeW - 5;
constexpr double Int16Min = -32768, Int16Max = 32767;

// BoxxRecord fields.
constexpr int XIndex = 0;
constexpr int XRoot = 2, XRootW = RecordWidth::BoxRoot;
constexpr int XLeft = 514, XTop = 518, XWidth = 522, XHeight = 526, XOldTop = 530, XOldHeight = 534;
constexpr int XPage = 538;
constexpr int XFilter = 540, XFilterW = RecordWidth::BoxFilter;
// The folder list's height held by the splitter, behind a zero byte that
// ends the filter; readers that stop the filter at the zero do not see it.
constexpr int XListHeight = XFilter + XFilterW - 4, XShortFilterW = XFilterW - 5;
// The fractions of the width that carry a folder part's state.
constexpr float ListHiddenFraction = 0.125f, OpenFraction = 0.25f;

// Below this a Single keeps eighths exactly; a wider box keeps no state.
constexpr float FractionsKeptBelow = 1 << 21;

float FolderPartFraction(const BoxxRecord& x)
{
    // Written as a negated comparison so that NaN is turned away too. A width that already has a
    // fraction carries no state, because the reader could not tell the two apart.
    if (!(x.width < FractionsKeptBelow) || x.width != std::floor(x.width))
        return 0;
    switch (x.folderPart) {
    case FolderPartState::Open:
        return OpenFraction;
    case FolderPartState::ListHidden:
        return ListHiddenFraction;
    case FolderPartState::Collapsed:
        break;
    }
    return 0;
}

// The folder part's state a field's fraction carries, the field left whole.
std::optional<FolderPartState> TakeFolderPart(float& field)
{
    const float whole = std::floor(field);
    // Returns nothing for NaN and infinity, whose floor is not finite, and for whole numbers,
    // which carry no state.
    if (!std::isfinite(whole) || field == whole)
        return std::nullopt;
    const float fraction = field - whole;
    // Exact comparison works because 1/8 and 1/4 have exact binary forms. 3000.125 gives
    // ListHidden and leaves 3000; a field with another fraction stays as it is.
    if (fraction != OpenFraction && fraction != ListHiddenFraction)
        return std::nullopt;
    field = whole;
    return fraction == OpenFraction ? FolderPartState::Open : FolderPartState::ListHidden;
}

// SettingRecord fields.
constexpr int SKey = 0, SKeyW = RecordWidth::SettingKey;
constexpr int SValue = 48, SValueW = RecordWidth::SettingValue;

// The widths come from the one table; the layout of the files stays.
static_assert(BText == BNick + BNickW && BKind == BText + BTextW && BClass == BKind + BKindW &&
              BCode == BPage + BPageW);
static_assert(XLeft == XRoot + XRootW && XFilter + XFilterW == BoxxRecordLength);
static_assert(SValue == SKey + SKeyW && SValue + SValueW == SettingRecordLength);

bool InFamilyRange(int i) { return i >= 1 && i <= MaxFamilyIndex; }

double DecodePosition(const RecordBuffer& r)
{
    const int narrow = r.int16At(BPos);
    // Only the two end values can stand for a wider number. A nonzero byte before the wide field
    // means that the code text takes up that space, so the end value itself is the position.
    if ((narrow != Int16Max && narrow != Int16Min) || r.bytes().at(BWidePos - 1) != 0)
        return narrow;
    // The wide value counts only beyond the same end of the range, so a
    // field that was never written reads as the 16-bit value.
    const qint32 wide = r.int32At(BWidePos);
    return (narrow == Int16Max && wide > Int16Max) || (narrow == Int16Min && wide < Int16Min) ? wide : narrow;
}

void EncodePositionAndCode(RecordFields r, double position, const QString& code)
{
    // NaN becomes 0 and larger numbers stop at the 32-bit limits, which keeps the later cast to
    // qint32 defined.
    const double rounded =
        std::isnan(position) ? 0.0 : std::clamp(std::nearbyint(position), double(INT32_MIN), double(INT32_MAX));
    r.setInt16(BPos, rounded);
    const bool wide = rounded < Int16Min || rounded > Int16Max;
    // For 40000 with code "AS", the 16-bit field holds 32767 and the last four bytes hold 40000. A
    // code of more than 11 UTF-8 bytes takes precedence, and then only the nearest 16-bit value is
    // kept.
    if (wide && code.toUtf8().size() <= BWideCodeW) {
        // The zero byte between code and number is not written here; it relies on the record being
        // all zeros beforehand.
        r.setText(BCode, BWideCodeW, code);
        r.setInt32(BWidePos, qint32(rounded));
    } else {
        r.setText(BCode, BCodeW, code);
    }
}

} // namespace

qint16 ButtRecordIndex(const RecordBuffer& r) { return r.int16At(BIndex); }

ButtRecord DecodeButtRecord(const RecordBuffer& r)
{
    ButtRecord b;
    b.index = r.int16At(BIndex);
    b.nickname = r.textAt(BNick, BNickW, Trim::Right);
    b.text = r.textAt(BText, BTextW, Trim::Right);
    b.kind = r.textAt(BKind, BKindW, Trim::Right);
    b.cls = r.int16At(BClass);
    b.position = DecodePosition(r);
    b.pageName = r.textAt(BPage, BPageW, Trim::Right);
    b.containerCode = r.textAt(BCode, BCodeW, Trim::Right);
    b.containerIndex = r.int16At(BCont);
    return b;
}

void EncodeButtRecord(const ButtRecord& b, RecordFields r)
{
    r.setInt16(BIndex, b.index);
    r.setText(BNick, BNickW, b.nickname);
    r.setText(BText, BTextW, b.text);
    r.setText(BKind, BKindW, b.kind);
    r.setInt16(BClass, b.cls);
    EncodePositionAndCode(r, b.position, b.containerCode);
    r.setText(BPage, BPageW, b.pageName);
    r.setInt16(BCont, b.containerIndex);
}

RecordBuffer EncodeButtRecord(const ButtRecord& b)
{
    RecordBuffer r(ButtRecordLength);
    EncodeButtRecord(b, r.fields());
    return r;
}

bool ValidButtType(int cls)
{
    switch (cls) {
    case 0:
    case 1:
    case 10:
    case 11:
    case 15:
    case 20:
    case 25:
    case 151:
    case 201:
    case 251:
        return true;
    default:
        return false;
    }
}

bool ValidButtonLocation(int containerIndex, const QString& containerCode)
{
    // Trims both ends, as the decoder removes padding on the right only.
    const QString code = containerCode.trimmed();
    return code == u"AS" || code == u"AA" || code == u"BS" || containerIndex > 0;
}

QString ButtRecordDamage(const ButtRecord& b)
{
    // Has to come before the range test, which would report the end mark as damage.
    if (b.index == 0)
        return {};
    if (!InFamilyRange(b.index))
        return QStringLiteral("index %1 out of range").arg(b.index);
    if (!ValidButtType(b.cls))
        return QStringLiteral("unknown button class %1").arg(b.cls);
    if (!ValidButtonLocation(b.containerIndex, b.containerCode))
        return QStringLiteral("no place for the button");
    // A negative index gets this far only with one of the three known codes, which
    // ValidButtonLocation accepts whatever the index.
    if (b.containerIndex < 0)
        return QStringLiteral("container index %1 out of range").arg(b.containerIndex);
    return {};
}

BoxxRecord DecodeBoxxRecord(const RecordBuffer& r)
{
    BoxxRecord x = DecodeBoxxNumbers(r);
    x.root = r.textAt(XRoot, XRootW, Trim::Right);
    x.filter = r.textAt(XFilter, XFilterW, Trim::Right);
    // The number counts only behind a zero byte, and only from 1 up to the geometry limit;
    // otherwise the height stays 0, meaning the rows lay out the list.
    if (r.bytes().at(XListHeight - 1) == 0)
        if (const qint32 held = r.int32At(XListHeight); held > 0 && held <= BoxxGeometryLimit)
            x.folderListHeight = float(held);
    return x;
}

BoxxRecord DecodeBoxxNumbers(const RecordBuffer& r)
{
    BoxxRecord x;
    x.index = r.int16At(XIndex);
    x.left = r.singleAt(XLeft);
    x.top = r.singleAt(XTop);
    x.width = r.singleAt(XWidth);
    x.height = r.singleAt(XHeight);
    x.oldTop = r.singleAt(XOldTop);
    x.oldHeight = r.singleAt(XOldHeight);
    // Both fields are stripped before a state is chosen, so that neither keeps a stray fraction.
    // The width wins: a width of 3000.25 with an old height of 1200.125 reads as Open, 3000 and
    // 1200.
    const std::optional<FolderPartState> onWidth = TakeFolderPart(x.width);
    const std::optional<FolderPartState> onOldHeight = TakeFolderPart(x.oldHeight);
    x.folderPart = onWidth.value_or(onOldHeight.value_or(FolderPartState::Collapsed));
    x.page = r.int16At(XPage);
    return x;
}

void EncodeBoxxRecord(const BoxxRecord& x, RecordFields r)
{
    r.setInt16(XIndex, x.index);
    r.setText(XRoot, XRootW, x.root);
    r.setSingle(XLeft, x.left);
    r.setSingle(XTop, x.top);
    // An open part saves a width of 3000 as 3000.25. A width that cannot carry the fraction is
    // written unchanged and reads back as collapsed.
    r.setSingle(XWidth, x.width + FolderPartFraction(x));
    r.setSingle(XHeight, x.height);
    r.setSingle(XOldTop, x.oldTop);
    r.setSingle(XOldHeight, x.oldHeight);
    r.setInt16(XPage, x.page);
    // The filter has priority: if it does not fit in 48 - 5 = 43 bytes, it is stored in full and
    // the height is dropped.
    const bool held =
        x.folderListHeight > 0 && x.folderListHeight <= BoxxGeometryLimit && RecordWidth::Fits(x.filter, XShortFilterW);
    if (!held) {
        r.setText(XFilter, XFilterW, x.filter);
        return;
    }
    // Sets the separating zero byte at 583, but as a four-byte write it also clears 584 to 586.
    // The height must therefore be written after it.
    r.setInt32(XListHeight - 1, 0);
    // A height that rounds to 0 is read back as no held height.
    r.setInt32(XListHeight, qint32(std::lrint(x.folderListHeight)));
    r.setText(XFilter, XShortFilterW, x.filter);
}

RecordBuffer EncodeBoxxRecord(const BoxxRecord& x)
{
    RecordBuffer r(BoxxRecordLength);
    EncodeBoxxRecord(x, r.fields());
    return r;
}

QString BoxxRecordDamage(const BoxxRecord& x)
{
    // The height alone marks the end, so the other fields of such a record are not looked at.
    if (x.height == 0)
        return {};
    // Index 0 is damage here, unlike in the buttons file, where it marks the end.
    if (!InFamilyRange(x.index))
        return QStringLiteral("index %1 out of range").arg(x.index);
    if (!InFamilyRange(x.page))
        return QStringLiteral("page %1 out of range").arg(x.page);
    constexpr float limit = BoxxGeometryLimit;
    for (const float v : {x.left, x.top, x.oldTop})
        if (!std::isfinite(v) || std::abs(v) > limit)
            return QStringLiteral("position out of range");
    // NaN needs the finite test, since both comparisons are false for it. Sizes may not be
    // negative, whereas positions may go down to minus the limit.
    for (const float v : {x.width, x.height, x.oldHeight})
        if (!std::isfinite(v) || v < 0 || v > limit)
            return QStringLiteral("size out of range");
    return {};
}

bool IsTransientBoxxRoot(const QString& root) { return root == u"Stored Action" || root == u"Active Action"; }

SettingRecord DecodeSettingRecord(const RecordBuffer& r)
{
    // Only the right side is trimmed, so leading spaces in a key or value survive reading.
    return {r.textAt(SKey, SKeyW, Trim::Right), r.textAt(SValue, SValueW, Trim::Right)};
}

void EncodeSettingRecord(const SettingRecord& s, RecordFields r)
{
    r.setText(SKey, SKeyW, s.key);
    r.setText(SValue, SValueW, s.value);
}

RecordBuffer EncodeSettingRecord(const SettingRecord& s)
{
    RecordBuffer r(SettingRecordLength);
    EncodeSettingRecord(s, r.fields());
    return r;
}

} // namespace core
