// The child windows of the main window as a user handles them: made smaller and larger
// again, cascaded, maximised while an experiment opens, and closed all at once by Exit.

#include "tst_experimenter_fixture.h"

#include "filecommands.h"
#include "game.h"
#include "geometry.h"
#include "raystep.h"

#include "dialogs.h"

#include <QAction>
#include <QFile>

#include <cmath>

using namespace rbtest;

namespace {

const QString kExample = QStringLiteral(SET_SOURCE_DIR "/content/raybench/EXAMPLE.EXP");

// The angle in degrees by which the ray's direction turned in the last step.
double turnOf(QPointF before, float startX, float startY, float nextX, float nextY)
{
    const double a = std::atan2(before.y(), before.x());
    const double b = std::atan2(double(nextY) - startY, double(nextX) - startX);
    double d = (b - a) * 180.0 / M_PI;
    while (d > 180.0) d -= 360.0;
    while (d < -180.0) d += 360.0;
    return std::fabs(d);
}

// How far Snell's law turns a ray that meets a surface at the given incidence.
double snellTurn(double incidenceDegrees, double n1, double n2)
{
    const double i = incidenceDegrees * M_PI / 180.0;
    return incidenceDegrees - std::asin(std::sin(i) * n1 / n2) * 180.0 / M_PI;
}

}  // namespace

class TestWindowFaults : public QObject {
    Q_OBJECT
    Fixture f;
    std::unique_ptr<frame::testing::EndRecorder> ends;

    QMdiArea* area() const { return f.main->mdiArea(); }
    QRect space() const { return area()->viewport()->rect(); }
    void settle()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    Game* openGame()
    {
        f.main->findChild<QAction*>(QStringLiteral("mnuGame"))->trigger();
        Game* game = GameWindow();
        if (game) game->GameTimer->stop();  // no ticks into the test's boxes
        return game;
    }

private slots:
    void init()
    {
        f.setUp();
        ends = std::make_unique<frame::testing::EndRecorder>();
        QVERIFY(QTest::qWaitForWindowExposed(f.main.get()));
    }
    void cleanup()
    {
        if (Game* game = GameWindow()) {
            game->GameTimer->stop();
            delete game->subWindow();
        }
        GameScene() = GameSceneRecord{};
        f.tearDown();
        ends.reset();
    }

    void experimenterKeepsGlassThroughShrinkAndRegrow_data();
    void experimenterKeepsGlassThroughShrinkAndRegrow();
    void gameKeepsGlassThroughShrinkAndRegrow();
    void cascadeLeavesUsableWindows();
    void exitAnsweredNoKeepsEveryWindow();
    void openingWhileMaximisedFillsTheWindow();
};

void TestWindowFaults::experimenterKeepsGlassThroughShrinkAndRegrow_data()
{
    QTest::addColumn<bool>("cascade");
    QTest::newRow("corner drag") << false;
    QTest::newRow("Window > Cascade") << true;
}

