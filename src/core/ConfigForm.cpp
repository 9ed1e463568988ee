/*
 * Builds the options screen: the form first, then the frames, then the control groups placed in
 * those frames. The class's base list sets that order, so ConfigFrames must stay ahead of the
 * groups there.
 */
#include "ConfigForm.h"

namespace core {

QString SpacedProductName()
{
    const QString name = QStringLiteral("Pendrowmack");
    QStringList letters;
    for (QChar c : name)
        letters << QString(c);
    return letters.join(u' ');
}

ConfigForm::ConfigForm(forms::App& app)
    : forms::Form(app, QStringLiteral("ConfigForm")), ConfigFrames(static_cast<forms::Form&>(*this)),
      ConfigZipControls(*this, FramePos), ConfigPageControls(*this, FramePage),
      ConfigHelpControls(*this, FrameInfo, FrameCredits, MainTray)
{
    setCaption(SpacedProductName() + QStringLiteral("  -  Options"));
    Move(0, 0, 16200, 11000);
}

} // namespace core
