/*
 * Draws shapes and text into a 32-bit image that stays between calls, and reads pixels back from
 * it. A drawing call turns scale units into device pixels, rounds them, drops non-finite values
 * and cuts or clamps far ones. It then writes pixels itself in plotLine or through a QPainter
 * prepared by beginPaint, and reports the touched area through MarkChanged. The scale depends on
 * the client size, while clipping and reading use the kept image, which can be larger. Pen, fill,
 * mode and current position persist between calls, so the order of setters and drawing calls
 * matters.
 */
#include "canvas.h"

#include "clipping.h"

#include "platform/windows.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace frame {
namespace {

// Device coordinates beyond this are clipped away before they reach the rasteriser, so
// that absurd coordinates neither overflow its fixed-point arithmetic nor cost time.
constexpr double kLimit = 1 << 21;

// beginPaint hands this mode to the painter, so it covers what QPainter draws; combine() is its
// counterpart for pixels written directly. The two tables must agree, or a line of width 1 and a
// wider one would combine differently in the same mode.
QPainter::CompositionMode compositionOf(int16_t drawMode)
{
    switch (drawMode) {
    case vbBlackness: return QPainter::RasterOp_ClearDestination;
    case vbNotMergePen: return QPainter::RasterOp_NotSourceAndNotDestination;
    case vbMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case vbNotCopyPen: return QPainter::RasterOp_NotSource;
    case vbMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case vbInvert: return QPainter::RasterOp_NotDestination;
    case vbXorPen: return QPainter::RasterOp_SourceXorDestination;
    case vbNotMaskPen: return QPainter::RasterOp_NotSourceOrNotDestination;
    case vbMaskPen: return QPainter::RasterOp_SourceAndDestination;
    case vbNotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
    case vbNop: return QPainter::CompositionMode_Destination;
    case vbMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case vbMergePen: return QPainter::RasterOp_SourceOrDestination;
    case vbMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case vbWhiteness: return QPainter::RasterOp_SetDestination;
    default: return QPainter::CompositionMode_Source;  // copy pen
    }
}

// The drawing modes on whole pixels, for shapes composed off the image first.
QRgb combine(int16_t drawMode, QRgb pen, QRgb pixel)
{
    QRgb r;
    switch (drawMode) {
    case vbBlackness: r = 0; break;
    case vbNotMergePen: r = ~(pen | pixel); break;
    case vbMaskNotPen: r = ~pen & pixel; break;
    case vbNotCopyPen: r = ~pen; break;
    case vbMaskPenNot: r = pen & ~pixel; break;
    case vbInvert: r = ~pixel; break;
    case vbXorPen: r = pen ^ pixel; break;
    case vbNotMaskPen: r = ~(pen & pixel); break;
    case vbMaskPen: r = pen & pixel; break;
    case vbNotXorPen: r = ~(pen ^ pixel); break;
    case vbNop: r = pixel; break;
    case vbMergeNotPen: r = ~pen | pixel; break;
    case vbMergePen: r = pen | pixel; break;
    case vbMergePenNot: r = pen | ~pixel; break;
    case vbWhiteness: r = 0xFFFFFFFFu; break;
    default: r = pen; break;
    }
    // The operations above work on the alpha byte too, so it is set back to opaque. For example,
    // pen FFFF0000 xor pixel FFFFFFFF gives 0000FFFF, which is stored as FF00FFFF.
    return r | 0xFF000000u;
}

// Rounds a device coordinate to a whole pixel, halves to even; NaN stays NaN.
double roundPixel(double v) { return std::nearbyint(v); }

// Callers test for finite values first: NaN passes through the clamp, and converting it to int is
// undefined.
int clampToInt(double v) { return static_cast<int>(std::clamp(v, -kLimit, kLimit)); }

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Cuts a polygon to the same square (Sutherland-Hodgman). Winding numbers of points
// inside the square are kept, so both fill rules give the same pixels there.
QPolygonF clipPolygon(const QPolygonF& in)
{
    // Each pass cuts the polygon along one side of the square (left, right, top, bottom) and feeds
    // its result to the next pass.
    QPolygonF poly = in;
    for (int edge = 0; edge < 4; ++edge) {
        auto inside = [edge](const QPointF& p) {
            switch (edge) {
            case 0: return p.x() >= -kLimit;
            case 1: return p.x() <= kLimit;
            case 2: return p.y() >= -kLimit;
            default: return p.y() <= kLimit;
            }
        };
        // Called only when one end is inside and the other outside, so the difference it divides
        // by is never zero. For the right side at 2097152, the edge from (2097142, 0) to (2097162,
        // 10) gives t = 10 / 20 = 0.5 and the point (2097152, 5).
        auto cut = [edge](const QPointF& a, const QPointF& b) {
            const bool vertical = edge < 2;
            const double bound = (edge == 0 || edge == 2) ? -kLimit : kLimit;
            const double t = vertical ? (bound - a.x()) / (b.x() - a.x()) : (bound - a.y()) / (b.y() - a.y());
            return QPointF(a.x() + t * (b.x() - a.x()), a.y() + t * (b.y() - a.y()));
        };
        QPolygonF out;
        const qsizetype n = poly.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF& cur = poly[i];
            // The vertex before the first is the last one, which closes the polygon.
            const QPointF& prev = poly[(i + n - 1) % n];
            if (inside(cur)) {
                // An edge that enters adds its crossing point before the vertex, to keep the order
                // round the outline; an edge that leaves adds the crossing point alone.
                if (!inside(prev)) out << cut(prev, cur);
                out << cur;
            } else if (inside(prev)) {
                out << cut(prev, cur);
            }
        }
        poly = out;
        if (poly.isEmpty()) break;
    }
    return poly;
}

}  // namespace

