#include "ConfigScreen.h"

#include "core/BaseForm.h"
#include "core/Geometry.h"
#include "forms/App.h"

#include "engine/Engine.h"

namespace config {

namespace {

using forms::Px;
constexpr auto ForumPage = "https://pendrowmack.org/forum/";

// Changes the font only when the underline differs, so that hovering does
// not repaint a link again and again.
void SetLinkUnderline(forms::Label& label, bool underline)
{
    if (label.font().Underline == underline)
        return;
    forms::Font font = label.font();
    font.Underline = underline;
    label.setFont(font);
}

// Every help link but the one given.
void UnderlineInfoLinks(core::BaseForm& form, bool underline, int except)
{
    for (int i : form.ConfigForm.InfoLink.indices())
        if (i != except)
            SetLinkUnderline(form.ConfigForm.InfoLink[i], underline);
}

// The help box's links but the one given (1 Close, 2 copy, 3 online).
void UnderlineHelpLinks(core::BaseForm& form, bool underline, int except)
{
    core::ConfigForm& c = form.ConfigForm;
    forms::Label* links[] = {&c.HelpInfoClose, &c.CopyText, &c.OnlineLink};
    for (int i = 1; i <= 3; ++i)
        if (i != except)
            SetLinkUnderline(*links[i - 1], underline);
}

// The box ends 30 pixels below its row of links, which follows the text.
void SizeHelpBox(core::ConfigForm& c)
{
    const double below = c.HelpInfoText.Top() + c.HelpInfoText.Height();
    c.HelpInfoBox.setHeight(below + Px(40));
    c.OnlineLink.setTop(below + Px(10));
    c.CopyText.setTop(c.OnlineLink.Top());
}

void InfoPix_MouseMove(core::BaseForm& form)
{
    UnderlineInfoLinks(form, false, -1);
    SetConfigTitle(form, LinksHint());
}

// Fills the help box with the topic and opens it centred under its link,
// inside the window.
void ShowHelpTopic(core::BaseForm& form, int topic)
{
    core::ConfigForm& c = form.ConfigForm;
    // Narrowed before the text goes in: the label measures its lines when
    // the text changes, and the box follows that height.
    c.HelpInfoText.setWidth(c.HelpInfoBox.Width() - Px(30));
    c.HelpInfoText.setCaption(GetHelpTopicText(topic));
    SizeHelpBox(c);
    const forms::Label& link = c.InfoLink[topic];
    double top = link.Top() + link.Height() + Px(3), left = link.Left() + link.Width() / 2 - c.HelpInfoBox.Width() / 2;
    for (const forms::Control* box : std::initializer_list<const forms::Control*>{
             &c.InfoPix, &c.InfoPixTray, &c.FrameInfo, &c.OptionsTray, &c.OptionsViewer, &c.MainTray}) {
        top += box->Top();
        left += box->Left();
    }
    top = core::GetSafeValue(top, 0, c.OptionsTray.Top() + c.OptionsTray.Height() - c.HelpInfoBox.Height() + Px(26));
    left = core::GetSafeValue(left, 0, c.ScaleWidth() - c.HelpInfoBox.Width() - Px(4));
    c.HelpInfoBox.Move(left, top);
    c.HelpInfoBox.setVisible(true);
}

} // namespace

void ConnectHelpEvents(core::BaseForm& form)
{
    core::ConfigForm& c = form.ConfigForm;
    c.InfoLink.on().MouseMove = [&form](forms::Control& link, int, int, double, double) {
        SetLinkUnderline(form.ConfigForm.InfoLink[link.Index()], true);
        UnderlineInfoLinks(form, false, link.Index());
    };
    c.InfoLink.on().MouseUp = [&form](forms::Control& link, int, int, double, double) {
        ShowHelpTopic(form, link.Index());
    };
    for (forms::Control* picture : std::initializer_list<forms::Control*>{&c.InfoPixTray, &c.InfoPix, &c.Button1})
        picture->on().MouseMove = [&form](forms::Control&, int, int, double, double) { InfoPix_MouseMove(form); };
    c.FrameCredits.on().MouseMove = [&form](forms::Control&, int, int, double, double) {
        UnderlineInfoLinks(form, false, -1);
    };
    forms::Label* boxLinks[] = {&c.HelpInfoClose, &c.CopyText, &c.OnlineLink};
    for (int i = 1; i <= 3; ++i)
        boxLinks[i - 1]->on().MouseMove = [&form, i, boxLinks](forms::Control&, int, int, double, double) {
            SetLinkUnderline(*boxLinks[i - 1], true);
            UnderlineHelpLinks(form, false, i);
        };
    for (forms::Control* plain : std::initializer_list<forms::Control*>{&c.HelpInfoBox, &c.HelpInfoText})
        plain->on().MouseMove = [&form](forms::Control&, int, int, double, double) {
            UnderlineHelpLinks(form, false, 0);
        };
    c.HelpInfoClose.on().Click = [&form](forms::Control&) { form.ConfigForm.HelpInfoBox.setVisible(false); };
    // What the box shows: a doubled "&" is one.
    c.CopyText.on().MouseUp = [&form](forms::Control&, int, int, double, double) {
        QString shown = form.ConfigForm.HelpInfoText.Caption();
        form.app().env().clipboard->setText(shown.replace(QStringLiteral("&&"), QStringLiteral("&")));
    };
    c.OnlineLink.on().MouseUp = [&form](forms::Control&, int, int, double, double) {
        engine::StartURL(form, QLatin1String(ForumPage));
    };
}

} // namespace config
