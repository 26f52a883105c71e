#pragma once
// The dialogs that change an existing experiment object.

#include <cstdint>

namespace raybench {

// The Rotation dialog, modally, opened at object preselected (0: the first object).
void ShowRotationDialog(int16_t preselected);
// The Edit Vertices dialog, modally, opened at object preselected (0: the first object).
void ShowEditVerticesDialog(int16_t preselected);

}  // namespace raybench
