/*
 * Takes the main form from start to end. Form_Load checks that data can be kept, shows the splash,
 * loads settings, buttons, boxes and dropdown lists, and lays out the window; Form_Unload writes
 * them back. Without buttons to restore, a sample page and default boxes are built. DataLoaded
 * joins the two ends: it is set once loading is through, and nothing is saved without it.
 * ConnectUnload ties the closing of the form to Form_Unload.
 */
#include "core/StartUp.h"

#include "core/BaseForm.h"
#include "core/BoxxesFile.h"
#include "core/ButtonsFile.h"
#include "core/ControlSetters.h"
#include "core/DataDirectory.h"
#include "core/ListControls.h"
#include "core/RecordFile.h"
#include "core/SettingsFile.h"
#include "core/SplashForm.h"
#include "core/Timers.h"
#include "forms/App.h"

#include "boxes/BoxxCreation.h"
#include "buttons/ButtonCreation.h"
#include "buttons/ButtonModel.h"
#include "buttons/TextBlockFiles.h"
#include "engine/ActionLoop.h"
#include "infobar/InfoBar.h"
#include "pages/PageCreation.h"
#include "pages/PageOrder.h"
#include "window/Layout.h"
#include "window/PageSplit.h"
#include "window/StackHeights.h"
#include "window/Window.h"
#include "window/ZipLines.h"

#include <QFileInfo>

namespace core {

namespace {

// One ready-made button. A null kind stands for the web icon file, whose path is known only at run
// time; the loop over kPageSamples puts it in, the one over kStoredSamples does not.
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

bool AnyPageLoaded(const BaseForm& form)
{
    for (int p = 1; p <= form.MaxPageCidx; ++p)
        if (form.SidePanelTray.exists(p))
            return true;
    return false;
}

void ShowSplash(BaseForm& form)
{
    form.StartUp = std::make_unique<SplashForm>(form.app());
    SplashForm& splash = *form.StartUp;
    const double tpp = form.app().env().screen->TwipsPerPixelX();
    const QRect screen = form.app().env().screen->screen();
    // The screen is measured in pixels and the form in twips, so the screen is converted first:
    // 1920 pixels at 15 twips each make 28800, and a splash 5370 wide goes to 14400 - 2685 =
    // 11715.
    splash.Move(screen.width() * tpp / 2 - splash.Width() / 2, screen.height() * tpp / 2 - splash.Height() / 2);
    splash.Show();
    splash.updateNow();
}

// The splash goes; the Stored Section's buttons get their borders.
void UnloadSplash(BaseForm& form)
{
    if (!form.StartUp)
        return;
    form.StartUp->Unload();
    form.StartUp.reset();
    engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
}

// The page entry is added before WorkPageCidx is read into the Tag, the layout is set up before
// the boxes are created, and the widths are restored last, when the sample buttons exist.
void FirstStartPage(BaseForm& form)
{
    form.FirstStart.setVisible(true);
    pages::AddPageMenuEntry(form);
    form.TopPageButText.Tag = QString::number(form.WorkPageCidx);
    window::InitLayout(form);
    CreateDefaultBoxxes(form);
    BuildSamplePage(form);
    window::RestorePageWidths(form);
}

void SaveStep(BaseForm& form, const QString& what, const std::function<void()>& save)
{
    infobar::SetMainTitle(form, what, false, 0);
    save();
    infobar::SetMainTitle(form, what + QStringLiteral("Done!"), false, 0);
}

} // namespace

void InitFormState(BaseForm& form)
{
    form.MPEdgeWidth = 12;
    form.BoxEdgeWidth = 6;
    form.StartingUp = true;
    form.PageCursor = 1;
    form.PageStackH.clear();
    std::fill(form.OldBoxxTop.begin(), form.OldBoxxTop.end(), 0);
    std::fill(form.OldBoxxHeight.begin(), form.OldBoxxHeight.end(), 0);
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&form.ButtIcon[0], &form.ButtDT[0], &form.ButtTray[0]})
        c->TabStop = false;
}