Canvas::Canvas(QSize pixels, ColorRef backColor) : backColor_(backColor)
{
    // A default QSize is -1 by -1 and becomes 0 by 0 here. The image is then null, and beginPaint
    // refuses to paint on it.
    client_ = pixels.expandedTo(QSize(0, 0));
    image_ = QImage(client_, QImage::Format_RGB32);
    image_.fill(ToQRgb(backColor_));
    SetFont(QFont());
}

void Canvas::Resize(QSize pixels)
{
    pixels = pixels.expandedTo(QSize(0, 0));
    // Compared with the client size, not the image: a window that grows back within the kept image
    // still needs its new client size and a repaint.
    if (pixels == client_) return;
    client_ = pixels;
    // The larger value is taken in each direction separately: an image of 100 x 50 and a client
    // area of 80 x 70 give 100 x 70.
    const QSize kept = image_.size().expandedTo(pixels);
    if (kept != image_.size()) {
        QImage next(kept, QImage::Format_RGB32);
        next.fill(ToQRgb(backColor_));
        // Four bytes per pixel. Only the old width is copied from each row, so the columns and
        // rows that are new keep the back colour filled in above. A null image has no bytes and is
        // skipped.
        const int bytes = image_.width() * 4;
        for (int y = 0; y < image_.height() && bytes > 0; ++y)
            std::copy_n(image_.constScanLine(y), bytes, next.scanLine(y));
        image_ = std::move(next);
    }
    // The whole client area is reported even when the image did not grow, because a different part
    // of it is now in view.
    MarkChanged(QRect(QPoint(0, 0), client_));
}

// Cuts the area to the image and drops it when nothing is left, so callers can pass generous
// margins and areas partly outside. Without a handler the call does nothing.
void Canvas::MarkChanged(const QRect& pixels)
{
    const QRect r = pixels.intersected(image_.rect());
    if (changed_ && !r.isEmpty()) changed_(r);
}

// The colour has to be stored first, since Cls fills with it. Cls also moves the current position
// to (0, 0).
void Canvas::SetBackColor(ColorRef color)
{
    backColor_ = color;
    Cls();
}

void Canvas::SetFillStyle(int16_t style)
{
    if (style == vbFSSolid || style == vbFSTransparent) fillStyle_ = style;
}

void Canvas::SetDrawWidth(int16_t width) { drawWidth_ = std::max<int16_t>(width, 1); }

void Canvas::SetDrawStyle(int16_t style)
{
    if (style >= vbSolid && style <= vbInsideSolid) drawStyle_ = style;
}

void Canvas::SetDrawMode(int16_t mode)
{
    if (mode >= vbBlackness && mode <= vbWhiteness) drawMode_ = mode;
}

