// The Game window on the real main window: opening the game from the menu, dragging and
// turning objects with the mouse, the keys, the Game menu, the timer, and closing.

#include "appinfo.h"
#include "dialogs.h"
#include "frame_testing.h"
#include "game.h"
#include "gamecommands.h"
#include "helpers.h"
#include "platform/random.h"
#include "raybench.h"
#include "scenedraw.h"
#include "state.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace raybench;
using namespace frame::testing;

namespace {

frame::ColorRef rgb(const frame::Canvas& canvas, int x, int y) { return canvas.PixelColor(x, y); }

// Scene vertices are stored from index 1, so slot 0 is skipped. The points are copied out as a
// snapshot: a list taken before a drag still holds the old corners when it is compared after the
// drop.
QList<QPoint> verticesOf(int n)
{
    const SceneObject& o = GameScene().at(n);
    QList<QPoint> list;
    for (int k = 1; k <= o.NumVertices; ++k) list << QPoint(o.X[size_t(k)], o.Y[size_t(k)]);
    return list;
}

QList<QPoint> shifted(const QList<QPoint>& points, QPoint by)
{
    QList<QPoint> list;
    for (const QPoint& p : points) list << p + by;
    return list;
}

// A mouse move with buttons and modifiers held, as the window system delivers it.
void moveMouse(QWidget* w, QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {})
{
    // The event names no causing button, because a move has none; what the handler can go by is
    // the set of held buttons and the modifiers. sendEvent delivers at once, so the effect of the
    // move can be checked right after the call.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(w, &move);
}

// The game's beam put where a shot leaves the window at once, and the target away from
// it, so that a shot only draws.
void quietBeam(Game& game)
{
    GameSceneRecord& g = GameScene();
    // The beam runs to the right along y = 200, from 480 towards 490. A redraw alone leaves pixel
    // (500, 200) in the background colour and a shot colours it as a ray, so the tests read that
    // pixel to tell whether a shot was fired.
    g.RayStartX = g.BeamStartX = 480;
    g.RayStartY = g.BeamStartY = 200;
    g.RayNextX = g.BeamNextX = 490;
    g.RayNextY = g.BeamNextY = 200;
    g.TargetX = 20;
    g.TargetY = 230;
    // Writing the record does not place the target's widget, so it is put there by hand: centre
    // (20, 230) less a radius of 9 gives the corner (11, 221) and a box of 18 by 18.
    game.picTarget->setGeometry(11, 221, 18, 18);
    RedrawGameWithOverlay(game);
}

// The status line's text without its leading blank.
QString statusLine(const Raybench& w) { return w.lblStatus->text().mid(1); }

}  // namespace

// Drives the game through its real widgets and checks three things afterwards: the global scene
// record, pixels of the drawing, and the boxes and endings that the recorders caught. The scene
// and the program state are global, so init builds a fresh set for each test function and each
// data row, and cleanup takes it down. Most tests begin with playDefaultGame, act by mouse, key or
// menu, and then compare. Object 4 is the one they handle: it is centred on (55, 55) and has a
// MaxWidth of 35.
class TestGameWindow : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The global state is cleared and the recorders are in place before the main window is
        // built, so nothing left by an earlier test shows up and no real box can hold up the run.
        ResetState();
        frame::ResetFrameState();
        frame::InitAppInfo(frame::Program::Raybench);
        GameScene() = GameSceneRecord{};
        folder = std::make_unique<TempProgramFolder>();
        dialogs = std::make_unique<ScriptedDialogs>();
        ends = std::make_unique<EndRecorder>();
        help = std::make_unique<RecordingHelpEngine>();
        // The game seeds the source once; the test's seed comes after.
        SeedGameRandom();
        // A fixed seed makes the random numbers the same in each run. It has to follow the game's
        // own seeding, which would otherwise replace it when the game opens.
        frame::platform::SeedRandom(20240611);
        main = std::make_unique<Raybench>();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }
    // The timer is stopped and the subwindow deleted directly, because closing it would ask "End
    // current game?" and show the score. Deleting the subwindow takes the Game inside it along.
    // The main window goes next, while the dialogs and the end recorder still exist, and the rest
    // follows in the reverse order of init.
    void cleanup()
    {
        // Closing the game is not what these tests look at.
        if (Game* game = GameWindow()) {
            game->GameTimer->stop();
            delete game->subWindow();
        }
        main.reset();
        help.reset();
        ends.reset();
        dialogs.reset();
        folder.reset();
        GameScene() = GameSceneRecord{};
        frame::ResetFrameState();
    }

    void openingShowsTheDefaultGame();
    void gameMenuFollowsTheActiveWindow();
    void draggingMovesTheObjectAndShoots();
    void turningWhileDragging_data();
    void turningWhileDragging();
    void dropAcrossAnotherIsUndone();
    void otherButtonsDropInPlace();
    void hoverTellsWhatIsUnderTheMouse();
    void targetTakesItsOwnClicks();
    void keys_data();
    void keys();
    void menuItemsRunTheGameCommands_data();
    void menuItemsRunTheGameCommands();
    void gameSettingsTakeTheWindow();
    void timerDoesNotTickIntoAGameBox_data();
    void timerDoesNotTickIntoAGameBox();
    void newGameStartsItsOwnCount();
    void timeOutEndsADrag();
    void noKeepsTheWholeProgramOpen();
    void closingTheGameWindowEndsTheGame();

