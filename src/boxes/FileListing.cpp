#include "boxes/Boxes.h"

#include "boxes/BoxxLists.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/NumberText.h"
#include "infobar/InfoBar.h"

#include <QDir>
#include <QRegularExpression>

namespace boxes {

namespace {

// The name patterns of a filter text: a few letters stand for the names that
// begin with them; a text ended by ";" is taken as typed. A pattern ending in
// "." and asterisks also takes names without a dot.
QStringList FilePatterns(const QString& text)
{
    const QString pattern = text.endsWith(u';') ? text + u'.' : text + u'*';
    QStringList patterns;
    for (const QString& part : pattern.split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        patterns << trimmed;
        static const QRegularExpression anyExtension(QStringLiteral("\\.\\*+$"));
        const QRegularExpressionMatch extension = anyExtension.match(trimmed);
        if (extension.hasMatch() && extension.capturedStart() > 0)
            patterns << trimmed.left(extension.capturedStart());
    }
    return patterns;
}

QStringList FileNames(const QDir& root, const QString& filter)
{
    return root.entryList(FilePatterns(filter), QDir::Files | QDir::Hidden | QDir::System,
                          QDir::Name | QDir::IgnoreCase);
}

} // namespace

void PopulateFileList(core::BaseForm& form, int lidx, bool)
{
    const QDir root(form.BoxxTitleText[lidx].Tag);
    if (!root.exists())
        return;
    const QStringList names = FileNames(root, form.Filter[lidx].Text());
    forms::ListView& list = form.FileList[lidx];
    forms::ListItemCollection& items = list.ListItems();
    items.Clear();
    const QString prefix = ItemKeyPrefix(lidx, BoxxKindOf(form, lidx));
    for (const QString& name : names)
        items.Add({}, prefix + root.filePath(name), name);
    list.Refresh();
}

void PopulateItemLister(core::BaseForm& form, int lidx, bool)
{
    const QDir root(form.BoxxTitleText[lidx].Tag);
    form.NewBoxxIdx = core::ValInt16(form.InfoTray.Tag);
    if (form.NewBoxxIdx < 1 || !form.FileList.exists(form.NewBoxxIdx))
        return;
    forms::ListItemCollection& results = form.FileList[form.NewBoxxIdx].ListItems();
    const QStringList names = FileNames(root, infobar::StripCLIFPrefix(form));
    for (const QString& name : names) {
        const QString path = root.filePath(name);
        const int m = results.Count() + 1;
        results.Add({}, ItemKeyPrefix(m, 7) + path, name);
        if (results.Count() > 20)
            return;
    }
}

} // namespace boxes
