/*
 * Finds the top-left corner for a new window by trying every pairing of x and y at which it would
 * sit flush against some edge. Each place is first pushed into the area, then rated by being clear
 * of the avoided rectangle, by least overlap with the other windows, and last by being higher and
 * further left. The caller's own place is returned instead when it rates as well.
 */
#include "windowplace.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace arrowlab {
namespace {

// Pixels shared with several windows count once for each, so a pile weighs more than a single
// window.
int64_t overlap(const QRect& a, const QList<QRect>& others)
{
    int64_t sum = 0;
    for (const QRect& o : others) {
        const QRect common = a & o;
        if (!common.isEmpty()) sum += int64_t(common.width()) * common.height();
    }
    return sum;
}

}  // namespace

QPoint NewWindowPlace(const QRect& area, const QSize& size, const QList<QRect>& others, const QRect& avoid,
                      const QPoint& chosen)
{
    // Edges a window can sit against: the area's, the other windows', the avoided one's.
    QList<int> xs{area.left(), area.right() + 1 - size.width()};
    QList<int> ys{area.top(), area.bottom() + 1 - size.height()};
    for (const QRect& o : others) {
        // QRect::right() and bottom() are the last pixels inside, hence the + 1. In an area 1000
        // wide from 0, a window 300 wide beside another at 0 to 299 gets the candidates 0, 700,
        // 300 and -300.
        xs << o.right() + 1 << o.left() - size.width();
        ys << o.bottom() + 1 << o.top() - size.height();
    }
    if (!avoid.isEmpty()) {
        xs << avoid.left() - size.width();
        ys << avoid.bottom() + 1;
    }
    // Too big for the area: its top-left corner inside, at the area's corner.
    const int lastX = std::max(area.left(), area.right() + 1 - size.width());
    // std::clamp needs its upper bound not below the lower one, which the max ensures for an
    // oversized window.
    const int lastY = std::max(area.top(), area.bottom() + 1 - size.height());
    const auto clear = [&](const QRect& r) { return avoid.isEmpty() || !r.intersects(avoid); };

    QPoint best = chosen;
    bool found = false;
    int64_t bestOverlap = std::numeric_limits<int64_t>::max();
    bool bestClear = false;
    const auto consider = [&](QPoint p) {
        p.setX(std::clamp(p.x(), area.left(), lastX));
        p.setY(std::clamp(p.y(), area.top(), lastY));
        const QRect r(p, size);
        const bool isClear = clear(r);
        const int64_t o = overlap(r, others);
        // The first place is taken whatever its rating; later ones must be strictly better.
        const bool better = !found || (isClear && !bestClear) ||
                            (isClear == bestClear &&
                             (o < bestOverlap || (o == bestOverlap && (p.y() < best.y() || (p.y() == best.y() && p.x() < best.x())))));
        if (!better) return;
        found = true;
        best = p;
        bestOverlap = o;
        bestClear = isClear;
    };
    for (int y : ys)
        for (int x : xs) consider(QPoint(x, y));

    // The workspace's own choice, when it is as good.
    const QRect own(chosen, size);
    // Position does not count here, so an equal overlap is enough for the chosen place even if it
    // lies lower or further right.
    if (area.contains(own) && clear(own) == bestClear && overlap(own, others) <= bestOverlap) return chosen;
    return best;
}

}  // namespace arrowlab