private:
    // Opens the game as a user would, through the menu item, and gives null if there is no game
    // window or it does not become visible in time. QVERIFY cannot be used here, as it returns
    // without a value, so the callers must check the pointer themselves.
    Game* openGame()
    {
        main->findChild<QAction*>(QStringLiteral("mnuGame"))->trigger();
        Game* game = GameWindow();
        if (game && !QTest::qWaitForWindowExposed(game)) return nullptr;
        return game;
    }
    // The default game open with a quiet beam and no boxes recorded yet.
    Game* playDefaultGame()
    {
        Game* game = openGame();
        if (!game) return nullptr;
        quietBeam(*game);
        // Opening the game records its own question, description and objectives. With those
        // dropped, messages[0] is the first box the test itself causes.
        dialogs->messages.clear();
        return game;
    }

    // Held by pointer so that init and cleanup decide when each one is made and destroyed, instead
    // of the order of declaration.
    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<EndRecorder> ends;
    std::unique_ptr<RecordingHelpEngine> help;
    std::unique_ptr<Raybench> main;
};

// Uses openGame and not playDefaultGame, since the boxes of the opening and the untouched beam and
// target are what it looks at.
void TestGameWindow::openingShowsTheDefaultGame()
{
    Game* game = openGame();
    QVERIFY(game);
    QMdiSubWindow* sub = game->subWindow();
    QCOMPARE(main->mdiArea()->subWindowList(), QList<QMdiSubWindow*>{sub});
    QCOMPARE(main->mdiArea()->activeSubWindow(), sub);
    QCOMPARE(sub->windowTitle(), QStringLiteral("Game"));
    QCOMPARE(sub->pos(), QPoint(0, 0));
    QCOMPARE(sub->size(), QSize(530, 274));  // 7950 x 4110 twips
    QCOMPARE(frame::HelpContextOf(game), 18);

    // The question, the game's description, then its objectives.
    QVERIFY(dialogs->messages.size() >= 3);
    QCOMPARE(dialogs->messages[0].prompt, QStringLiteral("Do you want to load the default game?"));
    QCOMPARE(dialogs->messages[1].prompt, QStringLiteral("Game Description: This is the default game."));
    QCOMPARE(dialogs->messages[2].title, QStringLiteral("Raybench - Game Objectives"));
    QVERIFY(dialogs->messages[2].prompt.contains(QStringLiteral("You have 60 seconds")));
    QCOMPARE(GameScene().ObjectCount, int16_t(4));

    // The drawing covers the window's client area, showing the four objects.
    const frame::Canvas& canvas = game->gameCanvas();
    QCOMPARE(canvas.PixelSize(), game->size());
    QCOMPARE(canvas.PixelSize(), sub->contentsRect().size());
    QVERIFY(QRect(QPoint(0, 0), canvas.Image().size()).contains(game->rect()));
    // Samples three places: the middle of object 4, a point on the mirror, and the left edge of
    // object 4, which lies at x = 30, 25 pixels from its centre.
    QCOMPARE(rgb(canvas, 55, 55), SceneColors::TransparentFill);
    QCOMPARE(rgb(canvas, 110, 55), SceneColors::MirrorOutline);
    QCOMPARE(rgb(canvas, 30, 55), SceneColors::TransparentOutline);
    const GameSceneRecord& g = GameScene();
    // The start of the beam is marked by a dot. Its position is rounded to the nearest pixel
    // before the drawing is read.
    QCOMPARE(rgb(canvas, int(std::lround(g.BeamStartX)), int(std::lround(g.BeamStartY))), SceneColors::MirrorOutline);
    // The checks above read the canvas itself; grabbing the widget shows that painting really puts
    // the canvas on the screen.
    QVERIFY(game->grab().toImage().pixel(55, 55) == frame::ToQColor(SceneColors::TransparentFill).rgb());

    // The target lies over the drawing, not in it.
    QVERIFY(game->picTarget->isVisible());
    const int r = g.TargetRadius;
    // The scene gives the target by centre and radius, the widget by corner and size, so the
    // corner is the centre less r and each side is 2r.
    QCOMPARE(game->picTarget->geometry(), QRect(int(g.TargetX) - r, int(g.TargetY) - r, 2 * r, 2 * r));
    QCOMPARE(frame::FromQRgb(game->picTarget->picture().pixel(r, r)), frame::RGB(255, 255, 0));
    QVERIFY(game->rect().contains(game->picTarget->geometry()));  // wholly inside the drawing area
    QVERIFY(!game->picDrag->isVisible());
    // The searches are over: the player is not left reading their wait texts.
    QVERIFY2(!statusLine(*main).startsWith(QStringLiteral("Please Wait")), qPrintable(statusLine(*main)));

    QVERIFY(game->GameTimer->isActive());
    QCOMPARE(game->GameTimer->interval(), 1000);
    QAction* menu = main->mnuGameMenu->menuAction();
    QVERIFY(menu->isVisible());
    QVERIFY(menu->isEnabled());
    QVERIFY(main->findChild<QAction*>(QStringLiteral("mnuGSetRefractionIndex"))->isEnabled());

    // The item again shows the same window and starts nothing.
    const qsizetype asked = dialogs->messages.size();
    QCOMPARE(openGame(), game);
    QCOMPARE(dialogs->messages.size(), asked);
    QCOMPARE(main->mdiArea()->subWindowList().size(), 1);
}

