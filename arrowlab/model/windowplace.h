#pragma once
// Where a new vector window opens in the main window's workspace.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace arrowlab {

// The top-left corner for a new window of the size: wholly inside the area (when it fits)
// and clear of the avoided rectangle (the tool box floating over the workspace) where
// that is possible, overlapping the other windows as little as it can; among equal places
// the highest, then the leftmost. The place the workspace chose itself is kept when it
// already meets these and overlaps no more than the best.
QPoint NewWindowPlace(const QRect& area, const QSize& size, const QList<QRect>& others, const QRect& avoid,
                      const QPoint& chosen);

}  // namespace arrowlab
