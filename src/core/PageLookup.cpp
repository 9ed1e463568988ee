#include "PageLookup.h"

#include "BaseForm.h"
#include "NumberText.h"

#include <cmath>

namespace core {

int GetCurrentPage(const BaseForm& form) { return ValInt16(form.TopPageButText.Tag); }

// The Top in whole twips: the keys sort as text, which keeps the order of
// the Tops only while every key's number has no fraction (an entry dropped
// between whole twips, "22.5", would sort after "  1755").
QString GetPageSortKey(const BaseForm& form, int p)
{
    const double top = std::round(form.PageMenuItem[p].Top());
    return QString::number(qint64(top)).rightJustified(6, u' ') + u',' + QString::number(p);
}

double SortKeyTop(const QString& key) { return Val(QStringView(key).left(6)); }

int SortKeyPage(const QString& key) { return ValInt16(QStringView(key).mid(7)); }

bool IsPageButtChain(const BaseForm& form, const QString& text)
{
    const forms::PictureBox* tray = form.SidePanelTray.find(GetCurrentPage(form));
    return tray && tray->Tag == text;
}

bool IsPageBoxxChain(const BaseForm& form, const QString& text)
{
    const forms::PictureBox* area = form.BoxxArea.find(GetCurrentPage(form));
    return area && area->Tag == text;
}

} // namespace core