void TestGameWindow::gameMenuFollowsTheActiveWindow()
{
    Game* game = playDefaultGame();
    QVERIFY(game);
    QAction* menu = main->mnuGameMenu->menuAction();
    auto* other = new QWidget;
    other->setWindowTitle(QStringLiteral("Other"));
    // The workspace takes over the new subwindow and the widget in it, so the main window deletes
    // both in cleanup.
    QMdiSubWindow* otherSub = main->mdiArea()->addSubWindow(other);
    otherSub->show();
    main->mdiArea()->setActiveSubWindow(otherSub);
    QVERIFY(!menu->isVisible());
    QVERIFY(!menu->isEnabled());
    main->mdiArea()->setActiveSubWindow(game->subWindow());
    QVERIFY(menu->isVisible());
    QVERIFY(menu->isEnabled());
}

// Follows one drag from press to drop. The press at (60, 50) is off the centre on purpose: the
// object must move by the distance the mouse travels, not jump its centre to the pointer.
void TestGameWindow::draggingMovesTheObjectAndShoots()
{
    Game* game = playDefaultGame();
    QVERIFY(game);
    const QList<QPoint> square = verticesOf(4);

    QTest::mousePress(game, Qt::LeftButton, {}, QPoint(60, 50));
    QCOMPARE(statusLine(*main),
             QStringLiteral("This is object #4, Transparent Quadrilateral. Index of Refraction: 1.72"));
    QCOMPARE(game->Drag.DragObject, int16_t(4));
    QVERIFY(game->picDrag->isVisible());
    QVERIFY(!game->picDrag->isEnabled());
    // The drag image is a square around the object's centre that reaches MaxWidth to each side: 55
    // - 35 = 20 for the corner and 2 * 35 = 70 for the side. Its own middle is therefore (35, 35).
    QCOMPARE(game->picDrag->geometry(), QRect(20, 20, 70, 70));
    QCOMPARE(frame::FromQRgb(game->picDrag->picture().pixel(35, 35)), SceneColors::TransparentFill);
    QCOMPARE(rgb(game->gameCanvas(), 55, 55), frame::RGB(192, 192, 192));  // the place it leaves

    // Ten steps of (3, 10) end at (90, 150), which is (30, 100) from the press. The image goes
    // from (20, 20) to (50, 120), and after the drop the centre goes from (55, 55) to (85, 155).
    for (int step = 1; step <= 10; ++step) moveMouse(game, QPoint(60 + 3 * step, 50 + 10 * step), Qt::LeftButton);
    QCOMPARE(game->picDrag->pos(), QPoint(50, 120));
    QCOMPARE(verticesOf(4), square);  // nothing moves before the drop

    QTest::mouseRelease(game, Qt::LeftButton, {}, QPoint(90, 150));
    QVERIFY(!game->picDrag->isVisible());
    // Zero means that no object is being dragged, which works because objects are numbered from 1.
    QCOMPARE(game->Drag.DragObject, int16_t(0));
    QCOMPARE(verticesOf(4), shifted(square, {30, 100}));
    QCOMPARE(GameScene().at(4).CenterX, 85.0f);
    QCOMPARE(GameScene().at(4).CenterY, 155.0f);
    QCOMPARE(GameScene().at(4).MaxWidth, int16_t(35));
    const frame::Canvas& canvas = game->gameCanvas();
    QCOMPARE(rgb(canvas, 85, 155), SceneColors::TransparentFill);
    // The grey left during the drag must be gone too: the drop redraws the old place in the
    // background colour.
    QCOMPARE(rgb(canvas, 55, 55), SceneColors::Background);
    // The shot after the drop: its path goes on beyond the ray line of the redraw.
    QCOMPARE(rgb(canvas, 500, 200), SceneColors::Ray);
    QVERIFY(dialogs->messages.isEmpty());
}

