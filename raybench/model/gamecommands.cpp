/*
 * Turns numbers typed by the player into changes of the game held in GameScene(), and words the
 * score. The menu commands ask through the GameHost and pass the answers to TurnGameObject,
 * ShiftGameObject, SetGameObjectIndex or SetGameMainIndex, which check their arguments themselves
 * and so can be called without a prompt. A change that passes these checks is drawn and followed
 * by a shot from PlayGameShot; a refused one leaves the scene as it was and fires nothing. Turns
 * and shifts share placeObject, which writes the new place, tests it and may take it back.
 */
#include "gamecommands.h"

#include "dialogs.h"
#include "numbers.h"
#include "sceneedit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace raybench {
namespace {

const QString kProduct = QStringLiteral("Raybench");
// The turning constant of the game: 3.14159 / 180, not the exact pi / 180.
constexpr double kDegree = 0.017453277777777776;
constexpr double kMaxIndex = 32767.0;

// Messages and questions here go through this wrapper, so the game timer stands still while the
// player reads.
int box(const QString& prompt, int style, const QString& title = kProduct)
{
    GamePause pause;
    return frame::MsgBox(prompt, style, title);
}

// A vertex coordinate after a move; nothing when it leaves what an object can hold.
std::optional<int16_t> moved(double v)
{
    const double r = frame::RoundHalfEven(v);
    // Written as a negated range test so that NaN is refused too. The test follows the rounding:
    // 32767.4 becomes 32767 and is kept, 32767.5 becomes 32768 and is refused.
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return static_cast<int16_t>(r);
}

// Vertices are numbered from 1; the clamp keeps loops within the arrays whatever count the object
// carries.
int vertexCount(const SceneObject& o) { return std::clamp<int>(o.NumVertices, 0, MaxVertices); }

// An object number typed into a prompt: its whole value when it names a game object.
std::optional<int16_t> objectNumber(GameHost& host, const QString& prompt, const QString& title)
{
    double v = 0.0;
    // A cancelled prompt and a number out of range give the same empty result, so the commands end
    // without a message in both cases.
    if (!host.askNumber(prompt, title, v)) return std::nullopt;
    const int32_t n = RoundedValue(v);
    if (n < 1 || n > GameScene().ObjectCount) return std::nullopt;
    return static_cast<int16_t>(n);
}

// True means the message has been shown and the command should simply return.
bool noObjects()
{
    if (GameScene().ObjectCount > 0) return false;
    box(QStringLiteral("There aren't any objects!!"), frame::vbInformation);
    return true;
}

QString highest() { return QString::number(GameScene().ObjectCount); }

// Moves the object to its new vertices and centre, then the overlap test: a refusal
// gives the message and puts back the place saved before the move.
GameMoveResult placeObject(GameHost& host, int16_t n, const SceneObject& movedObject, const QString& refusal,
                           bool overlayBeforeTest)
{
    GameSceneRecord& g = GameScene();
    SceneObject& o = g.at(n);
    const ObjectPlace saved = PlaceOf(o);
    // Only the geometry is copied; whatever else the object holds, such as its refraction index,
    // stays untouched.
    o.X = movedObject.X;
    o.Y = movedObject.Y;
    o.CenterX = movedObject.CenterX;
    o.CenterY = movedObject.CenterY;
    o.MaxWidth = movedObject.MaxWidth;
    RedrawGameScene(host);
    // For a turn the ray line and beam dot are already back on the canvas when a refusal box
    // opens; for a shift they are drawn only after the test.
    if (overlayBeforeTest) GameOverlay(host);
    GameMoveResult result = GameMoveResult::Kept;
    // The test reads the object from the game list, which is why the new place had to be written
    // before it could be judged.
    if (GameObjectCrossesOthers(n)) {
        box(refusal, frame::vbExclamation);
        // The box may have let the list change under it.
        if (g.valid(n)) RestorePlace(g.at(n), saved);
        result = GameMoveResult::Undone;
        // The canvas still shows the refused place here. A shift needs no such extra redraw, as
        // the one below serves both outcomes.
        if (overlayBeforeTest) RedrawGameWithOverlay(host);
    }
    if (!overlayBeforeTest) RedrawGameWithOverlay(host);
    // The shot is fired after an undone move as well. It may start the next round, so the result
    // tells only what became of the move.
    PlayGameShot(host);
    return result;
}

}  // namespace

