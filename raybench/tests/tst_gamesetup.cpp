// Game set-up: the built-in game, the objectives, the random target and beam, the game's
// crossing tests and the choice of a game.

#include "tst_gamefixture.h"

#include "dialogs.h"
#include "frame_testing.h"
#include "game.h"
#include "geometry.h"
#include "inifile.h"
#include "numbers.h"
#include "platform/random.h"
#include "platform/windows.h"
#include "state.h"

#include <QSet>
#include <QtTest>

#include <cmath>

using namespace raybench;
using namespace frame::testing;
using gametest::TestGameHost;

namespace {

// Whether the segment properly crosses any edge of any game object, without the
// bounding-circle filter of the crossing tests.
bool crossesAnyEdge(int x1, int y1, int x2, int y2)
{
    const GameSceneRecord& g = GameScene();
    // Goes through all objects whatever ExcludedObject holds, so it judges the beam search
    // independently of the shared state. After the last vertex the edge runs back to vertex 1; a
    // mirror of two vertices gets its one edge tested twice, which does not change the answer.
    for (int i = 1; i <= g.ObjectCount; ++i) {
        const SceneObject& o = g.at(i);
        for (int k = 1; k <= o.NumVertices; ++k) {
            const int next = k < o.NumVertices ? k + 1 : 1;
            if (ProperCrossing(x1, y1, x2, y2, o.X[size_t(k)], o.Y[size_t(k)], o.X[size_t(next)], o.Y[size_t(next)]))
                return true;
        }
    }
    return false;
}

// Beam positions are floats, while edges and canvas are in whole pixels. Halves go to the even
// neighbour, 2.5 to 2 and 3.5 to 4.
int whole(float v) { return static_cast<int>(frame::RoundHalfEven(v)); }

// The numbers 60, 6, 24 and 9 are settings of the built-in game, so a change to those settings has
// to be made in this text as well.
const QString kObjectives = QStringLiteral(
    "Your objective to use the objects provided to make the light beam hit the circular target. You have 60 "
    "seconds to hit the target before it moves to a different location. The light beam must hit a boundary 6 "
    "times in order for you to win. The light beam will fade away after hitting 24 boundaries. You are "
    "allowed to set an object's index of refraction. The radius of the target will be 9 pixels.");

}  // namespace