// Works on a copy: family, size and weight stay as given, while the style strategy and hinting
// preference are replaced.
QFont DrawingFont(const QFont& font)
{
    QFont f = font;
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void Canvas::SetFont(const QFont& font) { font_ = DrawingFont(font); }

// ---- Scale ----

void Canvas::SetScaleMode(int16_t mode)
{
    if (mode == vbUser) {
        captureUserScale();
        scaleMode_ = vbUser;
    } else if (mode == vbTwips || mode == vbPixels) {
        scaleMode_ = mode;
    }
}

// Freezes the coordinate system in force into the user fields. The Scale getters and UnitsPerPixel
// answer according to scaleMode_, so the mode may change only after all four values are read. A
// client area 200 pixels wide in twips gives left 0 and width 3000.
void Canvas::captureUserScale()
{
    // A user scale already in force is left alone, which lets a setter change one value and keep
    // the other three.
    if (scaleMode_ == vbUser) return;
    userLeft_ = ScaleLeft();
    userTop_ = ScaleTop();
    userWidth_ = ScaleWidth();
    userHeight_ = ScaleHeight();
    // An empty canvas in pixels or twips has no extent; keep one unit per pixel.
    if (userWidth_ == 0.0f) userWidth_ = static_cast<float>(UnitsPerPixelX());
    if (userHeight_ == 0.0f) userHeight_ = static_cast<float>(UnitsPerPixelY());
    scaleMode_ = vbUser;
}

float Canvas::ScaleLeft() const { return scaleMode_ == vbUser ? userLeft_ : 0.0f; }
float Canvas::ScaleTop() const { return scaleMode_ == vbUser ? userTop_ : 0.0f; }

float Canvas::ScaleWidth() const
{
    if (scaleMode_ == vbUser) return userWidth_;
    return static_cast<float>(PixelWidth() * (scaleMode_ == vbTwips ? platform::TwipsPerPixelX : 1));
}

float Canvas::ScaleHeight() const
{
    if (scaleMode_ == vbUser) return userHeight_;
    return static_cast<float>(PixelHeight() * (scaleMode_ == vbTwips ? platform::TwipsPerPixelY : 1));
}

void Canvas::SetScaleLeft(float left)
{
    captureUserScale();
    userLeft_ = left;
}

void Canvas::SetScaleTop(float top)
{
    captureUserScale();
    userTop_ = top;
}

// A width of zero would make ToPixelX divide by zero. It is refused before the capture, so a
// refused value leaves the scale mode unchanged as well.
void Canvas::SetScaleWidth(float width)
{
    if (width == 0.0f || !std::isfinite(width)) return;
    captureUserScale();
    userWidth_ = width;
}

void Canvas::SetScaleHeight(float height)
{
    if (height == 0.0f || !std::isfinite(height)) return;
    captureUserScale();
    userHeight_ = height;
}

// Needs no capture, since all four values are replaced together. The differences are tested rather
// than the corners, which also refuses finite corners whose distance overflows a float. Scale(-10,
// 10, 10, -10) gives width 20 and height -20, a scale in which y runs upward.
void Canvas::Scale(float x1, float y1, float x2, float y2)
{
    const float w = x2 - x1, h = y2 - y1;
    if (w == 0.0f || h == 0.0f || !std::isfinite(w) || !std::isfinite(h)) return;
    scaleMode_ = vbUser;
    userLeft_ = x1;
    userTop_ = y1;
    userWidth_ = w;
    userHeight_ = h;
}

// A user scale is spread over the client width, so the same scale gives smaller units after the
// window grows. With no client width the whole scale width counts as one pixel; the result is then
// still non-zero and ToPixelX can divide by it.
double Canvas::UnitsPerPixelX() const
{
    switch (scaleMode_) {
    case vbPixels: return 1.0;
    case vbTwips: return platform::TwipsPerPixelX;
    default: return PixelWidth() > 0 ? static_cast<double>(userWidth_) / PixelWidth() : userWidth_;
    }
}

double Canvas::UnitsPerPixelY() const
{
    switch (scaleMode_) {
    case vbPixels: return 1.0;
    case vbTwips: return platform::TwipsPerPixelY;
    default: return PixelHeight() > 0 ? static_cast<double>(userHeight_) / PixelHeight() : userHeight_;
    }
}

// With a user scale of left -10 and width 20 on 200 pixels, one pixel is 0.1 units, and x = 0
// falls on pixel (0 + 10) / 0.1 = 100. FromPixelX reverses this.
double Canvas::ToPixelX(double x) const { return (x - ScaleLeft()) / UnitsPerPixelX(); }
double Canvas::ToPixelY(double y) const { return (y - ScaleTop()) / UnitsPerPixelY(); }
double Canvas::FromPixelX(double px) const { return ScaleLeft() + px * UnitsPerPixelX(); }
double Canvas::FromPixelY(double py) const { return ScaleTop() + py * UnitsPerPixelY(); }

// ---- Painting helpers ----

bool Canvas::beginPaint(QPainter& painter)
{
    // On failure the caller must not draw with the painter. On success the painter holds the image
    // until it is ended or destroyed, which the drawing methods let happen before they call
    // MarkChanged.
    if (image_.isNull()) return false;
    if (!painter.begin(&image_)) return false;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setCompositionMode(compositionOf(drawMode_));
    return true;
}

// Line and Box use this only for wide pens, because they plot width 1 themselves; the one-pixel
// branch therefore serves the outline of Circle.
QPen Canvas::penFor(ColorRef color) const
{
    if (drawStyle_ == vbInvisible) return QPen(Qt::NoPen);
    QPen pen(ToQColor(color));
    if (drawWidth_ <= 1) {
        // A cosmetic pen is exactly one pixel wide; the square cap draws the last point.
        pen.setWidth(0);
        pen.setCapStyle(Qt::SquareCap);
        switch (drawStyle_) {
        case vbDash: pen.setStyle(Qt::DashLine); break;
        case vbDot: pen.setStyle(Qt::DotLine); break;
        case vbDashDot: pen.setStyle(Qt::DashDotLine); break;
        case vbDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
        default: pen.setStyle(Qt::SolidLine); break;
        }
    } else {
        pen.setWidth(drawWidth_);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setStyle(Qt::SolidLine);
    }
    return pen;
}

// The draw function works in image coordinates in both branches. The bounds must include the pen's
// width, because in a combining mode whatever lies outside them is lost.
void Canvas::paintFilledShape(const QRect& bounds, const std::function<void(QPainter&)>& draw)
{
    if (drawMode_ == vbCopyPen) {
        QPainter p;
        if (!beginPaint(p)) return;
        draw(p);
        return;
    }
    // The inside and the outline of a shape overlap on its rim, and a pixel drawn twice
    // in a combining mode would be combined twice: the shape is composed on its own
    // first, each pixel once, and then combined with the image.
    const QRect area = bounds.intersected(image_.rect());
    if (area.isEmpty()) return;
    QImage shape(area.size(), QImage::Format_ARGB32);
    // Alpha 0 marks the pixels that the shape does not touch; the loop below leaves those pixels
    // of the image as they are.
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        // Source mode makes the outline replace the fill beneath it, so one colour per pixel
        // remains to be combined.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // Shifts image coordinates so that the corner of the area falls on pixel (0, 0) of the
        // temporary image.
        p.translate(-area.topLeft());
        draw(p);
    }
    for (int y = 0; y < area.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(shape.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(image_.scanLine(area.top() + y)) + area.left();
        for (int x = 0; x < area.width(); ++x)
            if (qAlpha(from[x]) != 0) to[x] = combine(drawMode_, from[x], to[x]);
    }
}

// The whole pixels between two points of the scale, both inclusive, clamped.
QRect Canvas::pixelRect(double x1, double y1, double x2, double y2) const
{
    // Corners may come in any order, and a negative scale may swap them, so the minimum and
    // maximum are sorted out in pixels. A valid result is at least 1 x 1 because both corners
    // count; the null rectangle therefore means only that a coordinate was not finite.
    const double a = roundPixel(ToPixelX(x1)), b = roundPixel(ToPixelY(y1));
    const double c = roundPixel(ToPixelX(x2)), d = roundPixel(ToPixelY(y2));
    if (!finite(a, b) || !finite(c, d)) return {};
    return QRect(QPoint(clampToInt(std::min(a, c)), clampToInt(std::min(b, d))),
                 QPoint(clampToInt(std::max(a, c)), clampToInt(std::max(b, d))));
}

// A one-pixel line is plotted here rather than by QPainter: the pixels are the same in
// every drawing mode (QPainter's combining modes are slow on thin lines), a line and its
// reverse cover the same pixels, and both ends are drawn. Pixel i along the longer axis
// has the offset round(i * minor / major) across it, halves away from the start.
void Canvas::plotLine(QPoint a, QPoint b, ColorRef color)
{
    const int width = image_.width(), height = image_.height();
    if (width == 0 || height == 0 || drawStyle_ == vbInvisible) return;
    const bool xMajor = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    const bool swapped = xMajor ? b.x() < a.x() : b.y() < a.y();
    // The walk always runs towards larger coordinates on the longer axis. This gives a line and
    // its reverse the same rounding, and so the same pixels.
    const QPoint p0 = swapped ? b : a, p1 = swapped ? a : b;
    const int64_t major = xMajor ? p1.x() - p0.x() : p1.y() - p0.y();  // >= 0
    const int64_t minor = xMajor ? p1.y() - p0.y() : p1.x() - p0.x();
    const int64_t m0 = xMajor ? p0.x() : p0.y(), n0 = xMajor ? p0.y() : p0.x();
    const int64_t majorSize = xMajor ? width : height, minorSize = xMajor ? height : width;
    // Limits the steps to those inside the image along the longer axis. With m0 = -5, major = 20
    // and a size of 10, the steps run from 5 to 14, which are pixels 0 to 9. The shorter axis is
    // tested pixel by pixel below.
    const int64_t first = std::max<int64_t>(0, -m0), last = std::min<int64_t>(major, majorSize - 1 - m0);
    if (first > last) return;

    // On and off runs of the line styles, in pixels along the longer axis.
    static const std::vector<int> dash{4, 2}, dot{1, 2}, dashDot{4, 2, 1, 2}, dashDotDot{4, 2, 1, 2, 1, 2};
    const std::vector<int>* style = nullptr;
    switch (drawStyle_) {
    case vbDash: style = &dash; break;
    case vbDot: style = &dot; break;
    case vbDashDot: style = &dashDot; break;
    case vbDashDotDot: style = &dashDotDot; break;
    default: break;
    }
    // Stays 0 for a solid line; drawn() divides by it and is called only when there is a style.
    int cycle = 0;
    if (style)
        for (int run : *style) cycle += run;
    // Runs with an even index are on, the others off. In the dash-dot style the cycle is 9: step
    // 15 is at 6, past the runs of 4 and 2, so it falls in the third run and is drawn.
    auto drawn = [&](int64_t along) {
        int at = static_cast<int>(along % cycle);
        for (size_t k = 0; k < style->size(); ++k) {
            if (at < (*style)[k]) return k % 2 == 0;
            at -= (*style)[k];
        }
        return false;
    };

    // offset(i) = floor((2 * i * |minor| + major) / (2 * major)), kept as quotient and
    // remainder and stepped without division.
    const int64_t span = std::abs(minor), twice = 2 * std::max<int64_t>(major, 1);
    const int64_t sign = minor < 0 ? -1 : 1;
    // Starts at the first visible step instead of walking there. The product can reach about 2^44
    // for coordinates at the limit, hence the 64-bit type. A line from (0, 0) to (4, 2) starts
    // with 4 over 8, and its offsets are 0, 1, 1, 2, 2.
    int64_t numerator = 2 * first * span + major;
    int64_t quotient = numerator / twice, remainder = numerator % twice;
    const QRgb pen = ToQRgb(color);
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int64_t i = first; i <= last; ++i) {
        const int64_t n = n0 + sign * quotient;
        // For a swapped line the distance is counted from the other end, so that the pattern still
        // begins at the caller's first point.
        if (n >= 0 && n < minorSize && (!style || drawn(swapped ? major - i : i))) {
            const int64_t x = xMajor ? m0 + i : n, y = xMajor ? n : m0 + i;
            QRgb& pixel = reinterpret_cast<QRgb*>(bits + y * stride)[x];
            pixel = drawMode_ == vbCopyPen ? pen : combine(drawMode_, pen, pixel);
        }
        remainder += 2 * span;
        // The shorter axis never exceeds the longer one, so this carries at most once per pixel.
        while (remainder >= twice) {
            remainder -= twice;
            ++quotient;
        }
    }
}

