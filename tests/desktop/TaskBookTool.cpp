// Writes a TaskBook of PAGES pages of 100 buttons and 5 boxes each, with the
// files its buttons point to, into HOME (HOME/Pendrowmack, HOME/Documents).
#include "app/TaskBook.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pm_task_book_tool HOME PAGES\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    WriteTaskBook(QString::fromLocal8Bit(argv[1]), std::atoi(argv[2]));
    return 0;
}
