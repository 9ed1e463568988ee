#include "engine/Engine.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/FileExistence.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "infobar/InfoBar.h"

#include "forms/App.h"
#include "forms/Environment.h"
#include "platform/CommandLine.h"
#include "platform/HomeFolder.h"

namespace engine {

namespace {

// What went wrong replaces any hint, a held one too ("... its folder is
// shown." before a file manager that is missing), and is held itself.
void ReportFailure(core::BaseForm& form, const platform::ShellResult& result)
{
    TellFailure(form, result, [&form](const QString& why) {
        if (infobar::ShowCLIFNotice(form, why))
            return;
        form.Timer4title.setEnabled(false);
        infobar::SetMainTitle(form, why, true);
    });
}

} // namespace

void TellFailure(core::BaseForm& form, const platform::ShellResult& result,
                 std::function<void(const QString& why)> tell)
{
    if (result.outcome == platform::ShellResult::Outcome::Failed) {
        tell(result.message);
        return;
    }
    if (result.later)
        result.later->failed = [&app = form.app(), tell = std::move(tell)](const QString& why) {
            app.post([tell, why] { tell(why); });
        };
}

void ShellOpenItem(core::BaseForm& form, const QString& text)
{
    // The Clipboard Caddie goes away with the launch.
    core::PutInContainer(form.Floater, form.PageBack, form.HoverBidx);
    if (core::IsURL(text)) {
        StartURL(form, text);
        return;
    }
    ReportFailure(form, form.os().shell->openItem(text));
}

void RunCommandLine(core::BaseForm& form, const QString& text)
{
    // The InfoBar's words about a line refused before go, held or not: what
    // this line does, or why it is refused, is what the user reads now.
    form.Timer4title.setEnabled(false);
    core::SetCaptionIfChanged(form.InfoCaption, QString());
    const QString item = platform::expandHome(text);
    if (text.trimmed().isEmpty() || core::IsURL(text) || core::DoesFileReallyExist(*form.os().files, item)) {
        ShellOpenItem(form, item);
        return;
    }
    core::PutInContainer(form.Floater, form.PageBack, form.HoverBidx);
    const platform::CommandWords command = platform::splitCommandLine(text);
    if (!command.refusal.isEmpty()) {
        ReportFailure(form, platform::ShellResult::failed(command.refusal));
        return;
    }
    // One word naming an item that is there opens it, as its full path would.
    if (command.words.size() == 1 && core::DoesFileReallyExist(*form.os().files, command.words.first())) {
        ShellOpenItem(form, command.words.first());
        return;
    }
    ReportFailure(form, form.os().shell->runCommand(command.words.first(), command.words.mid(1)));
}

platform::ShellResult StartURL(core::BaseForm& form, const QString& address)
{
    const platform::ShellResult result = form.os().shell->openWebAddress(address);
    ReportFailure(form, result);
    return result;
}

void PrintItem(core::BaseForm& form, const QString& file)
{
    TellFailure(form, form.os().shell->printFile(file), [&form](const QString& why) {
        forms::Prompt& prompt = *form.app().env().prompt;
        prompt.MsgBox(core::ErrorOopsey() + QStringLiteral("trying to print this item: Error: ") + why, forms::vbOKOnly,
                      form.Caption());
        prompt.MsgBox(QStringLiteral("Try printing the item from the program that opens it, and check your printers "
                                     "in your desktop's print settings."),
                      forms::vbOKOnly);
    });
}

} // namespace engine