// ---- Drawing ----

void Canvas::Cls()
{
    image_.fill(ToQRgb(backColor_));
    currentX_ = 0.0f;
    currentY_ = 0.0f;
    MarkChanged(image_.rect());
}

// The current position moves before any test, so it also changes when nothing is drawn because the
// line is non-finite or out of reach.
void Canvas::Line(double x1, double y1, double x2, double y2, std::optional<ColorRef> color)
{
    currentX_ = static_cast<float>(x2);
    currentY_ = static_cast<float>(y2);
    double ax = roundPixel(ToPixelX(x1)), ay = roundPixel(ToPixelY(y1));
    double bx = roundPixel(ToPixelX(x2)), by = roundPixel(ToPixelY(y2));
    if (!finite(ax, ay) || !finite(bx, by)) return;
    if (!ClipSegment(ax, ay, bx, by, -kLimit, kLimit)) return;
    // Rounded a second time because clipping may have moved an end point to a fraction.
    const QPoint a(static_cast<int>(roundPixel(ax)), static_cast<int>(roundPixel(ay)));
    const QPoint b(static_cast<int>(roundPixel(bx)), static_cast<int>(roundPixel(by)));
    if (drawWidth_ == 1) {
        plotLine(a, b, color.value_or(foreColor_));
    } else {
        QPainter p;
        if (!beginPaint(p)) return;
        p.setPen(penFor(color.value_or(foreColor_)));
        p.drawLine(a, b);
    }
    // The full pen width on every side is more than the half that the pen reaches beyond the line,
    // so round ends are covered too.
    const int m = drawWidth_;
    MarkChanged(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                      QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                    .adjusted(-m, -m, m, m));
}

