// Playing a game: picking, dragging and turning objects with an overlap undone, the
// Game menu's commands, the score and its rating, and the game timer's count.

#include "tst_gamefixture.h"

#include "dialogs.h"
#include "frame_testing.h"
#include "game.h"
#include "gamecommands.h"
#include "gamedrag.h"
#include "platform/random.h"
#include "scenedraw.h"
#include "state.h"

#include <QtTest>

#include <optional>

using namespace raybench;
using namespace frame::testing;
using gametest::rgb;
using gametest::TestGameHost;

namespace {

// Vertices are counted from 1, so the loop includes NumVertices and passes over cell 0. The
// returned list counts from 0, which puts vertex 1 at its front.
QList<QPoint> verticesOf(int n)
{
    const SceneObject& o = GameScene().at(n);
    QList<QPoint> list;
    for (int k = 1; k <= o.NumVertices; ++k) list << QPoint(o.X[size_t(k)], o.Y[size_t(k)]);
    return list;
}

QList<QPoint> shifted(const QList<QPoint>& points, int dx, int dy)
{
    QList<QPoint> list;
    for (const QPoint& p : points) list << p + QPoint(dx, dy);
    return list;
}

// The order of the corners matters, because the tests compare lists: a quarter turn gives the same
// outline but a different list. The centre is 55, 55 and the corners lie about 35.36 away from it,
// which agrees with the MaxWidth of 35 that the tests expect.
const QList<QPoint> kSquare = {{30, 30}, {30, 80}, {80, 80}, {80, 30}};  // object 4 of the built-in game

// The built-in game drawn, with a beam that leaves the window at once and a target
// away from it, so that a shot only draws.
void playDefaultGame(TestGameHost& host, ScriptedDialogs& dialogs)
{
    gametest::loadDefaultGame(host);
    // The beam starts 22 pixels short of the right edge of the 522 pixel wide window and points
    // right, clear of the objects, which end at x = 320. A shot then gives a HitCount of exactly
    // 1, by which the tests tell whether a shot was fired.
    gametest::setBeam(500, 200, 510, 200);
    GameScene().TargetX = 20;
    GameScene().TargetY = 230;
    RedrawGameWithOverlay(host);
    // Loading opens a box with the game's description. Dropping it lets a test count just the
    // boxes that its own steps open.
    dialogs.messages.clear();
}

using Numbers = QList<std::optional<double>>;

}  // namespace

// Test data columns pass through Qt's meta-type system, so the types have to be declared to it
// before addColumn and QFETCH use them. The macro specialises a Qt template and has to stand at
// global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Numbers)
Q_DECLARE_METATYPE(raybench::ScoreOccasion)

