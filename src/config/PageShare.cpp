/*
 * Lets the user export the current page to a file or import one, from two buttons and a path field
 * on the config screen. ConnectPageShareEvents installs the handlers: moving over a button builds
 * a hint, pressing sinks it, and releasing raises it and does the work. No choice is kept between
 * events; hints and actions each read the field again and leave it to the PageFilePath functions
 * to say which file is meant. Dropping a file just fills the field.
 */
#include "ConfigScreen.h"
#include "PageFilePath.h"

#include "core/BaseForm.h"
#include "core/DataDirectory.h"
#include "core/FileExistence.h"
#include "core/PathHelpers.h"
#include "forms/App.h"
#include "forms/DataObject.h"
#include "forms/KeyCodes.h"
#include "platform/HomeFolder.h"

#include "lifecycle/Lifecycle.h"
#include "window/Window.h"

namespace config {

namespace {

QString Quoted(const QString& text) { return u'"' + text + u'"'; }

bool Exists(core::BaseForm& form, const QString& path) { return core::DoesFileReallyExist(*form.os().files, path); }

// The hints and both actions read the field here, so a home folder shorthand is expanded in the
// same way for each.
QString FieldText(const core::BaseForm& form) { return platform::expandHome(form.ConfigForm.PageFileLocText.Text()); }

// A path is exported only into a folder that is there (or over a file that
// is); export to a missing folder says so.
void ExportButt_MouseUp(core::BaseForm& form)
{
    window::DrawBevel(form.ConfigForm.ExportButt);
    lifecycle::PageSave(form, NamedPageFile(FieldText(form), core::PMDirectory()));
}

// A page that came in brings the main window back to show it.
void ImportButt_MouseUp(core::BaseForm& form)
{
    core::ConfigForm& config = form.ConfigForm;
    window::DrawBevel(config.ImportButt);
    // Painted at once, so the button is seen raised before the load or the message box below takes
    // over.
    config.ImportButt.Refresh();
    const QString text = FieldText(form);
    const QString file =
        ImportPageFile(text, core::PMDirectory(), [&form](const QString& p) { return Exists(form, p); });
    if (file.isEmpty()) {
        const QString missing = Quoted(NamedPageFile(text, core::PMDirectory()));
        const QString message = GetPageFileCase(text) == PageFileCase::Default
                                    ? QStringLiteral("Can't import page: The default path and filename ") + missing +
                                          QStringLiteral(" does not exist.")
                                    : QStringLiteral("Can't find file specified: ") + missing;
        form.app().env().prompt->MsgBox(message, forms::vbOKOnly, QStringLiteral("*File Not Found*"));
        return;
    }
    // Success is read from the list: the count is taken before PageLoad, and StuffBack_MouseUp is
    // called only if it has grown, say from 3 to 4. A load that adds no page skips that call.
    const int pages = form.cat_list.ListCount();
    lifecycle::PageLoad(form, file);
    if (form.cat_list.ListCount() > pages)
        StuffBack_MouseUp(form);
}

// Runs on each mouse move over the button, so the existence checks for a path are repeated every
// time. An empty result means there is nothing to offer.
QString ExportHint(core::BaseForm& form)
{
    const QString text = FieldText(form);
    const QString start = QStringLiteral("Click to export the current TaskPage(") +
                          Quoted(form.TopPageButText.Caption()) + QStringLiteral(") to ");
    switch (GetPageFileCase(text)) {
    case PageFileCase::Default:
        return start + core::PMDirectory() + QLatin1String(core::PageFileName) + QStringLiteral("' (the default).");
    case PageFileCase::BareName:
        break;
    case PageFileCase::Path:
        // One of the two is enough: an existing parent folder can take a new file, and an existing
        // path can be written over.
        if (!Exists(form, core::ParentDir(text)) && !Exists(form, text))
            return {};
        break;
    }
    return start + Quoted(NamedPageFile(text, core::PMDirectory())) + u'.';
}

// The hint names the data folder's file for a bare name, and does not look
// in the working folder as the import itself does.
QString ImportHint(core::BaseForm& form)
{
    const QString text = FieldText(form);
    const QString file = NamedPageFile(text, core::PMDirectory());
    // The default is answered without a look at the disk, so a missing default file comes to light
    // at the click, in the message box.
    if (GetPageFileCase(text) == PageFileCase::Default)
        return QStringLiteral("Click to import from ") + Quoted(file) + QStringLiteral(" (the default).");
    if (Exists(form, file))
        return QStringLiteral("Click to import from ") + Quoted(file) + u'.';
    return QStringLiteral("Can't import from ") + Quoted(AddPageFileExt(text)) +
           QStringLiteral(". The file does not exist.");
}

void SetHint(core::BaseForm& form, const QString& hint)
{
    // Empty leaves the last title standing instead of blanking it.
    if (!hint.isEmpty())
        SetConfigTitle(form, hint);
}

// The first dropped file that is there (a folder, or anything on storage
// that may be absent, counts) fills the field; none empties it.
void PageFileLocText_OLEDragDrop(core::BaseForm& form, const forms::DataObject& data)
{
    QString found;
    for (const QString& file : data.Files())
        if (core::DoesFileExist(*form.os().files, file)) {
            found = file;
            break;
        }
    form.ConfigForm.PageFileLocText.setText(found);
}

// The button and its caption act as one.
void ConnectButton(forms::PictureBox& button, forms::Label& caption, const forms::Handlers::Mouse& down,
                   const forms::Handlers::Mouse& move, const forms::Handlers::Mouse& up)
{
    // Both controls get the same three handlers, which reach the button through form and ignore
    // the control passed in. A press on the caption therefore sinks the button too.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&button, &caption}) {
        c->on().MouseDown = down;
        c->on().MouseMove = move;
        c->on().MouseUp = up;
    }
}

} // namespace

