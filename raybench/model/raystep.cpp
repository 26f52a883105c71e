#include "raystep.h"

#include "geometry.h"
#include "inifile.h"
#include "numbers.h"
#include "platform/windows.h"

#include <cmath>
#include <vector>

namespace raybench {
namespace {

constexpr frame::ColorRef Blue = SceneColors::Background;
constexpr frame::ColorRef Cyan = SceneColors::TransparentFill;
// Pixels from the hit point to where the media on either side of an edge are read: past
// the outline's pixels and their rounding.
constexpr float kSampleDistance = 2.0f;
// Hits nearer than this many direction lengths are passed by: the edge the ray starts on.
constexpr float kHitThreshold = 0.06f;

struct Hit {
    float t;
    int object;
    int edge;
};

int pixelOf(float v)
{
    const double r = frame::RoundHalfEven(static_cast<double>(v));
    if (!(r > -1e6 && r < 1e6)) return -1000000;  // far outside any window
    return static_cast<int>(r);
}

frame::ColorRef colorAt(const RaySurface& surface, float x, float y)
{
    const int px = pixelOf(x), py = pixelOf(y);
    if (px == -1000000 || py == -1000000) return RaySurface::NoColor;
    return surface.colorAt(px, py);
}

struct PointerGuard {
    PointerGuard() { frame::platform::SetScreenPointer(frame::platform::ScreenPointer::Hourglass); }
    ~PointerGuard() { frame::platform::SetScreenPointer(frame::platform::ScreenPointer::Default); }
};

struct Edge {
    double ax, ay, bx, by;
    // The line's value at a point: zero on the line, its sign tells the side.
    double side(double x, double y) const { return (by - ay) * x + (ax - bx) * y + ay * (bx - ax) - ax * (by - ay); }
    double length() const { return std::hypot(bx - ax, by - ay); }
};

Edge edgeOf(const SceneObject& o, int k)
{
    const int n = std::min<int>(o.NumVertices, MaxVertices);
    const int next = k < n ? k + 1 : 1;
    return {double(o.X[size_t(k)]), double(o.Y[size_t(k)]), double(o.X[size_t(next)]), double(o.Y[size_t(next)])};
}

// A pixel: how far beyond an edge's line or end the ray may meet it and still count,
// and how far an edge's other end must lie off the first edge's line to count as
// forming a corner with it.
constexpr double kCornerReach = 0.5;
constexpr double kCornerArm = 1.0;

// At a corner where two mirror edges meet, the hit point lies on both (or close to the
// second): the ray reflected about one edge may head straight out through the other, and
// the next step, which passes by edges closer than its threshold, would never see it.
// Such an edge turns the ray back as well, as at a corner reflector. (sx, sy) is where
// the ray came from, so its side of each edge is the inside of the corner.
void turnBackAtMirrorCorner(const ObjectList& list, float sx, float sy, float hx, float hy, int object, int edge, float& rx,
                            float& ry)
{
    int lastObject = object, lastEdge = edge;
    // Two reflections do at a right-angled corner; a sharper corner may take a few more.
    for (int pass = 0; pass < 4; ++pass) {
        const Edge last = edgeOf(list.at(lastObject), lastEdge);
        const double lastLength = last.length();
        bool turned = false;
        for (int i = 1; i <= list.ObjectCount && list.valid(i) && !turned; ++i) {
            const SceneObject& o = list.at(i);
            if (!o.isMirror()) continue;
            if (std::hypot(double(hx) - o.CenterX, double(hy) - o.CenterY) > o.MaxWidth + 2.0) continue;
            const int n = std::min<int>(o.NumVertices, MaxVertices);
            for (int k = 1; k <= (n == 2 ? 1 : n) && !turned; ++k) {
                if (i == lastObject && k == lastEdge) continue;
                const Edge e = edgeOf(o, k);
                const double length = e.length();
                if (length == 0.0 || lastLength == 0.0) continue;
                const double fs = e.side(sx, sy);
                const double fh = e.side(hx, hy);
                const double fr = (e.by - e.ay) * rx + (e.ax - e.bx) * ry;
                // The reflected ray heads away from the inside and reaches the edge's line
                // before the next step starts looking for edges (or the hit point lies a
                // hair beyond that line already).
                if (fs == 0.0 || !(fs * fr < 0.0) || !(fs * (fh + double(kHitThreshold) * fr) <= 0.0)) continue;
                if (fs * fh < 0.0 && std::fabs(fh) / length > kCornerReach) continue;
                // ... and meets it on the edge itself, or at its very end.
                const double s = -fh / fr;
                const double cx = hx + s * rx, cy = hy + s * ry;
                const double along = ((cx - e.ax) * (e.bx - e.ax) + (cy - e.ay) * (e.by - e.ay)) / (length * length);
                if (along < -kCornerReach / length || along > 1.0 + kCornerReach / length) continue;
                // A corner that the ray sees from inside: each edge reaches out to the ray's
                // side of the other. From outside a mirror polygon's vertex, the ray's
                // reflection leaves past the other edge's end, and nothing turns it.
                auto armOnRaySide = [&](const Edge& of, const Edge& line, double lineLength) {
                    const double ray = line.side(sx, sy);
                    for (const auto& [x, y] : {std::pair{of.ax, of.ay}, std::pair{of.bx, of.by}}) {
                        const double v = line.side(x, y);
                        if (std::fabs(v) / lineLength > kCornerArm && (v > 0.0) == (ray > 0.0)) return true;
                    }
                    return false;
                };
                if (!armOnRaySide(e, last, lastLength) || !armOnRaySide(last, e, length)) continue;
                const double wx = e.bx - e.ax, wy = e.by - e.ay;
                const double kk = 2.0 * (wx * rx + wy * ry) / (length * length);
                rx = static_cast<float>(kk * wx - rx);
                ry = static_cast<float>(kk * wy - ry);
                lastObject = i;
                lastEdge = k;
                turned = true;
            }
        }
        if (!turned) return;
    }
}

}  // namespace

RayStepResult RayStep(const RayStepSetup& setup, RayState ray, RaySurface& surface)
{
    PointerGuard pointer;
    const float x1 = ray.startX, y1 = ray.startY;
    const float x2 = ray.nextX, y2 = ray.nextY;
    const float dx = x2 - x1, dy = y2 - y1;

    auto segment = [&](float ax, float ay, float bx, float by) {
        surface.drawRaySegment(ax, ay, bx, by);
        if (setup.afterSegment) setup.afterSegment();
    };
    auto escape = [&] {
        const float ex = x1 + setup.escapeLengths * dx;
        const float ey = y1 + setup.escapeLengths * dy;
        segment(x1, y1, ex, ey);
        if (setup.onEscape) setup.onEscape(x1, y1, ex, ey);
        return RayStepResult::Left;
    };

    // A ray without a direction (its two points equal) has no line to follow: it leaves.
    if (!std::isfinite(dx) || !std::isfinite(dy) || (dx == 0.0f && dy == 0.0f)) return escape();

    // 1. The ray's line a x + b y + c = 0.
    const float a = y2 - y1;
    const float b = x1 - x2;
    // c stays as computed: rounded, it would move the line by up to a pixel when the
    // direction is short (0.5 after a refraction), and an edge met near its end would
    // test as lying on one side of the line and be skipped.
    const float c = y1 * (x2 - x1) - x1 * (y2 - y1);
    const double lineNorm = std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b);

