// The floor of a start: a bare Qt Widgets window of the main window's title
// and size, shown as soon as the application exists.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Pendrowmack"));
    window.resize(1067, 768);
    window.show();
    return QApplication::exec();
}
