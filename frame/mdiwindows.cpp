/*
 * Arranges, resizes and closes the children of an MDI area and lists them in a menu. The
 * arrangements share the viewport rectangle as their space and place the children inside it.
 * Closing runs in two passes: CloseMdiChildren first asks through QueryClose, then closes with a
 * mark set on the inner widget, which MayClose reads so that the same question is not put twice.
 * Children can vanish while a question is open, so both passes hold guarded pointers.
 */
#include "mdiwindows.h"

#include "menus.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStyle>

#include <algorithm>

namespace frame {
namespace {

const char* const kCloseAgreed = "frameCloseAgreed";
// One flag for the whole program, not one per area: a question round in one area also turns away a
// call for another.
bool asking = false;

// The open windows in stacking order, the one in front last.
QList<QMdiSubWindow*> openWindows(QMdiArea* area)
{
    QList<QMdiSubWindow*> open;
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::StackingOrder))
        if (w->isVisible() && !w->isMinimized()) open << w;
    return open;
}

void cascade(QMdiArea* area, const QRect& space)
{
    const QList<QMdiSubWindow*> open = openWindows(area);
    int x = 0, y = 0;
    for (QMdiSubWindow* w : open) {
        if (w->isMaximized()) w->showNormal();
        const int step = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w) + 4;
        const QSize size = QSize(space.width() * 3 / 4, space.height() * 3 / 4)
                               .expandedTo(w->minimumSize())
                               .boundedTo(w->maximumSize());
        // With an 800 by 600 area, 600 by 450 windows and a step of 28, the sixth window sits at
        // 140 (140 + 450 = 590); the seventh would end at 618, so it starts again at 0.
        if (x > 0 && (x + size.width() > space.width() || y + size.height() > space.height())) x = y = 0;
        w->setGeometry(QRect(QPoint(x, y), size));
        x += step;
        y += step;
    }
}

void tile(QMdiArea* area, const QRect& space, bool horizontal)
{
    QList<QMdiSubWindow*> open = openWindows(area);
    std::reverse(open.begin(), open.end());  // the active one first
    const int n = static_cast<int>(open.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = open[i];
        if (w->isMaximized()) w->showNormal();
        if (horizontal) {
            // Multiplying before dividing makes each strip begin where the last one ended, so
            // rounding leaves no gap: a height of 100 for three windows gives 33, 33 and 34. With
            // no open window the loop never divides.
            const int top = space.height() * i / n;
            const int bottom = space.height() * (i + 1) / n;
            w->setGeometry(0, top, space.width(), bottom - top);
        } else {
            const int left = space.width() * i / n;
            const int right = space.width() * (i + 1) / n;
            w->setGeometry(left, 0, right - left, space.height());
        }
    }
}

void arrangeIcons(QMdiArea* area, const QRect& space)
{
    int x = 0;
    // QRect::bottom() is the last row inside the rectangle, so one more is the edge the icons
    // stand on: in an area 300 high, a first icon 30 high goes to 270.
    int y = space.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow* w : area->subWindowList()) {
        if (!w->isVisible() || !w->isMinimized()) continue;
        const QSize s = w->size();
        if (x > 0 && x + s.width() > space.width()) {
            x = 0;
            y -= rowHeight;
            rowHeight = 0;
        }
        if (rowHeight == 0) {
            rowHeight = s.height();
            y -= rowHeight;
        }
        w->move(x, y);
        x += s.width();
    }
}

CloseQuery* queryOf(QMdiSubWindow* w)
{
    // The cast of a null inner widget yields null, so an empty subwindow falls through to the
    // second test. A child that is no CloseQuery either way counts as agreeing.
    if (auto* q = dynamic_cast<CloseQuery*>(w->widget())) return q;
    return dynamic_cast<CloseQuery*>(w);
}

}  // namespace

void ArrangeMdiWindows(QMdiArea* area, int arrangement)
{
    if (!area) return;
    const QRect space = area->viewport()->rect();
    switch (arrangement) {
    case MdiCascade: cascade(area, space); break;
    case MdiTileHorizontal: tile(area, space, true); break;
    case MdiTileVertical: tile(area, space, false); break;
    case MdiArrangeIcons: arrangeIcons(area, space); break;
    default: break;
    }
}

