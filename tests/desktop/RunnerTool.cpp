// For the desktop test of a paste into a Command Runner: "write DIR" puts a
// buttons file with one page holding one empty Command Runner into the data
// folder DIR; "where WIDTH HEIGHT" starts the program on the data folder of
// XDG_DATA_HOME (a copy: it may save) in a main window of that client size
// and prints where the runner's field lies, in client pixels: "X Y"; "line"
// prints the runner's line as the buttons file of XDG_DATA_HOME keeps it.
#include "ToolSupport.h"

#include "core/ButtonModel.h"

#include <QTextStream>

namespace {

const QString Runner = QStringLiteral("Command Runner");

} // namespace

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments();
    QTextStream out(stdout);
    if (args.size() == 3 && args[1] == u"write") {
        core::RecordWriter writer(args[2] + QStringLiteral("/_PMbuttons.dat"), core::ButtRecordLength);
        core::ButtRecord record;
        record.pageName = QStringLiteral("Runner");
        record.containerCode = QStringLiteral("    45,1");
        record.containerIndex = 1;
        record.index = 1;
        record.kind = QStringLiteral("page");
        writer.append(core::EncodeButtRecord(record));
        record.index = 2;
        record.cls = core::ClassFancy;
        record.nickname = record.kind = Runner;
        record.position = 30;
        writer.append(core::EncodeButtRecord(record));
        return writer.commit() ? 0 : 1;
    }
    if (args.size() == 2 && args[1] == u"line") {
        return ButtonsFileHolds([&out](const core::ButtRecord& r) {
            if (r.kind.trimmed() != Runner)
                return false;
            out << r.text.trimmed() << '\n';
            return true;
        });
    }
    if (args.size() != 4 || args[1] != u"where")
        return 2;
    return WithProgramShownAt(args[2].toInt(), args[3].toInt(), [&out](core::BaseForm& form) {
        for (const int b : form.CommandRunner.indices())
            if (b > 0 && form.CommandRunner[b].Visible()) {
                out << Where(form.CommandRunner[b]) << '\n';
                return 0;
            }
        return 1;
    });
}
