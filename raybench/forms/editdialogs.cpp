// Placeholders until the dialogs exist: open nothing.
#include "editdialogs.h"

namespace raybench {
void ShowRotationDialog(int16_t) {}
void ShowEditVerticesDialog(int16_t) {}
}  // namespace raybench