void SetMdiChildSize(QMdiSubWindow* window, QSize size)
{
    if (!window) return;
    const Qt::WindowStates state = window->windowState();
    if (!(state & (Qt::WindowMaximized | Qt::WindowMinimized))) {
        window->resize(size);
        return;
    }
    // Sizing a maximised window would shrink it inside the area while it still counts as
    // maximised. The size goes to the normal state, and the window returns to its state.
    const bool updates = window->updatesEnabled();
    // Hides the passing normal state from the user. The earlier setting is put back at the end, so
    // a caller that had updates off keeps them off.
    window->setUpdatesEnabled(false);
    window->showNormal();
    window->resize(size);
    if (state & Qt::WindowMinimized)
        window->showMinimized();
    else
        window->showMaximized();
    window->setUpdatesEnabled(updates);
}

bool CloseMdiChildren(QMdiArea* area)
{
    if (!area) return true;
    // QueryClose may run its own event loop, through which this function can be entered again.
    if (asking) return false;
    QList<QPointer<QMdiSubWindow>> children;
    for (QMdiSubWindow* w : area->subWindowList()) children << w;

    // The question round: nothing closes until every child has agreed. A child may be
    // closed on its own while a question waits; it is then no longer asked.
    asking = true;
    bool agreed = true;
    for (const QPointer<QMdiSubWindow>& w : children) {
        if (!w) continue;
        if (CloseQuery* q = queryOf(w); q && !q->QueryClose()) {
            agreed = false;
            break;
        }
    }
    asking = false;
    if (!agreed) return false;

    bool closed = true;
    for (const QPointer<QMdiSubWindow>& w : children) {
        if (!w) continue;
        QPointer<QWidget> inner = w->widget();
        if (inner) inner->setProperty(kCloseAgreed, true);
        // close() stands left of the && so that it still runs after an earlier child has refused.
        closed = w->close() && closed;
        // An invalid QVariant removes the property, so a child that stayed open is asked again at
        // its next close.
        if (inner) inner->setProperty(kCloseAgreed, QVariant());
    }
    return closed;
}

bool MayClose(QWidget* window, CloseQuery& query)
{
    if (window && window->property(kCloseAgreed).toBool()) return true;
    return query.QueryClose();
}

void AddArrangementItems(QMenu* menu, std::initializer_list<MdiArrangementItem> items,
                         const std::function<void(int)>& arrange)
{
    for (const MdiArrangementItem& a : items) {
        QAction* item = addItem(menu, a.name, QString::fromUtf8(a.caption));
        const int arrangement = a.arrangement;
        // The lambda keeps its own copy of arrange, because the reference may be gone by the time
        // the item is chosen.
        QObject::connect(item, &QAction::triggered, item, [arrange, arrangement] { arrange(arrangement); });
    }
}

void MdiWindowList::Rebuild(QMenu* menu, QMdiArea* area)
{
    for (QAction* item : items_) delete item;
    items_.clear();
    const QList<QMdiSubWindow*> windows = area->subWindowList();
    // Made once and then kept; later items are appended behind it, so every call must pass the
    // same menu.
    if (!separator_) {
        separator_ = menu->addSeparator();
        separator_->setObjectName(QStringLiteral("mnuWindowListSeparator"));
    }
    separator_->setVisible(!windows.isEmpty());
    int number = 0;
    for (QMdiSubWindow* w : windows) {
        ++number;
        // The title is filled in last, so a "%1" inside it stays as it is.
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(number).arg(w->windowTitle()));
        item->setObjectName(QStringLiteral("mnuWindowList%1").arg(number));
        item->setCheckable(true);
        item->setChecked(w == area->activeSubWindow());
        QObject::connect(item, &QAction::triggered, area, [area, w] {
            // The window may have been deleted since the list was built: its address is only
            // compared until the area confirms it.
            if (area->subWindowList().contains(w)) area->setActiveSubWindow(w);
        });
        items_ << item;
    }
}

}  // namespace frame
