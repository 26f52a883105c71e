#include "mdiwindows.h"

#include "vectorwindowbase.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace arrowlab {

void ArrangeMdiWindows(QMdiArea* mdi, int arrangement)
{
    if (!mdi) return;
    switch (arrangement) {
    case 0: {
        // Each window a little below and right of the one before, all of one size that
        // leaves room for the steps, so none is too small to use.
        QList<QMdiSubWindow*> open;
        for (QMdiSubWindow* w : mdi->subWindowList(QMdiArea::StackingOrder))
            if (w->isVisible() && !w->isMinimized()) open << w;
        const QRect area = mdi->viewport()->rect();
        const int n = static_cast<int>(open.size());
        const int step = 24;
        const int w = std::max(area.width() * 2 / 3, area.width() - step * (n - 1));
        const int h = std::max(area.height() * 2 / 3, area.height() - step * (n - 1));
        for (int i = 0; i < n; ++i) {
            QMdiSubWindow* win = open[i];
            if (win->isMaximized()) win->showNormal();
            const int offset = (step * i) % std::max(1, std::min(area.width() - w, area.height() - h) + 1);
            win->setGeometry(offset, offset, std::min(w, area.width()), std::min(h, area.height()));
            win->raise();
        }
        break;
    }
    case 1:
    case 2: {
        // Strips of the area, the active window first: one above the other (horizontal)
        // or side by side (vertical).
        QList<QMdiSubWindow*> open;
        const QList<QMdiSubWindow*> stacked = mdi->subWindowList(QMdiArea::StackingOrder);
        for (auto it = stacked.crbegin(); it != stacked.crend(); ++it)
            if ((*it)->isVisible() && !(*it)->isMinimized()) open << *it;
        const QRect area = mdi->viewport()->rect();
        const int n = static_cast<int>(open.size());
        for (int i = 0; i < n; ++i) {
            QMdiSubWindow* w = open[i];
            if (w->isMaximized()) w->showNormal();
            if (arrangement == 1)
                w->setGeometry(0, area.height() * i / n, area.width(), area.height() * (i + 1) / n - area.height() * i / n);
            else
                w->setGeometry(area.width() * i / n, 0, area.width() * (i + 1) / n - area.width() * i / n, area.height());
        }
        break;
    }
    default: {
        // Minimised windows in a row along the bottom.
        int x = 0;
        const int bottom = mdi->viewport()->rect().bottom() + 1;
        for (QMdiSubWindow* w : mdi->subWindowList()) {
            if (!w->isVisible() || !w->isMinimized()) continue;
            w->move(x, bottom - w->height());
            x += w->width();
        }
        break;
    }
    }
}

bool CloseAllMdiWindows(QMdiArea* mdi)
{
    if (!mdi) return true;
    const QList<QMdiSubWindow*> children = mdi->subWindowList();
    for (QMdiSubWindow* child : children) {
        auto* link = dynamic_cast<VectorWindowLink*>(child->widget());
        if (link && !link->QueryUnload()) return false;
    }
    for (QMdiSubWindow* child : children)
        if (!child->close()) return false;
    return true;
}

}  // namespace arrowlab
