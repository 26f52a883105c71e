// Real processes: a second arrowlab started while one runs ends at once and silently.

#include "instancerun.h"

#include <QtTest>

class TestInstance : public QObject {
    Q_OBJECT

private slots:
    void secondInstanceEndsAtOnceTouchingNothing()
    {
        const QString exe = QStringLiteral(SET_STAGE_DIR "/arrowlab/arrowlab");
        const frame::testing::SecondInstanceRun run = frame::testing::RunSecondInstance(exe);
        QVERIFY2(run.staged, qPrintable(exe));
        QVERIFY(run.copied);
        QVERIFY(run.firstStarted);
        QCOMPARE(run.firstBefore, QProcess::Running);  // past the splash: the first instance is running
        QVERIFY(run.secondFinished);
        // Well under what a start with its splash hold takes, even on a loaded machine.
        QVERIFY2(run.secondMs < 4000, qPrintable(QString::number(run.secondMs)));
        QCOMPARE(run.secondExitStatus, QProcess::NormalExit);
        QCOMPARE(run.secondExitCode, 0);
        QCOMPARE(run.folderAfter, run.folderBefore);
        QCOMPARE(run.firstAfter, QProcess::Running);
    }
};

QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
