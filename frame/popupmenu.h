#pragma once
// Popup menus opened at the mouse. A menu that opened with an item under the pointer
// would take a second click of the same button, without a move, as a choice of that
// item; every popup of the programs opens through here so that none does.

#include <QPoint>
#include <QRect>
#include <QSize>

class QAction;
class QMenu;

namespace frame {

// The top left corner of a menu of the given size for the pointer at `pointer` on a screen
// area: at the pointer, just right of and below it, when the menu fits there; to the left
// of the pointer when it does not fit to its right, above it when it does not fit below
// it. The pointer lies just outside the menu; a menu longer than the room on both sides
// of the pointer is kept inside the area, and then has the pointer beside it on the
// other axis only.
QPoint PopupMenuPlace(QSize menu, QPoint pointer, const QRect& screen);

// Shows the menu for the pointer (global coordinates) at that place and returns when it
// has closed: the item chosen, or null.
QAction* ShowPopupMenu(QMenu* menu, QPoint pointer);

// The toolkit's own popups (the context menus of text fields, pages and scroll bars) open
// elsewhere: once installed, a popup menu that shows with the pointer over it moves to its
// place by PopupMenuPlace. Menus of a menu bar and submenus are left alone. Installed once
// by the start-up sequence.
void InstallPopupMenuGuard();

}  // namespace frame
