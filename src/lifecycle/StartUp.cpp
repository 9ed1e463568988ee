#include "lifecycle/StartUp.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/DataDirectory.h"
#include "core/FileExistence.h"
#include "core/ListControls.h"
#include "core/RecordFile.h"
#include "core/SplashForm.h"
#include "forms/App.h"
#include "forms/AppPalette.h"
#include "forms/PaintWaiting.h"
#include "lifecycle/BoxxesFile.h"
#include "lifecycle/ButtonsFile.h"
#include "lifecycle/SettingsFile.h"
#include "lifecycle/Timers.h"
#include "lifecycle/UnreadableFiles.h"

#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/ButtonModel.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"
#include "window/Window.h"

#include "platform/WholeFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <future>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include <unistd.h>

namespace lifecycle {

namespace {

struct SampleButton {
    double top;
    int cls;
    const char* kind;
    const char* nickname;
    const char* fullname;
};

const char* const kSepLine = "Separator Line";
const char* const kSepNick = "Separator Line(Grouper)";
const char* const kDots = "Separator Dots";
const char* const kText = "Text Block";

// Sample 14, the web link, is built apart: its kind is the placeholder file.
const SampleButton kPageSamples[] = {
    {30, 10, "Editable Group Title", "This Sample Page Contains Introductory Information About Buttons",
     "Editable Group Title"},
    {413, 10, kSepLine, kSepNick, "Se..."},
    {563, 10, kText, kText,
     "This is a 'Text Block' button created by dragging and dropping from the 'Fancy Buttons' box located to the "
     "right."},
    {1193, 10, kText, kText,
     "'Fancy Buttons' (like the 'Button Strip' and 'Separator Line' below) can be used to organize and group a set "
     "of buttons."},
    {1823, 10, "Button Strip", "Button Strip", ""},
    {2813, 10, kSepLine, kSepNick, "Se..."},
    {2963, 10, kDots, kDots, kDots},
    {3113, 10, kSepLine, kSepNick, "Se..."},
    {3263, 10, kText, kText,
     "Any of the buttons at the top of the MainPanel to the right can be dragged and dropped on this page or in the "
     "Button Strip above."},
    {3893, 10, kSepLine, kSepNick, "Se..."},
    {4043, 10, kDots, kDots, kDots},
    {4193, 10, kSepLine, kSepNick, "Se..."},
    {4343, 10, kText, kText,
     "The URL button below can be created by dragging and dropping an icon from a web browser or..."},
    {4973, 0, nullptr, "Example Web Site", "https://www.example.com/"},
    {5603, 10, kText, kText,
     "...by copying the URL to the OS clipboard, then clicking the ClipBoard Caddie button that will appear as the "
     "mouse is moved over this Button Section of the Page."},
    {6233, 10, kSepLine, kSepNick, "Se..."},
    {6383, 10, kText, kText,
     "Clicking any of these buttons with the secondary mouse button will open an 'Available Actions' box."},
    {7013, 10, kText, kText, "This sample page demonstrates one way to arrange buttons on a page."},
    {7643, 10, kDots, kDots, kDots},
    {7793, 10, "Editable Group Title", "What's Next?", "Editable Group Title"},
    {8176, 10, kSepLine, kSepNick, "Se..."},
    {8326, 10, kText, kText,
     "Click the PageMenu Bar above the page to \"Add a New Page\".  Then design a page layout that is useful to "
     "you."},
};

const SampleButton kStoredSamples[] = {
    {0, 10, kText, kText, "This area is the Stored Section of the MainPanel."},
    {440, 10, kText, kText, "Drop frequently used stored items and Fancy Buttons here."},
    {880, 10, kDots, kDots, kDots},
    {1220, 10, kText, kText, "Above is the ActiveStack Section of the MainPanel."},
    {1660, 10, kText, kText, "All running applications appear in the ActiveStack automatically."},
    {2100, 10, "Button Strip", "Button Strip", ""},
};

void ShowSplash(core::BaseForm& form)
{
    form.StartUp = std::make_unique<core::SplashForm>(form.app());
    core::SplashForm& splash = *form.StartUp;
    const double tpp = form.app().env().screen->TwipsPerPixelX();
    const QRect screen = form.app().env().screen->screen();
    splash.Move(screen.width() * tpp / 2 - splash.Width() / 2, screen.height() * tpp / 2 - splash.Height() / 2);
    splash.Show();
    splash.updateNow();
}

// The splash goes; the Stored Section's buttons get their borders.
void UnloadSplash(core::BaseForm& form)
{
    if (!form.StartUp)
        return;
    form.StartUp->Unload();
    form.StartUp.reset();
    engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
}

void FirstStartPage(core::BaseForm& form)
{
    form.FirstStart.setVisible(true);
    pages::AddPageMenuEntry(form);
    // The sample page's PageMenu is laid out as a loaded TaskBook's.
    pages::SetPageMenuHeightAfterLoad(form);
    form.TopPageButText.Tag = QString::number(form.WorkPageCidx);
    window::InitLayout(form);
    CreateDefaultBoxxes(form);
    form.SampleButtons = BuildSamplePage(form);
    window::RestorePageWidths(form);
}

// Work run on a thread of its own where one can be made; where none can (a
// memory or thread limit), it runs in turn when its result is asked for, so
// a save never hangs on or ends for want of a thread.
template <typename Work>
auto Beside(Work work) -> std::future<std::invoke_result_t<Work>>
{
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, std::move(work));
    }
}