class TestGamePlay : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row. The scenes and the state are
    // shared, so without the reset a moved object or a score would reach the next row; the fixed
    // seed makes the random targets and beams repeat from run to run.
    void init()
    {
        GameScene() = GameSceneRecord{};
        ExperimentScene() = ExperimentSceneRecord{};
        ResetState();
        frame::platform::SeedRandom(11);
    }

    // The rows rest on the circles around the objects. The point 130, 50 lies 20.6 from the
    // mirror's centre, with MaxWidth 25, and 26.3 from the triangle's, with MaxWidth 37, so both
    // claim it and object 2 wins over object 1. The bound is exclusive: 55, 90 is exactly 35 from
    // the square's centre and misses, while 55, 89.9 is 34.9 away and hits.
    void picking_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("object");
        QTest::newRow("centre of the square") << QPointF(55, 55) << 4;
        QTest::newRow("two circles: the later object") << QPointF(130, 50) << 2;
        QTest::newRow("exactly MaxWidth away") << QPointF(55, 90) << 0;
        QTest::newRow("just inside") << QPointF(55, 89.9) << 4;
        QTest::newRow("beside everything") << QPointF(400, 200) << 0;
    }

    // Number 0 means that no object was picked. The hover text has to follow the same choice and
    // then falls back to the general sentence about the game.
    void picking()
    {
        QFETCH(QPointF, point);
        QFETCH(int, object);
        ScriptedDialogs dialogs;
        LoadDefaultGame();
        QCOMPARE(int(PickGameObject(point.x(), point.y())), object);
        QCOMPARE(GameHoverText(point.x(), point.y()),
                 object
                     ? GameObjectStatusText(static_cast<int16_t>(object))
                     : QStringLiteral("This is the game. You apply your knowledge of light behavior in this window."));
    }

    void statusTextsOfObjects()
    {
        ScriptedDialogs dialogs;
        LoadDefaultGame();
        QCOMPARE(GameObjectStatusText(4),
                 QStringLiteral("This is object #4, Transparent Quadrilateral. Index of Refraction: 1.72"));
        QCOMPARE(GameObjectStatusText(2),
                 QStringLiteral("This is object #2, Reflective Mirror. Index of Refraction: 0"));
    }

    // Shift counts 1 and Ctrl 2, and together they add up to 3. Alt turns the sign of that sum, so
    // Ctrl + Alt gives -2, but Alt alone has no sum to turn and stands for 4.
    void turnSteps_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("step");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("Shift") << int(GameShift) << 1;
        QTest::newRow("Ctrl") << int(GameCtrl) << 2;
        QTest::newRow("Shift+Ctrl") << (GameShift | GameCtrl) << 3;
        QTest::newRow("Alt") << int(GameAlt) << 4;
        QTest::newRow("Shift+Alt") << (GameShift | GameAlt) << -1;
        QTest::newRow("Ctrl+Alt") << (GameCtrl | GameAlt) << -2;
        QTest::newRow("all three") << (GameShift | GameCtrl | GameAlt) << -3;
    }

    void turnSteps()
    {
        QFETCH(int, modifiers);
        QFETCH(int, step);
        QCOMPARE(TurnStep(modifiers), step);
    }

    void dragMovesTheObjectAndShoots()
    {
        ScriptedDialogs dialogs;
        TestGameHost host;
        playDefaultGame(host, dialogs);
        GameDrag drag;
        QVERIFY(!BeginGameDrag(host, drag, 400, 200));  // beside every object: no drag
        QCOMPARE(drag.DragObject, int16_t(0));

        // The mouse grips the square one pixel off its centre on both axes. A drop that put the
        // centre under the mouse, instead of keeping this offset, would show in the numbers after
        // the move.
        QVERIFY(BeginGameDrag(host, drag, 56, 54));
        QCOMPARE(host.statusTexts.last(), GameObjectStatusText(4));
        QCOMPARE(drag.DragObject, int16_t(4));
        // The image is the box around the object's circle: 55 - 35 = 20 for left and top, and 2 *
        // 35 = 70 for the side. Corner offsets are taken from the centre, so vertex 3 at 80, 80
        // gives 25, 25.
        QCOMPARE(QPoint(drag.DragImageLeft, drag.DragImageTop), QPoint(20, 20));
        QCOMPARE(drag.ImageSize, 70);
        QCOMPARE(QPoint(drag.DragCenterX, drag.DragCenterY), QPoint(55, 55));
        QCOMPARE(QPoint(drag.DragOffsetsX[3], drag.DragOffsetsY[3]), QPoint(25, 25));
        QCOMPARE(rgb(host.canvas, 55, 55), 0xC0C0C0u);  // its place shows grey meanwhile

        const QImage image = GameDragImage(drag);
        QCOMPARE(image.size(), QSize(70, 70));
        // Positions in the image are window positions less 20. The centre becomes 35, 35 and shows
        // the fill, the left edge at x = 30 becomes x = 10 and shows the outline, and 2, 2 lies in
        // the box but outside the square, so it keeps the background.
        QCOMPARE(rgb(image, 35, 35), SceneColors::TransparentFill);
        QCOMPARE(rgb(image, 10, 30), SceneColors::TransparentOutline);
        QCOMPARE(rgb(image, 2, 2), SceneColors::Background);

        // The shift is measured from the point of the grip: from 56, 54 to 56, 174 is 0, 120,
        // which takes the image's top from 20 to 140 and leaves its left at 20.
        QCOMPARE(MoveGameDrag(host, drag, true, 0, 56, 174), GameDragMove::Moved);
        QCOMPARE(QPoint(drag.ImageLeft, drag.ImageTop), QPoint(20, 140));
        QCOMPARE(DropGameDrag(host, drag), GameMoveResult::Kept);
        QCOMPARE(drag.DragObject, int16_t(0));
        QCOMPARE(verticesOf(4), shifted(kSquare, 0, 120));
        QCOMPARE(GameScene().at(4).CenterX, 55.0f);
        QCOMPARE(GameScene().at(4).CenterY, 175.0f);  // moved by exactly the image's displacement
        QCOMPARE(GameScene().at(4).MaxWidth, int16_t(35));
        // Both places are looked at, since the drop has to draw the object where it lies now and
        // also clear the grey from the place it left.
        QCOMPARE(rgb(host.canvas, 55, 175), SceneColors::TransparentFill);
        QCOMPARE(rgb(host.canvas, 55, 55), SceneColors::Background);
        QCOMPARE(GameScene().HitCount, int16_t(1));  // the shot was fired
        QVERIFY(dialogs.messages.isEmpty());
    }

    void turningWhileDragging()
    {
        ScriptedDialogs dialogs;
        TestGameHost host;
        playDefaultGame(host, dialogs);
        GameDrag drag;
        QVERIFY(BeginGameDrag(host, drag, 55, 55));
        // The mouse stands still, so each move with a modifier held turns by TurnStep degrees and
        // nothing else; ten moves with Shift add up to 10 degrees.
        for (int i = 0; i < 10; ++i) QCOMPARE(MoveGameDrag(host, drag, true, GameShift, 55, 55), GameDragMove::Turned);
        QCOMPARE(drag.TurnAngle, 10);
        // Clockwise on the screen: the top left corner moves right and up.
        QCOMPARE(QPoint(drag.DragShapeX[1], drag.DragShapeY[1]), QPoint(35, 26));
        // Vertex 4 starts 25, -25 from the centre. Turned by 10 degrees that is 25 * 0.985 + 25 *
        // 0.174 = 28.96 across and 25 * 0.174 - 25 * 0.985 = -20.28 down, so the corner comes to
        // 83.96, 34.72 and is rounded to 84, 35.
        QCOMPARE(QPoint(drag.DragShapeX[4], drag.DragShapeY[4]), QPoint(84, 35));
        QCOMPARE(MoveGameDrag(host, drag, true, GameShift | GameAlt, 55, 55), GameDragMove::Turned);
        QCOMPARE(drag.TurnAngle, 9);  // Shift + Alt turns back
        // The right button alone moves nothing and tells what lies under the mouse.
        QCOMPARE(MoveGameDrag(host, drag, false, 0, 300, 200), GameDragMove::Hover);
        QCOMPARE(QPoint(drag.ImageLeft, drag.ImageTop), QPoint(20, 20));
        QCOMPARE(host.statusTexts.last(),
                 QStringLiteral("This is the game. You apply your knowledge of light behavior in this window."));
        // The hover move has not ended the drag, so the drop still applies the 9 degrees.
        QCOMPARE(DropGameDrag(host, drag), GameMoveResult::Kept);
        const SceneObject& o = GameScene().at(4);
        // These are the corners of the original square turned once by 9 degrees, vertex 1 going to
        // 34.22, 26.40 and so to 34, 26. Rounding the corners after each of the eleven turns would
        // let errors pile up.
        QCOMPARE(verticesOf(4), QList<QPoint>({{34, 26}, {26, 76}, {76, 84}, {84, 34}}));
        QCOMPARE(o.CenterX, 55.0f);  // a turned object keeps its centre and MaxWidth
        QCOMPARE(o.CenterY, 55.0f);
        QCOMPARE(o.MaxWidth, int16_t(35));
    }

    void dropAcrossAnotherIsUndone()
    {
        ScriptedDialogs dialogs;
        TestGameHost host;
        playDefaultGame(host, dialogs);
        GameScene().at(4).CenterX = 55.3f;  // a centre that moving back by subtraction could spoil
        GameDrag drag;
        QVERIFY(BeginGameDrag(host, drag, 55, 55));
        for (int i = 0; i < 3; ++i) MoveGameDrag(host, drag, true, GameShift, 55, 55);
        // The square goes 60 right and 10 down. It then spans roughly x = 90 to 140 and y = 40 to
        // 90, and its upper edge cuts the mirror, which runs at x = 110 from y = 30 to 80.
        MoveGameDrag(host, drag, true, 0, 115, 65);  // over the mirror
        frame::ColorRef shownAtMessage = 0;
        // The handler runs while the box is open, the moment at which the refused place can be
        // seen. The point 100, 65 is inside the square there but outside it at its old place,
        // whose right edge is x = 80, so one pixel tells both states apart.
        dialogs.onMessage = [&](const frame::MessageBoxCall&) { shownAtMessage = rgb(host.canvas, 100, 65); };
        QCOMPARE(DropGameDrag(host, drag), GameMoveResult::Undone);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].prompt, QStringLiteral("The object cannot intersect any other object!!"));
        QCOMPARE(dialogs.messages[0].style, int(frame::vbExclamation));
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("Raybench"));
        QCOMPARE(shownAtMessage, SceneColors::TransparentFill);  // the dropped place was drawn first
        QCOMPARE(verticesOf(4), kSquare);                        // place and shape restored
        QCOMPARE(GameScene().at(4).CenterX, 55.3f);
        QCOMPARE(GameScene().at(4).CenterY, 55.0f);
        QCOMPARE(rgb(host.canvas, 100, 65), SceneColors::Background);
        QCOMPARE(rgb(host.canvas, 55, 55), SceneColors::TransparentFill);
        QCOMPARE(GameScene().HitCount, int16_t(1));  // and the shot is fired anyway
    }

    // An empty entry stands for a prompt left without a number. A wrong or empty object number
    // ends the command at its first prompt; with object 4 the angle is asked for as well, and an
    // angle of 0 or none changes nothing and fires no shot.
    void rotateCommand_data()
    {
        QTest::addColumn<Numbers>("typed");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<QList<QPoint>>("vertices");
        QTest::addColumn<bool>("shot");
        // Vertex 1 goes from 30, 30 to 80, 30, as its offset -25, -25 becomes 25, -25. The outline
        // stays the same, so the order of the corners is what shows the turn.
        QTest::newRow("90 degrees: onto itself")
            << Numbers{4, 90} << 2 << QList<QPoint>({{80, 30}, {30, 30}, {30, 80}, {80, 80}}) << true;
        // The offset -25, -25 becomes 0, -35.36, so vertex 1 comes to 55, 19.64 and is rounded to
        // 55, 20. The right-hand corner reaches x = 90, short of the mirror at x = 110, so the
        // turn is kept.
        QTest::newRow("45 degrees: a diamond")
            << Numbers{4, 45} << 2 << QList<QPoint>({{55, 20}, {20, 55}, {55, 90}, {90, 55}}) << true;
        QTest::newRow("object 5") << Numbers{5} << 1 << kSquare << false;
        QTest::newRow("object 0") << Numbers{0} << 1 << kSquare << false;
        QTest::newRow("no number") << Numbers{std::nullopt} << 1 << kSquare << false;
        QTest::newRow("0 degrees") << Numbers{4, 0} << 2 << kSquare << false;
        QTest::newRow("no angle") << Numbers{4, std::nullopt} << 2 << kSquare << false;
    }

    void rotateCommand()
    {
        QFETCH(Numbers, typed);
        QFETCH(int, prompts);
        QFETCH(QList<QPoint>, vertices);
        QFETCH(bool, shot);
        ScriptedDialogs dialogs;
        TestGameHost host;
        playDefaultGame(host, dialogs);
        host.numbers = typed;
        GameRotateObjectCommand(host);
        // QCOMPARE leaves the test function when it fails, so a wrong count stops the test before
        // a missing prompt is read from the list.
        QCOMPARE(host.prompts.size(), prompts);
        QCOMPARE(host.prompts[0], QStringLiteral("Enter the number of the object you want to rotate (1-4):"));
        if (prompts > 1)
            QCOMPARE(host.prompts[1], QStringLiteral("Enter the number of degrees you want to rotate the object:"));
        for (const QString& title : host.promptTitles) QCOMPARE(title, QStringLiteral("Rotate Object..."));
        QCOMPARE(verticesOf(4), vertices);
        QCOMPARE(GameScene().at(4).CenterX, 55.0f);
        QCOMPARE(GameScene().at(4).MaxWidth, int16_t(35));
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(GameScene().HitCount, int16_t(shot ? 1 : 0));
    }

    void rotationIntoAnotherIsUndone()
    {
        ScriptedDialogs dialogs;
        TestGameHost host;
        playDefaultGame(host, dialogs);
        SceneObject& square = GameScene().at(4);
        // The square now spans x = 55 to 105, 5 pixels short of the mirror at x = 110. Turned by
        // 45 degrees its corner reaches 80 + 35 = 115 at y = 55, between the mirror's ends.
        // CenterX has to move along with the corners, because the turn goes about the centre.
        for (int k = 1; k <= 4; ++k) square.X[size_t(k)] = static_cast<int16_t>(square.X[size_t(k)] + 25);
        square.CenterX = 80.0f;
        const QList<QPoint> before = verticesOf(4);
        // Makes sure that the starting place is allowed, so that the refusal below can come from
        // the turn alone.
        QVERIFY(!GameObjectCrossesOthers(4));
        host.numbers = {4, 45};  // its corner turns across the mirror
        GameRotateObjectCommand(host);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].prompt, QStringLiteral("The object cannot intersect any other object!!"));
        QCOMPARE(verticesOf(4), before);
        QCOMPARE(GameScene().HitCount, int16_t(1));
    }

    void shiftCommand()
    {
        ScriptedDialogs dialogs;
        TestGameHost host;
        playDefaultGame(host, dialogs);
        host.numbers = {4, 10, -5};
        GameShiftObjectCommand(host);
        QCOMPARE(host.prompts, QStringList({QStringLiteral("Enter the number of the object you want to shift (1-4):"),
                                            QStringLiteral("Enter the shift for the x-coordinates:"),
                                            QStringLiteral("Enter the shift for the y-coordinates:")}));
        for (const QString& title : host.promptTitles) QCOMPARE(title, QStringLiteral("Shift Object..."));
        QCOMPARE(verticesOf(4), shifted(kSquare, 10, -5));
        QCOMPARE(GameScene().at(4).CenterX, 65.0f);
        QCOMPARE(GameScene().at(4).CenterY, 50.0f);
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(GameScene().HitCount, int16_t(1));

        // A shift beyond the coordinates an object can hold changes nothing.
        GameScene().HitCount = 0;
        // 40000 is above 32767, the largest int16_t. The square has to stay where the first shift
        // left it, and the HitCount set back to 0 shows that no shot follows a refused number.
        host.numbers = {4, 40000, 0};
        GameShiftObjectCommand(host);
        QCOMPARE(verticesOf(4), shifted(kSquare, 10, -5));
        QCOMPARE(GameScene().HitCount, int16_t(0));
    }

    void refusedShiftPutsTheObjectBackExactly()
    {
        ScriptedDialogs dialogs;
        TestGameHost host;
        // Odd coordinates and a half-pixel shift: moving back by the same amount would
        // round them to different pixels.
        GameScene().append(gametest::makeObject({{31, 31}, {31, 81}, {81, 81}, {81, 31}}, 1.5f));
        GameScene().append(gametest::makeObject({{120, 20}, {120, 100}}, 0.0f));
        gametest::setBeam(500, 200, 510, 200);
        const QList<QPoint> before = verticesOf(1);
        const float cx = GameScene().at(1).CenterX, cy = GameScene().at(1).CenterY;
        // Traced for the corner at x = 31: 31 + 50.5 = 81.5 is rounded to 82, and 82 - 50.5 = 31.5
        // would come back as 32. The half pixel in y does the same there. The shift takes the
        // object to about x = 81.5 to 131.5, across the mirror at x = 120.
        host.numbers = {1, 50.5, 0.5};
        GameShiftObjectCommand(host);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].prompt,
                 QStringLiteral("The object cannot intersect any other objects. Raybench will move "
                                "it back to its original position."));
        QCOMPARE(dialogs.messages[0].style, int(frame::vbExclamation));
        QCOMPARE(verticesOf(1), before);
        QCOMPARE(GameScene().at(1).CenterX, cx);
        QCOMPARE(GameScene().at(1).CenterY, cy);
        QCOMPARE(GameScene().HitCount, int16_t(1));
    }

    // 1.72 is the index that object 4 starts with, so it also marks the rows in which nothing may
    // change. Allowed are 0 and 1 to 32767. A bad index brings a message, whereas a wrong object
    // number or an empty answer ends the command without one.
    void setIndexCommand_data()
    {
        QTest::addColumn<Numbers>("typed");
        QTest::addColumn<float>("index");
        QTest::addColumn<bool>("refused");
        QTest::newRow("mirror") << Numbers{4, 0} << 0.0f << false;
        QTest::newRow("1.5") << Numbers{4, 1.5} << 1.5f << false;
        QTest::newRow("32767") << Numbers{4, 32767} << 32767.0f << false;
        QTest::newRow("0.5") << Numbers{4, 0.5} << 1.72f << true;
        QTest::newRow("-1") << Numbers{4, -1} << 1.72f << true;
        QTest::newRow("40000") << Numbers{4, 40000} << 1.72f << true;
        QTest::newRow("object 5") << Numbers{5, 1.5} << 1.72f << false;
        QTest::newRow("object 0") << Numbers{0, 1.5} << 1.72f << false;
        QTest::newRow("cancelled") << Numbers{4, std::nullopt} << 1.72f << false;
    }

    void setIndexCommand()
    {
        QFETCH(Numbers, typed);
        QFETCH(float, index);
        QFETCH(bool, refused);
        ScriptedDialogs dialogs;
        TestGameHost host;
        playDefaultGame(host, dialogs);
        // With seven objects in the experiment against four in the game, a command that counted
        // the wrong list would ask for 1-7 and accept object 5.
        for (int i = 0; i < 7; ++i) ExperimentScene().append(gametest::makeObject({{0, 0}, {5, 5}}, 0.0f));
        host.numbers = typed;
        GameSetRefractionIndexCommand(host);
        QCOMPARE(host.prompts[0],
                 QStringLiteral("Enter the number of the object that you want to have its index of refraction "
                                "changed (1-4):"));
        QCOMPARE(host.promptTitles[0], QStringLiteral("Set Object's Refraction Index..."));
        QCOMPARE(GameScene().at(4).RefractionIndex, index);
        QCOMPARE(GameScene().at(4).ObjectType,
                 index == 0.0f ? QStringLiteral("Reflective Quadrilateral") : QStringLiteral("Transparent Quadrilateral"));
        if (refused) {
            QCOMPARE(dialogs.messages.size(), 1);
            QCOMPARE(
                dialogs.messages[0].prompt,
                QStringLiteral("Invalid Index of Refraction. Index of Refraction must be between 1 and 32767 or 0."));
            QCOMPARE(dialogs.messages[0].style, int(frame::vbInformation));
        } else {
            QVERIFY(dialogs.messages.isEmpty());
        }
        // This works because no row types 1.72 itself. The second prompt is checked in these rows
        // alone, since a wrong object number can end the command before it is asked.
        const bool changed = index != 1.72f;
        QCOMPARE(GameScene().HitCount, int16_t(changed ? 1 : 0));
        if (changed) {
            QCOMPARE(host.prompts[1],
                     QStringLiteral("Enter the index of refraction of the object you just specified (0 = "
                                    "Mirror, 1-32767 = Transparent Object):"));
            QCOMPARE(host.promptTitles[1], QStringLiteral("Enter index of refraction"));
        }
    }

    // Unlike an object's index, the index of the free space cannot be 0, as there is no mirror
    // case. Refused values keep the 1.0 of the built-in game, so 1.0 in the second column also
    // means that a message is expected.
    void mainIndexCommand_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<float>("index");
        QTest::newRow("0") << 0.0 << 1.0f;
        QTest::newRow("40000") << 40000.0 << 1.0f;
        QTest::newRow("1.33") << 1.33 << 1.33f;
    }

    void mainIndexCommand()
    {
        QFETCH(double, typed);
        QFETCH(float, index);
        ScriptedDialogs dialogs;
        TestGameHost host;
        playDefaultGame(host, dialogs);
        host.numbers = {typed};
        GameMainRefractionIndexCommand(host);
        QCOMPARE(
            host.prompts,
            QStringList(QStringLiteral("Enter the index of refraction for the places without objects (1-32767):")));
        QCOMPARE(host.promptTitles, QStringList(QStringLiteral("Enter Main Index of Refraction")));
        QCOMPARE(GameScene().MainRefractionIndex, index);
        if (index == 1.0f) {
            QCOMPARE(dialogs.messages.size(), 1);
            QCOMPARE(dialogs.messages[0].prompt, QStringLiteral("Invalid Index of Refraction!!"));
        } else {
            QVERIFY(dialogs.messages.isEmpty());
            QCOMPARE(GameScene().HitCount, int16_t(1));
        }
    }

    // No game is loaded, so the list is empty after init. Each command has to stop at its message
    // before the first prompt, because there is no number that the player could type.
    void commandsWithoutObjects()
    {
        ScriptedDialogs dialogs;
        TestGameHost host;
        GameRotateObjectCommand(host);
        GameShiftObjectCommand(host);
        GameSetRefractionIndexCommand(host);
        QCOMPARE(dialogs.messages.size(), 3);
        for (const frame::MessageBoxCall& call : dialogs.messages) {
            QCOMPARE(call.prompt, QStringLiteral("There aren't any objects!!"));
            QCOMPARE(call.style, int(frame::vbInformation));
        }
        QVERIFY(host.prompts.isEmpty());
    }

    // The rating follows won / played with exclusive bounds. 19 / 25 = 0.76 is above 0.72, 18 / 25
    // is exactly 0.72 and drops to the next text, 9 / 25 = 0.36 drops once more, and 3 / 25 = 0.12
    // gets the lowest.
    void score_data()
    {
        QTest::addColumn<int>("won");
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("timer");
        QTest::addColumn<ScoreOccasion>("occasion");
        QTest::addColumn<QString>("message");
        const QString unsure = QStringLiteral(
            "I'm not sure if you are trying or not. This may be your first time, but if you keep practicing, you'll "
            "improve. "
            "Study refraction and reflection carefully.");
        // Differs from the text above just in "maybe" for "may be". The comparison is letter by
        // letter, so each occasion has to keep its own wording.
        const QString unsureAtOpen = QStringLiteral(
            "I'm not sure if you are trying or not. This maybe your first time, but if you keep practicing, you'll "
            "improve. "
            "Study refraction and reflection carefully.");
        const auto close = ScoreOccasion::Closing;
        QTest::newRow("all won") << 25 << 25 << 60 << close
                                 << QStringLiteral(
                                        "You won 25 games out of 25 games. Super Job!!! You won all the games.");
        // Won equals played in this row too, and 0 / 0 has no value, so a count of 0 has to be
        // dealt with before the check for all games won and before the division.
        QTest::newRow("none played") << 0 << 0 << 60 << close
                                     << QStringLiteral(
                                            "You won 0 games out of 0 games. You didn't even complete one game. I "
                                            "hope you will soon.");
        QTest::newRow("19 of 25") << 19 << 25 << 60 << close
                                  << QStringLiteral(
                                         "You won 19 games out of 25 games. Great Job!! Remember, there is always "
                                         "room for improvement.");
        // The row guards the precision as well as the comparison sign. Held as a float, 18 / 25 is
        // about 0.72000003, which is above the double 0.72 and would give the better text; 9 / 25
        // behaves the same way at 0.36.
        QTest::newRow("18 of 25 is not above 0.72")
            << 18 << 25 << 60 << close
            << QStringLiteral(
                   "You won 18 games out of 25 games. Good job! Keeping trying. Remember, practice makes perfect.");
        QTest::newRow("9 of 25 is not above 0.36")
            << 9 << 25 << 60 << close
            << QStringLiteral(
                   "You won 9 games out of 25 games. You did pretty well. Keeping trying and you'll improve. "
                   "Remember what light will do when it passes through objects.");
        QTest::newRow("3 of 25 when closing")
            << 3 << 25 << 60 << close << QStringLiteral("You won 3 games out of 25 games. ") + unsure;
        QTest::newRow("3 of 25 at Open Game") << 3 << 25 << 60 << ScoreOccasion::OpenGame
                                              << QStringLiteral("You won 3 games out of 25 games. ") + unsureAtOpen;
        // A timer of 0 means no time limit and takes the place of the rating whatever the score
        // is. The text names the games played and not those won, so 4 of 7 gives 7.
        QTest::newRow("no time limit") << 0 << 0 << 0 << close
                                       << QStringLiteral(
                                              "Since there was no time limit, you would have won all the games. You "
                                              "completed 0 games. Trying playing a harder game.");
        QTest::newRow("no time limit, some played")
            << 4 << 7 << 0 << ScoreOccasion::OpenGame
            << QStringLiteral(
                   "Since there was no time limit, you would have won all the games. You completed 7 games. Trying "
                   "playing a harder game.");
    }

    void score()
    {
        QFETCH(int, won);
        QFETCH(int, played);
        QFETCH(int, timer);
        QFETCH(ScoreOccasion, occasion);
        QFETCH(QString, message);
        ScriptedDialogs dialogs;
        GameSceneRecord& g = GameScene();
        g.GamesWon = static_cast<int16_t>(won);
        g.GamesPlayed = static_cast<int16_t>(played);
        g.TimerInterval = static_cast<int16_t>(timer);
        QCOMPARE(ScoreMessageText(occasion), message);
        ScoreMessage(occasion);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].prompt, message);
        QCOMPARE(dialogs.messages[0].style, int(frame::vbOKOnly));
    }

    void viewScore()
    {
        ScriptedDialogs dialogs;
        GameScene().GamesWon = 2;
        GameScene().GamesPlayed = 5;
        ViewScoreCommand();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].prompt, QStringLiteral("You have won 2 games out of 5 games currently."));
        QCOMPARE(dialogs.messages[0].style, int(frame::vbOKOnly));
    }

    // The built-in game allows 60 seconds, so 59 ticks return false and the 60th returns true. The
    // round then counts as played but not won, and 1 of 1 becomes 1 of 2.
    void timeOutStartsANewRound()
    {
        ScriptedDialogs dialogs;
        TestGameHost host;
        playDefaultGame(host, dialogs);
        GameSceneRecord& g = GameScene();
        g.GamesWon = 1;
        g.GamesPlayed = 1;
        for (int i = 1; i < 60; ++i) QVERIFY(!GameTimerTick(host));
        QCOMPARE(g.TimerSeconds, int16_t(59));
        QVERIFY(dialogs.messages.isEmpty());
        // Ticks that come while the time-out's box is open are not counted and start
        // no second round.
        dialogs.onMessage = [&](const frame::MessageBoxCall&) {
            // A hundred ticks are more than a full interval of 60. If they were counted, the time
            // would run out again inside the open box and start another round within the first.
            for (int i = 0; i < 100; ++i) QVERIFY(!GameTimerTick(host));
        };
        QVERIFY(GameTimerTick(host));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].prompt, QStringLiteral("Your time is up!!"));
        QCOMPARE(dialogs.messages[0].style, int(frame::vbInformation));
        QCOMPARE(g.TimerSeconds, int16_t(0));
        QCOMPARE(g.GamesPlayed, int16_t(2));
        QCOMPARE(g.GamesWon, int16_t(1));
        QCOMPARE(host.targets.size(), 1);
        QVERIFY(g.BeamStartX != 500.0f);
        QCOMPARE(rgb(host.canvas, int(std::lround(g.BeamStartX)), int(std::lround(g.BeamStartY))),
                 SceneColors::MirrorOutline);
    }

    void timerCountsOnlyWhileTheGameRuns()
    {
        ScriptedDialogs dialogs;
        TestGameHost host;
        playDefaultGame(host, dialogs);
        GameSceneRecord& g = GameScene();
        {
            // The pause lasts as long as this object lives. The inner braces end its life, so the
            // tick after them counts again.
            GamePause prompt;  // a form's prompt of the game is open
            QVERIFY(!GameTimerTick(host));
        }
        QCOMPARE(g.TimerSeconds, int16_t(0));
        QVERIFY(!GameTimerTick(host));
        QCOMPARE(g.TimerSeconds, int16_t(1));
        g.TimerInterval = 0;  // no time limit
        QVERIFY(!GameTimerTick(host));
        QCOMPARE(g.TimerSeconds, int16_t(1));

        // The boxes of a new game do not let the timer count, and the game starts its own count.
        g.TimerInterval = 60;
        // One counted tick from here would reach 60 and be a time-out, which adds a played game. A
        // tick counted during a box of StartGame would therefore show in GamesPlayed.
        g.TimerSeconds = 59;
        int ticks = 0;
        dialogs.onMessage = [&](const frame::MessageBoxCall&) {
            ++ticks;
            GameTimerTick(host);
        };
        StartGame(host, 0);
        // Shows that the handler ran at all; the question, the description and the objectives
        // alone make three boxes.
        QVERIFY(ticks >= 3);
        QCOMPARE(g.TimerSeconds, int16_t(0));
        QCOMPARE(g.GamesPlayed, int16_t(0));
    }

    void openGameAsksFirst()
    {
        ScriptedDialogs dialogs;
        TestGameHost host;
        playDefaultGame(host, dialogs);
        // The first call uses up this one No and stops after the question. The second gets the
        // default Yes and goes on to the score, where 2 of 4 is 0.5, between the bounds 0.36 and
        // 0.72.
        dialogs.answers = {frame::vbNo};
        GameScene().GamesWon = 2;
        GameScene().GamesPlayed = 4;
        OpenGameCommand(host);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].prompt, QStringLiteral("End current game?"));
        QCOMPARE(dialogs.messages[0].style, int(frame::vbYesNo | frame::vbQuestion));

        dialogs.messages.clear();
        OpenGameCommand(host);  // Yes: the score, then the choice of a game
        QVERIFY(dialogs.messages.size() >= 4);
        QCOMPARE(dialogs.messages[1].prompt,
                 QStringLiteral(
                     "You won 2 games out of 4 games. Good job! Keeping trying. Remember, practice makes perfect."));
        QCOMPARE(dialogs.messages[2].prompt, QStringLiteral("Do you want to load the default game?"));
        QCOMPARE(GameScene().ObjectCount, int16_t(4));
    }

    void closingEndsTheGame()
    {
        ScriptedDialogs dialogs;
        TestGameHost host;
        playDefaultGame(host, dialogs);
        dialogs.answers = {frame::vbNo};
        QVERIFY(!EndGameOnClose(host));  // the player keeps the game
        QCOMPARE(GameScene().ObjectCount, int16_t(4));
        QCOMPARE(dialogs.messages.size(), 1);

        QVERIFY(EndGameOnClose(host));
        // The list was not cleared in between: it holds one question from the refused close, then
        // the question and the score from the accepted one.
        QCOMPARE(dialogs.messages.size(), 3);
        QCOMPARE(dialogs.messages[2].prompt,
                 QStringLiteral("You won 0 games out of 0 games. You didn't even complete one game. "
                                "I hope you will soon."));
        QCOMPARE(GameScene().ObjectCount, int16_t(0));
        // Cell 0 stays even in an empty list, so that objects can be counted from 1.
        QCOMPARE(GameScene().Objects.size(), size_t(1));
        QCOMPARE(host.statusTexts.last(), QStringLiteral("Def"));
    }
};

QTEST_MAIN(TestGamePlay)
#include "tst_gameplay.moc"
