#pragma once
// The camera of a 3D vector window: a viewer at the viewpoint looking at the origin, the
// clipping of arrows against the cone the viewer sees, and the perspective picture.
//
// Camera coordinates of a world point P: x' = P.W (toward the viewer), y' = P.U (screen
// right), z' = P.V (screen up). The viewer sits at (D, 0, 0) in camera coordinates, with
// D = |viewpoint|, and sees the cone y'^2 + z'^2 < (x' - D)^2, x' < D: apex at the viewer,
// axis through the origin, half-angle 45 degrees. The window spans -D to D across, so the
// cone maps exactly into it.
//
// Arithmetic is single precision on the vector maths library.

#include "vecmath.h"
#include "vectorrecord.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace arrowlab {

// An arrow as drawn, in window units. ClipCode: 2 the whole arrow (tail to tip), 1 the
// part from the cone crossing to the tip, 0 a piece without the tip (a line, no head),
// -1 nothing (start and end both (0, 0)).
struct ProjectedArrow {
    float StartX = 0.0f;
    float StartY = 0.0f;
    float EndX = 0.0f;
    float EndY = 0.0f;
    int16_t ClipCode = -1;
};

struct WindowPoint {
    float X = 0.0f;
    float Y = 0.0f;
};

// The window's user scale: top-left corner (Left, Top), signed Width and Height (Height
// is negative: window y runs upward).
struct ViewScale {
    float Left = 0.0f;
    float Top = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
};

// 3.402823E+38: what BorderParameter answers for a ray without a direction.
inline constexpr float NoBorder = 3.402823E+38f;

class Camera3D {
public:
    // The world axes as the basis; no camera matrix until SetViewpoint.
    Camera3D();

    // W = (1, 0, 0), U = (0, 1, 0), V = (0, 0, 1): the basis of a new window, and of a
    // Reset of its viewpoint.
    void ResetBasis();

    // Builds the camera for the viewpoint (vx, vy, vz), taking the current BasisV as the
    // up direction, and re-projects the axes and every vector of the list (vector n is
    // vectors[n - 1]). A viewpoint along the up direction takes the world axis most nearly
    // across it as the up direction instead. A viewpoint that gives no camera (the origin,
    // NaN or infinite, one too far out for single precision) is refused with its status:
    // the camera stays as it was, and the axes and vectors are re-projected with it.
    vecmath::MathStatus SetViewpoint(float vx, float vy, float vz, std::span<const VectorRecord> vectors);

    // World to camera coordinates, in place. Fails (leaving x, y, z as they were) before
    // the first SetViewpoint and for values that do not fit in single precision.
    vecmath::MathStatus TransformPoint(float& x, float& y, float& z) const;

    // CameraVectors(n) = tail and tip of vectors[n - 1] in camera coordinates; n counts
    // from 1. The other fields of the copy are those of the vector.
    vecmath::MathStatus TransformVector(int16_t n, std::span<const VectorRecord> vectors);

    // The visible part of the segment from s's tail to its tip (both in camera
    // coordinates), projected. Anything that cannot be computed is "nothing" (code -1).
    ProjectedArrow ClipAndProject(const VectorRecord& s) const;

    // The image of a camera-space point: (y' k, z' k) with k = D / (D - x'). A point at
    // or behind the viewer's plane (x' >= D) has no image.
    std::optional<WindowPoint> PerspectiveProject(float x, float y, float z) const;

    // D = |viewpoint|.
    float ViewingDistance() const;

    // From the client area in pixels: ViewWidthFactor 2 and ViewHeightFactor twice the
    // height over the width, so that a window unit has as many pixels across as up. A
    // client area without width keeps the factors it had.
    void SetViewFactors(float clientWidthPx, float clientHeightPx);

    // The window's scale for the current viewpoint: x from -D to D across the client
    // area, y upward with the same unit.
    ViewScale WindowScale() const;

    // True once a SetViewpoint has built a camera.
    bool HasCamera() const { return CameraMatrix.rows() == 3; }

    float ViewpointX = 25.0f;
    float ViewpointY = 25.0f;
    float ViewpointZ = 25.0f;
    vecmath::FreeVector BasisW;
    vecmath::FreeVector BasisU;
    vecmath::FreeVector BasisV;
    // Inverse of the matrix whose rows are W, U and V.
    vecmath::Matrix CameraMatrix;
    // The world unit vectors in camera coordinates.
    vecmath::FreeVector AxisUnitX;
    vecmath::FreeVector AxisUnitY;
    vecmath::FreeVector AxisUnitZ;
    // One entry per vector of the list, in list order.
    std::vector<VectorRecord> CameraVectors;
    std::vector<ProjectedArrow> ProjectedVectors;
    // Each unit axis from the origin, as drawn.
    ProjectedArrow ProjectedAxisX;
    ProjectedArrow ProjectedAxisY;
    ProjectedArrow ProjectedAxisZ;
    float ViewWidthFactor = 2.0f;
    float ViewHeightFactor = 2.0f;

private:
    void project(std::span<const VectorRecord> vectors);
};

// The smallest positive sigma at which the ray (x0, y0) + sigma (dx, dy) meets one of the
// edges x = left, x = right, y = top, y = bottom; NoBorder when no candidate is positive.
float BorderParameter(float dx, float dy, float x0, float y0, float left, float top, float right, float bottom);

}  // namespace arrowlab
