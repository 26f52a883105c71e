/*
 * Plain rectangle arithmetic: RestoredGeometry picks the size and place wanted, and FitFrameInside
 * has the last word on both.
 */
#include "restoredwindow.h"

#include <algorithm>

namespace frame {

QRect FitFrameInside(const QRect& client, const QMargins& frame, const QRect& area)
{
    const QRect room = area.marginsRemoved(frame);
    const QSize size = client.size().boundedTo(room.size()).expandedTo(QSize(1, 1));
    // The outer max comes last, so the left edge wins when there is no room. With room from 4, 792
    // wide, a client 300 wide at 700 moves to 4 + 792 - 300 = 496.
    const int left = std::max(room.left(), std::min(client.left(), room.left() + room.width() - size.width()));
    const int top = std::max(room.top(), std::min(client.top(), room.top() + room.height() - size.height()));
    return QRect(QPoint(left, top), size);
}

QRect RestoredGeometry(const QRect& client, const QMargins& frame, const QRect& area)
{
    QRect wanted = client;
    const QSize outer = client.marginsAdded(frame).size();
    if (outer.width() >= area.width() || outer.height() >= area.height()) {
        wanted.setSize(QSize(area.width() * 3 / 4, area.height() * 3 / 4));
        wanted.moveCenter(area.center());
    }
    return FitFrameInside(wanted, frame, area);
}

}  // namespace frame