void Canvas::LineTo(double x2, double y2, std::optional<ColorRef> color)
{
    Line(currentX_, currentY_, x2, y2, color);
}

void Canvas::Box(double x1, double y1, double x2, double y2, std::optional<ColorRef> color)
{
    currentX_ = static_cast<float>(x2);
    currentY_ = static_cast<float>(y2);
    const QRect r = pixelRect(x1, y1, x2, y2);
    if (r.isNull()) return;
    const bool filled = fillStyle_ == vbFSSolid;
    const QColor fill = ToQColor(fillColor_);
    const int m = drawWidth_;
    const QRect bounds = r.adjusted(-m, -m, m, m);
    if (drawWidth_ == 1) {
        // The inside and the four sides, each pixel once.
        const QRect inside = r.adjusted(1, 1, -1, -1);
        // A box at most two pixels wide or high is all outline and has no inside.
        if (filled && inside.isValid()) {
            QPainter p;
            if (beginPaint(p)) p.fillRect(inside, fill);
        }
        const ColorRef c = color.value_or(foreColor_);
        plotLine(r.topLeft(), r.topRight(), c);
        // In a box one pixel high the bottom row is the top row; plotting it twice would undo it
        // in xor mode.
        if (r.height() > 1) plotLine(r.bottomLeft(), r.bottomRight(), c);
        // The sides leave out the corner rows, which the horizontal lines have already drawn. A
        // box of rows 0 to 9 gets sides from row 1 to 8; with two rows there is nothing between
        // them.
        if (r.height() > 2) {
            plotLine(r.topLeft() + QPoint(0, 1), r.bottomLeft() - QPoint(0, 1), c);
            if (r.width() > 1) plotLine(r.topRight() + QPoint(0, 1), r.bottomRight() - QPoint(0, 1), c);
        }
        MarkChanged(bounds);
        return;
    }
    const QPen pen = penFor(color.value_or(foreColor_));
    auto draw = [&](QPainter& p) {
        // The fill covers the whole rectangle and the outline is drawn over its rim, which is why
        // a filled box goes through paintFilledShape.
        if (filled) p.fillRect(r, fill);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A cosmetic outline of QRect(x, y, w, h) runs through x .. x + w.
        p.drawRect(QRect(r.topLeft(), QSize(r.width() - 1, r.height() - 1)));
    };
    if (filled) {
        paintFilledShape(bounds, draw);
    } else {
        QPainter p;
        if (!beginPaint(p)) return;
        draw(p);
    }
    MarkChanged(bounds);
}

