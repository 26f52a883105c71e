#pragma once
// What the moving and cross-product kinds need of a vector window beyond the message
// protocol: the visible part, the picture rebuilt, the ball and the dots of its path.
// The 2D and 3D windows are reached through adapters (motionkinds.cpp); any other window
// may offer these by deriving from KindView itself.

#include "camera.h"
#include "colors.h"
#include "vectorrecord.h"

#include <QList>
#include <QPoint>

#include <cstdint>
#include <optional>

namespace arrowlab {

class VectorWindow;

class KindView {
public:
    virtual ~KindView() = default;

    // Width and height of the visible ranges in window units (2D windows).
    virtual float VisibleWidth() const = 0;
    virtual float VisibleHeight() const = 0;
    // True when the world point is drawn inside the visible part (an edge is inside).
    virtual bool PointInside(float x, float y, float z) const = 0;
    // True when the ball's place (vector 2's tip, in 3D its projection made by the last
    // rebuild) is inside the visible part.
    virtual bool BallInside() const = 0;
    // The picture again; a 3D window first re-projects every vector from its viewpoint.
    virtual void Redraw() = 0;
    // The ball on its place; shown with its own size and colours when show is true,
    // else only moved.
    virtual void PlaceBall(bool show) = 0;
    // One dot of the path, of the given colour and width in pixels, at a world point.
    virtual void PathDot(float x, float y, float z, frame::ColorRef color, int16_t width) = 0;
    // What decides where the dots of a path land and which are inside (the visible part
    // and the pixel scale). A view that gives it has a run's path worked out once and drawn
    // without the dots that fall on the pixel of the dot before; a long run's path has
    // thousands of dots. Empty: the path is worked out dot by dot at every paint.
    virtual QList<double> PathViewKey() const { return {}; }
    // The pixel a dot at the world point lands on (views with a key).
    virtual QPoint DotPixel(float, float, float) const { return {}; }
};

// The kind view of a window; null when the window offers none.
KindView* KindViewOf(VectorWindow& w);

// 3D windows: a point of the window's scale inside it (edges inside).
bool InsideScale(const ViewScale& scale, float x, float y);
// 3D windows: where a world point is drawn, as the tip of an arrow from the origin to it
// (camera coordinates, clipped and projected); nothing when it is not drawn.
std::optional<WindowPoint> ProjectWorldPoint(const Camera3D& camera, float x, float y, float z);

}  // namespace arrowlab
