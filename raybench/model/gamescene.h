#pragma once
// The game's scene: its own object list and the game settings read from a game file.

#include "scene.h"

namespace raybench {

struct GameSceneRecord : ObjectList {
    float MainRefractionIndex = 1.0f;
    int16_t TimerInterval = 30;
    int16_t RequiredIterations = 6;
    int16_t NumIterations = 24;
    int16_t AllowSetRefractionIndex = 1;
    int16_t TargetRadius = 6;
    QString GameDescription;
};

GameSceneRecord& GameScene();

}  // namespace raybench
