/*
 * Supplies the distance, angle and search helpers and decides whether segments and objects cross.
 * The crossing tests build on one another: SideValue tells on which side of a line a point lies,
 * ProperCrossing combines four such values, SegmentCrossesList applies that to the edges of nearby
 * objects, and the object test runs it for each edge of one object. The list versions work on
 * whichever list they are given, while the remaining wrappers use the experiment's scene and the
 * ExcludedObject kept in the shared state.
 */
#include "geometry.h"

#include "numbers.h"
#include "scene.h"
#include "state.h"

#include <cmath>

namespace raybench {

double PixelDistance(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    // Widened first because the squares need it: a difference of 65535 squared does not fit a
    // 32-bit int.
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    return std::pow(dx * dx + dy * dy, 0.5);
}

double PixelDistance(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::pow(dx * dx + dy * dy, 0.5);
}

double AngleFromSine(float s)
{
    // Exactly 1 would divide by zero below. The substitute gives about 1.5694, just under a
    // quarter turn. Values beyond 1 or -1 give NaN.
    if (s == 1.0f) s = 0.999999f;
    const double sd = s;
    return std::atan(sd / std::sqrt(1.0 - sd * sd));
}

double AngleFromCosine(float c)
{
    // The same substitute for 1, giving about 0.0014 instead of 0. The quarter turn added below is
    // the rounded 1.5708, so a cosine of 0 returns exactly that.
    if (c == 1.0f) c = 0.999999f;
    const double cd = c;
    return std::atan(-cd / std::sqrt(1.0 - cd * cd)) + 1.5708;
}

float ScalarProjection(float dx, float dy, float vx, float vy, float length)
{
    const float a = dx * vx;
    const float b = dy * vy;
    // The length must not be 0. For example, (3, 4) along (10, 0) with length 10 gives 30 / 10 =
    // 3.
    return (a + b) / length;
}

int16_t IndexOfMax(const std::vector<float>& values, int16_t n)
{
    // Starting from 0 means only positive values qualify. Equal values keep the lower index, and
    // values[0] is not looked at.
    float best = 0.0f;
    int16_t index = 0;
    for (int16_t i = 1; i <= n && static_cast<size_t>(i) < values.size(); ++i) {
        if (values[static_cast<size_t>(i)] > best) {
            best = values[static_cast<size_t>(i)];
            index = i;
        }
    }
    return index;
}

int16_t IndexOfMin(const std::vector<float>& values, int16_t n)
{
    // Values of 1e36 or more never qualify, so a list holding only such values returns 0.
    float best = 1e36f;
    int16_t index = 0;
    for (int16_t i = 1; i <= n && static_cast<size_t>(i) < values.size(); ++i) {
        if (values[static_cast<size_t>(i)] < best) {
            best = values[static_cast<size_t>(i)];
            index = i;
        }
    }
    return index;
}

int64_t SideValue(int32_t rx, int32_t ry, int32_t px, int32_t py, int32_t qx, int32_t qy)
{
    // The cross product in expanded form. For P (0, 0) and Q (10, 0), the point (5, 3) gives -30
    // and (5, -3) gives 30. The differences are taken in 32 bits before widening, so coordinates
    // must be small enough for that; 16-bit ones are.
    return int64_t(qy - py) * rx + int64_t(px - qx) * ry + int64_t(py) * (qx - px) - int64_t(px) * (qy - py);
}

bool ProperCrossing(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t px, int32_t py, int32_t qx, int32_t qy)
{
    // Products in floating point: two side values may not fit 64 bits multiplied.
    const double s1 = static_cast<double>(SideValue(ax, ay, px, py, qx, qy)) *
                      static_cast<double>(SideValue(bx, by, px, py, qx, qy));
    // A negative product puts A and B on opposite sides of the line through P and Q. An end lying
    // on the line gives 0, so touching is not a crossing.
    if (!(s1 < 0.0)) return false;
    // The same test with the roles swapped. Without it, A-B could cross the line beyond P or Q and
    // still count.
    const double s2 = static_cast<double>(SideValue(px, py, ax, ay, bx, by)) *
                      static_cast<double>(SideValue(qx, qy, ax, ay, bx, by));
    return s2 < 0.0;
}

bool SegmentCrossesList(const ObjectList& list, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int excluded)
{
    const double mx = frame::RoundHalfEven((static_cast<double>(x1) + x2) / 2.0);
    const double my = frame::RoundHalfEven((static_cast<double>(y1) + y2) / 2.0);
    const double h = PixelDistance(mx, my, static_cast<double>(x1), static_cast<double>(y1));
    for (int i = 1; i <= list.ObjectCount && list.valid(i); ++i) {
        if (i == excluded) continue;
        const SceneObject& o = list.at(i);
        const double d = PixelDistance(mx, my, frame::RoundHalfEven(o.CenterX), frame::RoundHalfEven(o.CenterY));
        // A cheap filter before the edge tests: h is half the segment's length, and the factor 2
        // leaves ample room for the rounded midpoint and centre.
        if (!(d < 2.0 * (o.MaxWidth + h))) continue;
        const int n = std::min<int>(o.NumVertices, MaxVertices);
        for (int k = 1; k <= n; ++k) {
            // The last vertex joins back to the first, closing the outline.
            const int next = k < n ? k + 1 : 1;
            if (ProperCrossing(x1, y1, x2, y2, o.X[size_t(k)], o.Y[size_t(k)], o.X[size_t(next)], o.Y[size_t(next)]))
                return true;
        }
    }
    return false;
}

bool ObjectCrossesOthersInList(const ObjectList& list, int n)
{
    if (!list.valid(n)) return false;
    const SceneObject& o = list.at(n);
    const int count = std::min<int>(o.NumVertices, MaxVertices);
    // Without a vertex there is no closing edge to test below, and index 0 is not a vertex.
    if (count < 1) return false;
    for (int k = 1; k <= count - 1; ++k) {
        if (SegmentCrossesList(list, o.X[size_t(k)], o.Y[size_t(k)], o.X[size_t(k + 1)], o.Y[size_t(k + 1)], n))
            return true;
    }
    // The closing edge, from the last vertex to the first. Only edges are compared, so an object
    // lying wholly inside another gives false.
    return SegmentCrossesList(list, o.X[size_t(count)], o.Y[size_t(count)], o.X[1], o.Y[1], n);
}

bool SegmentCrossesObjects(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    // The result depends on the ExcludedObject last stored, for instance by ObjectCrossesOthers.
    return SegmentCrossesList(ExperimentScene(), x1, y1, x2, y2, state().ExcludedObject);
}

bool ObjectCrossesOthers(int16_t n)
{
    // The test below gets n directly; the stored value is for later calls of
    // SegmentCrossesObjects.
    state().ExcludedObject = n;
    return ObjectCrossesOthersInList(ExperimentScene(), n);
}

SceneCrossing SegmentCrossesScene(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const std::vector<QPoint>& drawPoints,
                                  int16_t drawPointCount, int16_t editorMode)
{
    // Objects are tested first, so a segment that crosses both an object and the drawn points
    // reports Object.
    if (SegmentCrossesList(ExperimentScene(), x1, y1, x2, y2, NoExcludedObject)) return SceneCrossing::Object;
    if (editorMode == 3) return SceneCrossing::None;
    const int m = std::min<int>(drawPointCount, static_cast<int>(drawPoints.size()) - 1);
    // The points form an open line, so no edge joins the last to the first. A new segment starting
    // at the last point only touches the line there, which does not count.
    for (int j = 1; j <= m - 1; ++j) {
        const QPoint& p = drawPoints[size_t(j)];
        const QPoint& q = drawPoints[size_t(j + 1)];
        if (ProperCrossing(x1, y1, x2, y2, p.x(), p.y(), q.x(), q.y())) return SceneCrossing::Itself;
    }
    return SceneCrossing::None;
}

}  // namespace raybench
