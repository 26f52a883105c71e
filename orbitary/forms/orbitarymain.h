#pragma once
// orbitary's Main: the frame's start-up sequence with orbitary's own steps in it.

#include "startup.h"

namespace orbitary {

class Orbitary;

frame::StartupSteps MainSteps();
// Runs the start-up; false when the program was told to end.
bool Main();

}  // namespace orbitary
