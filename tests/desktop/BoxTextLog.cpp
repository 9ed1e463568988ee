// Preloaded into the program by desktop tests that read its message boxes:
// the text of each box, as the program sets it, is added as one line to the
// file PM_BOX_LOG names. The box then shows as it would. The programs the
// program starts get their environment without it.
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

__attribute__((constructor)) void LeaveOutOfStartedPrograms() { ::unsetenv("LD_PRELOAD"); }

} // namespace

void QMessageBox::setText(const QString& text)
{
    using SetText = void (*)(QMessageBox*, const QString&);
    static const auto real = reinterpret_cast<SetText>(::dlsym(RTLD_NEXT, "_ZN11QMessageBox7setTextERK7QString"));
    if (const char* log = std::getenv("PM_BOX_LOG"))
        if (std::FILE* file = std::fopen(log, "a")) {
            std::fprintf(file, "%s\n", QString(text).replace(u'\n', u' ').toUtf8().constData());
            std::fclose(file);
        }
    real(this, text);
}
