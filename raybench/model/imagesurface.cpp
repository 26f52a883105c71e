#include "imagesurface.h"

#include "numbers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace raybench {
namespace {

// Cuts a segment to the box [lo, hi] in both axes (Liang-Barsky), so that a ray drawn
// thousands of pixels out keeps its direction inside the image.
bool clip(double& x1, double& y1, double& x2, double& y2, double lo, double hi)
{
    double t0 = 0.0, t1 = 1.0;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - lo, hi - x1, y1 - lo, hi - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    const double sx = x1, sy = y1;
    x1 = sx + t0 * dx;
    y1 = sy + t0 * dy;
    x2 = sx + t1 * dx;
    y2 = sy + t1 * dy;
    return true;
}

}  // namespace

frame::ColorRef ImageRaySurface::colorAt(int x, int y) const
{
    if (!image_.valid(x, y)) return NoColor;
    return frame::FromQRgb(image_.pixel(x, y));
}

void ImageRaySurface::drawRaySegment(float x1, float y1, float x2, float y2)
{
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return;
    const double reach = 4.0 * std::max(image_.width(), image_.height()) + 100.0;
    if (!clip(ax, ay, bx, by, -reach, reach)) return;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(frame::ToQColor(SceneColors::Ray), 1));
    auto px = [](double v) { return static_cast<int>(frame::RoundHalfEven(v)); };
    p.drawLine(px(ax), px(ay), px(bx), px(by));
}

}  // namespace raybench
