// For the desktop tests of saved pages: "write DIR" puts a buttons file with
// one page of 60 Text Blocks, reaching far past 32767 twips, into the data
// folder DIR; "list DIR" prints each button's text and position. "link DIR"
// puts a buttons file with one page holding one web link; "linkname DIR"
// prints the link's nickname as saved.
#include "core/DataRecords.h"
#include "core/RecordFile.h"

#include <QCoreApplication>
#include <QTextStream>

#include <functional>

namespace {

const QString LinkAddress = QStringLiteral("https://example.org/news");

// Writes the page's marker, then the page's buttons, each made from the marker's record.
bool WritePage(const QString& path, const QString& name,
               const std::function<void(core::RecordWriter&, const core::ButtRecord&)>& buttons)
{
    core::RecordWriter writer(path, core::ButtRecordLength);
    core::ButtRecord record;
    record.pageName = name;
    record.containerCode = QStringLiteral("    45,1");
    record.containerIndex = 1;
    record.index = 1;
    record.kind = QStringLiteral("page");
    writer.append(core::EncodeButtRecord(record));
    buttons(writer, record);
    return writer.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    const QString path = args[2] + QStringLiteral("/_PMbuttons.dat");
    if (args[1] == u"write") {
        return WritePage(path, QStringLiteral("Long"),
                         [](core::RecordWriter& writer, core::ButtRecord record) {
                             for (int n = 0; n < 60; ++n) {
                                 record.index = n + 2;
                                 record.cls = 10;
                                 record.nickname = record.kind = QStringLiteral("Text Block");
                                 record.text = QStringLiteral("block %1").arg(n);
                                 record.position = 30 + 630 * n;
                                 writer.append(core::EncodeButtRecord(record));
                             }
                         })
                   ? 0
                   : 1;
    }
    if (args[1] == u"link") {
        const QString placeholder = args[2] + QStringLiteral("/_PM.htm");
        return WritePage(path, QStringLiteral("News"),
                         [&placeholder](core::RecordWriter& writer, core::ButtRecord record) {
                             record.index = 2;
                             record.nickname = QStringLiteral("Example News");
                             record.text = LinkAddress;
                             record.kind = placeholder;
                             record.position = 30;
                             writer.append(core::EncodeButtRecord(record));
                         })
                   ? 0
                   : 1;
    }
    const auto reader = core::RecordReader::open(path, core::ButtRecordLength);
    if (!reader || (args[1] != u"list" && args[1] != u"linkname"))
        return 2;
    QTextStream out(stdout);
    for (qsizetype n = 1; n <= reader->recordCount(); ++n) {
        const core::ButtRecord record = core::DecodeButtRecord(reader->record(n));
        if (args[1] == u"list" && record.text.startsWith(u"block "))
            out << record.text << ' ' << record.position << '\n';
        if (args[1] == u"linkname" && record.text.trimmed() == LinkAddress)
            out << record.nickname.trimmed() << '\n';
    }
    return 0;
}