void TestWindowFaults::experimenterKeepsGlassThroughShrinkAndRegrow()
{
    QFETCH(bool, cascade);
    QMdiSubWindow* sub = f.ex->subWindow();
    sub->setGeometry(space());
    settle();
    const int w = f.ex->canvas().PixelWidth(), h = f.ex->canvas().PixelHeight();
    QVERIFY(w > 400 && h > 300);
    // Glass in the corner that a smaller window cuts off: its long side slopes 4 in 5.
    f.addObject({{w - 120, h - 100}, {w - 20, h - 100}, {w - 20, h - 20}}, 1.5f, QStringLiteral("Transparent Triangle"));
    const QPoint inside(w - 30, h - 80);
    QCOMPARE(f.pixel(inside.x(), inside.y()), SceneColors::TransparentFill);

    if (cascade) {
        f.main->findChild<QAction*>(QStringLiteral("mnuCascade"))->trigger();
    } else {
        sub->resize(150, 120);
    }
    settle();
    QVERIFY(f.ex->width() < inside.x());
    QCOMPARE(f.pixel(inside.x(), inside.y()), SceneColors::TransparentFill);  // read back while hidden

    sub->setGeometry(space());
    settle();
    QCOMPARE(f.ex->canvas().PixelSize(), QSize(w, h));
    QCOMPARE(f.pixel(inside.x(), inside.y()), SceneColors::TransparentFill);
    QCOMPARE(frame::FromQRgb(f.ex->grab().toImage().pixel(inside)), SceneColors::TransparentFill);

    // A ray along y = h - 60 meets the sloping side at 51.3 degrees and bends into it.
    ExperimentSceneRecord& scene = ExperimentScene();
    scene.RayStartX = float(w - 300);
    scene.RayStartY = float(h - 60);
    scene.RayNextX = scene.RayStartX + 1.0f;
    scene.RayNextY = scene.RayStartY;
    CanvasRaySurface surface(f.ex->canvas());
    int16_t entries = 0;
    QVERIFY(!TraceRayStep(surface, false, QString(), entries));
    QVERIFY(std::fabs(scene.RayStartX - float(w - 70)) < 1.0f);
    const double incidence = std::atan2(100.0, 80.0) * 180.0 / M_PI;
    const double turn = turnOf(QPointF(1, 0), scene.RayStartX, scene.RayStartY, scene.RayNextX, scene.RayNextY);
    QVERIFY2(std::fabs(turn - snellTurn(incidence, 1.0, 1.5)) < 1.0, qPrintable(QString::number(turn)));
}

void TestWindowFaults::gameKeepsGlassThroughShrinkAndRegrow()
{
    Game* game = openGame();
    QVERIFY(game);
    QMdiSubWindow* sub = game->subWindow();
    const QSize full = sub->size();
    // The beam is placed at random and may start inside the glass (the window is bare
    // when it is placed): the scene alone, so its line and dot cannot cover the pixels read.
    RedrawGameScene(*game);
    // The default game's quadrilateral of index 1.24 lies at x 190 to 320.
    const QPoint inside(290, 50);
    QCOMPARE(game->gameCanvas().PixelColor(inside.x(), inside.y()), SceneColors::TransparentFill);
    sub->resize(150, 100);
    settle();
    sub->resize(full);
    settle();
    QCOMPARE(game->gameCanvas().PixelColor(inside.x(), inside.y()), SceneColors::TransparentFill);
    QCOMPARE(frame::FromQRgb(game->grab().toImage().pixel(inside)), SceneColors::TransparentFill);

    // A ray from the right along y = 55 meets its side from (320,30) to (270,80) at 45
    // degrees and bends into it.
    GameSceneRecord& g = GameScene();
    g.TargetX = 20;
    g.TargetY = 230;
    g.RayStartX = 400;
    g.RayStartY = 55;
    g.RayNextX = 399;
    g.RayNextY = 55;
    QCOMPARE(TraceGameRayStep(game->gameCanvas()), GameRayStepResult::Boundary);
    QVERIFY(std::fabs(g.RayStartX - 295.0f) < 1.0f);
    const double turn = turnOf(QPointF(-1, 0), g.RayStartX, g.RayStartY, g.RayNextX, g.RayNextY);
    QVERIFY2(std::fabs(turn - snellTurn(45.0, 1.0, 1.24)) < 1.0, qPrintable(QString::number(turn)));
}

