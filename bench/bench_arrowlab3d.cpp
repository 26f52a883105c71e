// The 3D window's re-projection after a change of a vector or of the viewpoint:
// SetViewpoint with 1000 vectors (two point transforms and one cone clip each), against
// a plain clear of an image the size of the window's client area.

#include "camera.h"

#include <QImage>
#include <QTest>

#include <vector>

using namespace arrowlab;

class BenchArrowlab3d : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Vectors all round the origin, some in view, some crossing the cone's edge,
        // some outside it; a fixed sequence, so every run measures the same work.
        uint32_t seed = 12345;
        const auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return float((seed >> 8) % 2001) / 20.0f - 50.0f;  // -50 .. 50
        };
        vectors_.resize(1000);
        for (VectorRecord& v : vectors_) {
            v.TailX = next();
            v.TailY = next();
            v.TailZ = next();
            v.X = next();
            v.Y = next();
            v.Z = next();
            v.TipX = v.TailX + v.X;
            v.TipY = v.TailY + v.Y;
            v.TipZ = v.TailZ + v.Z;
            v.Class = 1;
        }
        camera_.SetViewFactors(434.0f, 405.0f);
        QCOMPARE(camera_.SetViewpoint(25.0f, 25.0f, 25.0f, vectors_), vecmath::MathStatus::Ok);
        int codes[4] = {};
        for (const ProjectedArrow& p : camera_.ProjectedVectors) ++codes[p.ClipCode + 1];
        qInfo("clip codes -1/0/1/2: %d %d %d %d", codes[0], codes[1], codes[2], codes[3]);
    }

    void baselineClearWindowImage()
    {
        // The client area of a window of its designed size (6504 x 6072 twips).
        QImage image(434, 405, QImage::Format_RGB32);
        QBENCHMARK { image.fill(Qt::white); }
    }

    void setViewpoint1000Vectors()
    {
        QBENCHMARK { camera_.SetViewpoint(25.0f, 25.0f, 25.0f, vectors_); }
    }

private:
    std::vector<VectorRecord> vectors_;
    Camera3D camera_;
};

QTEST_APPLESS_MAIN(BenchArrowlab3d)
#include "bench_arrowlab3d.moc"
