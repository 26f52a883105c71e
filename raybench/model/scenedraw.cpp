#include "scenedraw.h"

#include <vector>

namespace raybench {

void PaintObjectRegion(frame::Canvas& canvas, const SceneObject& o)
{
    const int n = std::min<int>(o.NumVertices, MaxVertices);
    std::vector<QPoint> points;
    points.reserve(size_t(n));
    for (int k = 1; k <= n; ++k) points.emplace_back(o.X[size_t(k)], o.Y[size_t(k)]);
    canvas.FillPolygon(points.data(), n, Qt::WindingFill);
}

namespace {
void outline(frame::Canvas& canvas, const SceneObject& o)
{
    const int n = std::min<int>(o.NumVertices, MaxVertices);
    if (n < 2) return;
    if (n == 2) {
        canvas.Line(o.X[1], o.Y[1], o.X[2], o.Y[2], SceneColors::MirrorOutline);
        return;
    }
    const frame::ColorRef color = o.isMirror() ? SceneColors::MirrorOutline : SceneColors::TransparentOutline;
    for (int k = 1; k < n; ++k) canvas.Line(o.X[size_t(k)], o.Y[size_t(k)], o.X[size_t(k + 1)], o.Y[size_t(k + 1)], color);
    canvas.Line(o.X[size_t(n)], o.Y[size_t(n)], o.X[1], o.Y[1], color);
}
}  // namespace

void DrawSceneObject(frame::Canvas& canvas, const SceneObject& o)
{
    canvas.SetFillStyle(frame::vbFSSolid);
    canvas.SetFillColor(o.isMirror() ? SceneColors::MirrorFill : SceneColors::TransparentFill);
    PaintObjectRegion(canvas, o);
    outline(canvas, o);
}

void DrawScene(frame::Canvas& canvas, const ObjectList& objects)
{
    canvas.SetScaleMode(frame::vbPixels);
    if (canvas.BackColor() != SceneColors::Background)
        canvas.SetBackColor(SceneColors::Background);
    else
        canvas.Cls();
    for (int i = 1; i <= objects.ObjectCount && objects.valid(i); ++i) DrawSceneObject(canvas, objects.at(i));
}

void DrawObjectOutlines(frame::Canvas& canvas, const ObjectList& objects)
{
    for (int i = 1; i <= objects.ObjectCount && objects.valid(i); ++i) outline(canvas, objects.at(i));
}

void CanvasRaySurface::drawRaySegment(float x1, float y1, float x2, float y2)
{
    canvas_.Line(x1, y1, x2, y2, SceneColors::Ray);
}

}  // namespace raybench
