#pragma once
// The start-up sequence that every program's Main begins with.

#include <QString>

#include <functional>

namespace frame {

class frmAbout;

struct StartupSteps {
    QString programKey;  // the executable's name: one running instance per program and folder
    QString appName;     // the name the root-folder refusal shows (AppInfo is filled later)
    std::function<void()> initAppInfo;
    std::function<void()> initialise;  // the program's own initialisation; shows its main window
    std::function<void()> afterStart;  // the program's steps after the splash is gone
};

constexpr double SplashHoldSeconds = 1.2;

enum class StartResult { Running, Ended };

// Runs the sequence: single instance, root-folder refusal, application information,
// splash, initialisation, hold, and the program's own steps. Ended means the program
// was told to end (EndProgram has been called).
StartResult RunMain(const StartupSteps& steps);

// Times of the last run, for tests: when the splash appeared and when it went away.
struct StartupTimes {
    double splashShown = -1.0;
    double splashUnloaded = -1.0;
};
StartupTimes LastStartupTimes();

// Brings the program forward as a user looks for it when it is started again: the box that
// waits for an answer, if one does, else the main window (`MainForm`); de-minimised (a
// minimised main window first, as the box's owner), raised and made the active window.
void BringProgramToFront();

// The text of the root-folder refusal.
QString RootFolderRefusal(const QString& appName);

}  // namespace frame
