#pragma once
// The Game menu's commands, the closing of a game and the score with its rating.

#include "game.h"

#include <QString>

#include <cstdint>

namespace raybench {

// Turns game object n about its centre by degrees (clockwise on the screen for a
// positive angle; centre and MaxWidth stay), undoes the turn when the object then
// crosses another, and fires a shot. Ignored for an unknown object or 0 degrees.
GameMoveResult TurnGameObject(GameHost& host, int16_t n, double degrees);
// Moves game object n by (sx, sy), recomputing its centre and MaxWidth, puts it back
// exactly where it was when it then crosses another, and fires a shot. Ignored for an
// unknown object; refused with a message when a vertex would leave the coordinates a
// file stores.
GameMoveResult ShiftGameObject(GameHost& host, int16_t n, double sx, double sy);
// Index v (0 = mirror, 1 to 32767) for game object n, then a shot; an invalid index
// gives a message and changes nothing. False when nothing changed.
bool SetGameObjectIndex(GameHost& host, int16_t n, double v);
// The index of the places without objects (1 to 32767), then a shot.
bool SetGameMainIndex(GameHost& host, double v);

// The Game menu's items; the numbers are asked through host.askNumber.
void OpenGameCommand(GameHost& host);
void GameRotateObjectCommand(GameHost& host);
void GameShiftObjectCommand(GameHost& host);
void GameSetRefractionIndexCommand(GameHost& host);
void GameMainRefractionIndexCommand(GameHost& host);
void ViewScoreCommand();

// The end-of-game message differs by one word between its two occasions.
enum class ScoreOccasion { OpenGame, Closing };
QString RatingText(int16_t gamesWon, int16_t gamesPlayed, ScoreOccasion occasion);
QString ScoreMessageText(ScoreOccasion occasion);
void ScoreMessage(ScoreOccasion occasion);

// The Game window's close question "End current game?"; true for Yes.
bool AskEndCurrentGame();
// The Game window closes: unless already agreed, "End current game?" is asked, and No
// keeps the game (the closing, and the main window's with it, is cancelled). Otherwise the
// score is shown, the game list cleared and the status line made idle; the window hides
// the Game menu and closes the Run window itself.
bool EndGameOnClose(GameHost& host, bool agreed = false);

}  // namespace raybench
