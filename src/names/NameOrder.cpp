#include "NameOrder.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace names {

namespace {

struct Collation {
    QCollator collator;
    // The C locale's collator knows no case: its names go by their folded code points.
    bool folded = collator.locale().language() == QLocale::C;

    Collation() { collator.setNumericMode(true); }
};

// One collator for each thread: a collator is not to be shared between them.
const Collation& collation()
{
    thread_local const Collation each;
    return each;
}

} // namespace

int collateNames(const QString& a, const QString& b)
{
    const Collation& c = collation();
    return c.folded ? a.toCaseFolded().compare(b.toCaseFolded()) : c.collator.compare(a, b);
}

int compareNames(const QString& a, const QString& b)
{
    const int collated = collateNames(a, b);
    return collated != 0 ? collated : a.compare(b);
}

void sortNames(QStringList& names)
{
    std::vector<NameKey> keys;
    keys.reserve(std::size_t(names.size()));
    for (QString& name : names)
        keys.emplace_back(std::move(name));
    std::sort(keys.begin(), keys.end());
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = keys[std::size_t(i)].name();
}

NameKey::NameKey(QString name) : name_(std::move(name))
{
    const Collation& c = collation();
    if (c.folded)
        folded_ = name_.toCaseFolded();
    else
        key_ = c.collator.sortKey(name_);
}

int NameKey::collate(const NameKey& other) const
{
    return key_ ? key_->compare(*other.key_) : folded_.compare(other.folded_);
}

int NameKey::compare(const NameKey& other) const
{
    const int collated = collate(other);
    return collated != 0 ? collated : name_.compare(other.name_);
}

} // namespace names
