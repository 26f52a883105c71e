#pragma once
// The pauses that let a person follow a ray. They are counted in turns of the event loop,
// each taken as a quarter of a millisecond, and spent blocked on the event queue.

namespace raybench {

constexpr double EventTurnMs = 0.25;

constexpr int EventTurnsMs(int turns) { return static_cast<int>(turns * EventTurnMs); }

// A replayed step: 600 turns, 1200 with "Run Slow".
constexpr int ReplayPauseMs(bool runSlow) { return EventTurnsMs(runSlow ? 1200 : 600); }
// The extra wait of each run step with "Run Slow": 2400 turns.
constexpr int SlowRunStepMs = EventTurnsMs(2400);

}  // namespace raybench
