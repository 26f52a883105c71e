#pragma once
// arrowlab's start-up: the frame's sequence with arrowlab's own steps.

#include "startup.h"

#include <QIcon>

namespace arrowlab {

// The steps RunMain runs for arrowlab.
frame::StartupSteps MainSteps();
// Starts arrowlab; false when the program was told to end (second instance, root folder).
bool Main();

// The program's icon: axes with two arrows and their sum.
QIcon DrawProgramIcon();

}  // namespace arrowlab