bool Form_Load(BaseForm& form)
{
    QString error;
    // Tested before anything is built or loaded: on failure there is no splash, no timer runs from
    // here and DataLoaded is not set, so the files on disk are not replaced by empty data.
    if (!CheckStartupFiles(&error)) {
        form.app().env().prompt->MsgBox(error + QStringLiteral("\nPendrowmack cannot keep its data and stops."),
                                        forms::vbCritical);
        return false;
    }
    buttons::RemoveLeftoverTextBlockFiles();
    const QString dir = PMDirectory();
    // Both answers are taken before the checks and loads below, so the choice made at the end
    // rests on what was on disk when the program started, even if a file has appeared since.
    const bool buttonsMissing = !QFileInfo::exists(dir + QLatin1String(ButtonsFileName));
    const bool boxesMissing = !QFileInfo::exists(dir + QLatin1String(BoxesFileName));

    ConnectTimers(form);
    window::InitAutoRedraw(form);
    ShowSplash(form);
    boxes::InitBoxxTemplates(form);
    // The defaults go in before any load: run later, this would clear PageStackH and the old box
    // positions after the loaders had their turn.
    InitFormState(form);
    SettingsLoad(form);
    window::SetColors(form);
    ButtonsCheck(form);
    ButtonsLoad(form);
    window::RememberZipLineKinds(form);
    BoxxesCheck(form);
    BoxxesLoad(form);
    // Back to the status line, because SplashStatus writes to the Initializing label, which is
    // hidden while a counter is shown.
    form.StartUp->SetCaptionVis(1);
    SplashStatus(form, QStringLiteral("Loading dropdown data..."));
    // A failure here is only a warning, and the start goes on.
    if (!LoadDropdownData(form.ListCopTo, form.ListCR, &error))
        form.app().env().prompt->MsgBox(error, forms::vbExclamation);
    form.TimerDate.setEnabled(true);
    SetTimerAAEnabled(form.TimerAA, true);
    SplashStatus(form, QStringLiteral("Completing startup..."));
    window::InitLayout(form);
    UnloadSplash(form);
    // Set only after every load above, because Form_Unload takes it as leave to overwrite the data
    // files. Set earlier, closing in the middle of a load could save half the data over the whole.
    form.DataLoaded = true;

    // The sample page only when there are no buttons to restore: a missing
    // boxes file alone gets the default boxes on the first page.
    if (buttonsMissing || !AnyPageLoaded(form)) {
        FirstStartPage(form);
    } else if (boxesMissing) {
        // The first entry of cat_list names the page the default boxes go with; its sort key is
        // turned into the page index kept in the Tag.
        form.TopPageButText.Tag = QString::number(pages::SortKeyPage(form.cat_list.List(0)));
        CreateDefaultBoxxes(form);
    }
    // With the file in place, the next start does not count the boxes as missing, even if this run
    // ends without saving.
    if (boxesMissing && !CreateEmptyFile(dir + QLatin1String(BoxesFileName), &error))
        form.app().env().prompt->MsgBox(error, forms::vbExclamation);
    return true;
}

void Form_Unload(BaseForm& form)
{
    if (form.DataLoaded) {
        SaveStep(form, QStringLiteral("Saving Buttons..."), [&form] { ButtonsSave(form); });
        SaveStep(form, QStringLiteral("Saving Boxes..."), [&form] { BoxxesSave(form); });
        SaveStep(form, QStringLiteral("Saving settings..."), [&form] { SettingsSave(form); });
        QString error;
        const QString dir = PMDirectory();
        if (!SaveListToFile(form.ListCopTo, dir + QLatin1String(CopyToFileName), &error) ||
            !SaveListToFile(form.ListCR, dir + QLatin1String(CommandsFileName), &error))
            form.app().env().prompt->MsgBox(error, forms::vbExclamation);
    }
    // Done after the saves and whether or not data was loaded. Files of a run that never gets here
    // are left to the clean-up at the top of Form_Load.
    buttons::RemoveTextBlockFiles(form);
    SetTimerAAEnabled(form.TimerAA, false);
    for (window::ZipLineForm* zip : {&form.zipT, &form.zipL, &form.zipR, &form.zipB})
        zip->Hide();
    form.StartUp.reset();
    form.ConfigForm.Hide();
}

