#include "PageLookup.h"

#include "BaseForm.h"
#include "NumberText.h"

#include <cmath>

namespace core {

namespace {

// A Top as plain decimal text: no leading blank, a fraction only when there
// is one (single precision, as entries keep their places).
QString TopText(double top)
{
    if (top == std::floor(top) && std::abs(top) < 1e15)
        return QString::number(qint64(top));
    return QString::number(float(top), 'g', 7);
}

} // namespace

int GetCurrentPage(const BaseForm& form) { return ValInt16(form.TopPageButText.Tag); }

QString GetPageSortKey(const BaseForm& form, int p)
{
    return TopText(form.PageMenuItem[p].Top()).rightJustified(6, u' ') + u',' + QString::number(p);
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
