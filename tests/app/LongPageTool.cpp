// For the desktop test of a long page: "write DIR" puts a buttons file with
// one page of 60 Text Blocks, reaching far past 32767 twips, into the data
// folder DIR; "list DIR" prints each button's text and position.
#include "core/DataRecords.h"
#include "core/RecordFile.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    const QString path = args[2] + QStringLiteral("/_PMbuttons.dat");
    if (args[1] == u"write") {
        core::RecordWriter writer(path, core::ButtRecordLength);
        core::ButtRecord record;
        record.pageName = QStringLiteral("Long");
        record.containerCode = QStringLiteral("    45,1");
        record.containerIndex = 1;
        record.index = 1;
        record.kind = QStringLiteral("page");
        writer.append(core::EncodeButtRecord(record));
        for (int n = 0; n < 60; ++n) {
            record.index = n + 2;
            record.cls = 10;
            record.nickname = record.kind = QStringLiteral("Text Block");
            record.text = QStringLiteral("block %1").arg(n);
            record.position = 30 + 630 * n;
            writer.append(core::EncodeButtRecord(record));
        }
        return writer.commit() ? 0 : 1;
    }
    const auto reader = core::RecordReader::open(path, core::ButtRecordLength);
    if (args[1] != u"list" || !reader)
        return 2;
    QTextStream out(stdout);
    for (qsizetype n = 1; n <= reader->recordCount(); ++n) {
        const core::ButtRecord record = core::DecodeButtRecord(reader->record(n));
        if (record.text.startsWith(u"block "))
            out << record.text << ' ' << record.position << '\n';
    }
    return 0;
}
