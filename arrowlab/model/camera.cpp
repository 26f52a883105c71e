#include "camera.h"

#include <cmath>

namespace arrowlab {

using vecmath::FreeVector;
using vecmath::MathStatus;
using vecmath::Matrix;

namespace {

// Below this a crossing is taken to be at the viewer, and a border or a direction
// component is taken to be zero.
constexpr double kTiny = 1000.0 / 3.402823E+38;

// u = up x w is this short, relative to |w|, when the viewpoint lies along the up
// direction: u then has no usable direction.
constexpr double kParallel = 1e-4;

bool finite(float v) { return std::isfinite(v); }

// Stores a double as a float; false when it is NaN or does not fit.
bool toSingle(double value, float& out)
{
    if (!vecmath::FitsSingle(value)) return false;
    out = static_cast<float>(value);
    return true;
}

// The world axis most nearly at right angles to w (the first of equals), as an up
// direction that is never parallel to w.
FreeVector axisAcross(const FreeVector& w)
{
    const float ax = std::fabs(w.X), ay = std::fabs(w.Y), az = std::fabs(w.Z);
    if (ax <= ay && ax <= az) return {1.0f, 0.0f, 0.0f, 1.0f};
    if (ay <= az) return {0.0f, 1.0f, 0.0f, 1.0f};
    return {0.0f, 0.0f, 1.0f, 1.0f};
}

struct Point3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Inside the view cone of a viewer at (d, 0, 0).
bool insideCone(const Point3& p, double d)
{
    const double along = double(p.x) - d;
    return double(p.y) * p.y + double(p.z) * p.z < along * along && double(p.x) < d;
}

}  // namespace

Camera3D::Camera3D() { ResetBasis(); }

void Camera3D::ResetBasis()
{
    BasisW = {1.0f, 0.0f, 0.0f, 1.0f};
    BasisU = {0.0f, 1.0f, 0.0f, 1.0f};
    BasisV = {0.0f, 0.0f, 1.0f, 1.0f};
}

MathStatus Camera3D::SetViewpoint(float vx, float vy, float vz, std::span<const VectorRecord> vectors)
{
    // Everything is built aside, so that a refused viewpoint leaves the camera whole.
    const MathStatus built = [&]() -> MathStatus {
        if (!finite(vx) || !finite(vy) || !finite(vz)) return MathStatus::InvalidArgument;
        FreeVector w{vx, vy, vz, 0.0f};
        if (const MathStatus s = vecmath::UpdateLength(w); s != MathStatus::Ok) return s;
        if (w.Length == 0.0f) return MathStatus::InvalidArgument;  // the origin looks nowhere

        vecmath::MathResult<FreeVector> u = vecmath::CrossProduct(BasisV, w);
        if (!u) return u.status;
        if (double(u.value.Length) <= kParallel * w.Length) {
            u = vecmath::CrossProduct(axisAcross(w), w);
            if (!u) return u.status;
        }
        vecmath::MathResult<FreeVector> v = vecmath::CrossProduct(w, u.value);
        if (!v) return v.status;
        for (FreeVector* e : {&w, &u.value, &v.value})
            if (const MathStatus s = vecmath::NormalizeVector(*e); s != MathStatus::Ok) return s;

        Matrix basis{{w.X, w.Y, w.Z}, {u.value.X, u.value.Y, u.value.Z}, {v.value.X, v.value.Y, v.value.Z}};
        if (const MathStatus s = vecmath::InvertMatrix(basis); s != MathStatus::Ok) return s;

        ViewpointX = vx;
        ViewpointY = vy;
        ViewpointZ = vz;
        BasisW = w;
        BasisU = u.value;
        BasisV = v.value;
        CameraMatrix = std::move(basis);
        return MathStatus::Ok;
    }();

    if (HasCamera()) {
        AxisUnitX = {1.0f, 0.0f, 0.0f, 0.0f};
        AxisUnitY = {0.0f, 1.0f, 0.0f, 0.0f};
        AxisUnitZ = {0.0f, 0.0f, 1.0f, 0.0f};
        for (FreeVector* e : {&AxisUnitX, &AxisUnitY, &AxisUnitZ}) {
            vecmath::UpdateLength(*e);
            TransformPoint(e->X, e->Y, e->Z);
            vecmath::UpdateLength(*e);
            vecmath::NormalizeVector(*e);
        }
    }
    project(vectors);
    return built;
}

void Camera3D::project(std::span<const VectorRecord> vectors)
{
    const auto axis = [this](const FreeVector& unit) {
        VectorRecord s;
        s.TipX = unit.X;
        s.TipY = unit.Y;
        s.TipZ = unit.Z;
        return ClipAndProject(s);
    };
    ProjectedAxisX = axis(AxisUnitX);
    ProjectedAxisY = axis(AxisUnitY);
    ProjectedAxisZ = axis(AxisUnitZ);

    CameraVectors.assign(vectors.size(), VectorRecord{});
    ProjectedVectors.assign(vectors.size(), ProjectedArrow{});
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        if (TransformVector(static_cast<int16_t>(i + 1), vectors) == MathStatus::Ok)
            ProjectedVectors[i] = ClipAndProject(CameraVectors[i]);
    }
}