void Canvas::FilledBox(double x1, double y1, double x2, double y2, std::optional<ColorRef> color)
{
    currentX_ = static_cast<float>(x2);
    currentY_ = static_cast<float>(y2);
    // Cut to the image before painting, so a huge box costs no more than the image itself. A
    // single fill touches each pixel once, so the drawing mode can be applied directly.
    const QRect r = pixelRect(x1, y1, x2, y2).intersected(image_.rect());
    if (r.isEmpty()) return;
    QPainter p;
    if (!beginPaint(p)) return;
    p.fillRect(r, ToQColor(color.value_or(foreColor_)));
    p.end();
    MarkChanged(r);
}

void Canvas::Circle(double x, double y, double radius, std::optional<ColorRef> color, double aspect)
{
    currentX_ = static_cast<float>(x);
    currentY_ = static_cast<float>(y);
    const double cx = roundPixel(ToPixelX(x)), cy = roundPixel(ToPixelY(y));
    // Only the horizontal unit is used, for both radii, so a circle stays round when the scale has
    // different units across and down. The absolute value allows for a scale that runs leftward.
    const double r = std::abs(radius / UnitsPerPixelX());
    aspect = std::abs(aspect);
    if (!finite(cx, cy) || !finite(r, aspect)) return;
    double rx = r, ry = r;
    // The longer radius stays r: for r = 10, an aspect of 0.5 gives 10 across and 5 down, and an
    // aspect of 2 gives 5 across and 10 down. Aspect 0 takes the first branch and divides nothing.
    if (aspect < 1.0) ry = r * aspect;
    else if (aspect > 1.0) rx = r / aspect;
    const int irx = clampToInt(roundPixel(rx)), iry = clampToInt(roundPixel(ry));
    const QPoint centre(clampToInt(cx), clampToInt(cy));
    const QRect bounds(centre.x() - irx, centre.y() - iry, 2 * irx + 1, 2 * iry + 1);
    // The image is widened by the pen width for this test, because a circle just outside can still
    // reach in with a wide outline.
    if (!bounds.intersects(image_.rect().adjusted(-drawWidth_, -drawWidth_, drawWidth_, drawWidth_))) return;
    const QPen pen = penFor(color.value_or(foreColor_));
    const bool filled = fillStyle_ == vbFSSolid;
    const QColor fill = ToQColor(fillColor_);
    auto draw = [&](QPainter& p) {
        p.setPen(pen);
        p.setBrush(filled ? QBrush(fill) : QBrush(Qt::NoBrush));
        p.drawEllipse(centre, irx, iry);
    };
    const int m = drawWidth_;
    if (filled) {
        paintFilledShape(bounds.adjusted(-m, -m, m, m), draw);
    } else {
        QPainter p;
        if (!beginPaint(p)) return;
        draw(p);
    }
    MarkChanged(bounds.adjusted(-m, -m, m, m));
}

