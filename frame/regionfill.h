#pragma once
// The frame's two picture helpers: a green polygon fill on a picture box, and a bitmap
// drawn with one colour left out.

#include "canvas.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <vector>

namespace frame {

// Sets the picture's FillColor to pure green and its FillStyle to solid, then fills the
// polygon through the first count points (device pixels) by the alternate rule. Fewer
// than 3 points, or a count beyond the points given, fill only what is there: a polygon
// without area leaves the picture unchanged.
void FillPolygonRegion(Canvas& picture, int count, const QPoint* points);
void FillPolygonRegion(Canvas& picture, int count, const std::vector<QPoint>& points);

// Draws bitmap with its top-left corner at the device pixel (x, y) of the destination;
// pixels of the transparent colour leave the destination as it was. The bitmap itself
// is not changed. Parts outside the destination are dropped.
void DrawTransparentBitmap(QImage& destination, int16_t x, int16_t y, const QImage& bitmap,
                           ColorRef transparentColor);
void DrawTransparentBitmap(Canvas& destination, int16_t x, int16_t y, const QImage& bitmap,
                           ColorRef transparentColor);

}  // namespace frame
