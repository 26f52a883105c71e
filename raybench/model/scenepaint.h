#pragma once
// Drawing a scene into a window's persistent image, in the scene colours that the ray
// steps read back. Antialiasing is off, so every pixel has one of those colours.

#include "scene.h"

#include <QColor>
#include <QImage>

namespace raybench {

// A scene colour (0xRRGGBB) as a QColor.
QColor SceneColor(frame::ColorRef color);

// Fills the object's polygon (winding rule) in the colour; a 2-vertex object encloses
// nothing and leaves no mark.
void PaintObjectRegion(QImage& image, const SceneObject& object, frame::ColorRef color);

// One object as the windows draw it: a transparent polygon cyan with a black outline, a
// reflective one blue with a yellow outline, a 2-vertex object one yellow segment.
void DrawSceneObject(QImage& image, const SceneObject& object);

// Clears the image to the background and draws the objects in list order (the last on top).
void PaintScene(QImage& image, const ObjectList& list);

// A ray line in red from one point to another (pixels, rounded; far ends are cut to the
// image's neighbourhood so the direction is kept).
void DrawRayLine(QImage& image, float x1, float y1, float x2, float y2);

// The yellow dot of radius 2 that marks the beam's start.
void DrawBeamDot(QImage& image, float x, float y);

// The target's picture, 2 x radius pixels square: a yellow disc with a red rim on blue.
QImage TargetPicture(int radius);

}  // namespace raybench
