// The 3D window's re-projection after a change of a vector or of the viewpoint:
// SetViewpoint with 1000 vectors (two point transforms and one cone clip each), against
// a plain clear of an image the size of the window's client area; and a whole Paint of
// a 3D addition window with 50 vectors (axes, ticks, arrows, components, the kind's
// recalculation), against a clear of that window's own image.

#include "camera.h"
#include "frmapply3d.h"
#include "state.h"

#include <QImage>
#include <QTest>

#include <memory>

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

    void paintWindowWith50Vectors_data()
    {
        QTest::addColumn<bool>("baseline");
        QTest::newRow("clear of the window's image") << true;
        QTest::newRow("Paint") << false;
    }

    void paintWindowWith50Vectors()
    {
        QFETCH(bool, baseline);
        ResetState();
        state().DialogResult = QVariant::fromValue<int16_t>(1);  // kind 2
        auto w = std::make_unique<frmApply3d>();
        w->VectorList.assign(vectors_.begin(), vectors_.begin() + 50);
        w->Paint();
        QCOMPARE(w->VectorCount(), 51);  // and the Resultant
        frame::Canvas& c = w->canvas();
        if (baseline) {
            QBENCHMARK { c.Cls(); }
        } else {
            QBENCHMARK { w->Paint(); }
        }
    }

private:
    std::vector<VectorRecord> vectors_;
    Camera3D camera_;
};

QTEST_MAIN(BenchArrowlab3d)
#include "bench_arrowlab3d.moc"
