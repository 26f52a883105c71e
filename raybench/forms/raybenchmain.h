#pragma once
// raybench's start: the frame's sequence with raybench's own steps.

#include "startup.h"

#include <QIcon>

namespace raybench {

class Raybench;

// The steps, for Main and for tests.
frame::StartupSteps MainSteps();
// Runs the start-up; returns false when the program was told to end.
bool Main();
// The main window made by the start-up, while it exists.
Raybench* MainWindow();

// Draws raybench's icon.
QIcon DrawProgramIcon();

}  // namespace raybench
