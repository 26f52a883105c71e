// Real processes on a desktop of their own: a second raybench started while one runs ends
// at once and silently, and no single-instance lock outlives an Exit.

#include "desktopfixture.h"
#include "instancerun.h"

#include <QtTest>

class TestInstance : public QObject {
    Q_OBJECT

private slots:
    void oneInstanceAndNoLockLeftBehind()
    {
        frame::testing::StagedProgram raybench;
        raybench.stageFolder = QStringLiteral(SET_STAGE_DIR "/raybench");
        raybench.executable = QStringLiteral("raybench");
        raybench.windowTitle = QStringLiteral("^Raybench$");
        raybench.files[QStringLiteral("RAYBENCH.INI")] = raybench::testing::kNoWelcomeIni;
        raybench.exit = frame::testing::ExitThroughLastItem(QStringLiteral("alt+r"));
        frame::testing::CheckInstanceRun(frame::testing::RunInstances(raybench));
    }
};

QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
