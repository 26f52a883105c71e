/*
 * Observes two processes of one program sharing a folder, filling a SecondInstanceRun step by
 * step; fields of steps not reached keep their defaults. Both processes get the same copy,
 * environment and working folder, and the folder is listed around the second run so that a test
 * can compare the two lists.
 */
#include "instancerun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace frame::testing {
namespace {
QStringList listing(const QString& folder)
{
    QStringList out;
    // Hidden entries count too, and the millisecond times can reveal a rewrite that kept the size.
    for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        out << fi.fileName() + QLatin1Char(' ') + QString::number(fi.size()) + QLatin1Char(' ') +
                   fi.lastModified().toString(Qt::ISODateWithMs);
    return out;
}
}  // namespace

SecondInstanceRun RunSecondInstance(const QString& stagedExe)
{
    SecondInstanceRun run;
    run.staged = QFile::exists(stagedExe);
    if (!run.staged) return run;
    // Declared before the processes, so it is destroyed after them and the folder outlives both.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QFileInfo(stagedExe).fileName());
    run.copied = QFile::copy(stagedExe, copy);
    if (!run.copied) return run;
    QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess first;
    first.setProcessEnvironment(env);
    first.setWorkingDirectory(dir.path());
    first.start(copy, {});
    run.firstStarted = first.waitForStarted(10000);
    if (!run.firstStarted) return run;
    QTest::qWait(2500);  // past the splash: the first instance is running
    run.firstBefore = first.state();
    if (run.firstBefore == QProcess::Running) {
        run.folderBefore = listing(dir.path());

        QProcess second;
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(dir.path());
        QElapsedTimer timer;
        timer.start();
        second.start(copy, {});
        // On a timeout secondMs is about 10000, and the QProcess destructor kills the second copy
        // at the end of this block.
        run.secondFinished = second.waitForFinished(10000);
        run.secondMs = timer.elapsed();
        run.secondExitStatus = second.exitStatus();
        run.secondExitCode = second.exitCode();
        run.folderAfter = listing(dir.path());
        run.firstAfter = first.state();
    }
    first.kill();
    // Waits for the kill to take effect before the folder is removed.
    first.waitForFinished(5000);
    return run;
}

}  // namespace frame::testing
