// The game ray step and the shot on a real canvas: the target test, the 600-length
// escape, the beam dot, and shots through the built-in game that win, come too early,
// miss or fade.

#include "tst_gamefixture.h"

#include "dialogs.h"
#include "frame_testing.h"
#include "game.h"
#include "platform/random.h"
#include "scenedraw.h"
#include "state.h"

#include <QtTest>

#include <cmath>

using namespace raybench;
using namespace frame::testing;
using gametest::rgb;
using gametest::TestGameHost;

namespace {

// Counts pixels that have exactly the ray colour, adding 1 for each match. It gives a rough
// measure of how much of a path has been drawn, whatever its course.
int redPixels(const frame::Canvas& canvas)
{
    int n = 0;
    for (int y = 0; y < canvas.PixelHeight(); ++y)
        for (int x = 0; x < canvas.PixelWidth(); ++x) n += rgb(canvas, x, y) == SceneColors::Ray;
    return n;
}

// Writes straight to the scene without drawing anything or applying the clearance rule, so a test
// can put the target on the beam's path or right beside an object.
void setTarget(float x, float y, int16_t radius)
{
    GameScene().TargetX = x;
    GameScene().TargetY = y;
    GameScene().TargetRadius = radius;
}

// Reduces the recorded boxes to their texts, in the order shown, so that a test can compare
// positions and count repeats.
QStringList prompts(const ScriptedDialogs& dialogs)
{
    QStringList list;
    for (const frame::MessageBoxCall& call : dialogs.messages) list << call.prompt;
    return list;
}

// A beam through the built-in game that meets eight boundaries (the quadrilateral, a
// total reflection in the triangle, the mirror and the triangle's corner) and then leaves
// down to the right, passing (190, 114).
constexpr float kBeam[4] = {429, 121, 419, 118};

}  // namespace