MathStatus Camera3D::TransformPoint(float& x, float& y, float& z) const
{
    if (!HasCamera()) return MathStatus::ShapeMismatch;
    if (!finite(x) || !finite(y) || !finite(z)) return MathStatus::InvalidArgument;
    // The row (x, y, z) times the camera matrix, summed as the library's MatrixProduct
    // sums (in a float, one product at a time), without a matrix on the heap per point:
    // every vector goes through here twice on each change.
    const float p[3] = {x, y, z};
    float r[3] = {};
    for (int k = 0; k < 3; ++k) {
        float sum = 0.0f;
        for (int j = 0; j < 3; ++j)
            if (!toSingle(sum + double(p[j]) * CameraMatrix(j + 1, k + 1), sum)) return MathStatus::Overflow;
        r[k] = sum;
    }
    x = r[0];
    y = r[1];
    z = r[2];
    return MathStatus::Ok;
}

MathStatus Camera3D::TransformVector(int16_t n, std::span<const VectorRecord> vectors)
{
    if (n < 1 || static_cast<std::size_t>(n) > vectors.size()) return MathStatus::ShapeMismatch;
    const auto i = static_cast<std::size_t>(n - 1);
    if (CameraVectors.size() < vectors.size()) CameraVectors.resize(vectors.size());
    VectorRecord c = vectors[i];
    if (const MathStatus s = TransformPoint(c.TailX, c.TailY, c.TailZ); s != MathStatus::Ok) return s;
    if (const MathStatus s = TransformPoint(c.TipX, c.TipY, c.TipZ); s != MathStatus::Ok) return s;
    CameraVectors[i] = c;
    return MathStatus::Ok;
}

