/*
 * Lists a folder's files whose names match at least one of several wildcards. A pattern is split
 * and compiled once into patterns_, and Refresh tests each file name against those expressions,
 * sorts what is left and replaces the rows. The setters store their new value before calling
 * Refresh, which reads only the stored state.
 */
#include "FileListBox.h"

#include "RuntimeError.h"

#include "names/NameOrder.h"
#include "names/NamePatterns.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace forms {

namespace {

QRegularExpression wildcard(const QString& pattern)
{
    QString rx = names::namePatternExpression(pattern);
    // "name.*" matches "name" too.
    const QString anyExtension = QStringLiteral("\\..*");
    // An expression name\..* becomes name(\..*)?, so the dot and what follows it turn optional
    // together.
    if (rx.endsWith(anyExtension))
        rx = rx.left(rx.size() - anyExtension.size()) + QStringLiteral("(\\..*)?");
    // The anchors make the pattern cover the whole name, and the group keeps them applied to all
    // of it.
    return QRegularExpression(QStringLiteral("\\A(?:%1)\\z").arg(rx),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

FileListBox::FileListBox(Form& form, QString name, int index, ArrayBase* array)
    : ListControl(form, std::move(name), index, array), path_(QDir::currentPath())
{
    // Without this patterns_ would be empty and Refresh would list nothing.
    compile(pattern_);
}

void FileListBox::setPath(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir())
        throw RuntimeError::classic(errPathNotFound, path);
    // Made absolute, so a later change of the working directory does not move the list.
    path_ = QDir::cleanPath(info.absoluteFilePath());
    Refresh();
}

void FileListBox::setPattern(const QString& pattern)
{
    compile(pattern);
    Refresh();
}

void FileListBox::compile(const QString& pattern)
{
    pattern_ = pattern;
    patterns_.clear();
    for (const QString& part : pattern.split(QLatin1Char(';'))) {
        const QString trimmed = part.trimmed();
        // Empty parts, as in "*.c;;*.h", are dropped; a pattern with no other part matches no
        // file.
        if (!trimmed.isEmpty())
            patterns_.push_back(wildcard(trimmed));
    }
}

bool FileListBox::matches(const QString& name) const
{
    return std::any_of(patterns_.begin(), patterns_.end(),
                       [&](const QRegularExpression& rx) { return rx.match(name).hasMatch(); });
}

void FileListBox::Refresh()
{
    QStringList files;
    for (const QString& name : QDir(path_).entryList(QDir::Files | QDir::Hidden, QDir::NoSort))
        if (matches(name))
            files << name;
    // Sorted only after filtering, since the folder was read unsorted.
    names::sortNames(files);
    replaceRows(files);
}

void FileListBox::copyTemplate(const Control& source)
{
    ListControl::copyTemplate(source);
    if (const auto* files = dynamic_cast<const FileListBox*>(&source)) {
        path_ = files->path_;
        pattern_ = files->pattern_;
        // The compiled expressions go along with their text, so the copy can match without
        // compiling again.
        patterns_ = files->patterns_;
    }
}

} // namespace forms
