#pragma once
// Drawing a scene on a window's canvas in the scene colours, and the ray surface of a
// canvas.

#include "canvas.h"
#include "raystep.h"
#include "scene.h"

namespace raybench {

// Fills the object's polygon with the canvas's current fill colour (winding rule).
void PaintObjectRegion(frame::Canvas& canvas, const SceneObject& object);
// One object: its fill (cyan or blue) and its outline (black or yellow; a 2-vertex
// object is one yellow segment).
void DrawSceneObject(frame::Canvas& canvas, const SceneObject& object);
// Clears the canvas to the background and draws every object in list order.
void DrawScene(frame::Canvas& canvas, const ObjectList& objects);
// Only the outlines, drawn again over the rays.
void DrawObjectOutlines(frame::Canvas& canvas, const ObjectList& objects);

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
