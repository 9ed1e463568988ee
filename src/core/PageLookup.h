#pragma once

#include <QString>

namespace core {

class BaseForm;

// Page lookups that only read the families: the page shown, the PageMenu sort
// keys and whether a text is the current page's chain.

// The page shown: TopPageButText.Tag as a number.
int GetCurrentPage(const BaseForm& form);

// The key of page p's entry at its present Top: the Top in whole twips
// right-aligned in six characters, ",", the page index.
QString GetPageSortKey(const BaseForm& form, int p);
// A key's parts: the Top from characters 1 to 6, the page from character 8.
double SortKeyTop(const QString& key);
int SortKeyPage(const QString& key);

// The text is the current page's button (box) chain.
bool IsPageButtChain(const BaseForm& form, const QString& text);
bool IsPageBoxxChain(const BaseForm& form, const QString& text);

} // namespace core
