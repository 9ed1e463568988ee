#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The member list kept in a container's Tag: ",", then each member's index and
// ",", in the container's order; "a" before an index marks an active button or
// a Running Programs box. "" and "," hold no members. Positions are 1-based.
namespace core {

// Position of the first "," after pos; 0 when there is none.
int NextChainComma(int pos, const QString& text);

// The element from startPos up to its closing "," at endPos, without its "a".
QString GetTagItem(int endPos, int startPos, const QString& text);

// The element texts in the order a walk visits them; text after the last ","
// is never visited.
QStringList ChainItems(const QString& text);

// Index of the last member, read leniently; 0 when there is none.
int LastTagIndex(const QString& text);

// Index of the first member that is not the page marker; 0 when there is none.
int FirstBidxInTag(const QString& text, const std::function<bool(int)>& isPageMarker);

// The chain with the element of index appended ("a" before it when marked);
// an empty chain first becomes ",". Repeats are not checked.
QString ChainWith(const QString& text, int index, bool marked);

// The chain without the first element of index (plain before marked);
// nothing when the chain does not hold it.
std::optional<QString> ChainWithout(const QString& text, int index);

} // namespace core
