// The 3D window's camera: its basis from a viewpoint, the clipping of segments against
// the view cone, the perspective picture and the ray-to-border parameter.

#include "camera.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

using namespace arrowlab;
using vecmath::FreeVector;
using vecmath::MathStatus;

Q_DECLARE_METATYPE(arrowlab::VectorRecord)
Q_DECLARE_METATYPE(vecmath::MathStatus)

#define QCOMPARE_NEAR(actual, expected, tolerance)                                                          \
    do {                                                                                                    \
        const double a_ = (actual), e_ = (expected);                                                        \
        if (!(std::fabs(a_ - e_) <= (tolerance)))                                                           \
            QFAIL(qPrintable(QStringLiteral("%1 = %2, expected %3")                                         \
                                 .arg(QLatin1String(#actual))                                               \
                                 .arg(a_, 0, 'g', 9)                                                        \
                                 .arg(e_, 0, 'g', 9)));                                                     \
    } while (false)

namespace {

constexpr double kTol = 1e-5;

VectorRecord segment(float tx, float ty, float tz, float px, float py, float pz)
{
    VectorRecord s;
    s.TailX = tx;
    s.TailY = ty;
    s.TailZ = tz;
    s.TipX = px;
    s.TipY = py;
    s.TipZ = pz;
    s.X = px - tx;
    s.Y = py - ty;
    s.Z = pz - tz;
    s.Length = std::sqrt(s.X * s.X + s.Y * s.Y + s.Z * s.Z);
    s.Class = 1;
    return s;
}

void compareVector(const FreeVector& v, double x, double y, double z)
{
    QCOMPARE_NEAR(v.X, x, kTol);
    QCOMPARE_NEAR(v.Y, y, kTol);
    QCOMPARE_NEAR(v.Z, z, kTol);
}

double dot(const FreeVector& a, const FreeVector& b) { return double(a.X) * b.X + double(a.Y) * b.Y + double(a.Z) * b.Z; }

// W, U, V orthonormal with U x V = W (screen right and up, viewer in front).
void compareRightHandedBasis(const Camera3D& c)
{
    for (const FreeVector* e : {&c.BasisW, &c.BasisU, &c.BasisV}) QCOMPARE_NEAR(dot(*e, *e), 1.0, kTol);
    QCOMPARE_NEAR(dot(c.BasisW, c.BasisU), 0.0, kTol);
    QCOMPARE_NEAR(dot(c.BasisW, c.BasisV), 0.0, kTol);
    QCOMPARE_NEAR(dot(c.BasisU, c.BasisV), 0.0, kTol);
    const FreeVector& u = c.BasisU;
    const FreeVector& v = c.BasisV;
    const FreeVector cross{u.Y * v.Z - u.Z * v.Y, u.Z * v.X - u.X * v.Z, u.X * v.Y - u.Y * v.X, 0.0f};
    compareVector(cross, c.BasisW.X, c.BasisW.Y, c.BasisW.Z);
}

// A camera whose coordinates are the world's, with the viewer at (10, 0, 0).
Camera3D viewerAtTen()
{
    Camera3D c;
    c.SetViewpoint(10.0f, 0.0f, 0.0f, {});
    return c;
}

}  // namespace

class TestCamera : public QObject {
    Q_OBJECT

private slots:
    void defaultViewpointFromInitialBasis()
    {
        Camera3D c;
        QVERIFY(!c.HasCamera());
        QCOMPARE(c.SetViewpoint(25.0f, 25.0f, 25.0f, {}), MathStatus::Ok);
        QVERIFY(c.HasCamera());
        QCOMPARE_NEAR(c.ViewingDistance(), 43.30127, 1e-4);
        const double r3 = std::sqrt(3.0), r2 = std::sqrt(2.0), r6 = std::sqrt(6.0);
        compareVector(c.BasisW, 1 / r3, 1 / r3, 1 / r3);
        compareVector(c.BasisU, -1 / r2, 1 / r2, 0);
        compareVector(c.BasisV, -1 / r6, -1 / r6, 2 / r6);

        // The camera matrix takes world points to (P.W, P.U, P.V).
        float x = 1.0f, y = 1.0f, z = 1.0f;
        QCOMPARE(c.TransformPoint(x, y, z), MathStatus::Ok);
        QCOMPARE_NEAR(x, r3, kTol);
        QCOMPARE_NEAR(y, 0.0, kTol);
        QCOMPARE_NEAR(z, 0.0, kTol);
        compareVector(c.AxisUnitZ, 1 / r3, 0, 2 / r6);

        // The window spans -D to D across and keeps the unit square in pixels.
        c.SetViewFactors(600.0f, 400.0f);
        const ViewScale s = c.WindowScale();
        QCOMPARE_NEAR(s.Left, -43.30127, 1e-4);
        QCOMPARE_NEAR(s.Left + s.Width, 43.30127, 1e-4);
        QCOMPARE_NEAR(s.Top, 43.30127 * 2 / 3, 1e-4);
        QCOMPARE_NEAR(s.Top + s.Height, -43.30127 * 2 / 3, 1e-4);
        QCOMPARE_NEAR(600.0 / s.Width, 400.0 / -s.Height, 1e-4);
    }

    void clientWithoutWidthKeepsTheViewFactors()
    {
        Camera3D c;
        c.SetViewFactors(500.0f, 250.0f);
        c.SetViewFactors(0.0f, 300.0f);
        QCOMPARE(c.ViewWidthFactor, 2.0f);
        QCOMPARE(c.ViewHeightFactor, 1.0f);
    }

    void vectorsAndAxesAreProjected()
    {
        // The x axis and a vector along it run from the centre toward the lower left,
        // y toward the lower right, z straight up.
        const std::vector<VectorRecord> list{segment(0, 0, 0, 10, 0, 0), segment(1, 1, 1, 1, 2, 3)};
        Camera3D c;
        c.SetViewpoint(25.0f, 25.0f, 25.0f, list);
        QCOMPARE(c.ProjectedVectors.size(), std::size_t(2));
        QCOMPARE(c.CameraVectors.size(), std::size_t(2));

        const ProjectedArrow& x = c.ProjectedVectors[0];
        QCOMPARE(x.ClipCode, int16_t(2));
        QCOMPARE_NEAR(x.StartX, 0.0, kTol);
        QCOMPARE_NEAR(x.StartY, 0.0, kTol);
        QVERIFY2(x.EndX < 0 && x.EndY < 0, "the x axis points toward the lower left");
        QCOMPARE(c.ProjectedAxisX.ClipCode, int16_t(2));
        QVERIFY(c.ProjectedAxisX.EndX < 0 && c.ProjectedAxisX.EndY < 0);
        QVERIFY(c.ProjectedAxisY.EndX > 0 && c.ProjectedAxisY.EndY < 0);
        QCOMPARE_NEAR(c.ProjectedAxisZ.EndX, 0.0, kTol);
        QVERIFY(c.ProjectedAxisZ.EndY > 0);

        // Tail and tip go into camera coordinates; the rest of the record is kept.
        const VectorRecord& v = c.CameraVectors[1];
        QCOMPARE_NEAR(v.TailX, std::sqrt(3.0), kTol);
        QCOMPARE_NEAR(v.TailY, 0.0, kTol);
        QCOMPARE_NEAR(v.TailZ, 0.0, kTol);
        QCOMPARE_NEAR(v.TipX, 6 / std::sqrt(3.0), kTol);
        QCOMPARE(v.X, 0.0f);
        QCOMPARE(v.Class, int16_t(1));

        // A shorter list on the next call shrinks the projections with it.
        c.SetViewpoint(25.0f, 25.0f, 25.0f, std::span(list).first(1));
        QCOMPARE(c.ProjectedVectors.size(), std::size_t(1));
    }

    void clipping_data()
    {
        QTest::addColumn<VectorRecord>("s");
        QTest::addColumn<int>("code");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("end");

        // Camera coordinates with the viewer at (10, 0, 0): the cone is y^2 + z^2 <
        // (x - 10)^2, and a point in the plane x = 0 is drawn where it is.
        QTest::newRow("all inside") << segment(0, 1, 1, 2, 3, -1) << 2 << QPointF(1, 1) << QPointF(3.75, -1.25);
        QTest::newRow("tail outside, tip inside") << segment(0, 20, 0, 0, 0, 0) << 1 << QPointF(10, 0) << QPointF(0, 0);
        QTest::newRow("tail inside, tip outside") << segment(0, 0, 0, 0, 20, 0) << 0 << QPointF(0, 0) << QPointF(10, 0);
        QTest::newRow("middle inside") << segment(0, -20, 0, 0, 20, 0) << 0 << QPointF(10, 0) << QPointF(-10, 0);
        QTest::newRow("outside") << segment(0, 20, 0, 0, 30, 5) << -1 << QPointF(0, 0) << QPointF(0, 0);
        QTest::newRow("line meets the cone beyond the tip")
            << segment(0, 20, 0, 0, 15, 0) << -1 << QPointF(0, 0) << QPointF(0, 0);
        QTest::newRow("behind the viewer") << segment(20, 0, 0, 30, 0, 0) << -1 << QPointF(0, 0) << QPointF(0, 0);
        // Touches the surface at one point only; an arrow from there would lie outside.
        QTest::newRow("touching the cone") << segment(0, 10, -5, 0, 10, 5) << -1 << QPointF(0, 0) << QPointF(0, 0);
        // The only crossing in front of the viewer is where it leaves the cone.
        QTest::newRow("past the viewer") << segment(0, 0, 0, 20, 1, 0) << 0 << QPointF(0, 0)
                                         << QPointF(10, 0);
        QTest::newRow("tip at the viewer") << segment(0, 0, 0, 10, 0, 0) << -1 << QPointF(0, 0) << QPointF(0, 0);
    }

    void clipping()
    {
        QFETCH(VectorRecord, s);
        QFETCH(int, code);
        QFETCH(QPointF, start);
        QFETCH(QPointF, end);
        const Camera3D c = viewerAtTen();
        const ProjectedArrow p = c.ClipAndProject(s);
        QCOMPARE(int(p.ClipCode), code);
        if (QByteArray(QTest::currentDataTag()) == "middle inside") {
            // The two crossings, whichever comes first.
            QCOMPARE_NEAR(std::fabs(p.StartX), 10.0, 1e-4);
            QCOMPARE_NEAR(p.StartX + p.EndX, 0.0, 1e-4);
        } else {
            QCOMPARE_NEAR(p.StartX, start.x(), 1e-4);
            QCOMPARE_NEAR(p.StartY, start.y(), 1e-4);
            QCOMPARE_NEAR(p.EndX, end.x(), 1e-4);
            QCOMPARE_NEAR(p.EndY, end.y(), 1e-4);
        }
    }

    void perspectiveUsesTheViewingDistance()
    {
        // With the viewpoint (25, 25, 25) a factor from its X coordinate would turn a point
        // with x' between 25 and D round the centre; from D it stays on its own side.
        Camera3D c;
        c.SetViewpoint(25.0f, 25.0f, 25.0f, {});
        const double d = 25 * std::sqrt(3.0);
        const ProjectedArrow p = c.ClipAndProject(segment(0, 0, 0, 30, 1, 1));
        QCOMPARE(p.ClipCode, int16_t(2));
        QCOMPARE_NEAR(p.EndX, d / (d - 30), 1e-4);
        QCOMPARE_NEAR(p.EndY, d / (d - 30), 1e-4);

        // A viewpoint with negative X looks the same way at its own side of the world.
        Camera3D m;
        m.SetViewpoint(-25.0f, 25.0f, 25.0f, {});
        const std::optional<WindowPoint> q = m.PerspectiveProject(10.0f, 3.0f, -2.0f);
        QVERIFY(q);
        QCOMPARE_NEAR(q->X, 3 * d / (d - 10), 1e-4);
        QCOMPARE_NEAR(q->Y, -2 * d / (d - 10), 1e-4);
    }

    void pointAtTheViewerHasNoImage()
    {
        const Camera3D c = viewerAtTen();
        QVERIFY(!c.PerspectiveProject(10.0f, 1.0f, 1.0f));
        QVERIFY(!c.PerspectiveProject(12.0f, 1.0f, 1.0f));
        QVERIFY(c.PerspectiveProject(0.0f, 0.0f, 0.0f));
        QCOMPARE(c.PerspectiveProject(0.0f, 0.0f, 0.0f)->X, 0.0f);
    }

    void orientationDependsOnTheEarlierViewpoint()
    {
        Camera3D fresh;
        fresh.SetViewpoint(25.0f, 25.0f, 25.0f, {});
        Camera3D tilted;
        tilted.SetViewpoint(1.0f, 0.0f, 10.0f, {});
        tilted.SetViewpoint(25.0f, 25.0f, 25.0f, {});

        compareVector(tilted.BasisW, fresh.BasisW.X, fresh.BasisW.Y, fresh.BasisW.Z);
        compareRightHandedBasis(tilted);
        // The up direction came from (1, 0, 10)'s screen: U ~ (-1, 11, -10)/sqrt(222).
        const double n = std::sqrt(222.0);
        compareVector(tilted.BasisU, -1 / n, 11 / n, -10 / n);
        QVERIFY(std::fabs(tilted.ProjectedAxisZ.EndX) > 0.1f);

        // Reset brings back the screen of a new window.
        tilted.ResetBasis();
        tilted.SetViewpoint(25.0f, 25.0f, 25.0f, {});
        compareVector(tilted.BasisU, fresh.BasisU.X, fresh.BasisU.Y, fresh.BasisU.Z);
    }

    void viewpointAlongTheUpDirection_data()
    {
        QTest::addColumn<QList<float>>("before");
        QTest::addColumn<QList<float>>("viewpoint");
        QTest::newRow("straight down z") << QList<float>{} << QList<float>{0, 0, 30};
        QTest::newRow("straight up from below") << QList<float>{} << QList<float>{0, 0, -30};
        QTest::newRow("a hair off z") << QList<float>{} << QList<float>{1e-6f, 0, 30};
        // (25, 25, 25) leaves the screen's up direction along (-1, -1, 2).
        QTest::newRow("along the screen's up") << QList<float>{25, 25, 25} << QList<float>{-10, -10, 20};
    }

    void viewpointAlongTheUpDirection()
    {
        QFETCH(QList<float>, before);
        QFETCH(QList<float>, viewpoint);
        Camera3D c;
        if (!before.isEmpty()) QCOMPARE(c.SetViewpoint(before[0], before[1], before[2], {}), MathStatus::Ok);
        const std::vector<VectorRecord> list{segment(0, 0, 0, 1, 2, 3)};
        QCOMPARE(c.SetViewpoint(viewpoint[0], viewpoint[1], viewpoint[2], list), MathStatus::Ok);
        QCOMPARE(c.ViewpointZ, viewpoint[2]);
        compareRightHandedBasis(c);
        const double d = c.ViewingDistance();
        compareVector(c.BasisW, viewpoint[0] / d, viewpoint[1] / d, viewpoint[2] / d);
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) QVERIFY(std::isfinite(c.CameraMatrix(i, j)));
        QCOMPARE(c.ProjectedVectors[0].ClipCode, int16_t(2));
    }

    void refusedViewpointKeepsTheCamera_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("z");
        QTest::addColumn<MathStatus>("status");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("origin") << 0.0f << 0.0f << 0.0f << MathStatus::InvalidArgument;
        QTest::newRow("NaN") << nan << 1.0f << 1.0f << MathStatus::InvalidArgument;
        QTest::newRow("beyond single precision") << 3e38f << 3e38f << 3e38f << MathStatus::Overflow;
    }

    void refusedViewpointKeepsTheCamera()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, z);
        QFETCH(MathStatus, status);
        Camera3D c;
        c.SetViewpoint(25.0f, 25.0f, 25.0f, {});
        const FreeVector u = c.BasisU;
        const std::vector<VectorRecord> list{segment(0, 0, 0, 10, 0, 0)};
        QCOMPARE(c.SetViewpoint(x, y, z, list), status);
        QCOMPARE(c.ViewpointX, 25.0f);
        QCOMPARE(c.BasisU, u);
        // The list is projected with the camera kept.
        QCOMPARE(c.ProjectedVectors.size(), std::size_t(1));
        QCOMPARE(c.ProjectedVectors[0].ClipCode, int16_t(2));
        QVERIFY(c.ProjectedVectors[0].EndX < 0);
    }

    void borderParameter_data()
    {
        QTest::addColumn<QList<float>>("ray");  // dx, dy, x0, y0
        QTest::addColumn<float>("sigma");
        // A window spanning -43.3 to 43.3 across and 30 to -30 upward.
        QTest::newRow("right from the centre") << QList<float>{1, 0, 0, 0} << 43.3f;
        QTest::newRow("no direction") << QList<float>{0, 0, 0, 0} << NoBorder;
        QTest::newRow("down, long step") << QList<float>{0, -2, 0, 0} << 15.0f;
        QTest::newRow("diagonal meets the top first") << QList<float>{1, 1, 0, 0} << 30.0f;
        QTest::newRow("left from off-centre") << QList<float>{-1, 0, 10, 0} << 53.3f;
        QTest::newRow("a direction below the threshold counts as none")
            << QList<float>{1e-37f, 0, 0, 0} << NoBorder;
        QTest::newRow("from outside, pointing away") << QList<float>{1, 0, 50, 0} << NoBorder;
    }

    void borderParameter()
    {
        QFETCH(QList<float>, ray);
        QFETCH(float, sigma);
        const float got = BorderParameter(ray[0], ray[1], ray[2], ray[3], -43.3f, 30.0f, 43.3f, -30.0f);
        if (sigma == NoBorder)
            QCOMPARE(got, NoBorder);
        else
            QCOMPARE_NEAR(got, sigma, 1e-4);
    }
};

QTEST_APPLESS_MAIN(TestCamera)
#include "tst_camera.moc"
