#pragma once
// The object context menu that the Experimenter opens over an object.

#include <QPoint>

#include <cstdint>

namespace raybench {

// Pops up the context menu of an experiment object at a screen position and returns
// when the menu has closed and the chosen item's command has run. PickedObject holds
// the object meanwhile.
void ShowObjectContextMenu(int16_t object, QPoint globalPos);

}  // namespace raybench
