#pragma once
// raybench's program-wide state.

#include <cstdint>

namespace raybench {

struct ProgramState {
    int16_t EditorMode = 0;
    int16_t StopRequested = 0;
};

ProgramState& state();
void ResetState();

}  // namespace raybench
