/*
 * Starts Qt, sets the font, and runs the event loop if Main succeeds.
 */
#include "orbitarymain.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    if (!orbitary::Main()) return 0;
    return QApplication::exec();
}
