#include "regionfill.h"

#include <algorithm>

namespace frame {

void FillPolygonRegion(Canvas& picture, int count, const QPoint* points)
{
    picture.SetFillColor(RGB(0, 255, 0));
    picture.SetFillStyle(vbFSSolid);
    // A polygon always yields a region here (an empty one when it has no area), so the
    // out-of-memory ending of the region calls has nothing to report.
    picture.FillPolygon(points, count, Qt::OddEvenFill);
}

void FillPolygonRegion(Canvas& picture, int count, const std::vector<QPoint>& points)
{
    const int n = std::clamp(count, 0, static_cast<int>(points.size()));
    FillPolygonRegion(picture, n, points.data());
}

void DrawTransparentBitmap(QImage& destination, int16_t x, int16_t y, const QImage& bitmap,
                           ColorRef transparentColor)
{
    if (bitmap.isNull() || destination.isNull()) return;
    // The mask technique keeps every destination pixel under a transparent source pixel
    // and replaces all others: the same as copying only the opaque pixels.
    const QImage source = bitmap.convertToFormat(QImage::Format_RGB32);
    if (destination.format() != QImage::Format_RGB32 && destination.format() != QImage::Format_ARGB32)
        destination.convertTo(QImage::Format_RGB32);
    const QRect target = QRect(x, y, source.width(), source.height()).intersected(destination.rect());
    if (target.isEmpty()) return;
    const QRgb key = ToQRgb(transparentColor) & 0xFFFFFF;
    for (int row = target.top(); row <= target.bottom(); ++row) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(row - y)) + (target.left() - x);
        QRgb* to = reinterpret_cast<QRgb*>(destination.scanLine(row)) + target.left();
        for (int i = 0; i < target.width(); ++i) {
            if ((from[i] & 0xFFFFFF) != key) to[i] = from[i] | 0xFF000000u;
        }
    }
}

void DrawTransparentBitmap(Canvas& destination, int16_t x, int16_t y, const QImage& bitmap,
                           ColorRef transparentColor)
{
    DrawTransparentBitmap(destination.MutableImage(), x, y, bitmap, transparentColor);
    destination.MarkChanged(QRect(x, y, bitmap.width(), bitmap.height()));
}

}  // namespace frame