// Each move event adds one step to the turn, and the keys held set its size: Shift 1, Ctrl 2,
// Shift and Ctrl 3, Alt 4. Alt together with others turns back: with Shift -1, with Ctrl -2, with
// both -3. So ten moves with Shift give 10, and three moves with all of them give -9.
void TestGameWindow::turningWhileDragging_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("angle");
    QTest::newRow("Shift, ten moves") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 10 << 10;
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << 3 << 6;
    QTest::newRow("Shift+Ctrl") << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier) << 2 << 6;
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier) << 1 << 4;
    QTest::newRow("Shift+Alt turns back") << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::AltModifier) << 5 << -5;
    QTest::newRow("Ctrl+Alt") << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << 2 << -4;
    QTest::newRow("all three") << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 3
                               << -9;
}

void TestGameWindow::turningWhileDragging()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, moves);
    QFETCH(int, angle);
    Game* game = playDefaultGame();
    QVERIFY(game);
    // The square away from the others first, so that any turn of it is kept.
    QTest::mousePress(game, Qt::LeftButton, {}, QPoint(55, 55));
    moveMouse(game, QPoint(55, 155), Qt::LeftButton);
    QTest::mouseRelease(game, Qt::LeftButton, {}, QPoint(55, 155));
    // The corners are taken again after the first drop, so the expected turn starts from the
    // square centred on (55, 155).
    const QList<QPoint> square = verticesOf(4);

    QTest::mousePress(game, Qt::LeftButton, {}, QPoint(55, 155));
    const QImage before = game->picDrag->picture();
    // The pointer also goes one pixel to the right with each move, so the object is shifted by the
    // number of moves while it turns.
    for (int i = 1; i <= moves; ++i) moveMouse(game, QPoint(55 + i, 155), Qt::LeftButton, modifiers);
    QCOMPARE(game->Drag.TurnAngle, angle);
    QCOMPARE(game->picDrag->pos(), QPoint(20 + moves, 120));
    QVERIFY(game->picDrag->picture() != before);  // the image shows the turned shape
    QTest::mouseRelease(game, Qt::LeftButton, {}, QPoint(55 + moves, 155));

    const double theta = angle * 0.017453277777777776;
    QList<QPoint> expected;
    // Each corner is turned about (55, 155), rounded, and then shifted right by the moves. For the
    // row of ten moves at angle 10, a corner at (30, 130) has the offset (-25, -25), which turns
    // to about (-20.28, -28.96). That rounds to (35, 126), and the shift makes it (45, 126).
    for (const QPoint& p : square) {
        const double ox = p.x() - 55, oy = p.y() - 155;
        expected << QPoint(int(std::nearbyint(ox * std::cos(theta) - oy * std::sin(theta) + 55)) + moves,
                           int(std::nearbyint(ox * std::sin(theta) + oy * std::cos(theta) + 155)));
    }
    QCOMPARE(verticesOf(4), expected);
    // The turn is about the centre, so the centre changes by the shift alone.
    QCOMPARE(GameScene().at(4).CenterX, 55.0f + moves);
    QCOMPARE(GameScene().at(4).CenterY, 155.0f);
    QCOMPARE(GameScene().at(4).MaxWidth, int16_t(35));
}

void TestGameWindow::dropAcrossAnotherIsUndone()
{
    Game* game = playDefaultGame();
    QVERIFY(game);
    const QList<QPoint> square = verticesOf(4);
    // Turned and dragged onto the triangle: the drop is refused and nothing of it stays.
    QTest::mousePress(game, Qt::LeftButton, {}, QPoint(55, 55));
    for (int i = 1; i <= 10; ++i) moveMouse(game, QPoint(55 + 10 * i, 55), Qt::LeftButton, Qt::ShiftModifier);
    QTest::mouseRelease(game, Qt::LeftButton, {}, QPoint(155, 55));

    // Exactly one box: the overlap is reported at the drop, not at each move that crosses the
    // triangle.
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].prompt, QStringLiteral("The object cannot intersect any other object!!"));
    QCOMPARE(dialogs->messages[0].style, int(frame::vbExclamation));
    QCOMPARE(dialogs->messages[0].title, QStringLiteral("Raybench"));
    // The drag carried a turn as well as a shift. Comparing all corners shows that both were taken
    // back, which the centre alone would not tell.
    QCOMPARE(verticesOf(4), square);
    QCOMPARE(GameScene().at(4).CenterX, 55.0f);
    QCOMPARE(GameScene().at(4).CenterY, 55.0f);
    QVERIFY(!game->picDrag->isVisible());
    QCOMPARE(rgb(game->gameCanvas(), 55, 55), SceneColors::TransparentFill);
    QCOMPARE(rgb(game->gameCanvas(), 500, 200), SceneColors::Ray);  // the shot is fired anyway
}

