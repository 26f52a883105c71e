#pragma once
// The Window menu's arrangements and the closing of every vector window, each in one
// place for the main window to call.

class QMdiArea;

namespace arrowlab {

// 0 cascade, 1 tile horizontally, 2 tile vertically, 3 arrange icons.
void ArrangeMdiWindows(QMdiArea* mdi, int arrangement);
// Asks every child whether it may close, and closes them all only when every one
// agrees; false (nothing closed) when one refuses.
bool CloseAllMdiWindows(QMdiArea* mdi);

}  // namespace arrowlab
