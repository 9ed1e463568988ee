#pragma once

#include <QCollatorSortKey>
#include <QString>
#include <QStringList>

#include <optional>

namespace names {

// Names in the order the user's locale sorts them, as file managers list
// them: by the collation of the locale the environment names (LC_ALL,
// LC_COLLATE, LANG), numbers inside names by their value ("file2" before
// "file10"). Under the C locale, by code point regardless of case. Names the
// collation holds equal (the same letters written another way) go by their
// code points, so that no two names tie.
int compareNames(const QString& a, const QString& b);
// The locale's order alone: names it holds equal (under the C locale, those
// that differ only in case) compare equal, for lists that keep such names in
// the order they came in.
int collateNames(const QString& a, const QString& b);
// Puts names into the order of compareNames.
void sortNames(QStringList& names);

// A name's place in that order, worked out once: for sorting many names,
// where each is compared many times.
class NameKey {
public:
    explicit NameKey(QString name);

    const QString& name() const { return name_; }
    int compare(const NameKey& other) const; // as compareNames
    int collate(const NameKey& other) const; // as collateNames
    bool operator<(const NameKey& other) const { return compare(other) < 0; }

private:
    QString name_;
    QString folded_;                      // under the C locale
    std::optional<QCollatorSortKey> key_; // under any other
};

} // namespace names