// The three data files' records are made in turn, then the files are
// written side by side: each one's wait for the disk overlaps the others'
// writing. Each stays whole: written to a new file that then replaces it.
// The InfoBar tells of each save in turn, each one's error in its place; a
// save that failed or was not made is not called done. False when a save
// was tried and failed; a file kept back on purpose is no failure.
bool SaveDataFiles(core::BaseForm& form)
{
    infobar::SetMainTitle(form, QStringLiteral("Saving Buttons..."), false, 0);
    std::optional<core::RecordWriter> buttons = ButtonsRecords(form);
    std::optional<core::RecordWriter> boxes = BoxxesRecords(form);
    std::optional<core::RecordWriter> settings = SettingsRecords(form);
    const auto write = [](std::optional<core::RecordWriter>& writer) {
        return Beside([&writer] { return writer && writer->commit(); });
    };
    std::future<bool> boxesWritten = write(boxes), settingsWritten = write(settings);
    const bool buttonsWritten = buttons && buttons->commit();
    const auto tell = [&form](const QString& saving, bool done) {
        infobar::SetMainTitle(form, saving + (done ? QStringLiteral("Done!") : QString()), false, 0);
    };
    const bool buttonsDone = buttons && ButtonsWritten(form, *buttons, buttonsWritten);
    tell(QStringLiteral("Saving Buttons..."), buttonsDone);
    tell(QStringLiteral("Saving Boxes..."), false);
    const bool boxesDone = boxes && BoxxesWritten(form, *boxes, boxesWritten.get());
    tell(QStringLiteral("Saving Boxes..."), boxesDone);
    tell(QStringLiteral("Saving settings..."), false);
    const bool settingsDone = settings && SettingsWritten(form, *settings, settingsWritten.get());
    tell(QStringLiteral("Saving settings..."), settingsDone);
    return (!buttons || buttonsDone) && (!boxes || boxesDone) && (!settings || settingsDone);
}

// The "Copy to" destinations and the Command Runner history, each with its file.
std::array<std::pair<forms::ListBox*, QString>, 2> ListFiles(core::BaseForm& form)
{
    return {{{&form.ListCopTo, QLatin1String(core::CopyToFileName)},
             {&form.ListCR, QLatin1String(core::CommandsFileName)}}};
}

void LoadListFiles(core::BaseForm& form)
{
    for (const auto& [list, name] : ListFiles(form)) {
        QString error;
        if (!core::LoadListFromFile(*list, core::PMDirectory() + name, &error))
            NoteUnreadableDataFile(form, name, error);
    }
}