// A press with the right button picks the object up, but the image follows only while the left
// button is held alone. The release therefore drops the object where it was, and the shot is fired
// as after any other drop.
void TestGameWindow::otherButtonsDropInPlace()
{
    Game* game = playDefaultGame();
    QVERIFY(game);
    const QList<QPoint> square = verticesOf(4);
    QTest::mousePress(game, Qt::RightButton, {}, QPoint(55, 55));
    QVERIFY(game->picDrag->isVisible());
    moveMouse(game, QPoint(55, 155), Qt::RightButton);
    QCOMPARE(game->picDrag->pos(), QPoint(20, 20));
    // With both buttons held the image must stay as well, so a test for the left button being
    // among those held would not be enough in the move handler.
    moveMouse(game, QPoint(55, 155), Qt::LeftButton | Qt::RightButton);
    QCOMPARE(game->picDrag->pos(), QPoint(20, 20));
    QTest::mouseRelease(game, Qt::RightButton, {}, QPoint(55, 155));
    QVERIFY(!game->picDrag->isVisible());
    QCOMPARE(verticesOf(4), square);
    QCOMPARE(rgb(game->gameCanvas(), 55, 55), SceneColors::TransparentFill);
    QCOMPARE(rgb(game->gameCanvas(), 500, 200), SceneColors::Ray);

    // A press beside every object starts nothing; its release still shoots.
    RedrawGameWithOverlay(*game);
    // The redraw has wiped the ray of the first shot. Without this check, the ray pixel at the end
    // could be left over from before.
    QCOMPARE(rgb(game->gameCanvas(), 500, 200), SceneColors::Background);
    QTest::mousePress(game, Qt::LeftButton, {}, QPoint(400, 150));
    QVERIFY(!game->picDrag->isVisible());
    QTest::mouseRelease(game, Qt::LeftButton, {}, QPoint(400, 150));
    QCOMPARE(rgb(game->gameCanvas(), 500, 200), SceneColors::Ray);
}

void TestGameWindow::hoverTellsWhatIsUnderTheMouse()
{
    Game* game = playDefaultGame();
    QVERIFY(game);
    // Qt sends moves without a held button only to widgets that track the mouse. The test sends
    // its events directly, which would work without tracking, so the setting is checked on its
    // own.
    QVERIFY(game->hasMouseTracking());
    moveMouse(game, QPoint(110, 56), Qt::NoButton);
    QCOMPARE(statusLine(*main), QStringLiteral("This is object #2, Reflective Mirror. Index of Refraction: 0"));
    moveMouse(game, QPoint(400, 200), Qt::NoButton);
    QCOMPARE(statusLine(*main),
             QStringLiteral("This is the game. You apply your knowledge of light behavior in this window."));
}

void TestGameWindow::targetTakesItsOwnClicks()
{
    Game* game = playDefaultGame();
    QVERIFY(game);
    // The target's picture box lies over the square; a click on it is not the window's.
    game->picTarget->setGeometry(46, 46, 18, 18);
    // A marker text: if the press reached the game window, the description of the object under the
    // mouse would replace it.
    SetStatusText(QStringLiteral("busy"));
    // Qt passes a mouse event that a child ignores on to its parent, so the target has to accept
    // the press and the release. Otherwise object 4 below it would be picked up and a shot fired.
    QTest::mousePress(game->picTarget, Qt::LeftButton, {}, QPoint(9, 9));
    QCOMPARE(game->Drag.DragObject, int16_t(0));
    QVERIFY(!game->picDrag->isVisible());
    QTest::mouseRelease(game->picTarget, Qt::LeftButton, {}, QPoint(9, 9));
    QCOMPARE(statusLine(*main), QStringLiteral("busy"));
    QCOMPARE(rgb(game->gameCanvas(), 500, 200), SceneColors::Background);  // no shot
}

// The modifiers matter: R works with or without Shift but not with Ctrl, and Esc works only
// without Shift. Esc redraws like R and also asks for a stop.
void TestGameWindow::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("redraws");
    QTest::addColumn<bool>("stops");
    QTest::newRow("R") << int(Qt::Key_R) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << false;
    QTest::newRow("r") << int(Qt::Key_R) << Qt::KeyboardModifiers() << true << false;
    QTest::newRow("Ctrl+R") << int(Qt::Key_R) << Qt::KeyboardModifiers(Qt::ControlModifier) << false << false;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true << true;
    QTest::newRow("Shift+Esc") << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << false;
    QTest::newRow("other") << int(Qt::Key_X) << Qt::KeyboardModifiers() << false << false;
}

void TestGameWindow::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, redraws);
    QFETCH(bool, stops);
    Game* game = playDefaultGame();
    QVERIFY(game);
    SetStatusText(QStringLiteral("busy"));
    // Plants a stray pixel in an empty part of the drawing. A redraw wipes it to the background
    // and any other key leaves it, which tells the two cases apart.
    game->gameCanvas().PSet(300, 150, SceneColors::Ray);
    QTest::keyClick(game, Qt::Key(key), modifiers);
    QCOMPARE(rgb(game->gameCanvas(), 300, 150), redraws ? SceneColors::Background : SceneColors::Ray);
    QCOMPARE(rgb(game->gameCanvas(), 480, 200), SceneColors::MirrorOutline);  // the beam's dot stays
    QCOMPARE(statusLine(*main), stops ? QStringLiteral("Ready") : QStringLiteral("busy"));
    // The flag is an integer that holds -1 for true and 0 for false, so it is compared with those
    // exact values.
    QCOMPARE(state().StopRequested, int16_t(stops ? -1 : 0));
}

