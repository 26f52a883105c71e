#pragma once
// Cutting a segment to a square, so that lines thousands of pixels long keep their
// direction where they cross a picture.

namespace frame {

// Cuts the segment to the square [lo, hi] x [lo, hi] (Liang-Barsky); false when nothing
// of it is left.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double lo, double hi);

}  // namespace frame
