#pragma once
// The child windows of a program's MDI main window: the Window menu's arrangements, and
// closing them all or none.

#include <QMdiArea>

#include <functional>
#include <initializer_list>

class QAction;
class QMenu;
class QMdiSubWindow;
class QWidget;

namespace frame {

// The arrangements of a Window menu, numbered as the programs number them.
enum MdiArrangement : int {
    MdiCascade = 0,
    MdiTileHorizontal = 1,
    MdiTileVertical = 2,
    MdiArrangeIcons = 3,
};

// Arranges the open child windows of the area; other numbers do nothing.
// - Cascade: the open windows (not minimised; maximised ones are restored first) step
//   down and right by a title bar from the top left, the active one in front, each three
//   quarters of the area in width and height (within its own minimum and maximum size),
//   so each stays a usable window; a window that would leave the area starts a new run
//   at the top left.
// - Tile horizontally / vertically: the open windows share the area in strips, the active
//   one first: one above the other, or side by side.
// - Arrange icons: minimised windows in a row along the bottom, left to right, wrapping
//   upwards.
void ArrangeMdiWindows(QMdiArea* area, int arrangement);

// One Window-menu item that arranges the child windows, in the program's own name and
// caption.
struct MdiArrangementItem {
    const char* name;
    const char* caption;
    int arrangement;
};
// Adds the items in the order given; choosing one calls arrange with its arrangement.
void AddArrangementItems(QMenu* menu, std::initializer_list<MdiArrangementItem> items,
                         const std::function<void(int)>& arrange);

// Gives a child window a new outer size. A maximised window stays maximised and keeps
// filling the area; it takes the size when it is restored. A minimised one likewise.
void SetMdiChildSize(QMdiSubWindow* window, QSize size);

// A child window that may refuse to close, for example by asking the user. Implemented by
// the widget inside an MDI subwindow.
class CloseQuery {
public:
    virtual ~CloseQuery() = default;
    // May ask the user; closes and changes nothing. False keeps the window open.
    virtual bool QueryClose() = 0;
};

// Closes every child window of the area, or none: first each child that is a CloseQuery
// is asked, and only when all agree are they closed. A refusal leaves every window as it
// was. True when all are closed. While one call is still asking, a second call (the main
// window closed again meanwhile) returns false at once.
bool CloseMdiChildren(QMdiArea* area);

// For a CloseQuery window's closeEvent: true when CloseMdiChildren has already asked it
// for this very close; otherwise the window is asked now (it was closed on its own).
bool MayClose(QWidget* window, CloseQuery& query);

// The list of open child windows at the end of a Window menu: a separator, then one item
// per window ("&1 Title", ...), the active one ticked; choosing an item activates it.
class MdiWindowList {
public:
    // Replaces the items by the area's windows as they are now; the separator shows only
    // while there are windows.
    void Rebuild(QMenu* menu, QMdiArea* area);

private:
    QAction* separator_ = nullptr;
    QList<QAction*> items_;
};

}  // namespace frame