void Canvas::PSet(double x, double y, std::optional<ColorRef> color)
{
    currentX_ = static_cast<float>(x);
    currentY_ = static_cast<float>(y);
    const double px = roundPixel(ToPixelX(x)), py = roundPixel(ToPixelY(y));
    if (!finite(px, py)) return;
    const ColorRef c = color.value_or(foreColor_);
    const int w = drawWidth_;
    // Integer halving puts the spare pixel of an even width to the left and above: at pixel 10 a
    // width of 3 covers 9 to 11, and a width of 4 covers 8 to 11.
    const QRect bounds(clampToInt(px) - w / 2, clampToInt(py) - w / 2, w, w);
    if (!bounds.intersects(image_.rect())) return;
    if (w == 1 && drawMode_ == vbCopyPen) {
        // The write needs no further range check: a 1 x 1 rectangle that intersects the image lies
        // inside it.
        reinterpret_cast<QRgb*>(image_.scanLine(bounds.y()))[bounds.x()] = ToQRgb(c);
    } else {
        QPainter p;
        if (!beginPaint(p)) return;
        if (w == 1) {
            p.fillRect(bounds, ToQColor(c));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(ToQColor(c));
            p.drawEllipse(QPointF(px, py), w / 2.0, w / 2.0);
        }
    }
    MarkChanged(bounds.adjusted(-1, -1, 1, 1));
}

