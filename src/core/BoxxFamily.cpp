/*
 * Builds the controls a box is made of, as hidden templates at index 0 of their control arrays,
 * plus a few single controls. The initialiser list names the arrays; the body then defines the
 * elements from the outside in, since each needs its container: the box on page area 0, the tray
 * in the box, and the title, menu strip, lists and filter in the tray. The Template helpers hide
 * each element and set the properties its kind shares, and the body adjusts what differs.
 * Positions and sizes are in form units, 15 to a pixel.
 */
#include "BoxxFamily.h"

#include "PageFamily.h"
#include "RecordWidths.h"

#include "forms/Form.h"
#include "forms/Pictures.h"

#include <QPainter>
#include <QPolygonF>

namespace core {

using namespace forms;

namespace {

constexpr OleColor kDarkGroove = RGB(128, 128, 128);
constexpr OleColor kLightGroove = RGB(0xE0, 0xE0, 0xE0);
constexpr OleColor kTitleBack = RGB(58, 110, 165);

// The folder-part arrows: 16 x 16 pixels, a triangle pointing up or down,
// with a bar on the side the arrow points to when withBar.
QImage ArrowPicture(bool up, bool withBar)
{
    QImage image = newPicture(QSize(16, 16));
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    // Points are x, y with y growing downwards: the upward triangle has its base at 12 and its tip
    // at 6, the other its base at 5 and its tip at 11. The bar lies beyond the tip, at 2 to 4 or
    // 12 to 14.
    const QPolygonF triangle = up ? QPolygonF({{3, 12}, {13, 12}, {8, 6}}) : QPolygonF({{3, 5}, {13, 5}, {8, 11}});
    p.drawPolygon(triangle);
    if (withBar)
        p.drawRect(up ? QRectF(3, 2, 10, 2) : QRectF(3, 12, 10, 2));
    return image;
}

// The menu bar's drop-down arrow: a triangle 7 pixels wide and 4 high,
// centred in 32 x 32.
QImage DropDownPicture()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Each row starts one pixel further right and is two shorter: widths 7, 5, 3 and 1 from x 12,
    // 13, 14 and 15, on rows 14 to 17.
    for (int row = 0; row < 4; ++row)
        p.fillRect(12 + row, 14 + row, 7 - 2 * row, 1, QColor(0, 0, 0));
    return image;
}

// Defines element 0 hidden, with its ends given in the coordinates of the container.
Line& TemplateLine(ControlArray<Line>& array, Container* in, double x1, double y1, double x2, double y2, OleColor color)
{
    Line& line = array.define(0, in);
    line.setVisible(false);
    line.setEnds(x1, y1, x2, y2);
    line.setBorderColor(color);
    return line;
}

// Turns the border off, so a box that wants one has to set it after this call, as Boxx, spacetray
// and ShowFiles do.
PictureBox& TemplateBox(ControlArray<PictureBox>& array, Container* in, double l, double t, double w, double h)
{
    PictureBox& box = array.define(0, in);
    box.setVisible(false);
    box.Move(l, t, w, h);
    box.setBorderStyle(0);
    return box;
}

ListView& TemplateList(ControlArray<ListView>& array, Container* in, double l, double t, double w, double h)
{
    ListView& list = array.define(0, in);
    list.setVisible(false);
    list.Move(l, t, w, h);
    list.setMultiSelect(true);
    // Keeps the selected rows marked while another control has the focus.
    list.setHideSelection(false);
    // Label editing starts only when code asks for it, not on a click on a selected row.
    list.setLabelEdit(lvwManual);
    return list;
}

} // namespace