GameMoveResult TurnGameObject(GameHost& host, int16_t n, double degrees)
{
    GamePause pause;
    const GameSceneRecord& g = GameScene();
    if (!g.valid(n) || degrees == 0.0 || !std::isfinite(degrees)) return GameMoveResult::Ignored;
    // The turn is worked out on a copy, so a vertex that leaves the range midway abandons it with
    // the game's object unchanged.
    SceneObject turned = g.at(n);
    const double theta = degrees * kDegree;
    const double c = std::cos(theta), s = std::sin(theta);
    const double cx = turned.CenterX, cy = turned.CenterY;
    for (int k = 1; k <= vertexCount(turned); ++k) {
        // Both offsets are taken before either coordinate is overwritten, since each new
        // coordinate needs both old ones. With centre (100, 100) and 90 degrees, vertex (110, 100)
        // has offsets 10 and 0 and lands on (100, 110).
        const double x = turned.X[size_t(k)] - cx, y = turned.Y[size_t(k)] - cy;
        const auto nx = moved(cx + x * c - y * s);
        const auto ny = moved(cy + x * s + y * c);
        if (!nx || !ny) return GameMoveResult::Ignored;
        turned.X[size_t(k)] = *nx;
        turned.Y[size_t(k)] = *ny;
    }
    return placeObject(host, n, turned, QStringLiteral("The object cannot intersect any other object!!"), true);
}

GameMoveResult ShiftGameObject(GameHost& host, int16_t n, double sx, double sy)
{
    GamePause pause;
    const GameSceneRecord& g = GameScene();
    // Unlike a turn by 0 degrees, a shift by (0, 0) is not turned away here.
    if (!g.valid(n) || !std::isfinite(sx) || !std::isfinite(sy)) return GameMoveResult::Ignored;
    const std::optional<SceneObject> shifted = ShiftedObject(g.at(n), sx, sy);
    if (!shifted) {
        box(QStringLiteral("The object cannot be shifted that far."), frame::vbExclamation);
        return GameMoveResult::Ignored;
    }
    return placeObject(
        host, n, *shifted,
        QStringLiteral("The object cannot intersect any other objects. Raybench will move it back to its "
                       "original position."),
        false);
}

bool SetGameObjectIndex(GameHost& host, int16_t n, double v)
{
    GamePause pause;
    GameSceneRecord& g = GameScene();
    if (!g.valid(n)) return false;
    // 0 is let through as the mirror value, while 0.5 is refused; NaN fails both comparisons and
    // is refused as well.
    if (!(v == 0.0 || (v >= 1.0 && v <= kMaxIndex))) {
        box(QStringLiteral("Invalid Index of Refraction. Index of Refraction must be between 1 and 32767 or 0."),
            frame::vbInformation);
        return false;
    }
    SetObjectIndex(g.at(n), static_cast<float>(v));
    RedrawGameWithOverlay(host);
    PlayGameShot(host);
    return true;
}

bool SetGameMainIndex(GameHost& host, double v)
{
    GamePause pause;
    // 0 is refused here, unlike for an object: RayStep divides by the index of the medium the ray
    // enters.
    if (!(v >= 1.0 && v <= kMaxIndex)) {
        box(QStringLiteral("Invalid Index of Refraction!!"), frame::vbInformation);
        return false;
    }
    GameScene().MainRefractionIndex = static_cast<float>(v);
    RedrawGameWithOverlay(host);
    PlayGameShot(host);
    return true;
}

void OpenGameCommand(GameHost& host)
{
    GamePause pause;
    if (box(QStringLiteral("End current game?"), frame::vbYesNo | frame::vbQuestion) != frame::vbYes) return;
    // The score is told while GameScene() still holds the counts of the game being left.
    ScoreMessage(ScoreOccasion::OpenGame);
    StartGame(host, 0);
}

void GameRotateObjectCommand(GameHost& host)
{
    // Held across both prompts, so typing costs the player no time. The pause taken inside
    // TurnGameObject nests within this one.
    GamePause pause;
    if (noObjects()) return;
    const QString title = QStringLiteral("Rotate Object...");
    const auto n = objectNumber(
        host,
        QStringLiteral("Enter the number of the object you want to rotate (1-") + highest() + QStringLiteral("):"),
        title);
    if (!n) return;
    double degrees = 0.0;
    if (!host.askNumber(QStringLiteral("Enter the number of degrees you want to rotate the object:"), title, degrees))
        return;
    TurnGameObject(host, *n, degrees);
}

void GameShiftObjectCommand(GameHost& host)
{
    GamePause pause;
    if (noObjects()) return;
    const QString title = QStringLiteral("Shift Object...");
    const auto n = objectNumber(
        host, QStringLiteral("Enter the number of the object you want to shift (1-") + highest() + QStringLiteral("):"),
        title);
    if (!n) return;
    double sx = 0.0, sy = 0.0;
    if (!host.askNumber(QStringLiteral("Enter the shift for the x-coordinates:"), title, sx)) return;
    if (!host.askNumber(QStringLiteral("Enter the shift for the y-coordinates:"), title, sy)) return;
    ShiftGameObject(host, *n, sx, sy);
}