// Each list is saved on its own: one that fails does not keep the other
// from being saved.
// A list file being written beside the data files; its error when it fails.
using ListFileWrite = std::future<std::optional<QString>>;

// Starts writing the list files with their rows as they are now, so that
// their writes and syncs overlap the data files'.
std::vector<ListFileWrite> StartSavingListFiles(core::BaseForm& form)
{
    std::vector<ListFileWrite> writes;
    for (const auto& [list, name] : ListFiles(form)) {
        if (!MayReplaceDataFile(form, name))
            continue;
        writes.push_back(Beside([path = core::PMDirectory() + name, rows = core::ListRows(*list)] {
            QString error;
            return core::WriteListFile(path, rows, &error) ? std::nullopt : std::optional(error);
        }));
    }
    return writes;
}

// False when a list could not be saved.
bool FinishSavingListFiles(core::BaseForm& form, std::vector<ListFileWrite>& writes)
{
    bool saved = true;
    for (ListFileWrite& write : writes)
        if (const std::optional<QString> error = write.get()) {
            form.app().env().prompt->MsgBox(*error, forms::vbExclamation);
            saved = false;
        }
    return saved;
}

// False when the data folder cannot be written (a read-only file system, no
// permission); error then says why.
bool DataFolderWritable(const QString& dir, QString* error)
{
    if (::access(QFile::encodeName(dir).constData(), W_OK | X_OK) == 0)
        return true;
    *error = QStringLiteral("The data folder %1 cannot be written: %2")
                 .arg(dir, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

// What saves killed half-way left in the data and cache folders, where
// every file of the program's own starts with "_PM".
void RemoveLeftoverSaves(const QString& dir)
{
    platform::removeLeftoverReplacements(dir, "_PM");
    platform::removeLeftoverReplacements(dir + QLatin1String(core::CacheFolderName), "_PM");
}

} // namespace

void InitFormState(core::BaseForm& form)
{
    form.MPEdgeWidth = 12;
    form.BoxEdgeWidth = 6;
    form.StartingUp = true;
    form.PageCursor = 1;
    form.PageStackH.clear();
    // Tab never takes the keyboard into a note, a filter or a name field:
    // they take it from a click, or from the step that opens them.
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &form.FileList[0], &form.FolderList[0], &form.ButtIcon[0], &form.ButtDT[0], &form.ButtTray[0],
             &form.ButtText[0], &form.Filter[0], &form.EditOrAddPage, &form.EditComp1, &form.EditNickname})
        c->setTabStop(false);
}

bool Form_Load(core::BaseForm& form)
{
    QString error;
    if (!core::CheckStartupFiles(&error)) {
        form.app().env().prompt->MsgBox(error + QStringLiteral("\nPendrowmack cannot keep its data and stops."),
                                        forms::vbCritical);
        return false;
    }
    buttons::RemoveLeftoverTextBlockFiles();
    const QString dir = core::PMDirectory();
    QString readOnly;
    const bool writable = DataFolderWritable(dir, &readOnly);
    if (writable)
        RemoveLeftoverSaves(dir);
    const bool buttonsMissing = !QFileInfo::exists(dir + QLatin1String(core::ButtonsFileName));
    const bool boxesMissing = !QFileInfo::exists(dir + QLatin1String(core::BoxesFileName));

    ConnectTimers(form);
    window::InitAutoRedraw(form);
    ShowSplash(form);
    boxes::InitBoxxTemplates(form);
    boxes::LoadBoxxImageLists(form);
    InitFormState(form);
    form.ZipLinesHeld = true;
    SettingsLoad(form);
    forms::UseDesktopPalette(form.ConfigForm.Colors_ck.Value() != 0);
    window::SetColors(form);
    {
        const core::PathFactsMemo memo(*form.os().files);
        ButtonsLoad(form, ButtonsCheck(form));
        window::RememberZipLineKinds(form);
        BoxxesLoad(form, BoxxesCheck(form));
    }
    form.StartUp->SetCaptionVis(1);
    SplashStatus(form, QStringLiteral("Loading dropdown data..."));
    LoadListFiles(form);
    form.TimerDate.setEnabled(true);
    core::SetTimerAAEnabled(form.TimerAA, true);
    SplashStatus(form, QStringLiteral("Completing startup..."));
    window::InitLayout(form);
    UnloadSplash(form);
    form.DataLoaded = true;

    // The sample page only when there are no buttons to restore: a missing
    // boxes file alone gets the default boxes on the first page.
    if (buttonsMissing || !AnyPageLoaded(form)) {
        FirstStartPage(form);
    } else if (boxesMissing) {
        form.TopPageButText.Tag = QString::number(core::SortKeyPage(form.cat_list.List(0)));
        CreateDefaultBoxxes(form);
    }
    if (!writable) {
        // Said once here; the saves that follow keep quiet.
        form.app().env().prompt->MsgBox(
            readOnly + QStringLiteral("\n\nPendrowmack shows what it holds, but keeps no change made now."),
            forms::vbExclamation);
        for (const char* name : {core::ButtonsFileName, core::BoxesFileName, core::SettingsFileName,
                                 core::CopyToFileName, core::CommandsFileName})
            if (!form.FilesNotToSave.contains(QLatin1String(name)))
                form.FilesNotToSave << QLatin1String(name);
    } else if (boxesMissing && !core::CreateEmptyFile(dir + QLatin1String(core::BoxesFileName), &error)) {
        form.app().env().prompt->MsgBox(error, forms::vbExclamation);
    }
    return true;
}

