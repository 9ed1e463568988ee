#include "BaseForm.h"

namespace core {

BaseForm::BaseForm(forms::App& app, Platform platform)
    : forms::Form(app, QStringLiteral("BaseForm")), MainWindowControls(static_cast<forms::Form&>(*this)),
      FrameLinesFamily(static_cast<forms::Form&>(*this), *this), PageFamily(static_cast<forms::Form&>(*this), *this),
      ButtFamily(static_cast<forms::Form&>(*this), *this), BoxxFamily(static_cast<forms::Form&>(*this), *this),
      ActionRowFamily(static_cast<forms::Form&>(*this), *this), BoxPicturesFamily(static_cast<forms::Form&>(*this)),
      BoxTopFamily(static_cast<forms::Form&>(*this), BoxxTop, icbar_ext1, icbar_ext2), ConfigForm(app),
      Runners(platform.windows), zipT(app, *this, QStringLiteral("zipT"), window::ZipEdge::Top),
      zipB(app, *this, QStringLiteral("zipB"), window::ZipEdge::Bottom),
      zipL(app, *this, QStringLiteral("zipL"), window::ZipEdge::Left),
      zipR(app, *this, QStringLiteral("zipR"), window::ZipEdge::Right), platform_(platform)
{}

} // namespace core
