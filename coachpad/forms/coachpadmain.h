#pragma once
// The player's start-up: one instance, the root-folder refusal, its identity, the
// splash held for 1.2 s (sleeping, no events) with the page window loaded behind it, the
// page window shown, then the command line.

#include <QIcon>
#include <QStringList>

namespace coachpad {

// Runs the player with the arguments it was started with (without the program name).
// Returns only when the program has been ended (in tests; a real end leaves at once).
void Main(const QStringList& arguments);

// Removes every "TSF*.TMP" in the program folder, loads the page window and makes it the
// main form; the window stays hidden.
void LoadPageWindow();
// LoadPageWindow, then shows the page window in front.
void ShowPageWindow();
// Sleeps the whole milliseconds of seconds; no events run.
void Wait(double seconds);
// Reads the command line (state().CommandLine) and plays the script it names, or tells
// the user that the player is started by another program. Ends the program.
void ParseCommandLine();

QIcon DrawProgramIcon();

}  // namespace coachpad
