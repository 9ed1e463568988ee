/*
 * Creates the main window's single controls on the form, gives them their start geometry and
 * visibility, and then sets captions, fonts, colours, pictures and the elements of the control
 * arrays. The member initialisers create and place the controls, with containers ahead of what
 * lies in them; the constructor body then styles them. Small helpers return the control they have
 * just set up, so one expression can create it, place it and bind the reference member. Positions
 * are in twips relative to the container, and 15 twips make one pixel in the picture sizes used
 * here.
 */
#include "MainWindowControls.h"

#include "LayoutPictures.h"
#include "RecordWidths.h"

#include "forms/Pictures.h"

#include <QPainter>
#include <QPolygon>

namespace core {

using namespace forms;

namespace {

// Returns the same control it was given, which lets a member initialiser bind its reference to the
// result. Controls are shown unless the last argument says otherwise, so a control meant to start
// hidden must pass false.
template <class T>
T& Place(T& control, double left, double top, double width, double height, bool visible = true)
{
    control.Move(left, top, width, height);
    control.setVisible(visible);
    return control;
}

// Such a list keeps its rows in sorted order itself, so a row's index can change whenever another
// row is added; code must not hold on to an index across additions.
ListBox& SortedList(Form& form, const QString& name)
{
    ListBox& list = form.create<ListBox>(name, &form);
    list.setVisible(false);
    list.setSorted(true);
    return list;
}

// The timer has no container and is switched off before it gets its interval, so none of these
// timers runs until some code enables it.
Timer& StoppedTimer(Form& form, const QString& name, int intervalMs)
{
    Timer& timer = form.create<Timer>(name, nullptr);
    timer.setEnabled(false);
    timer.setInterval(intervalMs);
    return timer;
}

// The mark after the page counter: a small downward triangle, the PageMenu
// the heading opens.
QImage PageMenuMark()
{
    // 32 pixels match the 480 twips at which TopPageButPic is placed: 480 / 15 = 32.
    QImage image = newPicture(QSize(32, 32));
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // With no pen the fill alone makes the shape, so an outline does not widen the 12 by 7 pixel
    // triangle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(64, 64, 64));
    p.drawPolygon(QPolygon({QPoint(10, 13), QPoint(22, 13), QPoint(16, 20)}));
    return image;
}

// An arrow of the page turner: a borderless box holding its picture.
PictureBox& TurnerArrow(Form& form, const QString& name, PictureBox& turner, double left)
{
    // The top of -20 puts the box's upper edge above the turner's, and its lower edge at 300
    // within the turner's height of 360. Placed at 20 and 285, the two boxes of width 285 overlap
    // by 20 twips.
    PictureBox& arrow = Place(form.create<PictureBox>(name, &turner), left, -20, 285, 320);
    arrow.setBorderStyle(0);
    return arrow;
}

Image& TurnerArrowImage(Form& form, const QString& name, PictureBox& arrow, bool previous)
{
    // 60 by 105 twips is the 4 by 7 pixel size of TinySideArrowPicture: 60 / 15 = 4 and 105 / 15 =
    // 7.
    Image& image = Place(form.create<Image>(name, &arrow), 0, 0, 60, 105);
    image.setPicture(TinySideArrowPicture(previous));
    return image;
}

} // namespace

// Members are initialised in the order the header declares them, whatever the order of this list.
// A container must therefore stay declared above the controls created in it: MainPanel before
// AllActiveTray_tray, Floater before Icon2But, and each scroll arrow box before the ArrowImage
// call that fills it. That call also makes its box borderless and sets its drop mode, which is why
// the body does neither for those boxes.
MainWindowControls::MainWindowControls(Form& f)
    : TopPageButTray(Place(f.create<Image>("TopPageButTray", &f), 15, 20, 2250, 300)),
      TopPageButText(Place(f.create<Label>("TopPageButText", &f), 105, 45, 900, 240)),
      TopPageButCount(Place(f.create<Label>("TopPageButCount", &f), 1650, 60, 570, 225)),
      TopPageButPic(Place(f.create<Image>("TopPageButPic", &f), 2430, -80, 480, 480, false)),
      TopLine(f.create<Line>("TopLine", &f)),
      PageTurner(Place(f.create<PictureBox>("PageTurner", &f), 9795, 0, 600, 360, false)),
      Comp_prev(TurnerArrow(f, "Comp_prev", PageTurner, 20)), Comp_nex(TurnerArrow(f, "Comp_nex", PageTurner, 285)),
      Comp_prev_img(TurnerArrowImage(f, "Comp_prev_img", Comp_prev, true)),
      Comp_nex_img(TurnerArrowImage(f, "Comp_nex_img", Comp_nex, false)),
      BigButton(Place(f.create<Label>("BigButton", &f), 11505, 60, 1800, 260, false)),
      FirstStart(Place(f.create<Label>("FirstStart", &f), 6825, 45, 2925, 270, false)),
      WidthBuddy(Place(f.create<Label>("WidthBuddy", &f), 8985, 75, 570, 240, false)),
      // On the whole pixel its widget sits at, so the Box Section beside it,
      // which takes its top, is whole pixels high: a box fitted to the Box
      // Section's bottom lies on a pixel, as saved and as loaded again.
      SidePanelTray_tray(Place(f.create<PictureBox>("SidePanelTray_tray", &f), 15, 525, 2355, 4365)),
      Bpanel_Up(Place(f.create<PictureBox>("Bpanel_Up", &f), 45, 600, 615, 100, false)),
      Bpanel_down(Place(f.create<PictureBox>("Bpanel_down", &f), 15, 5175, 615, 100, false)),
      PageBack(Place(f.create<PictureBox>("PageBack", &f), 2010, 5625, 1365, 1590)),
      viewer(Place(f.create<PictureBox>("viewer", &f), 3525, 1545, 15435, 10755)),
      MainPanel(Place(f.create<PictureBox>("MainPanel", &f), 6690, 1290, 3255, 10620, false)), MPedge(f, "MPedge"),
      AllActiveTray_tray(Place(f.create<PictureBox>("AllActiveTray_tray", &MainPanel), 510, 165, 2205, 4005)),
      // Hidden until start-up ends: the window list is not read before, so
      // showing an active button must not judge its window yet.
      AllActiveTray(Place(f.create<PictureBox>("AllActiveTray", &AllActiveTray_tray), 0, 0, 2310, 3750, false)),
      MainPanelSplitter(Place(f.create<PictureBox>("MainPanelSplitter", &MainPanel), 90, 645, 2730, 320)),
      MPsizer(f, "MPsizer"), MPda(Place(f.create<Image>("MPda", &MainPanelSplitter), 480, 40, 240, 240)),
      MPua(Place(f.create<Image>("MPua", &MainPanelSplitter), 2460, 40, 240, 240)),
      AllStoredTray_tray(Place(f.create<PictureBox>("AllStoredTray_tray", &MainPanel), 500, 5625, 2310, 2115)),
      AllStoredTray(Place(f.create<PictureBox>("AllStoredTray", &AllStoredTray_tray), 0, 0, 2325, 2025)),
      AllActive_up(Place(f.create<PictureBox>("AllActive_up", &MainPanel), 0, 0, 615, 100, false)),
      AllActive_down(Place(f.create<PictureBox>("AllActive_down", &MainPanel), 0, 0, 615, 100, false)),
      AllStored_up(Place(f.create<PictureBox>("AllStored_up", &MainPanel), 0, 0, 615, 100, false)),
      AllStored_down(Place(f.create<PictureBox>("AllStored_down", &MainPanel), 0, 0, 615, 100, false)),
      Recycletray(Place(f.create<PictureBox>("Recycletray", &MainPanel), 0, 8160, 765, 690)),
      RecyclePic(Place(f.create<PictureBox>("RecyclePic", &Recycletray), 75, 60, 480, 480)),
      Printertray(Place(f.create<PictureBox>("Printertray", &MainPanel), 810, 8160, 765, 690)),
      Printer(Place(f.create<PictureBox>("Printer", &Printertray), 75, 60, 480, 480)),
      NewBoxxBut(Place(f.create<PictureBox>("NewBoxxBut", &MainPanel), 1800, 8040, 780, 820)),
      InfoTray(Place(f.create<PictureBox>("InfoTray", &f), 4905, 11535, 3000, 360)),
      InfoText(Place(f.create<TextBox>("InfoText", &InfoTray), 20, 20, 2960, 360, false)),
      InfoCaption(Place(f.create<Label>("InfoCaption", &InfoTray), 20, 20, 2960, 320)),
      Floater(Place(f.create<PictureBox>("Floater", &SidePanelTray_tray), 0, 0, 300, 280, false)),
      Icon2But(Place(f.create<PictureBox>("Icon2But", &Floater), 15, 15, 240, 235, false)), TextTarget(f, "TextTarget"),
      TextTargetPath(f, "TextTargetPath"), cat_list(SortedList(f, "cat_list")),
      SortListPos(SortedList(f, "SortListPos")), SortListNeg(SortedList(f, "SortListNeg")),
      TimerBC(StoppedTimer(f, "TimerBC", 1000)), Timer4Bars(StoppedTimer(f, "Timer4Bars", 200)),
      TimerComp(StoppedTimer(f, "TimerComp", 600)), butbord(f, "butbord"),
      OrangeBox(Place(f.create<PictureBox>("OrangeBox", &f), 0, 0, 0, 0, false)),
      TimerAA(StoppedTimer(f, "TimerAA", 300)), TimerDate(StoppedTimer(f, "TimerDate", 1000)),
      TimerBut(StoppedTimer(f, "TimerBut", 600)), TimerSFP(StoppedTimer(f, "TimerSFP", 30000)),
      Timer4title(StoppedTimer(f, "Timer4title", 4000)),
      EditNickname(Place(f.create<TextBox>("EditNickname", &f), 0, 0, 1200, 285, false)),
      ButtNickRefresh(Place(f.create<PictureBox>("ButtNickRefresh", &f), 0, 0, 180, 180, false)),
      InfoTip(Place(f.create<PictureBox>("InfoTip", &f), 0, 0, 1590, 300, false)),
      InfoTipText(f.create<Label>("InfoTipText", &InfoTip)), TimerRmF(StoppedTimer(f, "TimerRmF", 1000)),
      ListCopTo(Place(f.create<ListBox>("ListCopTo", &f), 0, 0, 0, 0, false)),
      ListCR(Place(f.create<ListBox>("ListCR", &f), 0, 0, 0, 0, false)),
      AllActive_up_img(ArrowImage(f, "AllActive_up_img", AllActive_up, true)),
      AllActive_down_img(ArrowImage(f, "AllActive_down_img", AllActive_down, false)),
      AllStored_up_img(ArrowImage(f, "AllStored_up_img", AllStored_up, true)),
      AllStored_down_img(ArrowImage(f, "AllStored_down_img", AllStored_down, false)),
      bpanel_up_img(ArrowImage(f, "bpanel_up_img", Bpanel_Up, true)),
      Bpanel_down_img(ArrowImage(f, "Bpanel_down_img", Bpanel_down, false)),
      TidyUp(Place(f.create<Image>("TidyUp", &MainPanelSplitter), 0, 0, 240, 240, false))
{
    f.setCaption(QStringLiteral("Pendrowmack"));
    f.Move(60, 450, 16995, 12315);
    f.setFont(Font{QStringLiteral("Arial"), 9.75});
    // Manual mode leaves the handling of a drop to the program's own event code instead of the
    // control.
    f.OLEDropMode = vbOLEDropManual;

    TopPageButText.setAutoSize(true);
    TopPageButText.setUseMnemonic(false);
    TopPageButText.setCaption(QStringLiteral("First Page"));
    TopPageButText.Tag = QStringLiteral("0");
    // Font and caption first: the fit is made once, in the font it keeps.
    TopPageButCount.setFont(Font{QStringLiteral("Arial"), 9});
    TopPageButCount.setCaption(QStringLiteral("(0 of 0)"));
    TopPageButCount.setAutoSize(true);
    TopPageButPic.setPicture(PageMenuMark());
    // Both ends have the same height, 380, so the line is level; moving it means changing both.
    TopLine.setEnds(0, 380, 13515, 380);
    TopLine.setBorderColor(RGB(255, 255, 255));
    TopLine.Tag = QStringLiteral("Used Above SidePanel Only");
    BigButton.setCaption(QStringLiteral("...More Options  "));
    // Alignment 1 is right-justified, so the two spaces that end the caption keep its text off the
    // right edge.
    BigButton.setAlignment(1);
    BigButton.setBackStyle(0);
    FirstStart.setAutoSize(true);
    FirstStart.setBorderStyle(1);
    FirstStart.setCaption(QStringLiteral(" Additional help is available here: "));
    FirstStart.setBackColor(SystemColor(vbInfoBackground));
    // The label's width follows its caption, which is what makes it usable as a ruler. A measured
    // width holds just for the font the label has at that moment.
    WidthBuddy.setAutoSize(true);
    WidthBuddy.setBackStyle(0);
    InfoCaption.setAlignment(2);
    // The caption holds a doubled ampersand because mnemonics are left on for this label: "&&" is
    // shown as a single "&".
    InfoCaption.setCaption(QLatin1String(InfoBarCaption));
    InfoText.setBorderStyle(0);
    // InfoText and InfoCaption share left, top and width in InfoTray and are both centred, so
    // swapping one for the other keeps the words around the same middle.
    InfoText.setAlignment(2);
    InfoTip.setBorderStyle(0);
    InfoTip.setBackColor(SystemColor(vbInfoBackground));
    InfoTipText.setAlignment(2);
    InfoTipText.setAutoSize(true);
    InfoTipText.setBackStyle(0);
    // Pairs with the vbInfoBackground set on the box behind; the label is transparent, so that
    // colour shows through it and the two must suit each other.
    InfoTipText.setForeColor(SystemColor(vbInfoText));
    InfoTipText.setCaption(QStringLiteral("InfoTip"));
    // What is drawn on the viewer is kept and repainted, so it survives being covered.
    viewer.AutoRedraw = true;

    // This array begins at 1; no element 0 is defined here, so a loop over it must not start at 0.
    MPedge.define(1, &MainPanel).Move(0, 165, 420, 4095);
    Floater.setBorderStyle(0);
    Floater.OLEDropMode = vbOLEDropManual;
    Icon2But.setBorderStyle(0);
    Icon2But.AutoRedraw = true;
    Icon2But.setFont(Font{QStringLiteral("Arial"), 8.25});
    Icon2But.OLEDropMode = vbOLEDropManual;
    // The Caddie's action pictures, one shown at a time.
    for (int i = 1; i <= 6; ++i) {
        // Element 5 lies 15 twips, one pixel, lower than the others. By SizerPicture, 1 points
        // left, 2 points right, 3 is empty, and 4, 5 and 6 share one picture, so the look alone
        // does not tell the last three apart.
        Place(MPsizer.define(i, &Floater), 0, i == 5 ? 15 : 0, 240, 240, false).setPicture(SizerPicture(i));
        MPsizer[i].OLEDropMode = vbOLEDropManual;
    }
    // Two separate arrays with one element each: index 0 in TextTarget and index 1 in
    // TextTargetPath. The indices are not interchangeable. define returns a reference to the new
    // element, so the loop can style both through pointers.
    for (PictureBox* target : {&Place(TextTarget.define(0, &f), 0, 0, 255, 255, false),
                               &Place(TextTargetPath.define(1, &f), 0, 0, 255, 255, false)}) {
        target->setBorderStyle(0);
        target->setBackColor(SystemColor(vbInfoBackground));
    }
    TidyUp.setPicture(FitStackPicture());
    // The same array goes on in another container: 1 to 6 lie in Floater, 7 and 8 in
    // MainPanelSplitter. Positions of the two groups therefore count from different corners, and
    // code that walks the whole array touches both places. Element 7 ends at 20 + 240 = 260, which
    // leaves 20 twips before element 8.
    MPsizer.define(7, &MainPanelSplitter).Move(20, 40, 240, 240);
    MPsizer.define(8, &MainPanelSplitter).Move(280, 40, 240, 240);
    for (int i = 7; i <= 8; ++i)
        MPsizer[i].setPicture(SizerPicture(i));
    NewBoxxBut.Tag = QStringLiteral("0");
    // Ties the editor to the record width of a nickname, so the limit has to change there and not
    // here.
    EditNickname.setMaxBytes(RecordWidth::Nickname);
    // All five lines start hidden, element 0 included, although the border itself is drawn with 1
    // to 4.
    for (int i = 0; i <= 4; ++i)
        butbord.define(i, &f).setVisible(false);
    // Agrees with the hidden lines: no control is bordered at the start.
    butbord[1].Tag = QStringLiteral("0");
    for (PictureBox* pic : {&RecyclePic, &Printer}) {
        // Coordinates inside these two boxes count in pixels, unlike the twips around them.
        // AutoSize then fits each box to its picture, so the 480 by 480 twips given above are just
        // the size before one is set.
        pic->setScaleMode(vbPixels);
        pic->AutoSize = true;
    }
}

} // namespace core
