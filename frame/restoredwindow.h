#pragma once
// A program's main window restored from maximised: a normal window whose frame, title bar
// and borders included, lies inside the screen's usable area, so that it can be seen whole
// and dragged. A window maximised from the start would otherwise come back at the size of
// the whole screen, its title bar or its bottom off the screen under a window manager.

#include <QMargins>
#include <QRect>

namespace frame {

// The client geometry whose frame (the client and the frame's margins round it) lies inside
// the area: a client whose frame fits keeps its geometry; otherwise it keeps what it can of
// its size and moves the least that brings the frame in. An area too small for any client
// leaves a client of one pixel at the area's top left.
QRect FitFrameInside(const QRect& client, const QMargins& frame, const QRect& area);

// The client geometry of a window restored from maximised: a window of the size it was
// maximised from (its frame as wide or as high as the area, or more) becomes one of three
// quarters of the area's width and height, centred on it; any other keeps its geometry.
// Then FitFrameInside. The normal geometry of a maximised main window is made so too.
QRect RestoredGeometry(const QRect& client, const QMargins& frame, const QRect& area);

}  // namespace frame
