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
        arrowlab.exit = [](const frame::testing::TestDesktop& d) {
            d.key(QStringLiteral("alt+a"));
            QTest::qWait(300);
            d.key(QStringLiteral("Up"));  // the menu's last item
            d.key(QStringLiteral("Return"));
        };
        frame::testing::CheckInstanceRun(frame::testing::RunInstances(arrowlab));
    }
};

QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
