/*
 * Assembles the main window by handing the same form to each control family, which creates its
 * controls on it.
 */
#include "BaseForm.h"

namespace core {

// Bases are built in the order of the class declaration, whatever this list says, and later ones
// rely on earlier ones: BoxTopFamily takes BoxxTop from BoxxFamily and the icbar_ext images from
// BoxPicturesFamily.
BaseForm::BaseForm(forms::App& app, Platform platform)
    : forms::Form(app, QStringLiteral("BaseForm")), MainWindowControls(static_cast<forms::Form&>(*this)),
      FrameLinesFamily(static_cast<forms::Form&>(*this), *this), PageFamily(static_cast<forms::Form&>(*this), *this),
      ButtFamily(static_cast<forms::Form&>(*this), *this), BoxxFamily(static_cast<forms::Form&>(*this), *this),
      FoldHistFamily(static_cast<forms::Form&>(*this), *this), BoxxListImages(static_cast<forms::Form&>(*this)),
      ActionRowFamily(static_cast<forms::Form&>(*this), *this),
      BoxPicturesFamily(static_cast<forms::Form&>(*this), NewBoxxBut),
      BoxTopFamily(static_cast<forms::Form&>(*this), BoxxTop, icbar_ext1, icbar_ext2),
      ItemsPanelFamily(static_cast<forms::Form&>(*this), *this), ConfigForm(app), Runners(platform.windows),
      zipT(app, QStringLiteral("zipT"), ZipEdge::Top), zipB(app, QStringLiteral("zipB"), ZipEdge::Bottom),
      zipL(app, QStringLiteral("zipL"), ZipEdge::Left), zipR(app, QStringLiteral("zipR"), ZipEdge::Right),
      platform_(platform)
{}

} // namespace core
