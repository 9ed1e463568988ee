#pragma once

#include "ListControl.h"

#include <QRegularExpression>
#include <vector>

namespace forms {

// A file list box: the names of the files (never folders) in Path that match
// Pattern, hidden files included, in the order of the user's locale
// (names::compareNames). Setting Path or Pattern reads the folder again, as
// Refresh does; until then the list is empty.
class FileListBox : public ListControl {
public:
    FileListBox(Form& form, QString name, int index, ArrayBase* array);

    // The folder, absolute and without a trailing separator. Setting a path
    // that is not an existing folder raises error 76 and changes nothing.
    const QString& Path() const { return path_; }
    void setPath(const QString& path);
    // Classic wildcards, ";"-separated, compared without regard to case:
    // "*" any run of characters, "?" one character, and a pattern ending in
    // ".*" also matches names without a dot (so "*.*" matches every name).
    const QString& Pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    // Reads the folder again.
    void Refresh();

    void copyTemplate(const Control& source) override;

private:
    void compile(const QString& pattern);
    bool matches(const QString& name) const;

    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    std::vector<QRegularExpression> patterns_;
};

} // namespace forms
