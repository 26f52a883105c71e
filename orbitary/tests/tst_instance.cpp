// Real processes on a desktop of their own: a second orbitary started while one runs ends
// at once and silently, and no single-instance lock outlives an Exit.

#include "instancerun.h"

#include <QtTest>

class TestInstance : public QObject {
    Q_OBJECT

private slots:
    void oneInstanceAndNoLockLeftBehind()
    {
        frame::testing::StagedProgram orbitary;
        orbitary.stageFolder = QStringLiteral(SET_STAGE_DIR "/orbitary");
        orbitary.executable = QStringLiteral("orbitary");
        orbitary.windowTitle = QStringLiteral("^Orbitary$");
        orbitary.exit = frame::testing::ExitThroughLastItem(QStringLiteral("alt+o"));
        frame::testing::CheckInstanceRun(frame::testing::RunInstances(orbitary));
    }
};

QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
