#include "popupmenu.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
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

namespace {

QRect screenArea(QPoint pointer)
{
    QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

class PopupMenuGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show) return false;
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || !menu->isWindow()) return false;
        QWidget* parent = menu->parentWidget();
        if (qobject_cast<QMenu*>(parent) || qobject_cast<QMenuBar*>(parent)) return false;
        const QPoint pointer = QCursor::pos();
        const QRect area = screenArea(pointer);
        if (menu->geometry().contains(pointer) && !area.isEmpty())
            menu->move(PopupMenuPlace(menu->size(), pointer, area));
        return false;
    }
};

}  // namespace

void InstallPopupMenuGuard()
{
    static PopupMenuGuard* guard = nullptr;
    if (guard || !QCoreApplication::instance()) return;
    guard = new PopupMenuGuard(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(guard);
}

QAction* ShowPopupMenu(QMenu* menu, QPoint pointer)
{
    if (!menu) return nullptr;
    const QRect area = screenArea(pointer);
    menu->ensurePolished();
    // A menu that fits where it is put is not moved again by the toolkit.
    const QPoint at = area.isEmpty() ? pointer : PopupMenuPlace(menu->sizeHint(), pointer, area);
    return menu->exec(at);
}

}  // namespace frame
