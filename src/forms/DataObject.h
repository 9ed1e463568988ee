#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QMimeData;

namespace forms {

enum ClipboardFormat { vbCFText = 1, vbCFFiles = 15 };

// What a drop from another program carries, in the two classic formats:
// a file list and a text.
class DataObject {
public:
    DataObject() = default;
    DataObject(QStringList files, QString text) : files_(std::move(files)), text_(std::move(text)) {}

    // Local files from text/uri-list; the text only when no local file was
    // dropped: text/x-moz-url (its first line), else text/plain, else the
    // first URI that is not a local file, else the first href of text/html.
    // File managers also offer the paths as text/plain; without this order
    // every dropped file would become a web link.
    static DataObject fromMime(const QMimeData& mime);

    const QStringList& Files() const { return files_; }
    void AddFile(const QString& path) { files_.push_back(path); }
    // The file list for other programs, as text/uri-list.
    std::unique_ptr<QMimeData> toMime() const;
    bool GetFormat(int format) const;
    // The text for vbCFText; empty for any other format.
    QString GetData(int format) const;

private:
    QStringList files_;
    QString text_;
};

} // namespace forms
