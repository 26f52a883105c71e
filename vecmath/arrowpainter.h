#pragma once
// The arrows of the vector windows: a straight shaft from tail to tip and a filled
// triangular head at the tip, in one colour. Tail and tip are in the canvas's own scale,
// while the head has a fixed size in pixels, so a head looks the same at every zoom.

#include "colors.h"
#include "vecstatus.h"

namespace frame {
class Canvas;
}

namespace vecmath {

// Draws the arrow from the tail (x1, y1) to the tip (x2, y2), given in the current scale
// of form, which may be pixels, twips or a user scale running leftward or upward.
//
// A tail on the tip (both differences 0 in float) draws nothing and changes nothing.
// Otherwise the form is left with DrawMode copy pen, ForeColor and FillColor = color and
// FillStyle solid; its scale is the one it had, and after a drawn shaft the current
// position is the tip. The shaft uses the form's DrawWidth and DrawStyle. The head is an
// isosceles triangle filled by the alternate rule: apex on the tip, two sides of 15 pixels
// each turned 16 degrees off the line back to the tail, whatever the length of the shaft
// (a shaft shorter than the head lies inside it).
//
// Answers Ok when the arrow was drawn, or when there was nothing to draw (a tail on the
// tip, a form without pixels, a head that collapses onto the tip because tail and tip
// fall on the same pixel). Coordinates that cannot be drawn are checked before they are
// converted, and nothing stray is painted for them:
//   InvalidArgument  a tail or tip with no finite pixel position (NaN, infinite): nothing
//                    is drawn;
//   Overflow         a tail or tip beyond the float range in pixels: nothing is drawn;
//                    a head corner beyond the 32-bit pixel range: the shaft is drawn
//                    (clipped to the form) and the head is left out.
MathStatus DrawArrow(float x1, float y1, float x2, float y2, frame::Canvas& form, frame::ColorRef color);

}  // namespace vecmath