// The typed texts are given in the order of the prompts, and their number is also the number of
// prompts the command must show: two for a rotation, three for a shift, one for the main index.
void TestGameWindow::menuItemsRunTheGameCommands_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("firstPrompt");
    QTest::newRow("Rotate") << "mnuGRotateObject" << QStringList{"4", "90"}
                            << "Enter the number of the object you want to rotate (1-4):";
    QTest::newRow("Shift") << "mnuGShiftObject" << QStringList{"4", "10", "-5"}
                           << "Enter the number of the object you want to shift (1-4):";
    QTest::newRow("Index") << "mnuGSetRefractionIndex" << QStringList{"4", "0"}
                           << "Enter the number of the object that you want to have its index of refraction changed "
                              "(1-4):";
    QTest::newRow("Main index") << "mnuGMainRefractionIndex" << QStringList{"1.33"}
                                << "Enter the index of refraction for the places without objects (1-32767):";
}

void TestGameWindow::menuItemsRunTheGameCommands()
{
    QFETCH(QString, item);
    QFETCH(QStringList, typed);
    QFETCH(QString, firstPrompt);
    Game* game = playDefaultGame();
    QVERIFY(game);
    // Button 1 is OK, so each answer confirms its text. The answers must be queued before the
    // trigger, because the command shows all its prompts before the trigger returns.
    for (const QString& t : typed) dialogs->msgBoxExAnswers << MsgBoxExAnswer{1, t};
    const QList<QPoint> square = verticesOf(4);
    main->findChild<QAction*>(item)->trigger();
    QCOMPARE(dialogs->msgBoxExRequests.size(), typed.size());
    QCOMPARE(dialogs->msgBoxExRequests[0].Prompt, firstPrompt);
    QCOMPARE(dialogs->msgBoxExRequests[0].Button1Caption, QStringLiteral("&OK"));
    QCOMPARE(dialogs->msgBoxExRequests[0].Button2Caption, QStringLiteral("&Cancel"));
    // The rows share this body, so each check applies only to its own item. A shift of (10, -5)
    // goes right and up, as y grows downwards.
    if (item == QLatin1String("mnuGShiftObject")) QCOMPARE(verticesOf(4), shifted(square, {10, -5}));
    if (item == QLatin1String("mnuGRotateObject")) QCOMPARE(GameScene().at(4).CenterX, 55.0f);
    if (item == QLatin1String("mnuGSetRefractionIndex")) QCOMPARE(GameScene().at(4).RefractionIndex, 0.0f);
    if (item == QLatin1String("mnuGMainRefractionIndex")) QCOMPARE(GameScene().MainRefractionIndex, 1.33f);
    // Each change fires a shot after the redraw.
    QCOMPARE(rgb(game->gameCanvas(), 500, 200), SceneColors::Ray);

    dialogs->messages.clear();
    // The score is set directly, with different numbers for won and played, so that swapped values
    // in the text would be noticed.
    GameScene().GamesWon = 2;
    GameScene().GamesPlayed = 3;
    main->findChild<QAction*>(QStringLiteral("mnuViewScore"))->trigger();
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].prompt, QStringLiteral("You have won 2 games out of 3 games currently."));
}