// The handlers hold form by reference, so it has to outlive the controls they are set on.
void ConnectPageShareEvents(core::BaseForm& form)
{
    core::ConfigForm& config = form.ConfigForm;
    ConnectButton(
        config.ExportButt, config.ExportButtText,
        [&form](forms::Control&, int, int, double, double) { window::DrawInset(form.ConfigForm.ExportButt); },
        [&form](forms::Control&, int, int, double, double) { SetHint(form, ExportHint(form)); },
        [&form](forms::Control&, int, int, double, double) { ExportButt_MouseUp(form); });
    ConnectButton(
        config.ImportButt, config.ImportButtText,
        [&form](forms::Control&, int, int, double, double) { window::DrawInset(form.ConfigForm.ImportButt); },
        [&form](forms::Control&, int, int, double, double) { SetHint(form, ImportHint(form)); },
        [&form](forms::Control&, int, int, double, double) { ImportButt_MouseUp(form); });
    config.PageFileLocText.on().MouseMove = [&form](forms::Control&, int, int, double, double) {
        SetConfigTitle(form, QStringLiteral("Enter the path and filename to be exported or imported / If just a "
                                            "filename is provided, ") +
                                 Quoted(core::PMDirectory()) +
                                 QStringLiteral(" will be used as the source or destination directory."));
    };
    config.PageFileLocText.on().KeyDown = [&form](forms::Control&, int& KeyCode, int Shift) {
        // Shift is compared as a whole, so Ctrl+D or Alt+D clears the field but Ctrl+Shift+D does
        // not.
        if (KeyCode == forms::vbKeyD && (Shift == forms::vbCtrlMask || Shift == forms::vbAltMask))
            form.ConfigForm.PageFileLocText.setText(QString());
    };
    config.PageFileLocText.on().KeyPress = [](forms::Control&, int& KeyAscii) {
        // A zero KeyAscii drops the keystroke. Ctrl+D also arrives here as a character after
        // KeyDown has cleared the field, and would otherwise be handed on to the text box.
        if (KeyAscii == forms::KeyAsciiCtrlD || KeyAscii == forms::vbKeyReturn || KeyAscii == forms::vbKeyEscape)
            KeyAscii = 0;
    };
    config.PageFileLocText.on().OLEDragDrop = [&form](forms::Control&, forms::DataObject& data, int&, int, int, double,
                                                      double) { PageFileLocText_OLEDragDrop(form, data); };
}

} // namespace config
