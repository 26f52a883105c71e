#pragma once
// raybench's program-wide state.

#include "raybenchoptions.h"

#include <cstdint>

namespace raybench {

struct ProgramState {
    int16_t EditorMode = 0;
    int16_t StopRequested = 0;
    int16_t ExcludedObject = 0;  // the object the crossing tests skip; keeps the last value set
    RaybenchOptions Options;     // read from the settings file at start-up
};

ProgramState& state();
void ResetState();

}  // namespace raybench
