#include "popupmenu.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace frame {
namespace {

// One axis: the menu's first coordinate for the pointer at p in [low, high] (inclusive).
// The toolkit's first item begins at the menu's very corner, so even "at the pointer"
// starts one pixel past it.
int place(int length, int p, int low, int high)
{
    if (p + length <= high) return p + 1;             // after the pointer
    if (p - length >= low) return p - length;         // before it, ending next to it
    return std::clamp(high + 1 - length, low, high);  // longer than either side: inside the area
}

}  // namespace

QPoint PopupMenuPlace(QSize menu, QPoint pointer, const QRect& screen)
{
    return QPoint(place(menu.width(), pointer.x(), screen.left(), screen.right()),
                  place(menu.height(), pointer.y(), screen.top(), screen.bottom()));
}

QAction* ShowPopupMenu(QMenu* menu, QPoint pointer)
{
    if (!menu) return nullptr;
    QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen) screen = QGuiApplication::primaryScreen();
    menu->ensurePolished();
    // A menu that fits where it is put is not moved again by the toolkit.
    const QPoint at = screen ? PopupMenuPlace(menu->sizeHint(), pointer, screen->availableGeometry()) : pointer;
    return menu->exec(at);
}

}  // namespace frame
