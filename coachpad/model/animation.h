#pragma once
// The animation engine: what one tick of an animation timer does. The timer's script is
// "start condition;image number;mode;frame;frame;...;". Start conditions: "Always",
// "Wait <ms>", "Done A<j>" (animation j has finished); any other text never starts.
// Mode holds "MOVE" (frames are x;y positions) and/or "REPEAT", in any case.

#include <QString>

#include <cstdint>
#include <functional>

namespace coachpad {

struct AnimationState {
    int32_t Elapsed = 0;       // milliseconds counted by a "Wait" condition
    int16_t ImageNumber = 0;   // the picture acted on; 0 until the animation starts
    bool MoveMode = false;
    bool Repeat = false;
    QString Frames;            // the frame fields, each followed by ";"
    QString Remaining;         // the frames not yet shown
};

struct AnimationStep {
    enum Kind { Idle, Finished, Move, Load } kind = Idle;
    int16_t image = 0;
    int x = 0, y = 0;  // Move
    QString file;      // Load: the frame's file name, relative to the script's folder
};

// One tick. script is the timer's text; a start condition that has been met is replaced
// by "Always" in it. finished(j) tells whether animation j of the page has finished (its
// timer disabled itself). Finished means: disable the timer now.
AnimationStep AnimationTick(QString& script, int interval, AnimationState& state,
                            const std::function<bool(int)>& finished);

}  // namespace coachpad
