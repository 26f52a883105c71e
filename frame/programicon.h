#pragma once
// The program's icon: every form of a program shows it.

#include <QIcon>
#include <QPixmap>

namespace frame {

void SetProgramIcon(const QIcon& icon);
QIcon ProgramIcon();
// The icon as a 32 x 32 picture, for picture boxes.
QPixmap ProgramIconPixmap(int size = 32);

}  // namespace frame
