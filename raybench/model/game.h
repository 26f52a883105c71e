#pragma once
// raybench's game: choosing and starting a game, its rounds with a random target and
// beam, the game's crossing tests, the game ray step, the shot and the game timer's count.
// Everything works on GameScene(); the Game window is reached through a GameHost.

#include "canvas.h"
#include "expfile.h"
#include "gamescene.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>

namespace raybench {

// What the game needs of the Game window and of the main window. The Game window
// implements it; tests give it a canvas and scripted answers.
class GameHost {
public:
    virtual ~GameHost() = default;
    // The Game window's persistent drawing, one canvas in pixel scale for the window's
    // life. Its pixel size is the window's inner size, where targets and beams may be
    // placed; its image keeps the largest size the window has had, so a window made
    // smaller keeps the objects beyond its edges.
    virtual frame::Canvas& gameCanvas() = 0;
    // Something was drawn on the canvas: show it.
    virtual void canvasChanged() {}
    // The whole scene was drawn again; the window may let pending events run once.
    virtual void sceneRedrawn() { canvasChanged(); }
    // A game was loaded: the Game window takes its outer size (twips), runs its
    // one-second timer when timerOn, and the Game menu's two index items follow allowIndex.
    virtual void applyGameSettings(const GameFileSettings& settings) = 0;
    // picTarget is put at place (Game window pixels) showing picture, and made visible.
    virtual void showTarget(const QRect& place, const QImage& picture) = 0;
    // The Game window is shown.
    virtual void showGameWindow() {}
    // The main window's status line ("Def" is the idle text).
    virtual void setStatusText(const QString& text) = 0;
    // The setting "Ask to Use Default Game".
    virtual bool askDefaultGame() const = 0;
    // The open-file dialog (filter GameFileFilter(), starting in the program folder, the
    // file and the path must exist); an empty name when it was cancelled.
    virtual QString chooseGameFile() = 0;
    // A number typed into the extended box (the prompt, the title, an empty input,
    // "&OK" and "&Cancel"): the leading number of the text, false when cancelled.
    virtual bool askNumber(const QString& prompt, const QString& title, double& value);
};

// While one lives the game timer does not count: a box of the game is open or a game
// routine runs. Every routine here holds one; the forms put one around their own
// prompts and dialogs of the game.
class GamePause {
public:
    GamePause();
    ~GamePause();
    GamePause(const GamePause&) = delete;
    GamePause& operator=(const GamePause&) = delete;
};
bool GamePaused();

// Seeds the random source from the clock, the first time only (tests seed it themselves).
void SeedGameRandom();

// The open dialog's filter, in the system's "text|patterns|..." form.
QString GameFileFilter();

// skip = 0: the player chooses a game first; otherwise another round of the loaded game.
void StartGame(GameHost& host, int16_t skip);
// Fills GameScene with the built-in game (shows its description); returns the settings
// the Game window puts in force.
GameFileSettings LoadDefaultGame();
QString GameObjectivesText();
void ShowGameObjectives();
// A random target away from every object; false (after a message) when 1000 tries fail.
bool PlaceGameTarget(GameHost& host);
// A random beam on the background whose segment crosses no edge of any object; false
// (after a message) when 1000 tries fail.
bool PickGameBeam(GameHost& host);

// The experiment's crossing tests on the game list (ExcludedObject is shared).
bool GameSegmentCrossesObjects(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
bool GameObjectCrossesOthers(int16_t n);

// The game scene drawn again, and the marks over it: the ray line and the beam dot.
void RedrawGameScene(GameHost& host);
void GameOverlay(GameHost& host);
// Both, as the R key and the Esc key do.
void RedrawGameWithOverlay(GameHost& host);

// What became of a move or turn of a game object.
enum class GameMoveResult {
    Ignored,  // nothing was moved
    Kept,     // the object stays where it was put
    Undone,   // it crossed another object and was put back exactly as it was
};

enum class GameRayStepResult : int16_t {
    Left = -1,     // met no boundary and missed the target
    Target = 0,    // touched the target in this step
    Boundary = 2,  // met a boundary, missed the target on the way
};
// One step of the game ray on the Game window's canvas.
GameRayStepResult TraceGameRayStep(frame::Canvas& canvas);
// True when the segment touches the target (see the game's rules: the line's distance,
// the x extent widened by 6 pixels, the target ahead of the current ray's start).
bool RayHitsTarget(float x1, float y1, float x2, float y2);
// A whole shot of the round's beam: the score and, after a win, the next round.
void PlayGameShot(GameHost& host);

// One second of the game timer: counts, and at the time limit ends the round and
// starts the next. Ignored while the game is paused. True when the time ran out.
bool GameTimerTick(GameHost& host);

}  // namespace raybench
