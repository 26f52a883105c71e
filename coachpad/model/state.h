#pragma once
// The player's program-wide state: its identity, the switches of its command line, the
// script being played and the channel from the page window's buttons to the page wait.

#include "appinfo.h"

#include <QString>

#include <cstdint>

namespace coachpad {

struct ProgramState {
    frame::PlayerInfoRecord PlayerInfo;  // set once by SetAppInfo
    QString CommandLine;                 // the arguments joined with single blanks
    bool ShowGrid = false;               // "/GRID": a grey grid under each page
    bool DebugMessages = false;          // "/DEBUG": corrupt-script messages name the line
    bool NoDecode = false;               // "/NODECODE": the script is stored plain
    QString ScriptFolder;                // the script's folder, ending in "/"
    QString WorkingCopy;                 // the plain copy that every page read uses
    int16_t NavCommand = 0;              // 0 none, 1 Back, 2 Main Menu, 3 Next
    int16_t ChosenSection = 0;           // the main menu's choice, 0 for Quit
    // Set when the program has been told to end; every wait and loop returns at once.
    bool Ended = false;
};

ProgramState& state();
// Back to the state before start-up; for tests.
void resetState();

// Fills PlayerInfo.
void SetAppInfo();
const frame::PlayerInfoRecord& PlayerInfo();

// Navigation commands of the page window's buttons.
enum NavCommands : int16_t { NavNone = 0, NavBack = 1, NavMainMenu = 2, NavNext = 3 };

}  // namespace coachpad

namespace coachpad {
// Ends the program at once (tests record it instead; every loop then returns).
void EndPlayer();
}  // namespace coachpad
