#pragma once
// The windows that show a scene, as the dialogs and commands reach them.

class QMdiSubWindow;
class QSize;
class QWidget;

namespace frame {
class Canvas;
}

namespace raybench {

// The open Experimenter window, or nullptr.
QWidget* ExperimenterWindow();
// Its drawing, or nullptr.
frame::Canvas* ExperimenterCanvas();
// Redraws the whole scene of a window (the Experimenter or the Game window).
void RedrawScene(QWidget* window);
// An outer size a file asks for, raised to the smallest with which the window stays
// usable: its title bar and frame, and some workspace.
QSize UsableOuterSize(const QMdiSubWindow* window, QSize outer);

}  // namespace raybench
