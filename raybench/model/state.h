#pragma once
// raybench's program-wide state.

#include "raybenchoptions.h"

#include <QString>

#include <cstdint>

namespace raybench {

// What the current drawing asks for: the status text, the number of clicks that
// complete the object (a polygon keeps the number as typed), and the shape word of
// the object's type.
struct DrawRequestRecord {
    QString DrawPrompt;
    double DrawVertexCount = 0.0;
    QString DrawTypeName;
};

struct ProgramState {
    // 0 idle (also after a drawing ended by Esc or by Cancel at its index prompt);
    // 1 an object is being drawn; 3 the ray is placed or the experiment runs.
    int16_t EditorMode = 0;
    int16_t StopRequested = 0;   // True (-1) after Esc; the run loop and replays poll it
    int16_t ExcludedObject = 0;  // the object the crossing tests skip; keeps the last value set
    DrawRequestRecord DrawRequest;
    int16_t PickedObject = 0;       // the object whose context menu is open, else 0
    int16_t RunRequest = 0;         // 0 none; 1 run a batch (Go, Step); -1 stop
    int16_t RunIterationCount = 0;  // length of the next batch
    RaybenchOptions Options;        // read from the settings file at start-up
};

ProgramState& state();
void ResetState();

}  // namespace raybench