class TestGameShot : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The seed matters for the winning shots, which go on
    // to pick a random target and beam for the next round.
    void init()
    {
        GameScene() = GameSceneRecord{};
        ResetState();
        frame::platform::SeedRandom(5);
    }

    void rayHitsTarget_data()
    {
        QTest::addColumn<QLineF>("segment");
        QTest::addColumn<QLineF>("ray");
        QTest::addColumn<QPointF>("target");
        QTest::addColumn<bool>("touches");
        // The direction of the ray and the segment to be tested are separate inputs. Here both lie
        // on the x axis, so a target's y is its distance from the line.
        const QLineF along(0, 0, 100, 0), ray(0, 0, 1, 0);
        QTest::newRow("within the radius") << along << ray << QPointF(50, 5) << true;
        QTest::newRow("at the radius") << along << ray << QPointF(50, 6) << true;
        QTest::newRow("beyond the radius") << along << ray << QPointF(50, 7) << false;
        // The far end is extended by the radius of 6, so x = 106 still counts and 107 does not.
        // The start gets no such margin: a target 2 pixels behind it is refused in a later row.
        QTest::newRow("6 past the end") << along << ray << QPointF(106, 0) << true;
        QTest::newRow("7 past the end") << along << ray << QPointF(107, 0) << false;
        QTest::newRow("behind the start") << QLineF(50, 0, 100, 0) << QLineF(50, 0, 51, 0) << QPointF(48, 0) << false;
        QTest::newRow("on the start") << QLineF(50, 0, 100, 0) << QLineF(50, 0, 51, 0) << QPointF(50, 0) << true;
        // Only the x extent is tested: a steep segment reaches far beyond its end.
        QTest::newRow("steep, far past the end")
            << QLineF(100, 0, 101, 50) << QLineF(100, 0, 100.02, 1) << QPointF(104, 200) << true;
        QTest::newRow("no length") << QLineF(10, 10, 10, 10) << QLineF(10, 10, 11, 10) << QPointF(10, 10) << false;
    }

    void rayHitsTarget()
    {
        QFETCH(QLineF, segment);
        QFETCH(QLineF, ray);
        QFETCH(QPointF, target);
        QFETCH(bool, touches);
        // The ray goes into the scene, from which the test takes its direction, while the segment
        // is passed as arguments below.
        gametest::setBeam(float(ray.x1()), float(ray.y1()), float(ray.x2()), float(ray.y2()));
        setTarget(float(target.x()), float(target.y()), 6);
        QCOMPARE(RayHitsTarget(float(segment.x1()), float(segment.y1()), float(segment.x2()), float(segment.y2())),
                 touches);
    }

    void escapeIs600DirectionsLong()
    {
        TestGameHost host;
        gametest::setBeam(10, 10, 10.5f, 10);  // a direction of 0.5: 300 pixels
        setTarget(400, 200, 6);
        QCOMPARE(TraceGameRayStep(host.canvas), GameRayStepResult::Left);
        // The line ends near x = 10 + 600 * 0.5 = 310, so 308 is still red and 312 is background.
        // The length follows the distance between the ray's two points and is not a fixed number
        // of pixels.
        QCOMPARE(rgb(host.canvas, 300, 10), SceneColors::Ray);
        QCOMPARE(rgb(host.canvas, 308, 10), SceneColors::Ray);
        QCOMPARE(rgb(host.canvas, 312, 10), SceneColors::Background);
        QCOMPARE(rgb(host.canvas, 10, 10), SceneColors::MirrorOutline);  // the beam dot
        QCOMPARE(rgb(host.canvas, 12, 10), SceneColors::MirrorOutline);
        QCOMPARE(GameScene().RayStartX, 10.0f);  // a ray that leaves stays where it was
        QCOMPARE(GameScene().RayNextX, 10.5f);

        // The ray has not moved, so a second step runs along the same path. The target's centre is
        // 6 pixels below it, just within the radius.
        setTarget(250, 16, 6);  // on the way out
        QCOMPARE(TraceGameRayStep(host.canvas), GameRayStepResult::Target);
    }

    // The boundary lies at x = 100, and a step tests just its own segment up to there plus the
    // radius of 6. That reaches a target at 104 behind a mirror, but not one at 110, nor one at
    // 130 inside a prism.
    void targetOnTheWayToABoundary_data()
    {
        QTest::addColumn<float>("index");
        QTest::addColumn<float>("targetX");
        QTest::addColumn<GameRayStepResult>("result");
        QTest::newRow("before a mirror") << 0.0f << 80.0f << GameRayStepResult::Target;
        QTest::newRow("behind a mirror, within 6") << 0.0f << 104.0f << GameRayStepResult::Target;
        QTest::newRow("behind a mirror, beyond 6") << 0.0f << 110.0f << GameRayStepResult::Boundary;
        QTest::newRow("before a prism") << 1.5f << 80.0f << GameRayStepResult::Target;
        QTest::newRow("inside a prism") << 1.5f << 130.0f << GameRayStepResult::Boundary;
    }

    void targetOnTheWayToABoundary()
    {
        QFETCH(float, index);
        QFETCH(float, targetX);
        QFETCH(GameRayStepResult, result);
        TestGameHost host;
        GameScene().append(gametest::makeObject({{100, 0}, {100, 100}, {160, 100}, {160, 0}}, index));
        DrawScene(host.canvas, GameScene());
        gametest::setBeam(50, 50, 51, 50);
        setTarget(targetX, 50, 6);
        QCOMPARE(TraceGameRayStep(host.canvas), result);
        // A hit does not cut the step short: the ray has moved on to the boundary and its line is
        // drawn even when the result is Target.
        QCOMPARE(GameScene().RayStartX, 100.0f);  // the step goes on as usual
        QCOMPARE(rgb(host.canvas, 75, 50), SceneColors::Ray);
    }

    void grazingBeamIsRefracted_data()
    {
        QTest::addColumn<double>("incidence");
        QTest::newRow("80 degrees") << 80.0;
        QTest::newRow("85 degrees") << 85.0;
    }

    // Compares the refracted direction with Snell's law at steep angles of incidence. At 80
    // degrees, sin 80 / 1.5 = 0.657, which gives about 41 degrees inside the glass.
    void grazingBeamIsRefracted()
    {
        QFETCH(double, incidence);
        const double a = incidence * 3.14159265358979 / 180.0;
        TestGameHost host;
        GameScene().MainRefractionIndex = 1.0f;
        GameScene().append(gametest::makeObject({{50, 120}, {500, 120}, {500, 230}, {50, 230}}, 1.5f));
        DrawScene(host.canvas, GameScene());
        // Down and to the right onto the top face at (300, 120).
        const double sx = 300 - 100 * std::sin(a), sy = 120 - 100 * std::cos(a);
        gametest::setBeam(float(sx), float(sy), float(sx + 10 * std::sin(a)), float(sy + 10 * std::cos(a)));
        setTarget(10, 10, 6);
        QCOMPARE(TraceGameRayStep(host.canvas), GameRayStepResult::Boundary);
        const GameSceneRecord& g = GameScene();
        QVERIFY(std::abs(g.RayStartY - 120.0f) < 0.01f);
        const double dx = g.RayNextX - g.RayStartX, dy = g.RayNextY - g.RayStartY;
        // The face is horizontal, so its normal is vertical and the angle is measured from the y
        // axis. That is why dx comes first. The comparison allows one degree.
        const double refracted = std::atan2(dx, dy);
        const double snell = std::asin(std::sin(a) / 1.5);
        QVERIFY2(std::abs(refracted - snell) < 3.14159265358979 / 180.0,
                 qPrintable(QStringLiteral("%1 rad, Snell %2 rad").arg(refracted).arg(snell)));
    }

    // The mirror stands square to the beam and sends it straight back over its own start. The dot
    // must still be visible there after the second step has drawn its line across it.
    void beamDotStaysOnTop()
    {
        TestGameHost host;
        GameScene().append(gametest::makeObject({{100, 0}, {100, 100}}, 0.0f));
        DrawScene(host.canvas, GameScene());
        gametest::setBeam(50, 50, 51, 50);
        setTarget(500, 240, 6);
        QCOMPARE(TraceGameRayStep(host.canvas), GameRayStepResult::Boundary);
        QCOMPARE(TraceGameRayStep(host.canvas), GameRayStepResult::Left);  // back over the start
        QCOMPARE(rgb(host.canvas, 50, 50), SceneColors::MirrorOutline);
        QCOMPARE(rgb(host.canvas, 40, 50), SceneColors::Ray);
        QCOMPARE(rgb(host.canvas, 75, 50), SceneColors::Ray);
    }

    void shotThroughTheDefaultGame_data()
    {
        QTest::addColumn<QPointF>("target");
        QTest::addColumn<int>("numIterations");
        QTest::addColumn<int>("requiredIterations");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("hitCount");
        QTest::addColumn<int>("won");
        // The last segment counts as well: eight boundaries and the segment that reaches the
        // target make a HitCount of 9.
        QTest::newRow("after eight boundaries")
            << QPointF(190, 114) << 24 << 6 << QStringLiteral("You hit the target!!") << 9 << 1;
        // The beam goes 10 left and 3 up, so at x = 380 it is at about y = 106, right on this
        // target. The hit is announced as too early and the shot ends after one step.
        QTest::newRow("on the first segment")
            << QPointF(380, 106) << 24 << 6 << QStringLiteral("You need 6 iterations to have your hit count as a win.")
            << 1 << 0;
        QTest::newRow("too few boundaries")
            << QPointF(190, 114) << 24 << 10
            << QStringLiteral("You need 10 iterations to have your hit count as a win.") << 9 << 0;
        QTest::newRow("off the path") << QPointF(190, 200) << 24 << 6 << QString() << 9 << 0;
        // With a limit of 6 the beam fades when the count reaches 7, before the segment that would
        // have met the target.
        QTest::newRow("faded first") << QPointF(190, 114) << 6 << 6 << QString() << 7 << 0;
    }

    void shotThroughTheDefaultGame()
    {
        QFETCH(QPointF, target);
        QFETCH(int, numIterations);
        QFETCH(int, requiredIterations);
        QFETCH(QString, message);
        QFETCH(int, hitCount);
        QFETCH(int, won);
        ScriptedDialogs dialogs;
        TestGameHost host;
        gametest::loadDefaultGame(host);
        // Drops the description of the game, so that the first recorded message is the one about
        // the shot.
        dialogs.messages.clear();
        GameSceneRecord& g = GameScene();
        g.NumIterations = static_cast<int16_t>(numIterations);
        g.RequiredIterations = static_cast<int16_t>(requiredIterations);
        // Values other than zero show that a win adds one to each count and that the other
        // outcomes leave both as they were.
        g.GamesWon = 2;
        g.GamesPlayed = 4;
        RedrawGameWithOverlay(host);
        gametest::setBeam(kBeam[0], kBeam[1], kBeam[2], kBeam[3]);
        setTarget(float(target.x()), float(target.y()), 9);
        int redAtMessage = -1;
        dialogs.onMessage = [&](const frame::MessageBoxCall&) {
            // Keeps the count from the first message only. After a win the next round is drawn on
            // the same canvas, and later counts would say nothing about this shot.
            if (redAtMessage < 0) redAtMessage = redPixels(host.canvas);
        };
        PlayGameShot(host);
        const QStringList shown = prompts(dialogs);
        QCOMPARE(shown.isEmpty() ? QString() : shown.first(), message);
        // After a win this is read when the next round is already set up, so it also shows that
        // drawing the new beam's path leaves the count of the winning shot in place.
        QCOMPARE(int(g.HitCount), hitCount);
        QCOMPARE(int(g.GamesWon), 2 + won);
        QCOMPARE(int(g.GamesPlayed), 4 + won);
        if (won) {
            // The next round: a new target and beam, their path drawn without scoring.
            QCOMPARE(shown.count(QStringLiteral("You hit the target!!")), 1);
            QCOMPARE(host.targets.size(), 1);
            QVERIFY(g.BeamStartX != kBeam[0] || g.BeamStartY != kBeam[1]);
            QCOMPARE(rgb(host.canvas, int(std::lround(g.BeamStartX)), int(std::lround(g.BeamStartY))),
                     SceneColors::MirrorOutline);
        } else {
            QVERIFY(host.targets.isEmpty());
            QCOMPARE(rgb(host.canvas, 429, 121), SceneColors::MirrorOutline);
            // Rows without a message never ran the callback, so their path is measured now that
            // the shot is over.
            if (redAtMessage < 0) redAtMessage = redPixels(host.canvas);
        }
        QVERIFY(redAtMessage > 100);  // the shot's path is on the canvas when its message shows
    }

    void winWithoutRoomForTheNextTarget()
    {
        ScriptedDialogs dialogs;
        TestGameHost host;
        gametest::loadDefaultGame(host);
        dialogs.messages.clear();
        RedrawGameWithOverlay(host);
        gametest::setBeam(kBeam[0], kBeam[1], kBeam[2], kBeam[3]);
        setTarget(190, 114, 9);
        // The window shrinks to leave no free place while the hit is shown.
        dialogs.onMessage = [&](const frame::MessageBoxCall& call) {
            // In a window of 60 by 40 the farthest corner is about 78 pixels from the square's
            // centre at (55, 55), less than the 2 * (35 + 9) = 88 pixels that the clearance rule
            // asks for.
            if (call.prompt == QLatin1String("You hit the target!!")) host.canvas.Resize(QSize(60, 40));
        };
        PlayGameShot(host);
        const QStringList shown = prompts(dialogs);
        // Checked before the list is indexed up to 6. The order below is what matters: a failed
        // next round is retried once with the loaded game, and a second failure leads to the
        // choice.
        QVERIFY(shown.size() >= 7);
        const QString noTarget = QStringLiteral(
            "Raybench is unable to find a target that is not close to an object!! You will have to select a new game "
            "file.");
        QCOMPARE(shown[0], QStringLiteral("You hit the target!!"));
        QCOMPARE(shown[1], noTarget);
        QVERIFY(shown[2].startsWith(QStringLiteral("Your objective")));  // the round is tried again
        QCOMPARE(shown[3], noTarget);
        QCOMPARE(shown[4], QStringLiteral("Do you want to load the default game?"));  // then a new choice
        QCOMPARE(shown[5], QStringLiteral("Game Description: This is the default game."));
        QVERIFY(shown[6].startsWith(QStringLiteral("Your objective")));
        // Loading the built-in game gives the window its full size again, and so the third attempt
        // finds room for a target.
        QCOMPARE(host.canvas.PixelSize(), QSize(522, 247));
        QCOMPARE(host.targets.size(), 1);
        // The win is counted once and survives both failed rounds and the reloading of the
        // built-in game.
        QCOMPARE(GameScene().GamesWon, int16_t(1));
    }
};

QTEST_MAIN(TestGameShot)
#include "tst_gameshot.moc"
