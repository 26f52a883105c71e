#pragma once
// The Experimenter's file commands, the replay of a saved run, and the welcome tour.

#include <QString>

namespace raybench {

class Raybench;

void NewExperimentCommand();
void OpenExperimentCommand();
void SaveExperimentAsCommand();

// Empties the experiment: no objects, idle, "Ready", the Run Window closed, the
// Experimenter cleared.
void ClearExperiment();
// Replays the run saved in the file on the Experimenter; true when it ran to its end.
bool ReplaySavedRun(const QString& file);

// The one-shot tour of the example experiment after start-up.
void RunWelcomeTour();

// Connects the three file items of the Experimenter menu.
void ConnectFileCommands(Raybench* window);

}  // namespace raybench
