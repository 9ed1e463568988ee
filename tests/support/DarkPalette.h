#pragma once

#include <QApplication>
#include <QPalette>

// A dark desktop scheme (Breeze Dark's colours) for as long as it lives; the
// palette found comes back after.
class DarkDesktopPalette {
public:
    DarkDesktopPalette()
    {
        QPalette dark(QColor(49, 54, 59));
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            dark.setColor(role, QColor(227, 228, 229));
        dark.setColor(QPalette::Base, QColor(35, 38, 41));
        QApplication::setPalette(dark);
    }
    ~DarkDesktopPalette() { QApplication::setPalette(saved_); }
    DarkDesktopPalette(const DarkDesktopPalette&) = delete;
    DarkDesktopPalette& operator=(const DarkDesktopPalette&) = delete;

private:
    QPalette saved_ = QApplication::palette();
};