    // 2. and 3. Candidate objects and their edges.
    std::vector<Hit> hits;
    const ObjectList& list = setup.objects;
    for (int i = 1; i <= list.ObjectCount && list.valid(i); ++i) {
        const SceneObject& o = list.at(i);
        const double distance = std::fabs(static_cast<double>(a * o.CenterX + b * o.CenterY + c)) / lineNorm;
        if (!(distance < o.MaxWidth)) continue;
        const int n = std::min<int>(o.NumVertices, MaxVertices);
        for (int k = 1; k <= n; ++k) {
            const int next = k < n ? k + 1 : 1;
            const int32_t px = o.X[size_t(k)], py = o.Y[size_t(k)];
            const int32_t qx = o.X[size_t(next)], qy = o.Y[size_t(next)];
            const float u = a * static_cast<float>(px) + b * static_cast<float>(py) + c;
            const float v = a * static_cast<float>(qx) + b * static_cast<float>(qy) + c;
            if (!(u * v <= 0.0f)) continue;
            const int32_t alpha = qy - py;
            const int32_t beta = px - qx;
            const int64_t gamma = int64_t(py) * (qx - px) - int64_t(px) * (qy - py);
            const float denominator = static_cast<float>(alpha) * dx + static_cast<float>(beta) * dy;
            // An edge along the ray's line has no single crossing point.
            if (denominator == 0.0f) continue;
            const float t = -(static_cast<float>(alpha) * x1 + static_cast<float>(beta) * y1 + static_cast<float>(gamma)) /
                            denominator;
            if (!std::isfinite(t)) continue;
            if (t > kHitThreshold) hits.push_back({t, i, k});
        }
    }

    // 4. Nothing met.
    if (hits.empty()) return escape();

    // 5. The nearest hit; among equal t the first recorded.
    std::vector<float> ts(1, 0.0f);
    for (const Hit& h : hits) ts.push_back(h.t);
    const int16_t chosen = IndexOfMin(ts, static_cast<int16_t>(std::min<size_t>(hits.size(), 32767)));
    if (chosen == 0) return escape();  // every hit lies too far to be a hit
    const Hit hit = hits[size_t(chosen - 1)];
    const float t = hit.t;
    const float hx = x1 + t * dx;
    const float hy = y1 + t * dy;
    if (setup.onHit) setup.onHit(x1, y1, hx, hy);

