#include "coachpadmain.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The forms were laid out in an 8-point sans face of Arial's metrics.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    coachpad::Main(QApplication::arguments().mid(1));
    return 0;
}
