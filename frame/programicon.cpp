/*
 * Keeps one program-wide icon, null until set, and hands it to Qt as the default window icon once
 * an application exists.
 */
#include "programicon.h"

#include <QApplication>

namespace frame {
namespace {
QIcon& stored()
{
    static QIcon icon;
    return icon;
}
}  // namespace

void SetProgramIcon(const QIcon& icon)
{
    stored() = icon;
    if (qApp) QApplication::setWindowIcon(icon);
}

QIcon ProgramIcon() { return stored(); }

QPixmap ProgramIconPixmap(int size) { return stored().isNull() ? QPixmap() : stored().pixmap(size, size); }

}  // namespace frame
