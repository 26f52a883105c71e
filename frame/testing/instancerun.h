#pragma once
// A staged program as real processes: a first copy started from a fresh folder of its
// own and, once it is past its splash, a second copy started beside it. The test asserts
// on what was seen.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace frame::testing {

struct SecondInstanceRun {
    bool staged = false;  // the staged program exists
    bool copied = false;  // and was copied into the folder
    bool firstStarted = false;
    QProcess::ProcessState firstBefore = QProcess::NotRunning;  // once past its splash
    bool secondFinished = false;                                 // within ten seconds
    qint64 secondMs = -1;                                        // from its start to its end
    QProcess::ExitStatus secondExitStatus = QProcess::CrashExit;
    int secondExitCode = -1;
    // The folder (names, sizes and times) before the second copy starts and once it has ended.
    QStringList folderBefore;
    QStringList folderAfter;
    QProcess::ProcessState firstAfter = QProcess::NotRunning;  // once the second has ended
};

// Stops at the first step that fails; the first copy is killed before it returns.
// Both run offscreen with the folder as their working folder.
SecondInstanceRun RunSecondInstance(const QString& stagedExe);

}  // namespace frame::testing
