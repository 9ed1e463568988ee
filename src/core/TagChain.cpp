/*
 * Reads and edits the comma-separated member list of a container as plain text. Readers cut out an
 * element, drop its "a" and convert the rest to a number; the two editing functions return a new
 * chain and leave storing it to the caller.
 */
#include "core/TagChain.h"

#include "core/ChainScan.h"

#include "core/NumberText.h"
#include "core/TextHelpers.h"

#include <algorithm>

namespace core {

namespace {

const QString kComma = QStringLiteral(",");

QString DropMark(QString item)
{
    if (item.startsWith(QLatin1Char('a')))
        item.remove(0, 1);
    return item;
}

} // namespace

int NextChainComma(int pos, const QString& text)
{
    if (pos < 0 || pos >= text.size())
        return 0;
    // The 1-based pos, used as a 0-based start, begins the search just after it: in ",5," pos 1
    // gives 3.
    return int(text.indexOf(QLatin1Char(','), pos)) + 1;
}

QString GetTagItem(int endPos, int startPos, const QString& text)
{
    return DropMark(text.mid(startPos - 1, endPos - startPos));
}

QStringList ChainItems(const QString& text)
{
    QStringList items;
    AnyChainItem(text, [&items](QStringView item) {
        items.append(item.toString());
        return false;
    });
    return items;
}

int LastTagIndex(const QString& text)
{
    if (text.isEmpty())
        return 0;
    QString tail = text.right(10);
    std::reverse(tail.begin(), tail.end());
    // Reversed, the last element comes first: ",12,a7," turns into ",7a,21,", the cut gives "7a",
    // and reversing again gives "a7", so 7.
    QString cut = core::ReturnString(tail, kComma, 1, kComma);
    std::reverse(cut.begin(), cut.end());
    return core::ValInt16(DropMark(cut));
}

int FirstBidxInTag(const QString& text, const std::function<bool(int)>& isPageMarker)
{
    if (text.isEmpty())
        return 0;
    const QString head = text.left(20);
    const int first = core::ValInt16(DropMark(core::ReturnString(head, kComma, 1, kComma)));
    if (!isPageMarker(first))
        return first;
    return core::ValInt16(DropMark(core::ReturnString(head, kComma, 2, kComma)));
}

QString ChainWith(const QString& text, int index, bool marked)
{
    return (text.isEmpty() ? kComma : text) + (marked ? QStringLiteral("a%1,") : QStringLiteral("%1,")).arg(index);
}

std::optional<QString> ChainWithout(const QString& text, int index)
{
    const QString plain = QStringLiteral(",%1,").arg(index);
    const QString marked = QStringLiteral(",a%1,").arg(index);
    const QString& element = text.contains(plain) ? plain : marked;
    const qsizetype p = text.indexOf(element);
    if (p < 0)
        return std::nullopt;
    // The comma before the element stays and the one after it goes. Taking 12 out of ",3,12,a7,"
    // joins ",3," and "a7,". The commas in the search keep 2 from matching inside 12.
    return text.left(p + 1) + text.mid(p + element.size());
}

} // namespace core
