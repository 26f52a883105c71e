// Real processes on a desktop of their own: a second arrowlab started while one runs ends
// at once and silently, and no single-instance lock outlives an Exit.

#include "instancerun.h"

#include <QtTest>

class TestInstance : public QObject {
    Q_OBJECT

private slots:
    void oneInstanceAndNoLockLeftBehind()
    {
        frame::testing::StagedProgram arrowlab;
        arrowlab.stageFolder = QStringLiteral(SET_STAGE_DIR "/arrowlab");
        arrowlab.executable = QStringLiteral("arrowlab");
        arrowlab.windowTitle = QStringLiteral("^Arrowlab$");
        arrowlab.exit = frame::testing::ExitThroughLastItem(QStringLiteral("alt+a"));
        frame::testing::CheckInstanceRun(frame::testing::RunInstances(arrowlab));
    }
};

QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
