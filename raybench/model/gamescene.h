#pragma once
// The game's scene: its own object list, the target, the beam and its ray, the game
// settings read from a game file, and the score.

#include "scene.h"

namespace raybench {

struct GameSceneRecord : ObjectList {
    // The game ray's current segment: its start and a second point giving the direction.
    float RayStartX = 0.0f;
    float RayStartY = 0.0f;
    float RayNextX = 0.0f;
    float RayNextY = 0.0f;
    // Centre of the target, pixels.
    float TargetX = 0.0f;
    float TargetY = 0.0f;
    float MainRefractionIndex = 1.0f;
    int16_t NumIterations = 24;      // steps a shot is traced before the beam fades
    int16_t TimerInterval = 30;      // seconds for one target; 0 = no limit
    int16_t HitCount = 0;            // the current step of a shot
    int16_t RequiredIterations = 6;  // smallest step at which touching the target wins
    int16_t AllowSetRefractionIndex = 1;
    int16_t TargetRadius = 6;
    QString GameDescription;
    // The round's beam: start point and second point.
    float BeamStartX = 0.0f;
    float BeamStartY = 0.0f;
    float BeamNextX = 0.0f;
    float BeamNextY = 0.0f;
    int16_t GamesWon = 0;
    int16_t GamesPlayed = 0;  // rounds ended by a win or by the time limit
    // The game timer's count of seconds since the last time-out (or the start of the game).
    int16_t TimerSeconds = 0;
};

GameSceneRecord& GameScene();

}  // namespace raybench