namespace {

// What the close keeps on disk, all of it written without the display;
// false when some of it could not be written.
bool SaveAll(core::BaseForm& form)
{
    if (!form.DataLoaded)
        return true;
    std::vector<ListFileWrite> listWrites = StartSavingListFiles(form);
    const bool dataSaved = SaveDataFiles(form);
    return FinishSavingListFiles(form, listWrites) && dataSaved;
}

// A name typed into an editor still open is the user's as much as one
// confirmed: each editor ends as the user would keep its text, an entry's
// rename as a click elsewhere ends it, the editors that only Enter keeps as
// Enter. A rename refused says why, on a box or on the error output.
void KeepOpenEdits(core::BaseForm& form)
{
    form.EndLabelEdits();
    buttons::KeepNicknameEdit(form);
    pages::KeepTitleEditor(form);
    pages::KeepPageNameField(form);
}

} // namespace

void Form_Unload(core::BaseForm& form)
{
    KeepOpenEdits(form);
    // A close that could not keep the user's work does not end as a success:
    // a session manager or a script that started it is told.
    if (!SaveAll(form))
        form.app().setExitStatus(EXIT_FAILURE);
    buttons::RemoveTextBlockFiles(form);
    core::SetTimerAAEnabled(form.TimerAA, false);
    for (core::ZipLineForm* zip : {&form.zipT, &form.zipL, &form.zipR, &form.zipB})
        zip->Hide();
    form.StartUp.reset();
    form.ConfigForm.Hide();
}

void ConnectUnload(core::BaseForm& form)
{
    form.onUnload = [&form](forms::Form&, int&) { Form_Unload(form); };
    // Closing the configuration screen other than from code ends the program.
    form.ConfigForm.QueryUnload = [&form](forms::Form&, int& cancel, int mode) {
        if (mode == forms::vbFormCode)
            return;
        cancel = 1;
        form.Unload();
    };
    form.app().SessionSave = [&form] { SaveAll(form); };
    // The windows are gone with the display; the files are not.
    form.app().DisplayLost = [&form] {
        SaveAll(form);
        buttons::RemoveTextBlockFiles(form);
    };
}

void CreateDefaultBoxxes(core::BaseForm& form)
{
    struct Box {
        double top, height;
        int kind;
        const char* root;
    };
    for (const Box& b : {Box{0, 3600, 0, "Fancy Buttons"}, Box{3600, 3200, 1, "Running Programs"}}) {
        double left = 0, top = b.top, width = 4000, height = b.height;
        boxes::CreateBoxx(form, left, top, width, height, b.kind, QString::fromLatin1(b.root), false);
        form.Boxx[form.NewBoxxIdx].setVisible(true);
    }
}

