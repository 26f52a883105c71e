// Pictures of raybench's windows, for a person to look at: scripts/shots raybench.
// A tool, not a test: it checks nothing and is not run by ctest. Each picture is saved as
// a PNG in the folder named by RAYBENCH_SHOTS (the current folder when unset).

#include "tst_experimenter_fixture.h"

#include "game.h"

#include <QAction>
#include <QDir>

using namespace rbtest;
using frame::testing::MsgBoxExAnswer;

class Screenshots : public QObject {
    Q_OBJECT
    Fixture f;

    QString picture(const char* name) const
    {
        const QByteArray dir = qgetenv("RAYBENCH_SHOTS");
        return QDir(dir.isEmpty() ? QStringLiteral(".") : QString::fromLocal8Bit(dir)).filePath(QLatin1String(name));
    }
    void save(const char* name)
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        const QString file = picture(name);
        if (!f.main->grab().save(file)) qWarning("cannot write %s", qPrintable(file));
        else qInfo("%s", qPrintable(file));
    }
    QRect space() const { return f.main->mdiArea()->viewport()->rect(); }
    void addScene()
    {
        f.addObject({{150, 40}, {230, 40}, {190, 110}}, 1.5f, QStringLiteral("Transparent Triangle"));
        f.addObject({{300, 60}, {360, 60}, {360, 140}, {300, 140}}, 1.33f, QStringLiteral("Transparent Quadrilateral"));
        f.addObject({{420, 30}, {470, 120}}, 0.0f, QStringLiteral("Reflective Mirror"));
        f.addObject({{60, 150}, {120, 150}, {140, 190}, {90, 210}, {40, 190}}, 0.0f, QStringLiteral("Reflective Polygon - 5"));
    }

private slots:
    void init()
    {
        f.setUp();
        if (!QTest::qWaitForWindowExposed(f.main.get())) qWarning("the main window is not shown");
    }
    void cleanup()
    {
        if (Game* game = GameWindow()) {
            game->GameTimer->stop();
            delete game->subWindow();
        }
        GameScene() = GameSceneRecord{};
        f.tearDown();
    }

    // An Experimenter with objects and a ray run for 40 steps.
    void experimenterRun()
    {
        f.addBorder();
        addScene();
        RunExperimentCommand();
        f.post([&] {
            f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, QStringLiteral("40")}};
            f.clickButton(f.go()->cmdGo);
            f.post([&] {});
        });
        f.post([&] {});
        QTimer::singleShot(300, f.context.get(), [&] {
            save("experimenter-run.png");
            f.clickButton(f.go()->cmdStop);
        });
        f.click(30, 60);
        f.click(60, 70);
    }

    // The Experimenter and the Game window after Window > Cascade.
    void afterCascade()
    {
        addScene();
        f.main->findChild<QAction*>(QStringLiteral("mnuGame"))->trigger();
        if (Game* game = GameWindow()) game->GameTimer->stop();
        f.main->findChild<QAction*>(QStringLiteral("mnuCascade"))->trigger();
        save("after-cascade.png");
    }

    // Glass in the far corner, the window made small, then large again.
    void afterShrinkAndRegrow()
    {
        QMdiSubWindow* sub = f.ex->subWindow();
        sub->setGeometry(space());
        QApplication::processEvents();
        const int w = f.ex->canvas().PixelWidth(), h = f.ex->canvas().PixelHeight();
        addScene();
        f.addObject({{w - 160, h - 140}, {w - 20, h - 140}, {w - 20, h - 20}}, 1.5f, QStringLiteral("Transparent Triangle"));
        sub->resize(220, 160);
        save("shrunk.png");
        sub->setGeometry(space());
        save("regrown.png");
    }
};

QTEST_MAIN(Screenshots)
#include "screenshots.moc"
