/*
 * Carries one mouse drag of a game object from press to release. BeginGameDrag picks the object
 * and fills a GameDrag with its starting place and shape, MoveGameDrag updates only that record,
 * and GameDragImage draws from it. The scene's object keeps its old vertices until DropGameDrag
 * writes the new ones, tests for overlap and restores the saved place on a crossing. BeginGameDrag
 * must therefore have filled the record before the other steps can act on an object.
 */
#include "gamedrag.h"

#include "dialogs.h"
#include "numbers.h"
#include "scenedraw.h"
#include "sceneedit.h"

#include <algorithm>
#include <cmath>

namespace raybench {
namespace {

// The turning constant of the game: 3.14159 / 180, not the exact pi / 180.
constexpr double kDegree = 0.017453277777777776;

// Out-of-range values are held at the limit instead of refused: 40000 becomes 32767. NaN and
// infinity become 0, since a NaN would pass through the clamp and could not be cast.
int16_t coordinate(double v)
{
    const double r = frame::RoundHalfEven(v);
    if (!std::isfinite(r)) return 0;
    return static_cast<int16_t>(std::clamp(r, -32768.0, 32767.0));
}

int vertexCount(const SceneObject& o) { return std::clamp<int>(o.NumVertices, 0, MaxVertices); }

}  // namespace

int TurnStep(int modifiers)
{
    // Sums up to 4 turn forward by that many degrees. Sums of 5, 6 and 7 turn back by 1, 2 and 3,
    // so Alt held with another modifier reverses the direction: Shift alone gives 1, Shift with
    // Alt gives -1.
    const int v = modifiers & 7;
    return v < 5 ? v : 4 - v;
}

int16_t PickGameObject(double x, double y)
{
    const GameSceneRecord& g = GameScene();
    // Runs from the highest number down, so the later object wins where circles overlap. The start
    // is also limited by the size of the list, in case ObjectCount is larger.
    for (int i = std::min<int>(g.ObjectCount, static_cast<int>(g.Objects.size()) - 1); i >= 1; --i) {
        const SceneObject& o = g.at(i);
        const double dx = x - o.CenterX, dy = y - o.CenterY;
        // The hit area is a circle around the centre, not the outline, so a point beside a narrow
        // object can still pick it.
        if (std::sqrt(dx * dx + dy * dy) < o.MaxWidth) return static_cast<int16_t>(i);
    }
    return 0;
}

QString GameObjectStatusText(int16_t n)
{
    const GameSceneRecord& g = GameScene();
    if (!g.valid(n)) return {};
    const SceneObject& o = g.at(n);
    return QStringLiteral("This is object #") + QString::number(n) + QStringLiteral(", ") + o.ObjectType +
           QStringLiteral(". Index of Refraction: ") + frame::SingleToText(o.RefractionIndex);
}

QString GameHoverText(double x, double y)
{
    const int16_t n = PickGameObject(x, y);
    if (n > 0) return GameObjectStatusText(n);
    return QStringLiteral("This is the game. You apply your knowledge of light behavior in this window.");
}

bool BeginGameDrag(GameHost& host, GameDrag& drag, double x, double y)
{
    const int16_t n = PickGameObject(x, y);
    // Leaves before the record, the status line or the canvas is touched.
    if (n == 0) return false;
    host.setStatusText(GameObjectStatusText(n));
    const SceneObject& o = GameScene().at(n);
    drag.DragObject = n;
    drag.DragStartX = coordinate(x);
    drag.DragStartY = coordinate(y);
    // The image is a square around the object's circle: centre 200 with MaxWidth 30 gives left 170
    // and side 60.
    const double left = static_cast<double>(o.CenterX) - o.MaxWidth;
    const double top = static_cast<double>(o.CenterY) - o.MaxWidth;
    drag.DragImageLeft = coordinate(left);
    drag.DragImageTop = coordinate(top);
    drag.ImageLeft = drag.DragImageLeft;
    drag.ImageTop = drag.DragImageTop;
    drag.ImageSize = 2 * o.MaxWidth;
    drag.DragOriginX = coordinate(left);
    drag.DragOriginY = coordinate(top);
    drag.TurnAngle = 0;
    // The pivot is the centre rounded to whole pixels. The offsets below are taken from this
    // rounded pivot, so an angle of 0 gives back exactly the original vertices.
    drag.DragCenterX = coordinate(o.CenterX);
    drag.DragCenterY = coordinate(o.CenterY);
    for (int k = 1; k <= vertexCount(o); ++k) {
        drag.DragOffsetsX[size_t(k)] = static_cast<int16_t>(o.X[size_t(k)] - drag.DragCenterX);
        drag.DragOffsetsY[size_t(k)] = static_cast<int16_t>(o.Y[size_t(k)] - drag.DragCenterY);
        drag.DragShapeX[size_t(k)] = o.X[size_t(k)];
        drag.DragShapeY[size_t(k)] = o.Y[size_t(k)];
    }
    // The place the object leaves shows grey while it is dragged.
    frame::Canvas& canvas = host.gameCanvas();
    // Fewer than three vertices enclose no area to fill.
    if (o.NumVertices > 2) {
        canvas.SetFillStyle(frame::vbFSSolid);
        canvas.SetFillColor(frame::RGB(192, 192, 192));
        PaintObjectRegion(canvas, o);
        host.canvasChanged();
    }
    // Replaces the grey, so that later fills on this canvas use the colour for this kind of
    // object.
    canvas.SetFillColor(o.isMirror() ? SceneColors::MirrorFill : SceneColors::TransparentFill);
    return true;
}

GameDragMove MoveGameDrag(GameHost& host, GameDrag& drag, bool leftButtonAlone, int modifiers, double x, double y)
{
    const GameSceneRecord& g = GameScene();
    const bool dragging = drag.DragObject >= 1 && g.valid(drag.DragObject) && leftButtonAlone;
    // DragObject is left set here, so the drag goes on if the left button alone is reported again.
    if (!dragging) {
        host.setStatusText(GameHoverText(x, y));
        return GameDragMove::Hover;
    }
    // Always measured from the press, not from the last move, so no error builds up. A press at x
    // 100 with the image at 170 puts the image at 185 once the mouse is at 115.
    drag.ImageLeft = drag.DragImageLeft + (coordinate(x) - drag.DragStartX);
    drag.ImageTop = drag.DragImageTop + (coordinate(y) - drag.DragStartY);
    // Without modifiers the shape keeps whatever turn it has reached.
    if ((modifiers & 7) == 0) return GameDragMove::Moved;
    // Adds one step for each mouse move, so ten moves with Shift held turn the object by 10
    // degrees.
    drag.TurnAngle += TurnStep(modifiers);
    const double theta = drag.TurnAngle * kDegree;
    const double c = std::cos(theta), s = std::sin(theta);
    const SceneObject& o = g.at(drag.DragObject);
    for (int k = 1; k <= vertexCount(o); ++k) {
        // The total angle is applied to the original offsets, not to the last turned shape, so
        // rounding does not accumulate over many moves.
        const double ox = drag.DragOffsetsX[size_t(k)], oy = drag.DragOffsetsY[size_t(k)];
        drag.DragShapeX[size_t(k)] = coordinate(ox * c - oy * s + drag.DragCenterX);
        drag.DragShapeY[size_t(k)] = coordinate(ox * s + oy * c + drag.DragCenterY);
    }
    return GameDragMove::Turned;
}

QImage GameDragImage(const GameDrag& drag)
{
    const GameSceneRecord& g = GameScene();
    if (!g.valid(drag.DragObject)) return ObjectPicture(SceneObject{}, QPoint(), drag.ImageSize);
    // The object as turned so far, drawn as the scene draws it.
    SceneObject shape = g.at(drag.DragObject);
    // The vertices are still in the coordinates of the drag's start and match DragOriginX and
    // DragOriginY. The mouse movement is held only in ImageLeft and ImageTop.
    shape.X = drag.DragShapeX;
    shape.Y = drag.DragShapeY;
    return ObjectPicture(shape, QPoint(drag.DragOriginX, drag.DragOriginY), drag.ImageSize);
}

GameMoveResult DropGameDrag(GameHost& host, GameDrag& drag)
{
    GamePause pause;
    GameMoveResult result = GameMoveResult::Ignored;
    GameSceneRecord& g = GameScene();
    const int16_t n = drag.DragObject;
    // Cleared before the message box can open, so the record no longer names a dragged object
    // while the box is up.
    drag.DragObject = 0;
    if (n > 0 && g.valid(n)) {
        const int dx = drag.ImageLeft - drag.DragImageLeft;
        const int dy = drag.ImageTop - drag.DragImageTop;
        SceneObject& o = g.at(n);
        const ObjectPlace saved = PlaceOf(o);
        for (int k = 1; k <= vertexCount(o); ++k) {
            // The turned shape and the image's movement are joined only here.
            o.X[size_t(k)] = coordinate(static_cast<double>(dx) + drag.DragShapeX[size_t(k)]);
            o.Y[size_t(k)] = coordinate(static_cast<double>(dy) + drag.DragShapeY[size_t(k)]);
        }
        // The centre moves by whole pixels and keeps its fraction. MaxWidth stays, because turning
        // does not change the distance from the pivot.
        o.CenterX += static_cast<float>(dx);
        o.CenterY += static_cast<float>(dy);
        RedrawGameWithOverlay(host);
        result = GameMoveResult::Kept;
        if (GameObjectCrossesOthers(n)) {
            frame::MsgBox(QStringLiteral("The object cannot intersect any other object!!"), frame::vbExclamation,
                          QStringLiteral("Raybench"));
            // The box may have let the list change under it.
            if (g.valid(n)) RestorePlace(g.at(n), saved);
            RedrawGameWithOverlay(host);
            result = GameMoveResult::Undone;
        }
    }
    // Outside the test above, so a release with nothing dragged fires a shot too and returns
    // Ignored.
    PlayGameShot(host);
    return result;
}

}  // namespace raybench
