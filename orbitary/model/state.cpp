/*
 * Holds the one record that callers share by reference.
 */
#include "state.h"

namespace orbitary {
namespace {
ProgramState programState;
}

ProgramState& state() { return programState; }

// Assigns in place, so references already handed out stay valid.
void ResetProgramState() { programState = ProgramState{}; }

}  // namespace orbitary