// Needs a PageFamily that is already built, because BoxxArea[0] becomes the container of BoxxProxy
// here and of the box template in the body. UpArr2F and DownArr1F start without a container, as
// the tray they belong to is made only in the body.
BoxxFamily::BoxxFamily(Form& f, PageFamily& pages)
    : Boxx(f, "Boxx"), BoxxTray(f, "BoxxTray"), BoxxLineT(f, "BoxxLineT"), BoxxLineL(f, "BoxxLineL"), v1(f, "v1"),
      v2(f, "v2"), v3(f, "v3"), v4(f, "v4"), h1(f, "h1"), h2(f, "h2"), h3(f, "h3"), h4(f, "h4"),
      BoxxTitleTray(f, "BoxxTitleTray"), BoxxTitleText(f, "BoxxTitleText"), titTop(f, "titTop"), titLeft(f, "titLeft"),
      BoxxTitleTrayShad(f, "BoxxTitleTrayShad"), BoxxMenuBar_base(f, "BoxxMenuBar_base"),
      BoxxMenuBar_tray(f, "BoxxMenuBar_tray"), BoxxMenuBar_text(f, "BoxxMenuBar_text"),
      BoxxMenuBar_ico(f, "BoxxMenuBar_ico"), BoxxMenuBar_img(f, "BoxxMenuBar_img"), FileImages(f, "FileImages"),
      FolderList(f, "FolderList"), spacetray(f, "spacetray"), gauge(f, "gauge"), Filter(f, "Filter"),
      FileList(f, "FileList"), ShowFiles(f, "ShowFiles"), ShowFilesText(f, "ShowFilesText"),
      FoldHistTray(f, "FoldHistTray"), drag1(f, "drag1"), drag4(f, "drag4"), dragL(f, "dragL"), dragR(f, "dragR"),
      BoxxArr1(f, "BoxxArr1"), BoxxArr2(f, "BoxxArr2"), BoxxLineR(f, "BoxxLineR"), BoxxLineB(f, "BoxxLineB"),
      UpArr2F(f.create<Image>("UpArr2F", nullptr)), DownArr1F(f.create<Image>("DownArr1F", nullptr)),
      BoxxTop(f.create<PictureBox>("BoxxTop", &f)), BoxxProxy(f.create<PictureBox>("BoxxProxy", &pages.BoxxArea[0]))
{
    PictureBox& box = TemplateBox(Boxx, &pages.BoxxArea[0], 4000, 3765, 3615, 4095);
    box.setBorderStyle(1);
    box.Tag = QStringLiteral("-1");

    PictureBox& tray = TemplateBox(BoxxTray, &box, 90, 90, 3420, 3900);

    // Light lines at the top and left and dark ones at the right and bottom make the box look
    // raised. The ends match its size of 3615 x 4095, except that the bottom line lies 45 higher,
    // at 4050.
    TemplateLine(BoxxLineT, &box, 0, 0, 3615, 0, SystemColor(vb3DHighlight));
    TemplateLine(BoxxLineL, &box, 0, 0, 0, 4095, SystemColor(vb3DHighlight));
    TemplateLine(BoxxLineR, &box, 3615, 0, 3615, 4095, SystemColor(vbButtonShadow));
    TemplateLine(BoxxLineB, &box, 0, 4050, 3615, 4050, SystemColor(vbButtonShadow));
    // The h and v lines alternate dark and light to form grooves. In the template the four of each
    // set lie on top of each other at 0, so copies have to be placed before they look like
    // grooves.
    TemplateLine(h1, &box, 15, 0, 3615, 0, kDarkGroove);
    TemplateLine(h2, &box, 0, 0, 3615, 0, kLightGroove);
    TemplateLine(h3, &box, 0, 0, 3615, 0, kDarkGroove);
    TemplateLine(h4, &box, 0, 0, 3615, 0, kLightGroove);
    TemplateLine(v1, &box, 0, 0, 0, 4095, kDarkGroove);
    TemplateLine(v2, &box, 0, 0, 0, 4095, kLightGroove);
    TemplateLine(v3, &box, 0, 15, 0, 4095, kDarkGroove);
    TemplateLine(v4, &box, 0, 0, 0, 4095, kLightGroove);

    // Starts one pixel outside the tray at the left and top; the width of 3435 then ends exactly
    // at the tray's right edge, as -15 + 3435 = 3420.
    PictureBox& titleTray = TemplateBox(BoxxTitleTray, &tray, -15, -15, 3435, 345);
    titleTray.setBackColor(kTitleBack);
    titleTray.Tag = QStringLiteral("0");
    Label& title = BoxxTitleText.define(0, &titleTray);
    title.setVisible(false);
    title.Move(30, 60, 3345, 240);
    title.setAlignment(2);
    // An ampersand in a title is shown as typed instead of underlining the next letter.
    title.setUseMnemonic(false);
    title.setFont(Font{QStringLiteral("Arial"), 9});
    title.setBackColor(kTitleBack);
    title.setForeColor(SystemColor(vbInactiveCaptionText));
    title.setCaption(QStringLiteral("Empty Box"));
    // The Tag starts with the same text as the caption, so the two literals have to be changed
    // together.
    title.Tag = QStringLiteral("Empty Box");
    TemplateLine(titTop, &titleTray, 0, 0, 3435, 0, SystemColor(vb3DHighlight));
    TemplateLine(titLeft, &titleTray, 0, 0, 0, 345, SystemColor(vb3DHighlight));

    Shape& shadow = BoxxTitleTrayShad.define(0, &tray);
    shadow.setVisible(false);
    // Begins where the title tray ends, at -15 + 345 = 330, and is two pixels high.
    shadow.Move(0, 330, 3390, 30);
    shadow.setBorderStyle(0);
    // The back colour of a shape is painted only with an opaque back style; the gauge bar needs
    // the same setting.
    shadow.setBackStyle(1);
    shadow.setBackColor(SystemColor(vbButtonShadow));

    PictureBox& base = TemplateBox(BoxxMenuBar_base, &tray, 40, 420, 3315, 345);
    base.AutoRedraw = true;
    // Lies within the area of BoxxMenuBar_base but is a child of the tray, not of the base, so
    // moving the base does not move it.
    PictureBox& strip = TemplateBox(BoxxMenuBar_tray, &tray, 75, 435, 3195, 270);
    TemplateBox(BoxxMenuBar_ico, &strip, -15, 20, 240, 240);
    Label& what = BoxxMenuBar_text.define(0, &strip);
    what.setVisible(false);
    what.Move(105, 45, 2115, 225);
    what.setAutoSize(true);
    what.setBackStyle(0);
    what.setUseMnemonic(false);
    what.setFont(Font{QStringLiteral("Arial"), 9});
    what.setCaption(QStringLiteral("Available Items"));
    Image& dropDown = BoxxMenuBar_img.define(0, &strip);
    dropDown.setVisible(false);
    dropDown.setPicture(DropDownPicture());
    // At 15 units to a pixel, rows 14 to 17 of the picture fall between 195 and 255, inside the
    // strip's height of 270.
    dropDown.Move(2205, -15);

    // The gauge: the frame's back colour shows the used part, the opaque bar
    // covers the free part from the top.
    PictureBox& space = TemplateBox(spacetray, &strip, 360, 40, 240, 240);
    space.setBorderStyle(1);
    space.setBackColor(SystemColor(vbWindowBackground));
    Shape& bar = gauge.define(0, &space);
    bar.setVisible(false);
    // At 450 the bar is wider than its 240 frame, which clips it, so only the height needs to
    // change with the free space.
    bar.Move(0, 0, 450, 15);
    bar.setBorderStyle(0);
    bar.setBackStyle(1);
    bar.setBackColor(SystemColor(vbWindowBackground));

    ImageList& images = FileImages[0];
    images.setImageWidth(16);
    images.setImageHeight(16);

    ListView& folders = TemplateList(FolderList, &tray, 40, 1350, 3315, 600);
    folders.setFont(Font{QStringLiteral("Arial"), 9});
    // The two columns take 1800 + 1400 = 3200 of the list's 3315.
    folders.ColumnHeaders().Add({}, {}, QStringLiteral("Name"), 1800);
    folders.ColumnHeaders().Add({}, {}, QStringLiteral("Location"), 1400);
    ListView& files = TemplateList(FileList, &tray, 40, 2085, 3315, 1200);
    files.ColumnHeaders().Add({}, {}, QStringLiteral("FileName"), 3120);

    TextBox& filter = Filter.define(0, &tray);
    filter.setVisible(false);
    filter.Move(40, 2505, 2895, 360);
    filter.setText(QStringLiteral("*"));
    // Taking the limit from the record width keeps the text box in step with the record; it counts
    // bytes, not characters.
    filter.setMaxBytes(RecordWidth::BoxFilter);

    // Shares its left and top with the file list, so it lies over the upper half of the template
    // list, 600 of 1200.
    PictureBox& cover = TemplateBox(ShowFiles, &tray, 40, 2085, 3330, 600);
    cover.setBorderStyle(1);
    Label& coverText = ShowFilesText.define(0, &cover);
    coverText.setVisible(false);
    coverText.Move(0, 120, 3300, 240);
    coverText.setAlignment(2);
    coverText.setBackStyle(0);
    coverText.setCaption(QStringLiteral("Show Files"));

    TemplateBox(FoldHistTray, &tray, 40, 855, 3120, 315);

    for (ControlArray<Line>* splitter : {&drag1, &drag4, &dragL, &dragR})
        TemplateLine(*splitter, &tray, 0, 0, 0, 0, SystemColor(vbButtonShadow));
    // Has to follow the loop, which defines the element find(0) returns and gives all four lines
    // the shadow colour.
    drag4.find(0)->setBorderColor(SystemColor(vb3DHighlight));
    Image& down = BoxxArr1.define(0, &tray);
    down.setVisible(false);
    down.setPicture(ArrowPicture(false, false));
    Image& up = BoxxArr2.define(0, &tray);
    up.setVisible(false);
    up.setPicture(ArrowPicture(true, false));
    // The tray exists by now, so the two arrows with bars can join it.
    UpArr2F.setContainer(tray);
    UpArr2F.setVisible(false);
    UpArr2F.setPicture(ArrowPicture(true, true));
    DownArr1F.setContainer(tray);
    DownArr1F.setVisible(false);
    DownArr1F.setPicture(ArrowPicture(false, true));

    BoxxTop.setVisible(false);
    // The same size as the title tray template, but on the form itself. BoxTopFamily reads this
    // width in its constructor, so the move has to happen here.
    BoxxTop.Move(0, 0, 3435, 345);
    BoxxTop.setBorderStyle(0);
    BoxxTop.setBackColor(kTitleBack);
    BoxxProxy.setVisible(false);
}

} // namespace core
