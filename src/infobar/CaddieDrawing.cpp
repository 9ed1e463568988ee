#include "infobar/Caddie.h"

#include "core/BaseForm.h"
#include "core/DataDirectory.h"
#include "core/FileExistence.h"
#include "core/PathHelpers.h"
#include "core/TextHelpers.h"
#include "engine/Engine.h"

#include "forms/App.h"
#include "platform/Icons.h"

namespace infobar {

namespace {

using forms::Px;

constexpr int ContentFacePixels = 38;
constexpr int SizerFacePixels = 18;
// Neither face is this wide: the next drawing redoes everything.
constexpr int StaleMarkPixels = 39;
constexpr int IconPixels = 16;
// No file system takes a longer path, so a longer text is never an item and
// costs no look-up.
constexpr qsizetype MaxPathLength = 4096;
// A web address is read from at most this much text; a longer text is note text.
constexpr qsizetype MaxWebTextLength = 65536;
// Only the first letters of a note fit inside the icon.
constexpr qsizetype NoteLetters = 8;

QString ContainerName(const core::BaseForm& form)
{
    const forms::Container* c = form.Floater.container();
    return c ? c->Name() : QString();
}

// An absolute path of an item that is there, by the strict test.
bool IsExistingPath(core::BaseForm& form, const QString& path)
{
    return path.size() <= MaxPathLength && path.startsWith(QLatin1Char('/')) &&
           core::DoesFileReallyExist(*form.os().files, path);
}

QString WebText(const QString& text)
{
    return text.size() <= MaxWebTextLength ? core::DecodeHtmlText(text) : QString();
}

bool IsFaceWidth(const core::BaseForm& form, int pixels) { return form.Floater.Width() == pixels * Px(); }

void MatchBack(core::BaseForm& form)
{
    const forms::OleColor back = form.Floater.container()->BackColor();
    form.Floater.setBackColor(back);
    form.Icon2But.setBackColor(back);
}

// MPsizer(1) to (6) lie on one rectangle.
void MoveSizers(core::BaseForm& form, double left, double top, double width, double height)
{
    for (int i = 1; i <= 6; ++i)
        if (forms::Image* sizer = form.MPsizer.find(i))
            sizer->Move(left, top, width, height);
}

void DrawShellIcon(core::BaseForm& form, const QString& path)
{
    form.Icon2But.Cls();
    if (!form.os().icons)
        return;
    const QIcon icon = form.os().icons->fileIcon(path);
    if (icon.isNull())
        return;
    form.Icon2But.PaintPicture(icon.pixmap(IconPixels).toImage(), 0, 0, IconPixels * Px(), IconPixels * Px());
}

// A yellow note with cut corners and the text's first letters on it.
void DrawNote(core::BaseForm& form, const QString& text)
{
    forms::PictureBox& icon = form.Icon2But;
    const double h = Px(), v = Px();
    icon.Cls();
    MatchBack(form);
    const forms::OleColor paper = forms::SystemColor(forms::vbInfoBackground);
    icon.Line(3 * h, 3 * v, 13 * h, 12 * v, paper, forms::LineBoxFill);
    icon.Line(2 * h, 4 * v, 14 * h, 11 * v, paper, forms::LineBoxFill);
    icon.setCurrentX(80);
    icon.setCurrentY(10);
    icon.setForeColor(forms::RGB(0, 0, 0));
    forms::Font font = icon.font();
    font.Size = 8;
    icon.setFont(font);
    icon.Print(text.left(NoteLetters));
}

void DrawContentFace(core::BaseForm& form, const QString& text, const QString& path, const QString& web)
{
    if (IsFaceWidth(form, ContentFacePixels) && (form.Icon2But.Tag == web || form.Icon2But.Tag == path))
        return;
    MatchBack(form);
    engine::ColorButbord(form, form.butbord);
    form.Floater.setWidth(ContentFacePixels * Px());
    const forms::PictureBox& icon = form.Icon2But;
    MoveSizers(form, icon.Left() + icon.Width() + Px(3), Px(), icon.Width(), icon.Height());
    QString content;
    if (IsExistingPath(form, path)) {
        DrawShellIcon(form, path);
        content = path;
    } else if (core::IsURL(web)) {
        core::EnsureHtmIconFile();
        DrawShellIcon(form, core::PMDirectory() + QLatin1String(core::HtmIconFileName));
        content = web;
    } else {
        if (text.isEmpty())
            return;
        DrawNote(form, text);
        content = text;
    }
    form.Icon2But.setVisible(true);
    form.Icon2But.Tag = content;
}

void DrawSizerFace(core::BaseForm& form)
{
    if (IsFaceWidth(form, SizerFacePixels))
        return;
    MatchBack(form);
    engine::ColorButbord(form, form.butbord);
    form.Icon2But.Tag.clear();
    form.Floater.setWidth(SizerFacePixels * Px());
    const forms::PictureBox& floater = form.Floater;
    MoveSizers(form, Px(), Px(), floater.Width() - Px(3), floater.Height() - Px(3));
    form.Icon2But.setVisible(false);
}

} // namespace

bool FloaterMatchesBack(const core::BaseForm& form)
{
    const forms::Container* c = form.Floater.container();
    return c && form.Floater.BackColor() == c->BackColor() && form.Icon2But.BackColor() == c->BackColor();
}

bool CanShowCaddie(core::BaseForm& form)
{
    const QString name = ContainerName(form);
    if (name == u"BoxxArea") {
        const QString path = core::CleanPath(form.app().env().clipboard->text());
        return path.size() <= MaxPathLength && core::DoesFileExist(*form.os().files, path);
    }
    return name != u"MainPanel" && name != u"MainPanelSplitter" && name != u"AllActiveTray" && name != u"viewer";
}

void Floater_Resize(core::BaseForm& form)
{
    const forms::PictureBox& floater = form.Floater;
    form.Icon2But.Move(Px(), Px(), floater.Width() / 2 - Px(3), floater.Height() - Px(3));
}

void DrawFloater(core::BaseForm& form)
{
    forms::Container* container = form.Floater.container();
    if (!container || (FloaterMatchesBack(form) && form.Floater.Tag == container->Name()))
        return;
    form.Floater.Tag = container->Name();
    // What the clipboard holds now, not what the last tick saw: the Caddie a
    // pointer brings right after a copy offers the copy, at its full width.
    // Unchanged, the read is the cached text.
    const QString text = form.app().env().clipboard->text();
    const QString path = core::CleanPath(text);
    const QString web = WebText(text);
    if (!FloaterMatchesBack(form))
        form.Floater.setWidth(StaleMarkPixels * Px());
    const bool offered =
        IsExistingPath(form, path) || core::IsURL(web) || (!text.isEmpty() && container->Name() != u"ButtStrip");
    if (CanShowCaddie(form) && offered)
        DrawContentFace(form, text, path, web);
    else
        DrawSizerFace(form);
}

} // namespace infobar
