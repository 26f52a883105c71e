/*
 * Keeps the one ProgramState of the program; resetState assigns into it, so references from
 * state() stay valid.
 */
#include "state.h"

namespace coachpad {
namespace {
ProgramState current;
}

ProgramState& state() { return current; }

void resetState() { current = ProgramState{}; }

void SetAppInfo() { current.PlayerInfo = frame::PlayerInfoValues(); }

const frame::PlayerInfoRecord& PlayerInfo() { return current.PlayerInfo; }

}  // namespace coachpad

#include "platform/process.h"

namespace coachpad {
void EndPlayer()
{
    // Set first, so that loops find it if EndProgram returns, as under test.
    current.Ended = true;
    frame::platform::EndProgram(0);
}
}  // namespace coachpad
