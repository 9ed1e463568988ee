/*
 * Cuts text to a limit in UTF-16 units and another in bytes, each lifted by zero. A whole text
 * loses its tail; an edit is compared with the text before it, so that the insert gives way first.
 * The result goes back into the caller's text and selection, with flags from which TextBox raises
 * Change and Full.
 */
#include "TextLimit.h"

#include "names/FileNames.h"

#include <algorithm>
#include <limits>

namespace forms {

namespace {

constexpr qsizetype Unlimited = std::numeric_limits<qsizetype>::max() / 4;

// The head of text within chars units and bytes bytes, never ending
// between the halves of a surrogate pair.
QString HeadWithin(const QString& text, qsizetype chars, qsizetype bytes)
{
    QString head = text;
    if (head.size() > chars) {
        qsizetype end = std::max<qsizetype>(chars, 0);
        if (end > 0 && text.at(end - 1).isHighSurrogate())
            --end;
        head.truncate(end);
    }
    return names::headWithinBytes(head, std::max<qsizetype>(bytes, 0));
}

qsizetype Bytes(const QString& text) { return names::encodeFileName(text).size(); }

} // namespace

QString TextLimit::head(const QString& text) const
{
    return HeadWithin(text, chars > 0 ? chars : Unlimited, bytes > 0 ? bytes : Unlimited);
}

QString TextLimit::offered(const QString& text) const
{
    const QString kept = head(text);
    if (kept.size() == text.size())
        return text;
    // One character more than fits, a surrogate pair counting as one, so the later fit still sees
    // an overflow and reports the cut. With chars 3, "abcdef" gives "abcd".
    qsizetype end = kept.size() + 1;
    if (text[end - 1].isHighSurrogate() && end < text.size())
        ++end;
    return text.first(end);
}

TextLimit::Edit TextLimit::fit(const QString& before, const QString& after) const
{
    if (head(after).size() == after.size())
        return {after, 0, false};
    // The insert is what lies between the parts both texts share.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    if (prefix > 0 && after[prefix - 1].isHighSurrogate())
        --prefix;
    qsizetype suffix = 0;
    // Stopping at shorter - prefix keeps the two parts from overlapping: "aa" to "aaa" has prefix
    // 2, suffix 0.
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    if (suffix > 0 && after[after.size() - suffix].isLowSurrogate())
        --suffix;
    const QString kept = after.first(prefix) + after.last(suffix);
    if (head(kept).size() != kept.size()) {
        // Too long without the insert too (a limit set below a text the
        // field held): the head.
        const QString text = head(after);
        return {text, int(text.size()), true};
    }
    const QString insert = after.sliced(prefix, after.size() - prefix - suffix);
    // Zero room left must mean nothing fits, not no limit, so head() won't do here. With chars 5,
    // "abcd" edited to "abXYZcd" keeps "abcd", has room for "X" and gives "abXcd", caret 3.
    const QString fitted =
        HeadWithin(insert, chars > 0 ? chars - kept.size() : Unlimited, bytes > 0 ? bytes - Bytes(kept) : Unlimited);
    return {after.first(prefix) + fitted + after.last(suffix), int(prefix + fitted.size()), true};
}

TakenEdit TakeEdit(const TextLimit& limit, QString& text, TextSelection& selection, const QString& edited)
{
    const TextLimit::Edit edit = limit.fit(text, edited);
    // Compared before text is overwritten; a wholly refused insert is cut but not changed.
    const bool changed = edit.text != text;
    text = edit.text;
    if (edit.cut) {
        selection.start = edit.caret;
        selection.length = 0;
    }
    return {changed, edit.cut};
}

} // namespace forms
