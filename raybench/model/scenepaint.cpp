/*
 * Paints scenes into a QImage, with a short-lived QPainter for each step. PaintScene clears the
 * image and hands the objects in turn to DrawSceneObject, which fills the region before it strokes
 * the outline, so the outline stays on top. Antialiasing is switched off for each painter here,
 * because blended edge pixels would have colours that are not scene colours. Ray lines go through
 * ImageRaySurface instead.
 */
#include "scenepaint.h"

#include "imagesurface.h"
#include "numbers.h"

#include <QPainter>
#include <QPolygon>

namespace raybench {
namespace {

QPolygon polygonOf(const SceneObject& o)
{
    QPolygon polygon;
    // Vertices are stored from cell 1, and the cap keeps the loop inside the arrays when
    // NumVertices is larger than MaxVertices.
    const int n = std::min<int>(o.NumVertices, MaxVertices);
    for (int k = 1; k <= n; ++k) polygon << QPoint(o.X[size_t(k)], o.Y[size_t(k)]);
    return polygon;
}

void preparePainter(QPainter& p) { p.setRenderHint(QPainter::Antialiasing, false); }

int pixel(float v)
{
    const double r = frame::RoundHalfEven(static_cast<double>(v));
    // Far values and NaN become -1000000, which the range test never lets through as a real
    // coordinate; DrawBeamDot takes it as the sign to draw nothing.
    if (!(r > -1e6 && r < 1e6)) return -1000000;
    return static_cast<int>(r);
}

}  // namespace

QColor SceneColor(frame::ColorRef color) { return frame::ToQColor(color); }

void PaintObjectRegion(QImage& image, const SceneObject& object, frame::ColorRef color)
{
    if (object.NumVertices < 3) return;
    QPainter p(&image);
    preparePainter(p);
    p.setPen(Qt::NoPen);
    p.setBrush(SceneColor(color));
    p.drawPolygon(polygonOf(object), Qt::WindingFill);
}

void DrawSceneObject(QImage& image, const SceneObject& object)
{
    const bool mirror = object.isMirror();
    // The fill's painter ends when this call returns, before the outline's painter opens on the
    // same image; Qt allows one active painter per image.
    PaintObjectRegion(image, object, mirror ? SceneColors::MirrorFill : SceneColors::TransparentFill);
    const QPolygon polygon = polygonOf(object);
    if (polygon.size() < 2) return;
    QPainter p(&image);
    preparePainter(p);
    p.setBrush(Qt::NoBrush);
    if (polygon.size() == 2) {
        p.setPen(QPen(SceneColor(SceneColors::MirrorOutline), 1));
        p.drawLine(polygon[0], polygon[1]);
        return;
    }
    p.setPen(QPen(SceneColor(mirror ? SceneColors::MirrorOutline : SceneColors::TransparentOutline), 1));
    p.drawPolygon(polygon);
}

void PaintScene(QImage& image, const ObjectList& list)
{
    image.fill(SceneColor(SceneColors::Background));
    // Drawing ends at the first index that is not valid, even if ObjectCount is higher.
    for (int i = 1; i <= list.ObjectCount && list.valid(i); ++i) DrawSceneObject(image, list.at(i));
}

void DrawRayLine(QImage& image, float x1, float y1, float x2, float y2)
{
    ImageRaySurface surface(image);
    surface.drawRaySegment(x1, y1, x2, y2);
}

void DrawBeamDot(QImage& image, float x, float y)
{
    const int px = pixel(x), py = pixel(y);
    if (px == -1000000 || py == -1000000) return;
    QPainter p(&image);
    preparePainter(p);
    const QColor yellow = SceneColor(SceneColors::MirrorOutline);
    p.setPen(QPen(yellow, 1));
    p.setBrush(yellow);
    p.drawEllipse(QPoint(px, py), 2, 2);
}

QImage TargetPicture(int radius)
{
    // A radius of 0 still gives a picture of one pixel, not a null image.
    const int size = std::max(1, 2 * radius);
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(SceneColor(SceneColors::Background));
    QPainter p(&picture);
    preparePainter(p);
    p.setPen(QPen(SceneColor(SceneColors::Ray), 1));
    p.setBrush(SceneColor(SceneColors::MirrorOutline));
    p.drawEllipse(QPoint(radius, radius), radius, radius);
    return picture;
}

}  // namespace raybench
