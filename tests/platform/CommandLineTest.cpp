#include "platform/CommandLine.h"

#include "names/FileNames.h"
#include "support/TempHome.h"

#include <QFile>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Each typed line, the words a program is given (or why nothing runs), and
// the program's own environment untouched by any of them.
TEST(CommandLine, SplitsWordsAndRefusesWhatOnlyAShellCarriesOut)
{
    const TempHome home;
    const QString h = home.path();
    const QString ran = h + QStringLiteral("/ran");
    const QStringList before = QProcessEnvironment::systemEnvironment().toStringList();

    const QString quote = QStringLiteral("quote is not closed");
    const QString backslash = QStringLiteral("ends with a backslash");
    const QString shell = QStringLiteral("without a shell");
    const QString command = QStringLiteral("Commands in $(...)");
    const QString variable = QStringLiteral("Variables");
    const QString glob = QStringLiteral("not matched against files");
    const QString tooLong = QStringLiteral("too long");
    const QString nothing = QStringLiteral("nothing to run");
    // Two bytes of line and a pointer's room more per word: past the limit.
    const qsizetype manyWords = qsizetype(::sysconf(_SC_ARG_MAX) / 8);
    struct Case {
        QString typed;
        QStringList words;
        QString refusal; // a part of the reason shown
    };
    const Case cases[] = {
        // quotes and blanks
        {"backup.sh one 'two words' \"three\"", {"backup.sh", "one", "two words", "three"}, {}},
        {"  spaced\tout  ", {"spaced", "out"}, {}},
        {"say \"it's\" 'a \"b\"' \"a\\\"b\" x '' \"\"", {"say", "it's", "a \"b\"", "a\"b", "x", "", ""}, {}},
        {"echo 'open", {}, quote},
        {"echo \"open", {}, quote},
        // backslashes
        {"a\\ b c\\\\d e\\\nf \"g\\h\"", {"a b", "c\\d", "ef", "g\\h"}, {}},
        {"echo a\\", {}, backslash},
        // comments
        {"~/bin/backup.sh #comment; touch " + ran, {h + "/bin/backup.sh"}, {}},
        {"a#b '#c' \\#d", {"a#b", "#c", "#d"}, {}},
        {"#only a comment", {}, nothing},
        // "~" at a word's start only, and only unquoted
        {"~/bin/sync.sh ~ a~ \"~\" '~/x' \\~ ~root", {h + "/bin/sync.sh", h, "a~", "~", "~/x", "~", "~root"}, {}},
        // "$" is never filled in
        {"echo '$HOME' \"\\$x\" cost\\$ a $ b", {"echo", "$HOME", "$x", "cost$", "a", "$", "b"}, {}},
        {"echo $HOME", {}, variable},
        {"echo \"${HOME}\"", {}, variable},
        {"touch $(echo " + ran + ")", {}, command},
        {"touch \"`echo " + ran + "`\"", {}, command},
        // globs
        {"ls '*.txt' \"a?\" \\[x", {"ls", "*.txt", "a?", "[x"}, {}},
        {"ls " + h + "/*", {}, glob},
        {"ls " + h + "/?u[!x]", {}, glob},
        // assignments
        {"${PM_TRAP:=set_by_line} true", {}, variable},
        {"PM_TRAP=set_by_line true", {"PM_TRAP=set_by_line", "true"}, {}},
        // what joins commands
        {"ls; touch " + ran, {}, shell},
        {"ls | touch " + ran, {}, shell},
        {"ls > " + ran, {}, shell},
        {"touch " + ran + " &", {}, shell},
        {"(touch " + ran + ")", {}, shell},
        {"ls\ntouch " + ran, {}, shell},
        // size
        {QStringLiteral("a ").repeated(manyWords), {}, tooLong},
        {"", {}, nothing},
        {"   ", {}, nothing},
        // a name that is not UTF-8 stays the bytes it was
        {"open " + names::decodeFileName("caf\xe9.txt"), {"open", names::decodeFileName("caf\xe9.txt")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.left(60).toStdString());
        const platform::CommandWords split = platform::splitCommandLine(c.typed);
        EXPECT_EQ(split.words, c.words);
        if (c.refusal.isEmpty())
            EXPECT_TRUE(split.refusal.isEmpty()) << split.refusal.toStdString();
        else
            EXPECT_TRUE(split.refusal.contains(c.refusal)) << split.refusal.toStdString();
    }

    EXPECT_EQ(QProcessEnvironment::systemEnvironment().toStringList(), before);
    EXPECT_FALSE(QFile::exists(ran));
}

} // namespace
