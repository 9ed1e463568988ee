#include "AppPalette.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace forms {

void UseDesktopPalette(bool desktop)
{
    // The desktop's palette as the program found it, before any change here.
    static const QPalette desktopPalette = QApplication::palette();
    if (desktop) {
        QApplication::setPalette(desktopPalette);
        return;
    }
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(fusion ? fusion->standardPalette() : QPalette(QColor(239, 239, 239)));
}

} // namespace forms
