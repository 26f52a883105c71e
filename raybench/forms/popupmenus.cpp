// Placeholder until the context menu exists: opens nothing.
#include "popupmenus.h"

namespace raybench {
void ShowObjectContextMenu(int16_t, QPoint) {}
}  // namespace raybench