void GameSetRefractionIndexCommand(GameHost& host)
{
    GamePause pause;
    if (noObjects()) return;
    const auto n =
        objectNumber(host,
                     QStringLiteral("Enter the number of the object that you want to have its index of refraction "
                                    "changed (1-") +
                         highest() + QStringLiteral("):"),
                     QStringLiteral("Set Object's Refraction Index..."));
    if (!n) return;
    double v = 0.0;
    if (!host.askNumber(QStringLiteral("Enter the index of refraction of the object you just specified (0 = Mirror, "
                                       "1-32767 = Transparent Object):"),
                        QStringLiteral("Enter index of refraction"), v))
        return;
    SetGameObjectIndex(host, *n, v);
}

void GameMainRefractionIndexCommand(GameHost& host)
{
    GamePause pause;
    double v = 0.0;
    if (!host.askNumber(QStringLiteral("Enter the index of refraction for the places without objects (1-32767):"),
                        QStringLiteral("Enter Main Index of Refraction"), v))
        return;
    SetGameMainIndex(host, v);
}

void ViewScoreCommand()
{
    const GameSceneRecord& g = GameScene();
    box(QStringLiteral("You have won ") + QString::number(g.GamesWon) + QStringLiteral(" games out of ") +
            QString::number(g.GamesPlayed) + QStringLiteral(" games currently."),
        frame::vbOKOnly);
}

QString RatingText(int16_t gamesWon, int16_t gamesPlayed, ScoreOccasion occasion)
{
    if (gamesWon == gamesPlayed && gamesPlayed != 0) return QStringLiteral("Super Job!!! You won all the games.");
    // Also keeps the division below from a zero divisor. The test above excludes 0 of 0, so that
    // case arrives here.
    if (gamesPlayed == 0) return QStringLiteral("You didn't even complete one game. I hope you will soon.");
    // Narrowed to float to match the limits: 3 wins in 25 give exactly 0.12f, which is not above
    // it, and get the last text. As a double, 0.12 would lie just above 0.12f and get the better
    // one.
    const float r = static_cast<float>(static_cast<double>(gamesWon) / gamesPlayed);
    if (r > 0.72f) return QStringLiteral("Great Job!! Remember, there is always room for improvement.");
    if (r > 0.36f) return QStringLiteral("Good job! Keeping trying. Remember, practice makes perfect.");
    if (r > 0.12f)
        return QStringLiteral(
            "You did pretty well. Keeping trying and you'll improve. Remember what light will do when it "
            "passes through objects.");
    if (occasion == ScoreOccasion::Closing)
        return QStringLiteral(
            "I'm not sure if you are trying or not. This may be your first time, but if you keep "
            "practicing, you'll improve. Study refraction and reflection carefully.");
    return QStringLiteral(
        "I'm not sure if you are trying or not. This maybe your first time, but if you keep practicing, "
        "you'll improve. Study refraction and reflection carefully.");
}

QString ScoreMessageText(ScoreOccasion occasion)
{
    const GameSceneRecord& g = GameScene();
    // Without a time limit no round can be lost to the clock, so the wins and the rating are left
    // out.
    if (g.TimerInterval <= 0)
        return QStringLiteral("Since there was no time limit, you would have won all the games. You completed ") +
               QString::number(g.GamesPlayed) + QStringLiteral(" games. Trying playing a harder game.");
    return QStringLiteral("You won ") + QString::number(g.GamesWon) + QStringLiteral(" games out of ") +
           QString::number(g.GamesPlayed) + QStringLiteral(" games. ") +
           RatingText(g.GamesWon, g.GamesPlayed, occasion);
}

void ScoreMessage(ScoreOccasion occasion) { box(ScoreMessageText(occasion), frame::vbOKOnly); }

bool AskEndCurrentGame()
{
    GamePause pause;
    return box(QStringLiteral("End current game?"), frame::vbYesNo | frame::vbQuestion) == frame::vbYes;
}

bool EndGameOnClose(GameHost& host, bool agreed)
{
    GamePause pause;
    // A caller that has already had a Yes from AskEndCurrentGame passes agreed, and the player is
    // not asked twice. A No returns before anything is changed.
    if (!agreed && !AskEndCurrentGame()) return false;
    // Must come before the clearing, because the message is built from GameScene().
    ScoreMessage(ScoreOccasion::Closing);
    GameScene().clear();
    host.setStatusText(QStringLiteral("Def"));
    return true;
}

}  // namespace raybench
