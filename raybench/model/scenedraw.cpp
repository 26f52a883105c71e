/*
 * Paints scenes, rays and small object pictures onto a canvas. An object is filled first and
 * outlined second, and a scene is cleared and then painted in list order. The colours are also
 * data: RayStep compares pixels with Background and TransparentFill to tell which medium lies on
 * each side of an edge, so changing how fills are painted can change where rays go.
 */
#include "scenedraw.h"

#include <algorithm>
#include <vector>

namespace raybench {

void PaintObjectRegion(frame::Canvas& canvas, const SceneObject& o)
{
    const int n = std::min<int>(o.NumVertices, MaxVertices);
    std::vector<QPoint> points;
    points.reserve(size_t(n));
    for (int k = 1; k <= n; ++k) points.emplace_back(o.X[size_t(k)], o.Y[size_t(k)]);
    // Winding fill also covers a part that the outline circles twice; an odd-even fill would leave
    // background there, which RayStep would read as the outer medium.
    canvas.FillPolygon(points.data(), n, Qt::WindingFill);
}

namespace {
void outline(frame::Canvas& canvas, const SceneObject& o)
{
    const int n = std::min<int>(o.NumVertices, MaxVertices);
    if (n < 2) return;
    // Two vertices make a single line, drawn once and in the mirror colour whatever the refraction
    // index.
    if (n == 2) {
        canvas.Line(o.X[1], o.Y[1], o.X[2], o.Y[2], SceneColors::MirrorOutline);
        return;
    }
    const frame::ColorRef color = o.isMirror() ? SceneColors::MirrorOutline : SceneColors::TransparentOutline;
    for (int k = 1; k < n; ++k) canvas.Line(o.X[size_t(k)], o.Y[size_t(k)], o.X[size_t(k + 1)], o.Y[size_t(k + 1)], color);
    // Closes the shape from the last vertex back to the first.
    canvas.Line(o.X[size_t(n)], o.Y[size_t(n)], o.X[1], o.Y[1], color);
}
}  // namespace

void DrawSceneObject(frame::Canvas& canvas, const SceneObject& o)
{
    canvas.SetFillStyle(frame::vbFSSolid);
    // The mirror fill equals the background, so only its outline shows; RayStep reflects at a
    // mirror without reading colours.
    canvas.SetFillColor(o.isMirror() ? SceneColors::MirrorFill : SceneColors::TransparentFill);
    PaintObjectRegion(canvas, o);
    outline(canvas, o);
}

void ClearScene(frame::Canvas& canvas)
{
    canvas.SetScaleMode(frame::vbPixels);
    canvas.SetFillStyle(frame::vbFSSolid);
    if (canvas.BackColor() != SceneColors::Background)
        canvas.SetBackColor(SceneColors::Background);
    else
        canvas.Cls();
}

void DrawScene(frame::Canvas& canvas, const ObjectList& objects)
{
    ClearScene(canvas);
    for (int i = 1; i <= objects.ObjectCount && objects.valid(i); ++i) DrawSceneObject(canvas, objects.at(i));
}

void DrawObjectOutlines(frame::Canvas& canvas, const ObjectList& objects)
{
    // Fills are left alone, so rays already drawn across an object stay visible except under its
    // edges.
    for (int i = 1; i <= objects.ObjectCount && objects.valid(i); ++i) outline(canvas, objects.at(i));
}

void DrawRayLine(frame::Canvas& canvas, float x1, float y1, float x2, float y2)
{
    canvas.Line(x1, y1, x2, y2, SceneColors::Ray);
}

void DrawBeamDot(frame::Canvas& canvas, float x, float y)
{
    canvas.SetFillStyle(frame::vbFSSolid);
    canvas.SetFillColor(SceneColors::MirrorOutline);
    canvas.Circle(x, y, 2.0, SceneColors::MirrorOutline);
    // The fill colour is left at TransparentFill, not at whatever the caller had set before.
    canvas.SetFillColor(SceneColors::TransparentFill);
}

QImage ObjectPicture(const SceneObject& object, QPoint origin, int size)
{
    frame::Canvas picture(QSize(std::max(1, size), std::max(1, size)), SceneColors::Background);
    ClearScene(picture);
    SceneObject placed = object;
    const int n = std::clamp<int>(object.NumVertices, 0, MaxVertices);
    for (int k = 1; k <= n; ++k) {
        // With an origin x of 100, a vertex at 120 lands at 20. The clamp keeps the difference
        // within 16 bits before the cast. The centre is not shifted, as drawing uses only the
        // vertices.
        placed.X[size_t(k)] = static_cast<int16_t>(std::clamp(object.X[size_t(k)] - origin.x(), -32768, 32767));
        placed.Y[size_t(k)] = static_cast<int16_t>(std::clamp(object.Y[size_t(k)] - origin.y(), -32768, 32767));
    }
    DrawSceneObject(picture, placed);
    return picture.Image();
}

QImage TargetPicture(int radius)
{
    radius = std::max(0, radius);
    // A radius of 10 gives a 20 by 20 picture; a radius of 0 still gives one pixel.
    frame::Canvas picture(QSize(std::max(1, 2 * radius), std::max(1, 2 * radius)), SceneColors::Background);
    ClearScene(picture);
    // ClearScene has already set the solid fill style, so only the colour is needed for a yellow
    // disc with a red rim.
    picture.SetFillColor(SceneColors::MirrorOutline);
    picture.Circle(radius, radius, radius, SceneColors::Ray);
    return picture.Image();
}

void CanvasRaySurface::drawRaySegment(float x1, float y1, float x2, float y2) { DrawRayLine(canvas_, x1, y1, x2, y2); }

}  // namespace raybench
