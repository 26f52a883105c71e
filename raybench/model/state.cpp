/*
 * Holds the single program-wide state, which ResetState returns to its defaults.
 */
#include "state.h"

namespace raybench {
namespace {
ProgramState current;
}

ProgramState& state() { return current; }
void ResetState() { current = ProgramState{}; }

}  // namespace raybench
