#pragma once
// The modal dialogs that change one experiment object's shape.

#include <cstdint>

namespace raybench {

// The Rotation dialog, opened at object `preselected` (0: the first object); returns
// when it has closed.
void ShowRotationDialog(int16_t preselected);
// The Edit Vertices dialog, likewise.
void ShowEditVerticesDialog(int16_t preselected);

}  // namespace raybench