void TestGameWindow::gameSettingsTakeTheWindow()
{
    Game* game = playDefaultGame();
    QVERIFY(game);
    // The address is kept to show that resizing changes the canvas in place. References from
    // gameCanvas() then stay valid across a change of settings.
    frame::Canvas* canvas = &game->gameCanvas();
    GameFileSettings settings;
    settings.window = ExperimentWindowSize{6000, 3000};
    settings.timerOn = false;
    settings.allowIndex = false;
    game->applyGameSettings(settings);
    // The sizes are in twips, 15 to a pixel: 6000 by 3000 gives 400 by 200 for the whole
    // subwindow. The canvas is smaller, as it covers only the area inside the frame.
    QCOMPARE(game->subWindow()->size(), QSize(400, 200));
    QCOMPARE(&game->gameCanvas(), canvas);  // one drawing for the window's life
    QCOMPARE(game->gameCanvas().PixelSize(), game->subWindow()->contentsRect().size());
    // No time limit: the timer is stopped, not run with a zero interval.
    QVERIFY(!game->GameTimer->isActive());
    // The interval stays at one second, so starting the timer again later needs no new value.
    QCOMPARE(game->GameTimer->interval(), 1000);
    for (const char* name : {"mnuGSetRefractionIndex", "mnuGMainRefractionIndex"})
        QVERIFY(!main->findChild<QAction*>(QLatin1String(name))->isEnabled());
    QVERIFY(main->findChild<QAction*>(QStringLiteral("mnuGRotateObject"))->isEnabled());

    // The size is in force at once also while the window is hidden, as it is while a
    // game is chosen on loading, before the window is first shown.
    game->subWindow()->hide();
    settings.window = ExperimentWindowSize{4500, 3300};
    settings.timerOn = true;
    settings.allowIndex = true;
    game->applyGameSettings(settings);
    // Checked before the window is shown again: Qt holds back the resize event of a hidden widget
    // until it is shown, so the canvas cannot wait for that event to get its new size.
    QCOMPARE(game->gameCanvas().PixelSize(), game->subWindow()->contentsRect().size());
    game->subWindow()->show();
    QCOMPARE(game->size(), game->gameCanvas().PixelSize());
    QVERIFY(game->GameTimer->isActive());
    QVERIFY(main->findChild<QAction*>(QStringLiteral("mnuGMainRefractionIndex"))->isEnabled());

    // A game file asking for 1 by 1 twips gets a window with its title bar and some
    // workspace.
    settings.window = ExperimentWindowSize{1, 1};
    // One twip is less than a pixel, so the size from the file cannot be used as it is. The checks
    // ask for the height of the title bar plus 24 pixels, and for a canvas of at least 24 by 24.
    game->applyGameSettings(settings);
    QMdiSubWindow* sub = game->subWindow();
    QVERIFY(sub->height() >= sub->contentsMargins().top() + 24);
    QVERIFY(sub->width() >= sub->minimumSizeHint().width());
    QVERIFY(game->gameCanvas().PixelWidth() >= 24 && game->gameCanvas().PixelHeight() >= 24);
}

void TestGameWindow::timerDoesNotTickIntoAGameBox_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("score") << "mnuViewScore";
    QTest::newRow("typed number") << "mnuGRotateObject";
    QTest::newRow("End current game?") << "mnuGOpenGame";
}

void TestGameWindow::timerDoesNotTickIntoAGameBox()
{
    QFETCH(QString, item);
    Game* game = playDefaultGame();
    QVERIFY(game);
    GameSceneRecord& g = GameScene();
    // Two seconds short of the limit of 60. If the ticks counted while the box is open, the 2300
    // ms in it would be enough to end the game.
    g.TimerSeconds = 58;
    // The spy shows that the timer kept firing during the box. The count must stand still because
    // the ticks are passed over, not because no tick came.
    QSignalSpy ticks(game->GameTimer, &QTimer::timeout);
    // Stays at -1 if no box opens, so the comparison with 58 also proves that the command showed
    // one.
    int16_t secondsInBox = -1;
    // The box stays open for more than two of the timer's seconds.
    auto holdOpen = [&] {
        // qWait runs the event loop, so the timer's events arrive here just as they would while a
        // real box is open.
        QTest::qWait(2300);
        secondsInBox = g.TimerSeconds;
    };
    dialogs->onMessage = [&](const frame::MessageBoxCall&) { holdOpen(); };
    dialogs->onMsgBoxEx = [&](frame::MsgBoxExRequestRecord&) { holdOpen(); };
    dialogs->answers = {frame::vbNo};                   // End current game? No
    dialogs->msgBoxExAnswers = {MsgBoxExAnswer{2, {}}};  // Cancel
    main->findChild<QAction*>(item)->trigger();
    QVERIFY(ticks.size() >= 2);
    QCOMPARE(secondsInBox, int16_t(58));
    QCOMPARE(g.GamesPlayed, int16_t(0));
    for (const frame::MessageBoxCall& m : dialogs->messages) QVERIFY(m.prompt != QStringLiteral("Your time is up!!"));

    // Outside a box the timer counts again, and the time runs out.
    dialogs->onMessage = nullptr;
    // The time-out's box must be the first one in the list for the check below.
    dialogs->messages.clear();
    // From 58 the count needs two more ticks to reach 60. They come within two seconds, and the
    // limit of three leaves some room.
    QTRY_COMPARE_WITH_TIMEOUT(g.GamesPlayed, int16_t(1), 3000);
    QCOMPARE(dialogs->messages[0].prompt, QStringLiteral("Your time is up!!"));
}

void TestGameWindow::newGameStartsItsOwnCount()
{
    Game* game = playDefaultGame();
    QVERIFY(game);
    GameSceneRecord& g = GameScene();
    g.TimerSeconds = 59;
    // Yes to "End current game?", and Open Game loads the default game again.
    main->findChild<QAction*>(QStringLiteral("mnuGOpenGame"))->trigger();
    QCOMPARE(dialogs->messages[0].prompt, QStringLiteral("End current game?"));
    // The count stood at 59, so a count carried over into the new game would run out at its very
    // first tick.
    QCOMPARE(g.TimerSeconds, int16_t(0));
    QVERIFY(game->GameTimer->isActive());
    QVERIFY(game->GameTimer->remainingTime() > 500);  // a whole second again
    // Between 500 and 1000 ms remain until the first tick, and the second comes a second after
    // that, so past 1500 ms. A wait of 1300 ms therefore sees exactly one tick.
    QTest::qWait(1300);
    QCOMPARE(g.GamesPlayed, int16_t(0));
    QCOMPARE(g.TimerSeconds, int16_t(1));
}

