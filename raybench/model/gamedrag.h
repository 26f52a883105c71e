#pragma once
// Dragging and turning a game object with the mouse: picking, the drag image's place
// and shape while the mouse moves, and the drop with its overlap test and shot.

#include "game.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

namespace raybench {

// Modifier keys as the Game window passes them on.
enum GameModifier : int { GameShift = 1, GameCtrl = 2, GameAlt = 4 };

// Degrees a drag turns per mouse move with these modifiers held (0 with none).
int TurnStep(int modifiers);

// The Game window's drag variables.
struct GameDrag {
    int16_t DragObject = 0;  // 0 when nothing is dragged
    int16_t DragStartX = 0;  // mouse at the press
    int16_t DragStartY = 0;
    int16_t DragImageLeft = 0;  // the drag image's place when the drag began
    int16_t DragImageTop = 0;
    int32_t TurnAngle = 0;    // degrees turned during this drag
    int16_t DragCenterX = 0;  // the pivot of turning
    int16_t DragCenterY = 0;
    int16_t DragOriginX = 0;  // window point at the drag image's top left corner
    int16_t DragOriginY = 0;
    std::array<int16_t, MaxVertices + 1> DragOffsetsX{};  // vertices less the pivot
    std::array<int16_t, MaxVertices + 1> DragOffsetsY{};
    std::array<int16_t, MaxVertices + 1> DragShapeX{};  // vertices as turned so far
    std::array<int16_t, MaxVertices + 1> DragShapeY{};
    // Where the drag image (picDrag) is now, and its side in pixels.
    int ImageLeft = 0;
    int ImageTop = 0;
    int ImageSize = 0;
};

// The object under a point: the last whose centre lies closer than its MaxWidth; 0 when none.
int16_t PickGameObject(double x, double y);
// "This is object #n, <type>. Index of Refraction: <index>"
QString GameObjectStatusText(int16_t n);
// The status text for the mouse resting at a point.
QString GameHoverText(double x, double y);

// Mouse press: picks an object, shows it on the status line, starts the drag and marks
// the object's place grey on the canvas. False (nothing changed) when no object was picked.
bool BeginGameDrag(GameHost& host, GameDrag& drag, double x, double y);

enum class GameDragMove {
    Hover,   // no drag with the left button alone: the status line tells what is under the mouse
    Moved,   // the drag image moved to (ImageLeft, ImageTop)
    Turned,  // it moved and turned: draw GameDragImage again
};
// Mouse move: leftButtonAlone when the left button and no other is held; modifiers a
// sum of GameModifier.
GameDragMove MoveGameDrag(GameHost& host, GameDrag& drag, bool leftButtonAlone, int modifiers, double x, double y);

// The drag image as it shows now: ImageSize square on blue.
QImage GameDragImage(const GameDrag& drag);

// Mouse release (the drag image already hidden): the object takes the image's place and
// shape unless it would cross another object, then the shot is fired in every case.
GameMoveResult DropGameDrag(GameHost& host, GameDrag& drag);

}  // namespace raybench