ColorRef Canvas::Point(double x, double y) const
{
    const double px = roundPixel(ToPixelX(x)), py = roundPixel(ToPixelY(y));
    // Tested as doubles, before the conversion, since a far coordinate may not fit an int. A value
    // of -0.4 rounds to negative zero, which is not below 0, and so reads pixel 0.
    if (!finite(px, py) || px < 0 || py < 0 || px >= image_.width() || py >= image_.height()) return -1;
    return PixelColor(static_cast<int>(px), static_cast<int>(py));
}

ColorRef Canvas::PixelColor(int x, int y) const
{
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return -1;
    return FromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void Canvas::Print(const QString& text, bool newLine)
{
    // Measured against the image as the paint device, so that the advances and heights match the
    // text drawn on it.
    const QFontMetrics fm(font_, &image_);
    const double px = roundPixel(ToPixelX(currentX_)), py = roundPixel(ToPixelY(currentY_));
    const int width = fm.horizontalAdvance(text);
    const int height = fm.height();
    if (finite(px, py)) {
        const QPoint topLeft(clampToInt(px), clampToInt(py));
        QPainter p;
        if (beginPaint(p)) {
            // Text output ignores the drawing mode: glyphs are copied in ForeColor.
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.setFont(font_);
            p.setPen(ToQColor(foreColor_));
            // drawText places the baseline, while the current position is the top of the text; the
            // ascent is the distance between them.
            p.drawText(QPoint(topLeft.x(), topLeft.y() + fm.ascent()), text);
            p.end();
            // Glyphs can reach beyond their advance width, so one widest character and a small
            // margin are added to the reported area.
            MarkChanged(QRect(topLeft, QSize(width + fm.maxWidth(), height)).adjusted(-2, -2, 2, 2));
        }
    }
    if (newLine) {
        currentX_ = ScaleLeft();
        // Advances from the rounded pixel, so lines lie whole pixels apart. In twips a height of
        // 16 pixels adds 240; in a scale that runs upward CurrentY decreases. This happens even
        // when nothing could be painted.
        currentY_ = static_cast<float>(FromPixelY(py + height));
    } else {
        currentX_ = static_cast<float>(FromPixelX(px + width));
    }
}

// The absolute value keeps the size positive in a scale that runs leftward.
double Canvas::TextWidth(const QString& text) const
{
    return QFontMetrics(font_, &image_).horizontalAdvance(text) * std::abs(UnitsPerPixelX());
}

// The text is ignored: the result is the height of one line in the current font, even for an empty
// string.
double Canvas::TextHeight(const QString&) const
{
    return QFontMetrics(font_, &image_).height() * std::abs(UnitsPerPixelY());
}

// Leaves the current position alone, unlike the shapes drawn in scale units. The drawing mode
// applies through beginPaint.
void Canvas::FillPolygon(const QPoint* points, int count, Qt::FillRule rule)
{
    if (!points || count < 3 || fillStyle_ != vbFSSolid) return;
    QPolygonF poly;
    poly.reserve(count);
    bool far = false;
    for (int i = 0; i < count; ++i) {
        poly << QPointF(points[i]);
        // In 64 bits: the most negative int has no positive counterpart.
        far = far || std::llabs(points[i].x()) > kLimit || std::llabs(points[i].y()) > kLimit;
    }
    // Clipping is done only when a point lies beyond the limit; ordinary polygons reach the
    // painter unchanged. It can leave fewer than three points, hence the test that follows.
    if (far) poly = clipPolygon(poly);
    if (poly.size() < 3) return;
    const QRect bounds = poly.boundingRect().toAlignedRect();
    if (!bounds.intersects(image_.rect())) return;
    QPainter p;
    if (!beginPaint(p)) return;
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(fillColor_));
    p.drawPolygon(poly, rule);
    // Ended before the report, so that the handler does not run while a painter is still active on
    // the image.
    p.end();
    MarkChanged(bounds.adjusted(-1, -1, 1, 1));
}

}  // namespace frame