    const SceneObject& o = list.at(hit.object);
    const int n = std::min<int>(o.NumVertices, MaxVertices);
    const int nextVertex = hit.edge < n ? hit.edge + 1 : 1;
    const float px = o.X[size_t(hit.edge)], py = o.Y[size_t(hit.edge)];
    const float qx = o.X[size_t(nextVertex)], qy = o.Y[size_t(nextVertex)];
    // A vector along the hit edge from the hit point to its first vertex; at that vertex
    // itself the edge's own direction stands in.
    auto alongEdge = [&](float& ex, float& ey) {
        ex = px - hx;
        ey = py - hy;
        if (std::fabs(ex) < 1e-4f && std::fabs(ey) < 1e-4f) {
            ex = qx - px;
            ey = qy - py;
        }
    };
    const float dLength = static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));

    auto reflect = [&](bool drawn) {
        // 12. The mirror image of d about the edge's line keeps its length.
        if (!drawn) segment(x1, y1, hx, hy);
        float wx, wy;
        alongEdge(wx, wy);
        const float w2 = wx * wx + wy * wy;
        float rx = -dx, ry = -dy;
        if (w2 > 0.0f) {
            const float k = 2.0f * (wx * dx + wy * dy) / w2;
            rx = k * wx - dx;
            ry = k * wy - dy;
        }
        if (o.isMirror()) turnBackAtMirrorCorner(list, x1, y1, hx, hy, hit.object, hit.edge, rx, ry);
        ray.startX = hx;
        ray.startY = hy;
        ray.nextX = hx + rx;
        ray.nextY = hy + ry;
        return RayStepResult::Hit;
    };

    // 7.
    if (o.isMirror()) return reflect(false);

    // 8. Tangent along the ray's sense and the normal pointing ahead.
    float tx, ty;
    alongEdge(tx, ty);
    float tLength = static_cast<float>(std::sqrt(static_cast<double>(tx) * tx + static_cast<double>(ty) * ty));
    if (ScalarProjection(dx, dy, tx, ty, tLength) < 0.0f) {
        tx = -tx;
        ty = -ty;
    }
    float nx = ty, ny = -tx;
    if (ScalarProjection(dx, dy, nx, ny, tLength) < 0.0f) {
        nx = -ty;
        ny = tx;
    }
    const float nLength = tLength;
    float cosine = ScalarProjection(dx, dy, nx, ny, nLength) / dLength;
    // Rounding can put the cosine a hair beyond 1.
    if (cosine > 1.0f) cosine = 1.0f;
    if (cosine < -1.0f) cosine = -1.0f;
    const double incidence = AngleFromCosine(cosine);

    // 9. The media on both sides, read before this step draws anything. They are sampled
    // across the edge, along its normal: samples along the ray would, at grazing
    // incidence, both land on the outline or on one pixel row and miss the change.
    frame::ColorRef before = RaySurface::NoColor, after = RaySurface::NoColor;
    if (nLength > 0.0f) {
        const float ox = kSampleDistance * nx / nLength, oy = kSampleDistance * ny / nLength;
        before = colorAt(surface, hx - ox, hy - oy);
        after = colorAt(surface, hx + ox, hy + oy);
    }
    segment(x1, y1, hx, hy);
    float nBefore, nAfter;
    if (before == Blue && after == Cyan) {
        nBefore = setup.mainRefractionIndex;
        nAfter = o.RefractionIndex;
    } else if (before == Cyan && after == Blue) {
        nBefore = o.RefractionIndex;
        nAfter = setup.mainRefractionIndex;
    } else {
        ray.startX = hx;
        ray.startY = hy;
        ray.nextX = hx + dx;
        ray.nextY = hy + dy;
        return RayStepResult::Hit;
    }

    // 10. Snell's law; 11. beyond it, total internal reflection.
    const double sigma = std::sin(incidence) * nBefore / nAfter;
    if (sigma >= -1.0 && sigma <= 1.0 && nLength > 0.0f) {
        const double refraction = AngleFromSine(static_cast<float>(sigma));
        const float ux = static_cast<float>(std::cos(refraction) * nx / nLength + std::sin(refraction) * tx / tLength);
        const float uy = static_cast<float>(std::cos(refraction) * ny / nLength + std::sin(refraction) * ty / tLength);
        ray.startX = hx;
        ray.startY = hy;
        ray.nextX = hx + ux / 2.0f;
        ray.nextY = hy + uy / 2.0f;
        return RayStepResult::Hit;
    }
    return reflect(true);
}

bool TraceRayStep(RaySurface& surface, bool logHits, const QString& runLogFile, int16_t& runLogEntryCount)
{
    ExperimentSceneRecord& scene = ExperimentScene();
    RayStepSetup setup{scene, scene.MainRefractionIndex, 200.0f, {}, {}, {}};
    if (logHits && !runLogFile.isEmpty()) {
        setup.onHit = [&](float, float, float hx, float hy) {
            ++runLogEntryCount;
            frame::WriteIniString(QStringLiteral("Running Experiment"), QStringLiteral("To") + QString::number(runLogEntryCount),
                                  QLatin1Char('(') + frame::SingleToText(hx) + QLatin1Char(',') + frame::SingleToText(hy) +
                                      QLatin1Char(')'),
                                  runLogFile);
        };
    }
    const RayStepResult r =
        RayStep(setup, RayState{scene.RayStartX, scene.RayStartY, scene.RayNextX, scene.RayNextY}, surface);
    return r == RayStepResult::Left;
}

}  // namespace raybench
