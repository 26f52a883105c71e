#pragma once
// raybench's small numeric routines and the tests that keep a scene free of overlaps.

#include <QPoint>

#include <cstdint>
#include <vector>

namespace raybench {

double PixelDistance(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
double PixelDistance(double x1, double y1, double x2, double y2);
double AngleFromSine(float s);
double AngleFromCosine(float c);
// The signed length of (dx, dy) along (vx, vy), whose length the caller computed.
float ScalarProjection(float dx, float dy, float vx, float vy, float length);
// values[1..n]; 0 when none qualifies.
int16_t IndexOfMax(const std::vector<float>& values, int16_t n);
int16_t IndexOfMin(const std::vector<float>& values, int16_t n);

// Side value of R against the directed line P->Q (0 on the line).
int64_t SideValue(int32_t rx, int32_t ry, int32_t px, int32_t py, int32_t qx, int32_t qy);
// Segment A-B crosses edge P-Q properly: touching ends and collinear overlap do not count.
bool ProperCrossing(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t px, int32_t py, int32_t qx, int32_t qy);

struct ObjectList;

// The crossing loop shared by the experiment's and the game's tests: true when the
// segment properly crosses an edge of an object of the list other than excluded (give
// NoExcludedObject to test them all). Only objects whose bounding circle can reach the
// segment are examined.
constexpr int NoExcludedObject = -1;
bool SegmentCrossesList(const ObjectList& list, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int excluded);
// True when an edge of object n of the list crosses an edge of another object of it.
bool ObjectCrossesOthersInList(const ObjectList& list, int n);

// True when the segment crosses an edge of an experiment object other than ExcludedObject.
bool SegmentCrossesObjects(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// True when an edge of the object crosses another object; leaves ExcludedObject = n.
bool ObjectCrossesOthers(int16_t n);

enum class SceneCrossing { None, Object, Itself };
// A segment being drawn against the scene and, unless the ray is being placed, against
// the points clicked so far for the object being drawn (drawPoints[1..drawPointCount]).
SceneCrossing SegmentCrossesScene(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const std::vector<QPoint>& drawPoints,
                                  int16_t drawPointCount, int16_t editorMode);

}  // namespace raybench