// The game runs out in the middle of a drag. The drag must be dropped without moving the object,
// since no release will come to finish it.
void TestGameWindow::timeOutEndsADrag()
{
    Game* game = playDefaultGame();
    QVERIFY(game);
    const QList<QPoint> square = verticesOf(4);
    QTest::mousePress(game, Qt::LeftButton, {}, QPoint(55, 55));
    moveMouse(game, QPoint(55, 155), Qt::LeftButton);
    GameScene().TimerSeconds = 59;
    // The time-out's box takes the mouse; the drag's release never reaches the window.
    QTRY_COMPARE_WITH_TIMEOUT(GameScene().GamesPlayed, int16_t(1), 2000);
    QCOMPARE(dialogs->messages[0].prompt, QStringLiteral("Your time is up!!"));
    QCOMPARE(game->Drag.DragObject, int16_t(0));
    QVERIFY(!game->picDrag->isVisible());
    // A later press beside every object and its release move nothing.
    QTest::mousePress(game, Qt::LeftButton, {}, QPoint(400, 150));
    QTest::mouseRelease(game, Qt::LeftButton, {}, QPoint(400, 150));
    // If the drag were still remembered, the release at (400, 150) would drop the square there.
    QCOMPARE(verticesOf(4), square);
}

void TestGameWindow::noKeepsTheWholeProgramOpen()
{
    Game* game = playDefaultGame();
    QVERIFY(game);
    // The guarded pointer turns null when the game is deleted, so it can be tested when a plain
    // pointer would dangle.
    QPointer<Game> alive(game);
    dialogs->answers = {frame::vbNo};
    QVERIFY(!main->close());
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].prompt, QStringLiteral("End current game?"));
    QCOMPARE(dialogs->messages[0].style, int(frame::vbYesNo | frame::vbQuestion));
    QCOMPARE(dialogs->messages[0].title, QStringLiteral("Raybench"));
    QVERIFY(main->isVisible());
    QVERIFY(!ends->ended());
    // Closed windows may be deleted later through the event queue. Carrying out such deletions now
    // makes the next check meaningful: a game already marked for deletion would be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive);
    QVERIFY(game->isVisible());
    QCOMPARE(GameScene().ObjectCount, int16_t(4));
    // Refusing must leave the game running, not just open: the timer goes on and the menu stays.
    QVERIFY(game->GameTimer->isActive());
    QVERIFY(main->mnuGameMenu->menuAction()->isVisible());

    // Yes: the score, then the program ends.
    dialogs->messages.clear();
    // The one scripted No was used up by the first attempt, so this time the question gets the
    // default answer.
    QVERIFY(main->close());
    QCOMPARE(dialogs->messages.size(), 2);
    QCOMPARE(dialogs->messages[1].prompt,
             QStringLiteral("You won 0 games out of 0 games. You didn't even complete one game. "
                            "I hope you will soon."));
    // The list must hold a single 0: the program ends once, and with success.
    QCOMPARE(ends->codes, QList<int>{0});
}

void TestGameWindow::closingTheGameWindowEndsTheGame()
{
    Game* game = playDefaultGame();
    QVERIFY(game);
    QPointer<Game> alive(game);
    QVERIFY(game->subWindow()->close());
    QCOMPARE(dialogs->messages.size(), 2);
    QCOMPARE(GameScene().ObjectCount, int16_t(0));
    // The game object can still be read here because its deletion is deferred. After the deferred
    // deletions below, the pointer must not be used.
    QVERIFY(!game->GameTimer->isActive());
    QAction* menu = main->mnuGameMenu->menuAction();
    QVERIFY(!menu->isVisible());
    QVERIFY(!menu->isEnabled());
    QCOMPARE(statusLine(*main), QStringLiteral("Ready"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);
    QVERIFY(!GameWindow());
    QVERIFY(main->mdiArea()->subWindowList().isEmpty());
    // Closing the game alone ends only the game; the main window and the program go on.
    QVERIFY(!ends->ended());

    // The menu item opens a new game.
    dialogs->messages.clear();
    QVERIFY(openGame());
    QCOMPARE(dialogs->messages[0].prompt, QStringLiteral("Do you want to load the default game?"));
    // The close emptied the scene, so a count of 4 shows that it was loaded afresh.
    QCOMPARE(GameScene().ObjectCount, int16_t(4));
}

// Supplies main() with a QApplication and runs the private slots as tests. The moc output is
// included below it because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestGameWindow)
#include "tst_gamewindow.moc"