std::vector<int> BuildSamplePage(core::BaseForm& form)
{
    std::vector<int> made;
    forms::PictureBox* page = form.SidePanelTray.find(core::GetCurrentPage(form));
    if (!page)
        return made;
    const QString webIcon = core::PMDirectory() + QLatin1String(core::HtmIconFileName);
    for (const SampleButton& b : kPageSamples) {
        const QString kind = b.kind ? QString::fromLatin1(b.kind) : webIcon;
        if (buttons::CreateButtonAt(form, b.top, b.top, b.cls, QString::fromUtf8(b.nickname),
                                    QString::fromUtf8(b.fullname), kind, *page))
            made.push_back(form.NewBidx);
    }
    window::SetMaxHContainer(form, form.NewBidx, false);
    // The widths the samples need, as the loader records them for loaded
    // buttons: a restart then shows the same page.
    engine::ActionLoop(form, page->Tag, QStringLiteral("SETMAXW"));
    if (!form.AllStoredTray.Tag.isEmpty())
        return made;
    for (const SampleButton& b : kStoredSamples)
        if (buttons::CreateButtonAt(form, 0, b.top, b.cls, QString::fromUtf8(b.nickname), QString::fromUtf8(b.fullname),
                                    QString::fromLatin1(b.kind), form.AllStoredTray))
            made.push_back(form.NewBidx);
    window::SetMaxHContainer(form, form.NewBidx, false);
    engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("SETMAXW"));
    return made;
}

void FitTextBlocks(core::BaseForm& form)
{
    const std::vector<int> samples = std::exchange(form.SampleButtons, {});
    constexpr double unbounded = std::numeric_limits<double>::infinity();
    for (auto it = samples.begin(); it != samples.end(); ++it) {
        if (!form.ButtTray.exists(*it) || !core::IsTextBlockButton(form, *it))
            continue;
        const double taller = buttons::FitTextBlockToText(form, *it, unbounded);
        if (taller == 0)
            continue;
        const forms::Container* within = form.ButtTray[*it].container();
        // Tops stay whole twips, as the buttons file keeps them.
        for (auto below = std::next(it); below != samples.end(); ++below)
            if (forms::PictureBox* tray = form.ButtTray.find(*below); tray && tray->container() == within) {
                tray->setTop(std::round(tray->Top() + taller));
                window::SetMaxHContainer(form, *below, false);
            }
        window::SetMaxHContainer(form, *it, false);
    }
    // The page shown and the Stored Section are laid out before the start
    // ends; every Text Block then shows its text at the width it is drawn at.
    for (forms::Container* section :
         {static_cast<forms::Container*>(form.SidePanelTray.find(core::GetCurrentPage(form))),
          static_cast<forms::Container*>(&form.AllStoredTray)})
        if (section)
            for (const QString& item : core::ChainItems(section->Tag))
                if (const int b = item.toInt(); form.ButtTray.exists(b) && core::IsTextBlockButton(form, b))
                    buttons::FitTextBlockToWidth(form, b);
}

void Form_Activate(core::BaseForm& form)
{
    forms::paintWaiting(form);
    // A control of the window keeps the focus the user gave it while it is
    // on show; otherwise the toolkit would hand it to the first control that
    // takes Tab, a note in the Stored Section.
    const forms::Control* focus = form.app().focusControl();
    const bool held = focus && &focus->form() == &form && focus->widget() && focus->widget()->isVisible();
    if (form.Enabled() && !held)
        form.SetFocus();
}

void Form_KeyDown(core::BaseForm& form, int KeyCode, int)
{
    form.LastKey = QString::number(KeyCode);
    if (KeyCode >= 49 && KeyCode <= 57) {
        form.LastKey = QString::number(KeyCode - 48);
        infobar::SetMainTitle(form, QStringLiteral("KeyCode: ") + form.LastKey, false, 0);
    }
}

void Form_KeyUp(core::BaseForm& form, int, int) { form.LastKey.clear(); }

} // namespace lifecycle
