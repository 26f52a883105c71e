#pragma once
// A staged program as real processes on a desktop of their own (Xvfb and openbox), in a
// fresh copy of its stage folder and with a runtime folder of its own, where the
// single-instance locks live: a first copy is started and, once past its splash, minimised,
// and a second one started beside it, which must end at once and bring the first back to
// the front as the active window; then the first is ended through its Exit as a
// user would; then one is killed (a crash) and a new start must take its stale lock over
// and end by its Exit again; last, one is ended by a terminating signal, as a session
// ends it. The test asserts on what was seen (CheckInstanceRun).

#include "desktop.h"

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace frame::testing {

struct StagedProgram {
    QString stageFolder;  // copied whole: the program with its files
    QString executable;   // relative to the stage folder ("raybench", "TUTORIAL/coachpad")
    QStringList arguments;  // "{folder}" stands for the copy's folder
    QString windowTitle;    // regular expression of the main window's title
    QMap<QString, QByteArray> files;  // written into the copy before any start (settings)
    // The user's Exit, sent once the main window is active.
    std::function<void(const TestDesktop&)> exit;
};

struct InstanceRun {
    QString failure;  // the first step that could not be taken, empty when all ran

    // The first copy, past its splash, and the second one started beside it.
    QStringList locksWhileFirstRuns;  // the runtime folder: names and contents (a lock and its socket)
    bool secondFinished = false;      // within ten seconds
    qint64 secondMs = -1;
    QProcess::ExitStatus secondExitStatus = QProcess::CrashExit;
    int secondExitCode = -1;
    QStringList folderBefore;  // the program folder (names, sizes, times) around the second
    QStringList folderAfter;
    QStringList locksAfterSecond;
    bool firstRunningAfterSecond = false;
    bool firstInFrontAfterSecond = false;  // its main window the active one

    // The first one ended by its Exit.
    bool firstExited = false;
    QProcess::ExitStatus firstExitStatus = QProcess::CrashExit;
    int firstExitCode = -1;
    QStringList locksAfterExit;

    // Killed, then started again and ended by its Exit.
    QStringList locksAfterCrash;
    bool restarted = false;  // its main window came up
    QStringList locksWhileRestarted;
    bool restartExited = false;
    int restartExitCode = -1;
    QStringList locksAfterRestartExit;

    // Started once more and ended by SIGTERM.
    bool terminated = false;  // it ended on the signal
    QStringList locksAfterTerminate;
};

InstanceRun RunInstances(const StagedProgram& program);

// The visible windows of a process (by the process id they declare).
QList<qulonglong> WindowsOfProcess(const TestDesktop& desktop, const QProcess& p);
// The program's splash, its one window without a title, is no longer shown.
bool SplashGone(const TestDesktop& desktop, const QProcess& p);
// A popup menu is on the screen: a visible window that no window manager manages, other
// than the manager's own (a pixel in the corner).
bool PopupShown(const TestDesktop& desktop);

// The Exit of a main window whose first menu (opened with menuKey, "alt+r") ends with it.
std::function<void(const TestDesktop&)> ExitThroughLastItem(const QString& menuKey);

// The checks every program passes: the second instance ends at once and silently,
// touching neither the program folder nor the first one's lock, and the first comes to
// the front; no lock stays after an
// Exit or a terminating signal; a crashed instance's lock is taken over. Call from a test function.
void CheckInstanceRun(const InstanceRun& run);

}  // namespace frame::testing
