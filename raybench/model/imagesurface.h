#pragma once
// A ray surface over a window's persistent image.

#include "raystep.h"

#include <QImage>

namespace raybench {

class ImageRaySurface : public RaySurface {
public:
    explicit ImageRaySurface(QImage& image) : image_(image) {}
    frame::ColorRef colorAt(int x, int y) const override;
    void drawRaySegment(float x1, float y1, float x2, float y2) override;

private:
    QImage& image_;
};

}  // namespace raybench