ProjectedArrow Camera3D::ClipAndProject(const VectorRecord& s) const
{
    const ProjectedArrow nothing;
    const double d = ViewingDistance();
    if (!(d > 0.0)) return nothing;

    const Point3 tail{s.TailX, s.TailY, s.TailZ};
    const Point3 tip{s.TipX, s.TipY, s.TipZ};
    Point3 dir;
    if (!toSingle(double(tip.x) - tail.x, dir.x) || !toSingle(double(tip.y) - tail.y, dir.y) ||
        !toSingle(double(tip.z) - tail.z, dir.z))
        return nothing;
    const bool tailInside = insideCone(tail, d);
    const bool tipInside = insideCone(tip, d);

    // Where the line tail + sigma dir meets the cone's surface.
    int crossings = 0;
    float root1 = 0.0f, root2 = 0.0f;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    const double along = double(tail.x) - d;
    if (toSingle(double(dir.y) * dir.y + double(dir.z) * dir.z - double(dir.x) * dir.x, a) &&
        toSingle(2.0 * (double(tail.y) * dir.y + double(tail.z) * dir.z - along * dir.x), b) &&
        toSingle(double(tail.y) * tail.y + double(tail.z) * tail.z - along * along, c)) {
        const int16_t code = vecmath::SolveQuadratic(a, b, c);
        crossings = code == 0 ? 2 : code == 1 ? 1 : 0;
        root1 = vecmath::vecmathState().QuadRoot1;
        root2 = vecmath::vecmathState().QuadRoot2;
    }
    // Only crossings on the segment and in front of the viewer count.
    const auto valid = [&](float sigma) {
        return sigma >= 0.0f && sigma <= 1.0f && d - (double(tail.x) + double(sigma) * dir.x) > kTiny;
    };
    if (crossings > 0) {
        if (!valid(root1)) {
            if (!valid(root2)) {
                root1 = root2 = 0.0f;
                crossings = 0;
            } else {
                root1 = root2;
                crossings = 1;
            }
        } else if (!valid(root2)) {
            root2 = 0.0f;
            crossings = 1;
        }
    }

    const auto at = [&](float sigma, Point3& p) {
        return toSingle(double(tail.x) + double(sigma) * dir.x, p.x) &&
               toSingle(double(tail.y) + double(sigma) * dir.y, p.y) &&
               toSingle(double(tail.z) + double(sigma) * dir.z, p.z);
    };
    Point3 start, end;
    int16_t clipCode = -1;
    if (crossings == 0) {
        if (tailInside && tipInside) {
            start = tail;
            end = tip;
            clipCode = 2;
        }
    } else if (crossings == 1) {
        if (tailInside) {
            start = tail;
            if (!at(root1, end)) return nothing;
            clipCode = 0;
        } else if (tipInside) {
            if (!at(root1, start)) return nothing;
            end = tip;
            clipCode = 1;
        }
        // With neither end inside the one crossing is a touch of the surface: nothing
        // of the segment is in view.
    } else {
        if (!at(root1, start) || !at(root2, end)) return nothing;
        clipCode = 0;
    }
    if (clipCode == -1) return nothing;

    const std::optional<WindowPoint> p1 = PerspectiveProject(start.x, start.y, start.z);
    const std::optional<WindowPoint> p2 = PerspectiveProject(end.x, end.y, end.z);
    if (!p1 || !p2) return nothing;
    return {p1->X, p1->Y, p2->X, p2->Y, clipCode};
}

std::optional<WindowPoint> Camera3D::PerspectiveProject(float x, float y, float z) const
{
    if (!finite(x) || !finite(y) || !finite(z)) return std::nullopt;
    const double d = ViewingDistance();
    const double gap = d - x;
    if (!(gap > 0.0)) return std::nullopt;  // at or behind the viewer's plane
    const double k = d / gap;
    WindowPoint p;
    if (!toSingle(y * k, p.X) || !toSingle(z * k, p.Y)) return std::nullopt;
    return p;
}

float Camera3D::ViewingDistance() const
{
    const double x = ViewpointX, y = ViewpointY, z = ViewpointZ;
    float d = 0.0f;
    return toSingle(std::sqrt(x * x + y * y + z * z), d) ? d : 0.0f;
}

void Camera3D::SetViewFactors(float clientWidthPx, float clientHeightPx)
{
    if (!(clientWidthPx > 0.0f) || !(clientHeightPx >= 0.0f) || !finite(clientWidthPx) || !finite(clientHeightPx))
        return;
    ViewWidthFactor = 2.0f;
    ViewHeightFactor = static_cast<float>(2.0 * clientHeightPx / clientWidthPx);
}

ViewScale Camera3D::WindowScale() const
{
    const double d = ViewingDistance();
    ViewScale s;
    s.Left = static_cast<float>(-double(ViewWidthFactor) * d / 2.0);
    s.Top = static_cast<float>(double(ViewHeightFactor) * d / 2.0);
    s.Width = static_cast<float>(double(ViewWidthFactor) * d);
    s.Height = static_cast<float>(-double(ViewHeightFactor) * d);
    return s;
}

float BorderParameter(float dx, float dy, float x0, float y0, float left, float top, float right, float bottom)
{
    double candidates[4] = {-3.402823E+38, -3.402823E+38, -3.402823E+38, -3.402823E+38};
    if (std::fabs(double(dx)) >= kTiny) {
        candidates[0] = (double(left) - x0) / dx;
        candidates[1] = (double(right) - x0) / dx;
    }
    if (std::fabs(double(dy)) >= kTiny) {
        candidates[2] = (double(top) - y0) / dy;
        candidates[3] = (double(bottom) - y0) / dy;
    }
    double best = double(NoBorder);
    for (double c : candidates)
        if (c > 0.0 && c < best) best = c;
    return static_cast<float>(best);
}

}  // namespace arrowlab