void ConnectUnload(BaseForm& form)
{
    form.onUnload = [&form](forms::Form&, int&) { Form_Unload(form); };
    // Closing the configuration screen other than from code ends the program.
    form.ConfigForm.QueryUnload = [&form](forms::Form&, int& cancel, int mode) {
        // Closing from code goes through untouched. Any other way of closing is cancelled for this
        // screen and passed on to the main form, whose unload saves the data and then hides the
        // screen. The handlers hold form by reference, so it must outlive them.
        if (mode == forms::vbFormCode)
            return;
        cancel = 1;
        form.Unload();
    };
}

void CreateDefaultBoxxes(BaseForm& form)
{
    struct Box {
        double top, height;
        int kind;
        const char* root;
    };
    // The boxes are stacked without a gap: the first covers 0 to 3600, the second starts at 3600
    // and ends at 6800.
    for (const Box& b : {Box{0, 3600, 0, "Fancy Buttons"}, Box{3600, 3200, 1, "Running Programs"}}) {
        double left = 0, top = b.top, width = 4000, height = b.height;
        boxes::CreateBoxx(form, left, top, width, height, b.kind, QString::fromLatin1(b.root), false);
        // NewBoxxIdx is read right after CreateBoxx, while it still names the box just made.
        form.Boxx[form.NewBoxxIdx].setVisible(true);
    }
}

void BuildSamplePage(BaseForm& form)
{
    forms::PictureBox* page = form.SidePanelTray.find(pages::GetCurrentPage(form));
    if (!page)
        return;
    const QString webIcon = PMDirectory() + QLatin1String(HtmIconFileName);
    for (const SampleButton& b : kPageSamples) {
        const QString kind = b.kind ? QString::fromLatin1(b.kind) : webIcon;
        buttons::CreateButtonAt(form, b.top, b.top, b.cls, QString::fromUtf8(b.nickname), QString::fromUtf8(b.fullname),
                                kind, *page);
    }
    window::SetMaxHContainer(form, form.NewBidx, false);
    // The widths the samples need, as the loader records them for loaded
    // buttons: a restart then shows the same page.
    engine::ActionLoop(form, page->Tag, QStringLiteral("SETMAXW"));
    // A Tag with text means the Stored Section already has a chain, so its samples are not added
    // on top of the user's own buttons.
    if (!form.AllStoredTray.Tag.isEmpty())
        return;
    for (const SampleButton& b : kStoredSamples)
        buttons::CreateButtonAt(form, 0, b.top, b.cls, QString::fromUtf8(b.nickname), QString::fromUtf8(b.fullname),
                                QString::fromLatin1(b.kind), form.AllStoredTray);
    window::SetMaxHContainer(form, form.NewBidx, false);
    engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("SETMAXW"));
}

void Form_KeyDown(BaseForm& form, int KeyCode, int)
{
    form.LastKey = QString::number(KeyCode);
    // Codes 49 to 57 are the digits 1 to 9, kept as the digit itself: code 53 becomes "5". Other
    // keys keep their code, so 0 is "48" and A is "65".
    if (KeyCode >= 49 && KeyCode <= 57) {
        form.LastKey = QString::number(KeyCode - 48);
        infobar::SetMainTitle(form, QStringLiteral("KeyCode: ") + form.LastKey, false, 0);
    }
}

// LastKey thus holds text only from a key press until the next release.
void Form_KeyUp(BaseForm& form, int, int) { form.LastKey.clear(); }

} // namespace core
