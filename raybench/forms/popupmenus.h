#pragma once
// The context menu of an experiment object.

#include <QPoint>

#include <cstdint>

namespace raybench {

// Pops up the menu of the hidden form PopupMenus at the pointer; the chosen item acts on
// the given object. Returns when the menu has closed and its item's command has run.
void ShowObjectContextMenu(int16_t object, QPoint globalPos);

}  // namespace raybench