class TestGameSetup : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        GameScene() = GameSceneRecord{};
        ExperimentScene() = ExperimentSceneRecord{};
        ResetState();
        frame::platform::SeedRandom(1);
    }

    void defaultGame()
    {
        ScriptedDialogs dialogs;
        GameScene().GamesWon = 3;
        GameScene().GamesPlayed = 5;
        const GameFileSettings settings = LoadDefaultGame();
        QCOMPARE(settings.window.WindowWidth, 7950);
        QCOMPARE(settings.window.WindowHeight, 4110);
        QVERIFY(settings.timerOn);
        QVERIFY(settings.allowIndex);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].prompt, QStringLiteral("Game Description: This is the default game."));
        QCOMPARE(dialogs.messages[0].style, int(frame::vbOKOnly));

        const GameSceneRecord& g = GameScene();
        QCOMPARE(g.MainRefractionIndex, 1.0f);
        QCOMPARE(g.GamesWon, int16_t(3));  // the built-in game keeps the score
        QCOMPARE(g.GamesPlayed, int16_t(5));
        struct Expected {
            float index;
            QList<QPoint> vertices;
            float cx, cy;
            int16_t maxWidth;
            QString type;
        };
        // The triangle shows how the numbers agree. The mean of its corners is 156.67, 46.67,
        // given here without the fractions, and its farthest corners lie 37.27 from that mean,
        // which gives 37. Measured from 156, 46 the distance would be 37.58 and round to 38. The
        // long quadrilateral's 69.64 is rounded up to 70.
        const QList<Expected> expected = {
            {1.36f, {{140, 30}, {140, 80}, {190, 30}}, 156, 46, 37, QStringLiteral("Transparent Triangle")},
            {0.0f, {{110, 30}, {110, 80}}, 110, 55, 25, QStringLiteral("Reflective Mirror")},
            {1.24f,
             {{190, 80}, {240, 30}, {320, 30}, {270, 80}},
             255,
             55,
             70,
             QStringLiteral("Transparent Quadrilateral")},
            {1.72f, {{30, 30}, {30, 80}, {80, 80}, {80, 30}}, 55, 55, 35, QStringLiteral("Transparent Quadrilateral")},
        };
        QCOMPARE(g.ObjectCount, int16_t(4));
        for (int i = 1; i <= 4; ++i) {
            const SceneObject& o = g.at(i);
            // The scene counts objects and vertices from 1 and the expected lists count from 0,
            // hence the - 1 here and in the loop below.
            const Expected& e = expected[i - 1];
            QCOMPARE(o.RefractionIndex, e.index);
            QCOMPARE(int(o.NumVertices), int(e.vertices.size()));
            for (int k = 1; k <= o.NumVertices; ++k)
                QCOMPARE(QPoint(o.X[size_t(k)], o.Y[size_t(k)]), e.vertices[k - 1]);
            QCOMPARE(o.CenterX, e.cx);
            QCOMPARE(o.CenterY, e.cy);
            QCOMPARE(o.MaxWidth, e.maxWidth);
            QCOMPARE(o.ObjectType, e.type);
        }
        QCOMPARE(GameObjectivesText(), kObjectives);
        ShowGameObjectives();
        QCOMPARE(dialogs.messages.last().prompt, kObjectives);
        QCOMPARE(dialogs.messages.last().style, int(frame::vbInformation));
        QCOMPARE(dialogs.messages.last().title, QStringLiteral("Raybench - Game Objectives"));
    }

    void objectivesFollowTheSettings()
    {
        GameSceneRecord& g = GameScene();
        // A TimerInterval of 0 changes two statements at once: the time is unlimited and the
        // target does not move. No game is loaded, so the text has to come from the scene record
        // alone.
        g.TimerInterval = 0;
        g.RequiredIterations = 3;
        g.NumIterations = 72;
        g.AllowSetRefractionIndex = 0;
        g.TargetRadius = 20;
        QCOMPARE(GameObjectivesText(),
                 QStringLiteral(
                     "Your objective to use the objects provided to make the light beam hit the circular target. You "
                     "have an unlimited amount of time to hit the target which will not move. The light beam must "
                     "hit a boundary 3 times in order for you to win. The light beam will fade away after hitting "
                     "72 boundaries. You are not allowed to set an object's index of refraction. The radius of the "
                     "target will be 20 pixels."));
    }

    void targetKeepsAwayFromEveryObject()
    {
        ScriptedDialogs dialogs;
        TestGameHost host;
        gametest::loadDefaultGame(host);
        const GameSceneRecord& g = GameScene();
        QSet<QPair<int, int>> places;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            frame::platform::SeedRandom(seed);
            // Cleared for each seed, so that the comparison below sees the two texts of a single
            // placement.
            host.statusTexts.clear();
            QVERIFY(PlaceGameTarget(host));
            const int x = int(g.TargetX), y = int(g.TargetY);
            QCOMPARE(g.TargetX, float(x));  // whole pixels
            // With a radius of 9 the centre may lie from 9 up to the window's size less 9, which
            // keeps the whole disc inside.
            QVERIFY(x >= 9 && x + 9 <= host.canvas.PixelWidth() && y >= 9 && y + 9 <= host.canvas.PixelHeight());
            for (int i = 1; i <= g.ObjectCount; ++i) {
                const SceneObject& o = g.at(i);
                // The target keeps twice the sum of both radii away from an object's centre. For
                // the square that is 2 * (35 + 9) = 88 pixels, and for object 3 with its MaxWidth
                // of 70 it is 158.
                const double d = std::hypot(x - o.CenterX, y - o.CenterY);
                QVERIFY2(
                    d >= 2.0 * (o.MaxWidth + g.TargetRadius),
                    qPrintable(
                        QStringLiteral("seed %1: (%2,%3) is %4 from object %5").arg(seed).arg(x).arg(y).arg(d).arg(i)));
            }
            QCOMPARE(host.targets.last(), QRect(x - 9, y - 9, 18, 18));
            QCOMPARE(host.statusTexts,
                     QStringList({QStringLiteral("Please Wait... Placing target... This may take a while..."),
                                  QStringLiteral("Def")}));
            places.insert({x, y});
        }
        // Two seeds may share a place, so fewer than 400 are enough. A search that ignored the
        // seed would leave a single one.
        QVERIFY(places.size() > 350);           // the places differ from seed to seed
        QVERIFY(dialogs.messages.size() == 1);  // only the description of the game

        // The target's picture: a yellow disc with a red rim on blue corners.
        const QImage& picture = host.targetPicture;
        QCOMPARE(picture.size(), QSize(18, 18));
        QCOMPARE(gametest::rgb(picture, 0, 0), SceneColors::Background);
        QCOMPARE(gametest::rgb(picture, 9, 9), SceneColors::MirrorOutline);
        QCOMPARE(gametest::rgb(picture, 9, 0), SceneColors::Ray);
    }

    void targetLiesWhollyInsideTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("radius");
        QTest::newRow("default window, radius 9") << QSize(522, 247) << 9;
        QTest::newRow("default window, radius 20") << QSize(522, 247) << 20;
        QTest::newRow("narrow") << QSize(60, 247) << 20;
        QTest::newRow("low") << QSize(522, 45) << 20;
        // The window is one pixel larger than the target's 12, so a centre in whole pixels can be
        // just 6 or 7 on each axis.
        QTest::newRow("just fits") << QSize(13, 13) << 6;
    }

    // With no objects in the way the target can go anywhere, right up to each edge of
    // the window, but never over one.
    void targetLiesWhollyInsideTheWindow()
    {
        QFETCH(QSize, window);
        QFETCH(int, radius);
        ScriptedDialogs dialogs;
        TestGameHost host;
        host.canvas.Resize(window);
        GameScene().TargetRadius = static_cast<int16_t>(radius);
        const QRect area(QPoint(0, 0), window);
        // Grows into the smallest rectangle around all places tried, so its sides tell how near
        // the target came to each edge of the window.
        QRect reached;
        for (uint32_t seed = 1; seed <= 2000; ++seed) {
            frame::platform::SeedRandom(seed);
            QVERIFY(PlaceGameTarget(host));
            const QRect place = host.targets.last();
            QCOMPARE(place, QRect(int(GameScene().TargetX) - radius, int(GameScene().TargetY) - radius, 2 * radius, 2 * radius));
            QVERIFY2(area.contains(place), qPrintable(QStringLiteral("seed %1: %2,%3").arg(seed).arg(place.x()).arg(place.y())));
            reached = reached.isNull() ? place : reached.united(place);
        }
        // Placed all over: within a few pixels of every edge.
        QVERIFY(reached.left() <= 3 && reached.top() <= 3);
        // QRect::right() is left + width - 1, so a target that touches the right edge of a 522
        // pixel window gives 521. The bound of 518 leaves three pixels to spare, as the checks for
        // left and top do.
        QVERIFY(reached.right() >= window.width() - 4 && reached.bottom() >= window.height() - 4);
    }

    void targetWithoutRoomFails()
    {
        ScriptedDialogs dialogs;
        TestGameHost host;
        // The object spans the window from corner to corner, which gives it a circle of about 288
        // pixels. A target of radius 6 would have to lie 2 * (288 + 6) = 588 pixels from its
        // centre, farther than the window reaches.
        GameScene().append(gametest::makeObject({{0, 0}, {521, 0}, {521, 246}, {0, 246}}, 0.0f));
        GameScene().TargetRadius = 6;
        QVERIFY(!PlaceGameTarget(host));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].prompt,
                 QStringLiteral(
                     "Raybench is unable to find a target that is not close to an object!! You will have to select "
                     "a new game file."));
        QCOMPARE(dialogs.messages[0].style, int(frame::vbExclamation));
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("Raybench"));
        // A failed search has to tidy up as a good one does: the status text and the mouse pointer
        // go back, and no target is handed to the host.
        QCOMPARE(host.statusTexts.last(), QStringLiteral("Def"));
        QVERIFY(host.targets.isEmpty());
        QCOMPARE(frame::platform::CurrentScreenPointer(), frame::platform::ScreenPointer::Default);
    }

    void beamCrossesNoEdge_data()
    {
        QTest::addColumn<bool>("comb");
        QTest::newRow("default game") << false;
        // A mirror whose long edges span the window, and which the crossing tests
        // skipped last: the beam test must still count it.
        QTest::newRow("comb last excluded") << true;
    }

    void beamCrossesNoEdge()
    {
        QFETCH(bool, comb);
        ScriptedDialogs dialogs;
        TestGameHost host;
        if (comb) {
            SceneObject o;
            o.RefractionIndex = 0.0f;
            o.NumVertices = 36;
            // The corners zigzag between y = 5 and y = 240 in steps of 14, from x = 10 to x = 500.
            // The gaps between the edges are narrow, so a search that ignored this object would
            // soon return a beam across one of them.
            for (int k = 1; k <= 36; ++k) {
                o.X[size_t(k)] = static_cast<int16_t>(10 + (k - 1) * 14);
                o.Y[size_t(k)] = static_cast<int16_t>(k % 2 ? 5 : 240);
            }
            // Needs the corners and their count in place, because the centre and MaxWidth come
            // from them, and the circle filter of the crossing tests relies on both.
            ComputeCenterAndMaxWidth(o);
            o.ObjectType = QStringLiteral("Reflective Polygon - 36");
            GameScene().append(o);
            // GameObjectCrossesOthers leaves the number of the object it tested in this field. The
            // value set here plays the part of such a leftover.
            state().ExcludedObject = 1;
        } else {
            gametest::loadDefaultGame(host);
        }
        const GameSceneRecord& g = GameScene();
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            frame::platform::SeedRandom(seed);
            QVERIFY(PickGameBeam(host));
            // The ray to be traced starts as a copy of the beam, so both pairs of points have to
            // agree after each pick.
            QCOMPARE(g.RayStartX, g.BeamStartX);
            QCOMPARE(g.RayStartY, g.BeamStartY);
            QCOMPARE(g.RayNextX, g.BeamNextX);
            QCOMPARE(g.RayNextY, g.BeamNextY);
            QVERIFY(std::fabs(g.BeamNextX - g.BeamStartX) <= 12.0f && std::fabs(g.BeamNextY - g.BeamStartY) <= 12.0f);
            QCOMPARE(host.statusTexts.last(), QStringLiteral("Def"));  // the wait text goes with the search
            QVERIFY2(!crossesAnyEdge(whole(g.BeamStartX), whole(g.BeamStartY), whole(g.BeamNextX), whole(g.BeamNextY)),
                     qPrintable(QStringLiteral("seed %1").arg(seed)));
        }
        // The default game opened one box, its description, while the comb was added directly and
        // opened none. A failed search would have added a box to either count.
        QCOMPARE(dialogs.messages.size(), comb ? 0 : 1);
    }

    void beamStartsOnTheBackground()
    {
        ScriptedDialogs dialogs;
        TestGameHost host;
        gametest::loadDefaultGame(host);
        // A round after a won one: the scene and earlier ray lines are still drawn.
        DrawScene(host.canvas, GameScene());
        // Lines on every sixth row run through the free space. Over 200 seeds, a search that
        // looked at the objects alone and not at the canvas would almost surely start on one of
        // them.
        for (int y = 0; y < host.canvas.PixelHeight(); y += 6) DrawRayLine(host.canvas, 0, float(y), 521, float(y));
        const GameSceneRecord& g = GameScene();
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            frame::platform::SeedRandom(seed);
            QVERIFY(PickGameBeam(host));
            QCOMPARE(gametest::rgb(host.canvas, whole(g.BeamStartX), whole(g.BeamStartY)), SceneColors::Background);
        }
    }

    void beamWithoutBackgroundFails()
    {
        ScriptedDialogs dialogs;
        TestGameHost host;
        gametest::loadDefaultGame(host);
        // Covers the free space as well, so no pixel of the background colour is left. The scene
        // itself still has room for a beam, which shows that the search reads the canvas and gives
        // up instead of running on.
        gametest::fillCanvas(host.canvas, SceneColors::TransparentFill);
        QVERIFY(!PickGameBeam(host));
        QCOMPARE(dialogs.messages.last().prompt,
                 QStringLiteral(
                     "Raybench is unable to find a light beam that does not intersection an object!! You will have "
                     "to select a new game file."));
        QCOMPARE(dialogs.messages.last().style, int(frame::vbExclamation));
        QCOMPARE(host.statusTexts.last(), QStringLiteral("Def"));
    }

    // The segment from 20, 55 to 90, 55 cuts the square at x = 30 and x = 80 and stops short of
    // the mirror at x = 110, so skipping object 4 leaves nothing to cross. Skipping it does not
    // hide the mirror from the next segment. Touching an edge at its end or running along it does
    // not count as crossing.
    void crossingTestsUseTheGameList_data()
    {
        QTest::addColumn<QLine>("segment");
        QTest::addColumn<int>("excluded");
        QTest::addColumn<bool>("crosses");
        QTest::newRow("across the square") << QLine(20, 55, 90, 55) << 0 << true;
        QTest::newRow("across the square, skipped") << QLine(20, 55, 90, 55) << 4 << false;
        QTest::newRow("across the mirror") << QLine(100, 40, 120, 41) << 4 << true;
        QTest::newRow("ending on an edge") << QLine(20, 55, 30, 55) << 0 << false;
        QTest::newRow("along an edge") << QLine(30, 20, 30, 90) << 0 << false;
        QTest::newRow("far from everything") << QLine(400, 200, 410, 210) << 0 << false;
    }

    void crossingTestsUseTheGameList()
    {
        QFETCH(QLine, segment);
        QFETCH(int, excluded);
        QFETCH(bool, crosses);
        ScriptedDialogs dialogs;
        LoadDefaultGame();
        // The experiment's list plays no part in the game's tests.
        ExperimentScene().append(gametest::makeObject({{0, 0}, {500, 240}}, 0.0f));
        // The crossing test takes the object to skip from the shared state and not as an argument,
        // so this has to be set before the call; 0 skips none.
        state().ExcludedObject = static_cast<int16_t>(excluded);
        QCOMPARE(GameSegmentCrossesObjects(segment.x1(), segment.y1(), segment.x2(), segment.y2()), crosses);
    }

    void objectCrossingOthersInTheGame()
    {
        ScriptedDialogs dialogs;
        LoadDefaultGame();
        // This diagonal runs through the triangle, the mirror and the square; at x = 110 it is at
        // y = 52.8, between the mirror's ends. The four false answers below therefore show that
        // the experiment's list is not read.
        ExperimentScene().append(gametest::makeObject({{0, 0}, {500, 240}}, 0.0f));
        for (int n = 1; n <= 4; ++n) QVERIFY(!GameObjectCrossesOthers(static_cast<int16_t>(n)));
        // The number of the object tested last stays in the shared state after the call, so code
        // that wants every object counted has to set it to 0 first.
        QCOMPARE(state().ExcludedObject, int16_t(4));
        SceneObject& square = GameScene().at(4);
        // The 10 pixels down matter. With 40 to the right alone, the mirror's ends at y = 30 and y
        // = 80 would lie exactly on the square's upper and lower edges, which is touching and not
        // crossing. Moved down, the square spans y = 40 to 90 and its upper edge cuts the mirror.
        for (int k = 1; k <= 4; ++k) {  // over the mirror, whose ends then touch no edge
            square.X[size_t(k)] = static_cast<int16_t>(square.X[size_t(k)] + 40);
            square.Y[size_t(k)] = static_cast<int16_t>(square.Y[size_t(k)] + 10);
        }
        QVERIFY(GameObjectCrossesOthers(4));
        // The crossing is found from either side, for the mirror as well as for the square. The
        // triangle starts at x = 140, beyond the square's right edge at x = 120, and stays clear.
        QVERIFY(GameObjectCrossesOthers(2));
        QCOMPARE(state().ExcludedObject, int16_t(2));
        QVERIFY(!GameObjectCrossesOthers(1));
    }

    void defaultGameChosen()
    {
        ScriptedDialogs dialogs;  // Yes to the default game, OK to the rest
        TestGameHost host;
        GameScene().GamesWon = 3;
        GameScene().GamesPlayed = 5;
        GameScene().TimerSeconds = 42;
        // The 0 begins with the choice of a game; a 1 plays another round of the loaded one, as
        // failedPlacementLeadsBackToTheChoice does.
        StartGame(host, 0);
        QVERIFY(dialogs.messages.size() >= 3);
        QCOMPARE(dialogs.messages[0].prompt, QStringLiteral("Do you want to load the default game?"));
        QCOMPARE(dialogs.messages[0].style, int(frame::vbYesNo | frame::vbQuestion));
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("Raybench"));
        QCOMPARE(dialogs.messages[1].prompt, QStringLiteral("Game Description: This is the default game."));
        QCOMPARE(dialogs.messages[2].prompt, kObjectives);
        QCOMPARE(host.fileDialogs, 0);

        const GameSceneRecord& g = GameScene();
        QCOMPARE(g.ObjectCount, int16_t(4));
        QCOMPARE(host.applied.size(), 1);
        QCOMPARE(host.canvas.PixelSize(), QSize(522, 247));
        QCOMPARE(host.targets.size(), 1);
        QVERIFY(host.shown >= 1);
        QVERIFY(host.statusTexts.contains(
            QStringLiteral("Please Wait... Selecting Light Beam... This may take a while...")));
        // A new game counts its own seconds; the score stays with the built-in game.
        QCOMPARE(g.TimerSeconds, int16_t(0));
        QCOMPARE(dialogs.messages.size(), 3);  // this seed's first shot does not touch the target
        QCOMPARE(g.GamesWon, int16_t(3));
        QCOMPARE(g.GamesPlayed, int16_t(5));
        // The scene is drawn, with the first shot over it and the beam's dot on top.
        QCOMPARE(gametest::rgb(host.canvas, whole(g.BeamStartX), whole(g.BeamStartY)), SceneColors::MirrorOutline);
        // One point for each kind of drawing. 250, 75 is inside object 3, whose slanted sides
        // stand at x = 195 and x = 275 on that row, 30, 50 is on the square's left edge, and 110,
        // 50 is on the mirror.
        QCOMPARE(gametest::rgb(host.canvas, 250, 75), SceneColors::TransparentFill);
        QCOMPARE(gametest::rgb(host.canvas, 30, 50), SceneColors::TransparentOutline);
        QCOMPARE(gametest::rgb(host.canvas, 110, 50), SceneColors::MirrorOutline);
        QVERIFY(g.HitCount >= 1);
    }

    void cancelledDialogOffersTheDefaultGame()
    {
        ScriptedDialogs dialogs;
        // The answers are used up in order: OK to the first notice, No to the built-in game, which
        // opens the file dialog again, OK to the second notice, then Yes.
        dialogs.answers = {frame::vbOK, frame::vbNo, frame::vbOK, frame::vbYes};
        TestGameHost host;
        // Leaves out the question at the start, so the file dialog comes at once. The host has
        // been given no files, so both dialogs end as cancelled.
        host.askDefault = false;
        StartGame(host, 0);
        QCOMPARE(host.fileDialogs, 2);
        QVERIFY(dialogs.messages.size() >= 5);
        QCOMPARE(dialogs.messages[0].prompt, QStringLiteral("You must select a file!!"));
        QCOMPARE(dialogs.messages[0].style, int(frame::vbInformation | frame::vbSystemModal));
        QCOMPARE(dialogs.messages[1].prompt, QStringLiteral("Do you want to load the default game?"));
        QCOMPARE(dialogs.messages[2].prompt, QStringLiteral("You must select a file!!"));
        QCOMPARE(dialogs.messages[3].prompt, QStringLiteral("Do you want to load the default game?"));
        QCOMPARE(dialogs.messages[4].prompt, QStringLiteral("Game Description: This is the default game."));
        QCOMPARE(GameScene().ObjectCount, int16_t(4));
    }

    void refusedFileLeadsBackToTheChoice()
    {
        ScriptedDialogs dialogs;
        dialogs.answers = {frame::vbNo};
        TempProgramFolder folder;
        // Refused at its second object, after the first was read.
        QList<SceneObject> objects = {gametest::makeObject({{300, 100}, {340, 100}, {320, 140}}, 1.5f),
                                      gametest::makeObject({{10, 10}, {20, 20}}, 0.0f)};
        objects[1].NumVertices = 1;
        const QString file = folder.write(QStringLiteral("BROKEN.GAM"), gametest::gameFileText(objects));
        TestGameHost host;
        host.files = {file};
        GameScene().GamesWon = 2;
        GameScene().GamesPlayed = 2;
        // -1 objects and 0 cells are not what a proper refusal leaves, so the checks below fail if
        // the handler never caught the message.
        int countAtMessage = -1;
        size_t cellsAtMessage = 0;
        frame::ColorRef canvasAtMessage = 0;
        dialogs.onMessage = [&](const frame::MessageBoxCall& call) {
            // StartGame opens further boxes after the refusal, and without this test they would
            // overwrite the values taken at that moment.
            if (!call.prompt.startsWith(QStringLiteral("The file, "))) return;
            countAtMessage = GameScene().ObjectCount;
            cellsAtMessage = GameScene().Objects.size();
            canvasAtMessage = gametest::rgb(host.canvas, 320, 120);
        };
        // The point 320, 120 read by the handler lies inside the triangle from the file. Finding
        // the background there shows that neither this fill nor the refused game's object is left
        // behind the box.
        gametest::fillCanvas(host.canvas, SceneColors::TransparentFill);
        StartGame(host, 0);
        const QString corrupt =
            QStringLiteral("The file, ") + file + QStringLiteral(", is corrupt. Raybench is unable to read it.");
        int at = -1;
        for (int i = 0; i < dialogs.messages.size(); ++i)
            if (dialogs.messages[i].prompt == corrupt) at = i;
        // The question answered with No comes before the refusal, so the index is at least 1; the
        // starting value -1 means that the message was not found.
        QVERIFY(at >= 1);
        QCOMPARE(dialogs.messages[at].style, int(frame::vbInformation | frame::vbSystemModal));
        QCOMPARE(countAtMessage, 0);  // no count left without its objects
        QCOMPARE(cellsAtMessage, size_t(1));
        QCOMPARE(canvasAtMessage, SceneColors::Background);
        QVERIFY(host.statusTexts.contains(QStringLiteral("Def")));
        // The choice starts again with the question, whose default answer is the built-in game.
        QCOMPARE(dialogs.messages[at + 1].prompt, QStringLiteral("Do you want to load the default game?"));
        QCOMPARE(GameScene().ObjectCount, int16_t(4));
        // The refused file has not touched the score, and the built-in game loaded after it keeps
        // it.
        QCOMPARE(GameScene().GamesPlayed, int16_t(2));
    }

    void gameFileStartsANewScore()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        dialogs.answers = {frame::vbNo};
        const QString file = folder.write(
            QStringLiteral("LEVEL.GAM"),
            gametest::gameFileText(
                {gametest::makeObject({{100, 100}, {160, 100}, {130, 150}}, 1.5f, QStringLiteral("Prism"))},
                "Game=1\r\nTimerInterval=0\r\nRequiredIterations=3\r\nTargetRadius=12\r\n"));
        TestGameHost host;
        host.files = {file};
        GameScene().GamesWon = 2;
        GameScene().GamesPlayed = 7;
        GameScene().TimerSeconds = 20;
        StartGame(host, 0);
        const GameSceneRecord& g = GameScene();
        QCOMPARE(g.ObjectCount, int16_t(1));
        QCOMPARE(g.TargetRadius, int16_t(12));
        QCOMPARE(host.applied.size(), 1);
        // TimerInterval=0 in the file switches the timer off and also leads to the unlimited time
        // in the objectives.
        QVERIFY(!host.applied[0].timerOn);
        // A game from a file starts at 0 of 0, in contrast to the built-in game, which keeps the
        // score. The seconds start again in both cases.
        QCOMPARE(g.GamesPlayed, int16_t(0));
        QCOMPARE(g.GamesWon, int16_t(0));
        QCOMPARE(g.TimerSeconds, int16_t(0));
        QCOMPARE(dialogs.messages[1].prompt, QStringLiteral("Game Description: A test game"));
        QVERIFY(dialogs.messages[2].prompt.contains(QStringLiteral("You have an unlimited amount of time")));
    }

    void failedPlacementLeadsBackToTheChoice()
    {
        ScriptedDialogs dialogs;
        TestGameHost host;
        // Another round of a loaded game that leaves no room for a target.
        GameScene().append(gametest::makeObject({{0, 0}, {521, 0}, {521, 246}, {0, 246}}, 0.0f));
        StartGame(host, 1);
        // Another round begins with the objectives, as no game has to be chosen. The failed search
        // then leads to the question, whose default Yes loads the built-in game with its own
        // description and objectives, which makes at least five boxes.
        QVERIFY(dialogs.messages.size() >= 5);
        QVERIFY(dialogs.messages[0].prompt.startsWith(QStringLiteral("Your objective")));
        QVERIFY(dialogs.messages[1].prompt.startsWith(QStringLiteral("Raybench is unable to find a target")));
        QCOMPARE(dialogs.messages[2].prompt, QStringLiteral("Do you want to load the default game?"));
        QCOMPARE(dialogs.messages[3].prompt, QStringLiteral("Game Description: This is the default game."));
        QCOMPARE(dialogs.messages[4].prompt, kObjectives);
        QCOMPARE(GameScene().ObjectCount, int16_t(4));
        // A failed search hands no target to the host, so the single entry belongs to the built-in
        // game.
        QCOMPARE(host.targets.size(), 1);
    }
};

QTEST_MAIN(TestGameSetup)
#include "tst_gamesetup.moc"
