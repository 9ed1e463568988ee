#include "platform/CommandLine.h"

#include "names/FileNames.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Typed lines and the argument lists a Linux shell would make of them.
TEST(CommandLine, SplitsAsAShellDoes)
{
    const QString home = QDir::homePath();
    const QString oddName = names::decodeFileName("caf\xe9.txt");
    struct Case {
        QString typed;
        QStringList words;
    };
    const Case cases[] = {
        {"backup.sh one 'two words' \"three\"", {"backup.sh", "one", "two words", "three"}},
        {"  spaced\tout  ", {"spaced", "out"}},
        {"a\\ b c\\\\d", {"a b", "c\\d"}},
        {"say \"it's\" 'a \"b\"' \"a\\\"b\"", {"say", "it's", "a \"b\"", "a\"b"}},
        {"x '' \"\"", {"x", "", ""}},
        {"~/bin/sync.sh ~ a~", {home + "/bin/sync.sh", home, "a~"}},
        {"$HOME/bin/x \"${HOME}\" '$HOME' \"~\"", {home + "/bin/x", home, "$HOME", "~"}},
        {"echo ';' \"a|b\" \\&", {"echo", ";", "a|b", "&"}},
        {"open " + oddName, {"open", oddName}},
    };
    for (const Case& c : cases) {
        const platform::CommandWords split = platform::splitCommandLine(c.typed);
        EXPECT_EQ(split.words, c.words) << c.typed.toStdString();
        EXPECT_TRUE(split.refusal.isEmpty()) << c.typed.toStdString();
    }
}

// What only a shell could carry out is refused with its reason; nothing of
// it runs.
TEST(CommandLine, RefusesWhatOnlyAShellCarriesOut)
{
    const char* const lines[] = {
        "echo 'open",
        "echo \"open",
        "echo a\\",
        "echo ${HOME",
        "echo $(touch /tmp/pm-cmd-run)",
        "echo `touch /tmp/pm-cmd-run`",
        "ls; rm -rf ~",
        "ls | wc",
        "ls > out",
        "sleep 1 &",
        "(ls)",
        "",
        "   ",
    };
    for (const char* line : lines) {
        const platform::CommandWords split = platform::splitCommandLine(QString::fromLatin1(line));
        EXPECT_TRUE(split.words.isEmpty()) << line;
        EXPECT_FALSE(split.refusal.isEmpty()) << line;
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/pm-cmd-run")));
}

} // namespace
