// Placeholders until the Experimenter window exists.
#include "scenewindows.h"

namespace raybench {
QWidget* ExperimenterWindow() { return nullptr; }
frame::Canvas* ExperimenterCanvas() { return nullptr; }
void RedrawScene(QWidget*) {}
}  // namespace raybench
