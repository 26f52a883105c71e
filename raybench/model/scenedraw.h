#pragma once
// The one painter of raybench's scenes: the Experimenter and the Game window draw their
// objects, rays and marks through it on the frame canvas, in the scene colours that the
// ray steps read back. Canvases are in pixel scale.

#include "canvas.h"
#include "raystep.h"
#include "scene.h"

namespace raybench {

// Fills the object's polygon with the canvas's current fill colour (winding rule).
void PaintObjectRegion(frame::Canvas& canvas, const SceneObject& object);
// One object: its fill (cyan or blue) and its outline (black or yellow; a 2-vertex
// object is one yellow segment).
void DrawSceneObject(frame::Canvas& canvas, const SceneObject& object);
// Clears the canvas to the background colour, in pixel scale with solid fills.
void ClearScene(frame::Canvas& canvas);
// Clears the canvas to the background and draws every object in list order.
void DrawScene(frame::Canvas& canvas, const ObjectList& objects);
// Only the outlines, drawn again over the rays.
void DrawObjectOutlines(frame::Canvas& canvas, const ObjectList& objects);

// A red ray line between two points (pixels; far ends are cut, keeping the direction).
void DrawRayLine(frame::Canvas& canvas, float x1, float y1, float x2, float y2);
// The yellow dot of radius 2 that marks the game beam's start; the fill colour is cyan
// afterwards.
void DrawBeamDot(frame::Canvas& canvas, float x, float y);
// The object alone on the background, drawn with origin at the picture's top left corner:
// the game's drag image.
QImage ObjectPicture(const SceneObject& object, QPoint origin, int size);
// The target's picture, 2 x radius pixels square: a yellow disc with a red rim on blue.
QImage TargetPicture(int radius);

// A ray surface on a canvas in pixel scale.
class CanvasRaySurface : public RaySurface {
public:
    explicit CanvasRaySurface(frame::Canvas& canvas) : canvas_(canvas) {}
    frame::ColorRef colorAt(int x, int y) const override { return canvas_.PixelColor(x, y); }
    void drawRaySegment(float x1, float y1, float x2, float y2) override;

private:
    frame::Canvas& canvas_;
};

}  // namespace raybench
