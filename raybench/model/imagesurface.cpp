/*
 * Lets a ray step read colours from a QImage and draw its red segments into the same image, so
 * later colour reads also see the rays already drawn.
 */
#include "imagesurface.h"

#include "clipping.h"
#include "numbers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace raybench {

frame::ColorRef ImageRaySurface::colorAt(int x, int y) const
{
    if (!image_.valid(x, y)) return NoColor;
    return frame::FromQRgb(image_.pixel(x, y));
}

void ImageRaySurface::drawRaySegment(float x1, float y1, float x2, float y2)
{
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return;
    // For a 640 by 480 image this is 2660, which keeps both ends small enough for the int
    // conversion below.
    const double reach = 4.0 * std::max(image_.width(), image_.height()) + 100.0;
    // Far ends are cut to the picture's neighbourhood, keeping the direction.
    if (!frame::ClipSegment(ax, ay, bx, by, -reach, reach)) return;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(frame::ToQColor(SceneColors::Ray), 1));
    auto px = [](double v) { return static_cast<int>(frame::RoundHalfEven(v)); };
    p.drawLine(px(ax), px(ay), px(bx), px(by));
}

}  // namespace raybench
