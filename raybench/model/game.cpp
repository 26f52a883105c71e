/*
 * Runs the rounds of the game: it loads a game, places a target and a beam at random, traces the
 * beam through the objects and decides whether the round is won or timed out. The state shared by
 * these functions is the record returned by GameScene(), which holds the objects, target, beam,
 * current ray and counters, while GameHost supplies the canvas and windows. StartGame sets up a
 * game and plays the first shot; a win in PlayGameShot or a timeout in GameTimerTick leads to
 * nextRound, which returns to StartGame when no target or beam fits. The target is placed before
 * the beam, and both before the scene is redrawn. GamePause objects span set-up and message boxes
 * so that timer ticks arriving meanwhile are not counted.
 */
#include "game.h"

#include "dialogs.h"
#include "geometry.h"
#include "msgboxex.h"
#include "numbers.h"
#include "platform/random.h"
#include "platform/windows.h"
#include "raystep.h"
#include "scenedraw.h"
#include "state.h"

#include <cmath>
#include <initializer_list>

namespace raybench {
namespace {

const QString kProduct = QStringLiteral("Raybench");
const QString kDef = QStringLiteral("Def");
constexpr int kPlacementTries = 1000;
// Start points of a beam that land on no background pixel are drawn again without
// counting a try; this bounds them for a window that shows no background at all.
constexpr int kBeamRedraws = 100000;

// Counts the live GamePause objects. A counter is needed because pauses nest: a box opened inside
// StartGame raises it to 2, and closing that box must leave the game paused at 1.
int pauseDepth = 0;

int box(const QString& prompt, int style, const QString& title = kProduct)
{
    // Lives until the box is dismissed, so the seconds a player spends reading a message do not
    // count against the round.
    GamePause pause;
    return frame::MsgBox(prompt, style, title);
}

using frame::platform::ScreenPointer;
using frame::platform::SetScreenPointer;

// Rounds to the nearest integer with ties going to the even one, so 2.5 gives 2 and 3.5 gives 4.
int32_t whole(float v)
{
    const double r = frame::RoundHalfEven(static_cast<double>(v));
    // The limits keep the cast within int32_t, since converting an out-of-range double is
    // undefined. The test is negated so that NaN, which fails every comparison, also lands here;
    // it comes out as -2000000000.
    if (!(r > -2e9 && r < 2e9)) return r > 0 ? 2000000000 : -2000000000;
    return static_cast<int32_t>(r);
}

void clearCanvas(GameHost& host)
{
    ClearScene(host.gameCanvas());
    host.canvasChanged();
}

// Builds one object of the built-in game. The centre and maxWidth are taken as given, not computed
// from the vertices, so they must be changed together with them. maxWidth is roughly the distance
// from the centre to the farthest vertex: for the square from 30 to 80 around (55,55) that is 25 *
// sqrt(2), about 35.
SceneObject defaultObject(float index, std::initializer_list<QPoint> vertices, float cx, float cy, int16_t maxWidth,
                          const QString& type)
{
    SceneObject o;
    o.RefractionIndex = index;
    int k = 0;
    for (const QPoint& p : vertices) {
        // Incremented before use because vertices are stored from index 1. A triangle fills slots
        // 1 to 3 and k ends as 3, the vertex count.
        ++k;
        o.X[size_t(k)] = static_cast<int16_t>(p.x());
        o.Y[size_t(k)] = static_cast<int16_t>(p.y());
    }
    o.NumVertices = static_cast<int16_t>(k);
    o.CenterX = cx;
    o.CenterY = cy;
    o.MaxWidth = maxWidth;
    o.ObjectType = type;
    return o;
}

// Asks for the game to play until one is loaded: the built-in game or a file.
void chooseGame(GameHost& host)
{
    GameSceneRecord& game = GameScene();
    auto loadDefault = [&] {
        game.clear();
        host.setStatusText(kDef);
        clearCanvas(host);
        host.applyGameSettings(LoadDefaultGame());
        // A new game counts its own seconds, so its first target gets the whole period.
        game.TimerSeconds = 0;
    };
    auto wantsDefault = [] {
        return box(QStringLiteral("Do you want to load the default game?"), frame::vbYesNo | frame::vbQuestion) ==
               frame::vbYes;
    };
    // The outer loop offers the default game and the inner one asks for a file. Cancelling the
    // file dialog and declining the default repeats only the inner loop, while a refused file
    // breaks out to the outer one. The function returns only with a game loaded.
    for (;;) {
        if (host.askDefaultGame() && wantsDefault()) return loadDefault();
        for (;;) {
            const QString file = host.chooseGameFile();
            if (file.isEmpty()) {
                box(QStringLiteral("You must select a file!!"), frame::vbInformation | frame::vbSystemModal);
                if (wantsDefault()) return loadDefault();
                continue;
            }
            game.clear();
            host.setStatusText(kDef);
            clearCanvas(host);
            GameFileSettings settings;
            if (ReadGameFile(file, settings)) {
                host.applyGameSettings(settings);
                game.GamesWon = 0;
                game.GamesPlayed = 0;
                game.TimerSeconds = 0;
                return;
            }
            box(CorruptFileMessage(file), frame::vbInformation | frame::vbSystemModal);
            // Drops whatever the failed read had already put into the scene before the player
            // chooses again.
            game.clear();
            host.setStatusText(kDef);
            clearCanvas(host);
            break;
        }
    }
}

// The path of the round's new beam, drawn without scoring.
void traceWithoutScoring(GameHost& host)
{
    // Touching the target does not end this trace; it stops when the ray leaves the window or the
    // step limit is used up. The counters stay as they are, so a new beam that happens to hit the
    // target wins nothing.
    frame::Canvas& canvas = host.gameCanvas();
    const int16_t limit = GameScene().NumIterations;
    for (int i = 0; i <= limit; ++i) {
        if (TraceGameRayStep(canvas) == GameRayStepResult::Left) break;
    }
    host.canvasChanged();
}

// A new target and beam for the same objects; when either cannot be placed, the game
// starts over with its objectives.
void nextRound(GameHost& host)
{
    // Passing 1 keeps the loaded game: StartGame shows the objectives and tries the placement
    // again, and offers a choice of game only if that fails too.
    if (!PlaceGameTarget(host)) return StartGame(host, 1);
    host.showGameWindow();
    if (!PickGameBeam(host)) return StartGame(host, 1);
    RedrawGameScene(host);
    GameOverlay(host);
    traceWithoutScoring(host);
}

}  // namespace

bool GameHost::askNumber(const QString& prompt, const QString& title, double& value)
{
    GamePause pause;
    const QString text =
        frame::ShowMessageBoxEx(prompt, title, true, QString(), 2, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    // Button 2 is Cancel, the second caption passed above. On that path value is left untouched,
    // so callers must check the result before using it.
    if (frame::MsgBoxExButton() == 2) return false;
    value = frame::Val(text);
    return true;
}

GamePause::GamePause() { ++pauseDepth; }
GamePause::~GamePause() { --pauseDepth; }
bool GamePaused() { return pauseDepth > 0; }

void SeedGameRandom()
{
    // Keeps the seeding to one time per process; later calls return without disturbing the random
    // sequence.
    static bool seeded = false;
    if (seeded) return;
    seeded = true;
    frame::platform::Randomize();
}

QString GameFileFilter()
{
    // Pairs of a caption and its patterns separated by bars, with several patterns in one entry
    // separated by semicolons. An odd number of parts would shift every later pair.
    return QStringLiteral(
        "Raybench File (*.exp, *.gam)|*.exp;*.gam|Game File (*.gam)|*.gam|Experiment File (*.exp)|*.exp|"
        "Text File (*.txt)|*.txt|Document (*.doc)|*.doc|All Files (*.*)|*.*");
}

// A skip of 0 asks for a game first; any other value starts with the one already loaded. The loop
// repeats until both a target and a beam have been placed, then the first shot is played with the
// pause still held.
void StartGame(GameHost& host, int16_t skip)
{
    GamePause pause;
    GameSceneRecord& game = GameScene();
    bool choose = skip == 0;
    for (;;) {
        if (choose) chooseGame(host);
        choose = true;  // a failed placement sends the player back to the choice
        ShowGameObjectives();
        if (!PlaceGameTarget(host)) continue;
        host.showGameWindow();
        if (!PickGameBeam(host)) continue;
        RedrawGameScene(host);
        frame::Canvas& canvas = host.gameCanvas();
        // Draws the first stretch at twice its length in the same direction: a start of (100,100)
        // and a next point of (106,96) give a line ending at (112,92).
        DrawRayLine(canvas, game.RayStartX, game.RayStartY, game.RayStartX + 2.0f * (game.RayNextX - game.RayStartX),
                    game.RayStartY + 2.0f * (game.RayNextY - game.RayStartY));
        DrawBeamDot(canvas, game.BeamStartX, game.BeamStartY);
        host.canvasChanged();
        PlayGameShot(host);
        return;
    }
}

// Fills the scene record directly, but only returns the window size, timer and menu settings; the
// caller has to pass them to the host. The size is in twips: at 15 twips per pixel, 7950 by 4110
// is 530 by 274 pixels.
GameFileSettings LoadDefaultGame()
{
    GameSceneRecord& game = GameScene();
    game.clear();
    game.MainRefractionIndex = 1.0f;
    game.TimerInterval = 60;
    game.RequiredIterations = 6;
    game.NumIterations = 24;
    game.AllowSetRefractionIndex = 1;
    game.TargetRadius = 9;
    game.GameDescription = QStringLiteral("This is the default game.");
    box(QStringLiteral("Game Description: ") + game.GameDescription, frame::vbOKOnly);
    game.append(
        defaultObject(1.36f, {{140, 30}, {140, 80}, {190, 30}}, 156, 46, 37, QStringLiteral("Transparent Triangle")));
    game.append(defaultObject(0.0f, {{110, 30}, {110, 80}}, 110, 55, 25, QStringLiteral("Reflective Mirror")));
    game.append(defaultObject(1.24f, {{190, 80}, {240, 30}, {320, 30}, {270, 80}}, 255, 55, 70,
                              QStringLiteral("Transparent Quadrilateral")));
    game.append(defaultObject(1.72f, {{30, 30}, {30, 80}, {80, 80}, {80, 30}}, 55, 55, 35,
                              QStringLiteral("Transparent Quadrilateral")));
    GameFileSettings settings;
    settings.window = ExperimentWindowSize{7950, 4110};
    settings.timerOn = true;
    settings.allowIndex = true;
    return settings;
}

QString GameObjectivesText()
{
    // The wording follows the same values the game plays by. An interval of 0 means no time limit,
    // matching GameTimerTick, which ignores intervals below 1. Only an AllowSetRefractionIndex of
    // exactly 1 is described as permission.
    const GameSceneRecord& g = GameScene();
    QString text =
        QStringLiteral("Your objective to use the objects provided to make the light beam hit the circular target. ");
    if (g.TimerInterval != 0)
        text += QStringLiteral("You have ") + QString::number(g.TimerInterval) +
                QStringLiteral(" seconds to hit the target before it moves to a different location. ");
    else
        text += QStringLiteral("You have an unlimited amount of time to hit the target which will not move. ");
    text += QStringLiteral("The light beam must hit a boundary ") + QString::number(g.RequiredIterations) +
            QStringLiteral(" times in order for you to win. ");
    text += QStringLiteral("The light beam will fade away after hitting ") + QString::number(g.NumIterations) +
            QStringLiteral(" boundaries. ");
    text += g.AllowSetRefractionIndex == 1
                ? QStringLiteral("You are allowed to set an object's index of refraction. ")
                : QStringLiteral("You are not allowed to set an object's index of refraction. ");
    text += QStringLiteral("The radius of the target will be ") + QString::number(g.TargetRadius) +
            QStringLiteral(" pixels.");
    return text;
}

void ShowGameObjectives()
{
    box(GameObjectivesText(), frame::vbInformation, QStringLiteral("Raybench - Game Objectives"));
}

// Tries random centres until one is far enough from every object, and gives up after
// kPlacementTries. On success the target is stored in the record and shown through the host; on
// failure the player is told, and the caller must choose what happens next.
bool PlaceGameTarget(GameHost& host)
{
    GameSceneRecord& g = GameScene();
    SetScreenPointer(ScreenPointer::Hourglass);
    host.setStatusText(QStringLiteral("Please Wait... Placing target... This may take a while..."));
    const frame::Canvas& canvas = host.gameCanvas();
    const int radius = g.TargetRadius;
    // The whole target, not only its centre, lies inside the window: the centre keeps its
    // radius from every edge. A window too small for it leaves no place.
    const int spanX = canvas.PixelWidth() - 2 * radius + 1;
    // The + 1 makes both end positions reachable. With a height of 274 and a radius of 9 the span
    // is 257, so y runs from 9 to 265 and the target's lower edge can just reach 274.
    const int spanY = canvas.PixelHeight() - 2 * radius + 1;
    for (int tries = 0; tries < kPlacementTries; ++tries) {
        const int x = radius + static_cast<int>(std::floor(frame::platform::Rnd() * static_cast<float>(spanX)));
        const int y = radius + static_cast<int>(std::floor(frame::platform::Rnd() * static_cast<float>(spanY)));
        // Starting as true when a span is below 1 rejects every try, so the meaningless x and y of
        // a window that is too small are never stored.
        bool tooClose = spanX < 1 || spanY < 1;
        for (int i = 1; i <= g.ObjectCount && g.valid(i) && !tooClose; ++i) {
            const SceneObject& o = g.at(i);
            const double d = PixelDistance(static_cast<double>(x), static_cast<double>(y),
                                           frame::RoundHalfEven(o.CenterX), frame::RoundHalfEven(o.CenterY));
            // Demands twice the sum of the two radii, leaving room around the object. An object
            // with MaxWidth 37 and a target of radius 9 need at least 2 * 46 = 92 pixels between
            // their centres.
            tooClose = d < 2.0 * (static_cast<double>(o.MaxWidth) + radius);
        }
        if (tooClose) continue;
        g.TargetX = static_cast<float>(x);
        g.TargetY = static_cast<float>(y);
        host.showTarget(QRect(x - radius, y - radius, 2 * radius, 2 * radius), TargetPicture(radius));
        host.setStatusText(kDef);
        return true;  // the hourglass stays until the next redraw or ray step
    }
    box(QStringLiteral("Raybench is unable to find a target that is not close to an object!! You will have to select a "
                       "new game file."),
        frame::vbExclamation);
    host.setStatusText(kDef);
    SetScreenPointer(ScreenPointer::Default);
    return false;
}

// Looks for a start on a background pixel whose short first segment crosses no object. Only
// candidates that reach the crossing test use up a try; the others count against the separate
// redraw limit, so both conditions are needed for the loop to end.
bool PickGameBeam(GameHost& host)
{
    GameSceneRecord& g = GameScene();
    SetScreenPointer(ScreenPointer::Hourglass);
    host.setStatusText(QStringLiteral("Please Wait... Selecting Light Beam... This may take a while..."));
    const frame::Canvas& canvas = host.gameCanvas();
    const float width = static_cast<float>(canvas.PixelWidth());
    const float height = static_cast<float>(canvas.PixelHeight());
    int tries = 0;
    int redraws = 0;
    while (tries < kPlacementTries && redraws < kBeamRedraws) {
        const float x = frame::platform::Rnd() * width;
        const float y = frame::platform::Rnd() * height;
        const int32_t px = whole(x), py = whole(y);
        if (canvas.PixelColor(px, py) != SceneColors::Background) {
            ++redraws;
            continue;
        }
        // Shifts each coordinate by -12 to +12 pixels, which sets the beam's direction: a random
        // value of 0.75 moves it by +6.
        const float nx = x + (frame::platform::Rnd() - 0.5f) * 24.0f;
        const float ny = y + (frame::platform::Rnd() - 0.5f) * 24.0f;
        // Every object counts here, whichever the crossing tests skipped last.
        if (!SegmentCrossesList(g, px, py, whole(nx), whole(ny), NoExcludedObject)) {
            // Stored twice on purpose: the Ray fields describe the segment being traced, while the
            // Beam fields keep the origin from which PlayGameShot restarts.
            g.RayStartX = g.BeamStartX = x;
            g.RayStartY = g.BeamStartY = y;
            g.RayNextX = g.BeamNextX = nx;
            g.RayNextY = g.BeamNextY = ny;
            // The search is over: the wait text must not stay while the player plays.
            host.setStatusText(kDef);
            return true;
        }
        ++tries;
    }
    box(QStringLiteral(
            "Raybench is unable to find a light beam that does not intersection an object!! You will have to "
            "select a new game file."),
        frame::vbExclamation);
    host.setStatusText(kDef);
    SetScreenPointer(ScreenPointer::Default);
    return false;
}

bool GameSegmentCrossesObjects(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // The excluded object is the one last set in the shared state, for example by
    // GameObjectCrossesOthers, so the answer depends on earlier calls and not only on the four
    // coordinates.
    return SegmentCrossesList(GameScene(), x1, y1, x2, y2, state().ExcludedObject);
}

bool GameObjectCrossesOthers(int16_t n)
{
    // This outlives the call: later GameSegmentCrossesObjects calls go on skipping object n until
    // the state is changed.
    state().ExcludedObject = n;
    return ObjectCrossesOthersInList(GameScene(), n);
}

void RedrawGameScene(GameHost& host)
{
    SetScreenPointer(ScreenPointer::Hourglass);
    DrawScene(host.gameCanvas(), GameScene());
    host.sceneRedrawn();
    // Also ends the hourglass that a successful PlaceGameTarget or PickGameBeam leaves on.
    SetScreenPointer(ScreenPointer::Default);
}

void GameOverlay(GameHost& host)
{
    const GameSceneRecord& g = GameScene();
    frame::Canvas& canvas = host.gameCanvas();
    DrawRayLine(canvas, g.RayStartX, g.RayStartY, g.RayNextX, g.RayNextY);
    DrawBeamDot(canvas, g.BeamStartX, g.BeamStartY);
    host.canvasChanged();
}

void RedrawGameWithOverlay(GameHost& host)
{
    RedrawGameScene(host);
    GameOverlay(host);
}

// Advances the ray by one step and reports how it ended. The callbacks test both a segment ending
// at an object and one leaving the window, and gather the outcome in touched, since RayStep's own
// result says nothing about the target.
GameRayStepResult TraceGameRayStep(frame::Canvas& canvas)
{
    GameSceneRecord& g = GameScene();
    CanvasRaySurface surface(canvas);
    bool touched = false;
    RayStepSetup setup{g, g.MainRefractionIndex, 600.0f, {}, {}, {}};
    setup.onHit = [&](float sx, float sy, float hx, float hy) { touched = touched || RayHitsTarget(sx, sy, hx, hy); };
    setup.onEscape = [&](float sx, float sy, float ex, float ey) {
        touched = touched || RayHitsTarget(sx, sy, ex, ey);
    };
    // The beam's start stays visible on top of the path.
    setup.afterSegment = [&] { DrawBeamDot(canvas, g.BeamStartX, g.BeamStartY); };
    const RayStepResult r = RayStep(setup, RayState{g.RayStartX, g.RayStartY, g.RayNextX, g.RayNextY}, surface);
    // Checked before Left, so a ray that touches the target on its way out of the window still
    // counts as a hit.
    if (touched) return GameRayStepResult::Target;
    return r == RayStepResult::Left ? GameRayStepResult::Left : GameRayStepResult::Boundary;
}

// Measures the target centre's distance from the line a*x + b*y + c = 0 through both points, then
// rules out targets beyond the segment's x range or behind the ray. For a segment from (0,0) to
// (100,0) and a target at (50,6), a is 0, b is -100 and c is 0, so the distance is 600 / 100 = 6,
// within a radius of 9.
bool RayHitsTarget(float x1, float y1, float x2, float y2)
{
    const GameSceneRecord& g = GameScene();
    const float a = y2 - y1;
    const float b = x1 - x2;
    const float c = static_cast<float>(frame::RoundHalfEven(static_cast<double>(y1 * (x2 - x1) - x1 * (y2 - y1))));
    const double norm = std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b);
    // A segment without length has no line to measure from: it touches nothing.
    if (!(norm > 0.0) || !std::isfinite(norm)) return false;
    const double distance = std::fabs(static_cast<double>(a * g.TargetX + b * g.TargetY + c)) / norm;
    if (!(distance <= g.TargetRadius)) return false;
    // The distance was to an endless line, so the x range limits it to the segment. The margin of
    // 6 matters for steep segments: a vertical one at x = 100 has no width, and a target at x =
    // 104 would otherwise be refused.
    if (!(std::min(x1, x2) - 6.0f <= g.TargetX && g.TargetX <= std::max(x1, x2) + 6.0f)) return false;
    const float vx = g.TargetX - g.RayStartX;
    const float vy = g.TargetY - g.RayStartY;
    const float length = static_cast<float>(std::sqrt(static_cast<double>(vx) * vx + static_cast<double>(vy) * vy));
    // A ray that starts on the target's centre touches it.
    if (length == 0.0f) return true;
    // The projection of the ray's direction on the vector to the target is negative when the
    // target lies behind the start, which the line distance alone cannot tell.
    return ScalarProjection(g.RayNextX - g.RayStartX, g.RayNextY - g.RayStartY, vx, vy, length) >= 0.0f;
}

// Fires the current beam and scores it. A touch that comes too early only brings up a message: the
// target, beam and counters stay for another attempt. A win raises both counters and starts the
// next round.
void PlayGameShot(GameHost& host)
{
    GamePause pause;
    GameSceneRecord& g = GameScene();
    // Restores the ray from the beam, so each shot begins at the origin whatever an earlier trace
    // left in the Ray fields.
    g.RayStartX = g.BeamStartX;
    g.RayStartY = g.BeamStartY;
    g.RayNextX = g.BeamNextX;
    g.RayNextY = g.BeamNextY;
    // Numbers the step being traced, starting at 1. With 6 required iterations the target must be
    // touched on the sixth step or later; a touch on the fifth is refused.
    g.HitCount = 1;
    frame::Canvas& canvas = host.gameCanvas();
    const int16_t limit = g.NumIterations;
    bool touched = false;
    while (g.HitCount <= limit) {
        const GameRayStepResult r = TraceGameRayStep(canvas);
        if (r == GameRayStepResult::Left) break;
        if (r == GameRayStepResult::Target) {
            touched = true;
            break;
        }
        ++g.HitCount;
    }
    host.canvasChanged();
    if (!touched) return;  // the beam left the window or faded
    if (g.HitCount < g.RequiredIterations) {
        box(QStringLiteral("You need ") + QString::number(g.RequiredIterations) +
                QStringLiteral(" iterations to have your hit count as a win."),
            frame::vbInformation);
        return;
    }
    ++g.GamesPlayed;
    ++g.GamesWon;
    box(QStringLiteral("You hit the target!!"), frame::vbInformation);
    nextRound(host);
}

// Expects one call per second and returns true only when time ran out and a new round was set up.
// With an interval of 60, the sixtieth counted tick ends the round, which adds to the games played
// but not to those won.
bool GameTimerTick(GameHost& host)
{
    // A tick inside a box of the game, or while a round is being set up, is not counted.
    if (GamePaused()) return false;
    GameSceneRecord& g = GameScene();
    if (g.TimerInterval < 1 || g.ObjectCount < 1) return false;
    ++g.TimerSeconds;
    if (g.TimerSeconds < g.TimerInterval) return false;
    // Taken only after the GamePaused check above, which would otherwise see this pause. It stays
    // in force through the box and the next round's set-up, so ticks delivered there cannot start
    // another round.
    GamePause pause;
    g.TimerSeconds = 0;
    ++g.GamesPlayed;
    box(QStringLiteral("Your time is up!!"), frame::vbInformation);
    nextRound(host);
    return true;
}

}  // namespace raybench
