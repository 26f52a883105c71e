#include "arrowpainter.h"

#include "canvas.h"
#include "vecmath.h"
#include "vecsingle.h"

#include <QPoint>

#include <cmath>
#include <cstdint>
#include <limits>

namespace vecmath {
namespace {

constexpr float kHeadSide = 15.0f;   // pixels
constexpr float kHeadAngle = 16.0f;  // degrees each side off the line back to the tail

// The form's scale on entry, put back once the arrow is drawn or given up.
struct NotedScale {
    explicit NotedScale(const frame::Canvas& form)
        : mode(form.ScaleMode()), left(form.ScaleLeft()), top(form.ScaleTop()), width(form.ScaleWidth()),
          height(form.ScaleHeight())
    {
    }

    void restore(frame::Canvas& form) const
    {
        form.SetScaleMode(mode);
        if (mode == frame::vbUser) {
            form.SetScaleLeft(left);
            form.SetScaleTop(top);
            form.SetScaleWidth(width);
            form.SetScaleHeight(height);
        }
    }

    int16_t mode;
    float left, top, width, height;
};

// A pixel coordinate rounded to the whole pixel (halves to even), when it fits in 32 bits.
// The range is kept symmetric: the most negative integer has no opposite, and polygon
// code negates coordinates.
bool toWholePixel(double v, int& out)
{
    constexpr double limit = std::numeric_limits<int32_t>::max();
    if (!std::isfinite(v)) return false;
    const double r = std::nearbyint(v);
    if (r < -limit || r > limit) return false;
    out = static_cast<int>(r);
    return true;
}

// One side of the head: the way back to the tail turned by degrees, 15 pixels long,
// from the unrounded tip.
MathStatus headCorner(const FreeVector& back, float degrees, float tipX, float tipY, QPoint& corner)
{
    MathResult<FreeVector> side = RotateVector2D(back, degrees);
    if (!side) return side.status;
    if (const MathStatus s = NormalizeVector(side.value); s != MathStatus::Ok) return s;
    const MathResult<FreeVector> stretched = ScaleVector(side.value, kHeadSide);
    if (!stretched) return stretched.status;
    int x = 0, y = 0;
    if (!toWholePixel(double(tipX) + stretched.value.X, x) || !toWholePixel(double(tipY) + stretched.value.Y, y))
        return MathStatus::Overflow;
    corner = QPoint(x, y);
    return MathStatus::Ok;
}

// Shaft and head on a form already switched to pixels. shaftDrawn tells whether the
// line went onto the form.
MathStatus paintArrow(const NotedScale& noted, float x1, float y1, float x2, float y2, frame::Canvas& form,
                      frame::ColorRef color, bool& shaftDrawn)
{
    // A form without pixels has a twips or pixel scale of no extent: nothing to show.
    if (noted.width == 0.0f || noted.height == 0.0f || form.PixelWidth() == 0 || form.PixelHeight() == 0)
        return MathStatus::Ok;

    // Tail and tip in pixels of the client area; an upward or leftward user scale comes
    // out right by the sign of the ratio.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return MathStatus::InvalidArgument;
    const double ratioX = double(form.ScaleWidth()) / noted.width;
    const double ratioY = double(form.ScaleHeight()) / noted.height;
    float px1 = 0.0f, py1 = 0.0f, px2 = 0.0f, py2 = 0.0f;
    for (MathStatus s : {detail::toSingle((double(x1) - noted.left) * ratioX, px1),
                         detail::toSingle((double(y1) - noted.top) * ratioY, py1),
                         detail::toSingle((double(x2) - noted.left) * ratioX, px2),
                         detail::toSingle((double(y2) - noted.top) * ratioY, py2)})
        if (s != MathStatus::Ok) return s;

    form.Line(px1, py1, px2, py2, color);
    shaftDrawn = true;

    // The head. Any corner that cannot be had as a whole pixel leaves the head out: a
    // corner guessed at would paint a sliver across the form.
    QPoint head[3];
    if (!toWholePixel(px2, head[0].rx()) || !toWholePixel(py2, head[0].ry())) return MathStatus::Overflow;
    FreeVector back;
    if (const MathStatus s = detail::toSingle(double(px1) - px2, back.X); s != MathStatus::Ok) return s;
    if (const MathStatus s = detail::toSingle(double(py1) - py2, back.Y); s != MathStatus::Ok) return s;
    if (const MathStatus s = UpdateLength(back); s != MathStatus::Ok) return s;
    if (const MathStatus s = headCorner(back, -kHeadAngle, px2, py2, head[1]); s != MathStatus::Ok) return s;
    if (const MathStatus s = headCorner(back, kHeadAngle, px2, py2, head[2]); s != MathStatus::Ok) return s;

    // Tail and tip on the same pixel leave no way back: all three corners are the tip,
    // and a head without area has nothing to fill.
    const int64_t ax = int64_t(head[1].x()) - head[0].x(), ay = int64_t(head[1].y()) - head[0].y();
    const int64_t bx = int64_t(head[2].x()) - head[0].x(), by = int64_t(head[2].y()) - head[0].y();
    if (ax * by - ay * bx == 0) return MathStatus::Ok;
    form.FillPolygon(head, 3, Qt::OddEvenFill);
    return MathStatus::Ok;
}

}  // namespace

MathStatus DrawArrow(float x1, float y1, float x2, float y2, frame::Canvas& form, frame::ColorRef color)
{
    const float dx = x2 - x1, dy = y2 - y1;
    if (dx == 0.0f && dy == 0.0f) return MathStatus::Ok;

    const NotedScale noted(form);
    form.SetScaleMode(frame::vbPixels);
    form.SetDrawMode(frame::vbCopyPen);
    form.SetForeColor(color);
    form.SetFillColor(color);
    form.SetFillStyle(frame::vbFSSolid);

    bool shaftDrawn = false;
    const MathStatus status = paintArrow(noted, x1, y1, x2, y2, form, color, shaftDrawn);
    noted.restore(form);
    // The line left the current position at the tip in pixels; the caller's scale wants it
    // in its own units.
    if (shaftDrawn) {
        form.SetCurrentX(x2);
        form.SetCurrentY(y2);
    }
    return status;
}

}  // namespace vecmath