void TestWindowFaults::cascadeLeavesUsableWindows()
{
    Game* game = openGame();
    QVERIFY(game);
    f.ex->subWindow()->showMaximized();
    f.ex->TakeFocus();
    settle();
    QMdiSubWindow* active = area()->activeSubWindow();
    QCOMPARE(active, f.ex->subWindow());

    f.main->findChild<QAction*>(QStringLiteral("mnuCascade"))->trigger();
    settle();
    const QList<QMdiSubWindow*> windows = area()->subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(windows.size(), 2);
    QSet<QPoint> corners;
    for (QMdiSubWindow* w : windows) {
        QVERIFY(!w->isMaximized());
        QVERIFY2(w->width() >= space().width() / 2 && w->height() >= space().height() / 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(w->width()).arg(w->height())));
        QVERIFY(space().contains(w->geometry()));
        QVERIFY(w->widget()->height() >= space().height() / 3);  // a client area, not a title bar
        corners << w->pos();
    }
    QCOMPARE(corners.size(), 2);  // stepped, so every title bar shows
    QCOMPARE(area()->activeSubWindow(), active);
    QCOMPARE(windows.last(), active);  // in front
}

void TestWindowFaults::exitAnsweredNoKeepsEveryWindow()
{
    f.addObject({{100, 100}, {200, 100}, {150, 180}}, 1.5f, QStringLiteral("Transparent Triangle"));
    QPointer<Game> game = openGame();
    QVERIFY(game);
    QPointer<Experimenter> ex = f.ex;
    f.dialogs->messages.clear();
    f.dialogs->answers = {frame::vbNo};

    f.main->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.dialogs->messages.size(), 1);
    QCOMPARE(f.dialogs->messages[0].prompt, QStringLiteral("End current game?"));
    QVERIFY(!ends->ended());
    QVERIFY(f.main->isVisible());
    QVERIFY(ex && !ex->unloaded() && ex->isVisible() && ex->subWindow()->isVisible());
    QCOMPARE(TheExperimenter(), ex.data());
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(1));
    QCOMPARE(f.pixel(150, 130), SceneColors::TransparentFill);
    QVERIFY(game && game->isVisible());
    QCOMPARE(GameScene().ObjectCount, int16_t(4));
    QCOMPARE(area()->subWindowList().size(), 2);

    // Yes: asked once, then every window closes and the program ends.
    f.dialogs->messages.clear();
    f.dialogs->answers = {frame::vbYes};
    f.main->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    QCOMPARE(f.dialogs->messages.size(), 2);  // the question and the score
    QCOMPARE(f.dialogs->messages[0].prompt, QStringLiteral("End current game?"));
    QCOMPARE(ends->codes, QList<int>{0});
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(0));
    QCOMPARE(GameScene().ObjectCount, int16_t(0));
}

void TestWindowFaults::openingWhileMaximisedFillsTheWindow()
{
    const QString file = f.folder->file(QStringLiteral("EXAMPLE.EXP"));
    QVERIFY(QFile::copy(kExample, file));
    QMdiSubWindow* sub = f.ex->subWindow();
    sub->showMaximized();
    settle();
    f.dialogs->fileDialogAnswers = {file};
    f.dialogs->answers = {frame::vbNo};  // no replay of the saved run
    f.main->findChild<QAction*>(QStringLiteral("mnuOpenExperiment"))->trigger();
    settle();
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(3));

    // The workspace is all of the window the user sees, down to its bottom edge.
    QVERIFY(sub->isMaximized());
    QCOMPARE(sub->geometry(), space());
    const QRect workspace(f.ex->mapTo(area()->viewport(), QPoint(0, 0)), f.ex->size());
    QVERIFY2(workspace.contains(space()), qPrintable(QStringLiteral("%1 x %2").arg(workspace.width()).arg(workspace.height())));
    QCOMPARE(f.ex->canvas().PixelSize(), f.ex->size());
    // What lies under the pointer near the bottom is the workspace, not the grey area.
    const QPoint low = space().bottomLeft() + QPoint(20, -3);
    QCOMPARE(area()->viewport()->childAt(low), static_cast<QWidget*>(f.ex.data()));

    // Restored, the window has the experiment's size (9090 x 6105 twips).
    sub->showNormal();
    settle();
    QCOMPARE(sub->size(), QSize(606, 407));
}

QTEST_MAIN(TestWindowFaults)
#include "tst_windowfaults.moc"
