// The ray step on a real image: hits, Snell's law, total reflection, the prism.

#include "canvas.h"
#include "geometry.h"
#include "raystep.h"
#include "scene.h"
#include "scenedraw.h"
#include "scenefixtures.h"

#include <QtTest>

#include <cmath>
#include <initializer_list>

using namespace raybench;
using raybench::testing::MakeObject;

namespace {

constexpr double kDeg = 3.14159265358979 / 180.0;

struct Fixture {
    Fixture() { ExperimentScene() = ExperimentSceneRecord{}; }
    void add(std::initializer_list<QPoint> v, float index) { ExperimentScene().append(MakeObject(v, index)); }
    void ray(float sx, float sy, float nx, float ny)
    {
        ExperimentScene().RayStartX = sx;
        ExperimentScene().RayStartY = sy;
        ExperimentScene().RayNextX = nx;
        ExperimentScene().RayNextY = ny;
    }
    // The scene drawn as the windows draw it, once, before the first step.
    frame::Canvas& drawn()
    {
        if (!sceneDrawn) DrawScene(image, ExperimentScene());
        sceneDrawn = true;
        return image;
    }
    bool step()
    {
        CanvasRaySurface surface(drawn());
        int16_t count = 0;
        return TraceRayStep(surface, false, QString(), count);
    }
    QPointF start() const { return {ExperimentScene().RayStartX, ExperimentScene().RayStartY}; }
    QPointF direction() const
    {
        const auto& s = ExperimentScene();
        return {s.RayNextX - s.RayStartX, s.RayNextY - s.RayStartY};
    }
    frame::Canvas image{QSize(640, 480), SceneColors::Background};
    bool sceneDrawn = false;
};

double length(QPointF v) { return std::hypot(v.x(), v.y()); }
bool isRed(const frame::Canvas& canvas, int x, int y) { return canvas.PixelColor(x, y) == SceneColors::Ray; }

}  // namespace

class TestRayStep : public QObject {
    Q_OBJECT

private slots:
    void rayMeetingNothingLeavesWithA200LengthLine()
    {
        Fixture f;
        f.ray(10, 10, 12, 10);  // direction length 2: the line ends 400 pixels on
        QVERIFY(f.step());
        QVERIFY(isRed(f.image, 10, 10));
        QVERIFY(isRed(f.image, 410, 10));
        QVERIFY(!isRed(f.image, 412, 10));
        QCOMPARE(f.start(), QPointF(10, 10));  // the ray is left where it was
        QCOMPARE(f.direction(), QPointF(2, 0));
    }

    void edgesTooCloseAheadArePassedBy()
    {
        Fixture f;
        f.add({{105, 0}, {105, 100}}, 0.0f);  // 0.05 direction lengths ahead
        f.add({{150, 0}, {150, 100}}, 0.0f);  // 0.5 ahead
        f.ray(100, 50, 200, 50);
        QVERIFY(!f.step());
        QCOMPARE(f.start(), QPointF(150, 50));
        QCOMPARE(f.direction(), QPointF(-100, 0));  // a mirror keeps the length
    }

    void equalTPicksTheLowerObject()
    {
        Fixture f;
        f.add({{150, 0}, {150, 100}}, 1.5f);  // a transparent segment: passed unchanged
        f.add({{150, 40}, {150, 60}}, 0.0f);  // a mirror on the same line
        f.ray(100, 50, 200, 50);
        QVERIFY(!f.step());
        QCOMPARE(f.start(), QPointF(150, 50));
        QCOMPARE(f.direction(), QPointF(100, 0));
    }

    void equalTPicksTheLowerEdge()
    {
        // The ray meets the mirror triangle exactly at vertex 2, shared by edges 1 and 2;
        // edge 1 (vertical) reflects it straight back.
        Fixture f;
        f.add({{150, 0}, {150, 100}, {250, 50}}, 0.0f);
        f.ray(50, 100, 150, 100);
        QVERIFY(!f.step());
        QCOMPARE(f.start(), QPointF(150, 100));
        QCOMPARE(f.direction(), QPointF(-100, 0));
    }

    void transparentSegmentIsPassedUnchanged()
    {
        Fixture f;
        f.add({{300, 100}, {300, 300}}, 1.5f);
        f.ray(100, 150, 110, 155);
        QVERIFY(!f.step());
        QCOMPARE(f.start(), QPointF(300, 250));
        QCOMPARE(f.direction(), QPointF(10, 5));
    }

    void refractionFollowsSnellsLaw_data()
    {
        QTest::addColumn<double>("incidence");
        QTest::newRow("30 degrees") << 30.0;
        QTest::newRow("60 degrees") << 60.0;
        QTest::newRow("10 degrees") << 10.0;
        // At grazing incidence samples along the ray would both land on the outline.
        QTest::newRow("80 degrees") << 80.0;
        QTest::newRow("85 degrees") << 85.0;
        QTest::newRow("89 degrees") << 89.0;
    }

    void refractionFollowsSnellsLaw()
    {
        QFETCH(double, incidence);
        Fixture f;
        f.add({{100, 200}, {540, 200}, {540, 440}, {100, 440}}, 1.5f);
        const double sx = 320 - 100 * std::sin(incidence * kDeg), sy = 200 - 100 * std::cos(incidence * kDeg);
        f.ray(float(sx), float(sy), float(sx + 10 * std::sin(incidence * kDeg)), float(sy + 10 * std::cos(incidence * kDeg)));
        QVERIFY(!f.step());
        QVERIFY(qAbs(f.start().y() - 200) < 0.01);
        const QPointF d = f.direction();
        QVERIFY(qAbs(length(d) - 0.5) < 1e-4);
        const double refracted = std::atan2(d.x(), d.y()) / kDeg;
        const double expected = std::asin(std::sin(incidence * kDeg) / 1.5) / kDeg;
        QVERIFY2(qAbs(refracted - expected) < 0.05, qPrintable(QString("%1 vs %2").arg(refracted).arg(expected)));
        QVERIFY(refracted < incidence);  // bent toward the normal
        QVERIFY(isRed(f.image, 320, 200));  // drawn up to the hit
    }

    void leavingAt45DegreesReflectsTotally()
    {
        Fixture f;
        f.add({{100, 100}, {540, 100}, {540, 300}, {100, 300}}, 1.5f);
        f.ray(200, 200, 210, 210);  // inside the glass, heading for the bottom edge at 45 degrees
        QVERIFY(!f.step());
        QCOMPARE(f.start(), QPointF(300, 300));
        QCOMPARE(f.direction(), QPointF(10, -10));  // mirrored, same length
    }

    void leavingBelowTheCriticalAngleBendsAway()
    {
        Fixture f;
        f.add({{100, 100}, {540, 100}, {540, 300}, {100, 300}}, 1.5f);
        f.ray(200, 200, float(200 + 10 * std::sin(20 * kDeg)), float(200 + 10 * std::cos(20 * kDeg)));
        QVERIFY(!f.step());
        const QPointF d = f.direction();
        const double out = std::atan2(d.x(), d.y()) / kDeg;
        QVERIFY(qAbs(out - std::asin(1.5 * std::sin(20 * kDeg)) / kDeg) < 0.05);
    }

    void anEarlierRedRayAtTheBoundaryMeansNoChange()
    {
        Fixture f;
        f.add({{100, 200}, {540, 200}, {540, 440}, {100, 440}}, 1.5f);
        f.drawn().Line(300, 198, 339, 198, SceneColors::Ray);  // 2 pixels before
        f.ray(320, 100, 320, 110);
        QVERIFY(!f.step());
        QCOMPARE(f.direction(), QPointF(0, 10));
    }

    void guardsKeepTheStepSane()
    {
        Fixture f;
        f.add({{100, 100}, {300, 100}}, 0.0f);
        // A zero direction leaves without drawing garbage.
        f.ray(50, 50, 50, 50);
        QVERIFY(f.step());
        // An edge lying along the ray's line is not a hit.
        f.ray(50, 100, 60, 100);
        QVERIFY(f.step());
        // A hit exactly on an edge's first vertex reflects by the edge's direction.
        Fixture g;
        g.add({{200, 100}, {200, 300}}, 0.0f);
        g.ray(100, 0, 150, 50);
        QVERIFY(!g.step());
        QCOMPARE(g.start(), QPointF(200, 100));
        const QPointF d = g.direction();
        QVERIFY(std::isfinite(d.x()) && std::isfinite(d.y()));
        QCOMPARE(d, QPointF(-50, 50));
        // A ray along the normal (cosine 1) crosses almost straight.
        Fixture h;
        h.add({{100, 200}, {540, 200}, {540, 440}, {100, 440}}, 1.5f);
        h.ray(320, 100, 320, 110);
        QVERIFY(!h.step());
        const QPointF n = h.direction();
        QVERIFY(std::isfinite(n.x()));
        QVERIFY(qAbs(std::atan2(n.x(), n.y())) < 0.005);
    }

    void prismDeviatesNearMinimum()
    {
        // A 60 degree prism of index 1.5; minimum deviation 2 asin(0.75) - 60 = 37.18 degrees.
        Fixture f;
        f.add({{300, 100}, {450, 360}, {150, 360}}, 1.5f);
        const double incoming = -(48.59 - 30.0) * kDeg;  // rising toward the left face
        const QPointF dir(std::cos(incoming), std::sin(incoming));
        const QPointF target(225, 230);
        const QPointF s = target - 120 * dir;
        f.ray(float(s.x()), float(s.y()), float(s.x() + 10 * dir.x()), float(s.y() + 10 * dir.y()));
        int steps = 0;
        while (!f.step() && ++steps < 10) {
        }
        QCOMPARE(steps, 2);  // in through one face and out through the other
        const QPointF out = f.direction();
        const double deviation = (std::atan2(out.y(), out.x()) - incoming) / kDeg;
        QVERIFY2(qAbs(deviation - 37.18) < 0.6, qPrintable(QString::number(deviation)));
    }

    void hitsAreLogged()
    {
        Fixture f;
        f.add({{150, 0}, {150, 100}}, 0.0f);
        f.ray(100.5f, 50.25f, 200.5f, 50.25f);
        CanvasRaySurface surface(f.drawn());
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("RUN.EXP"));
        int16_t count = 4;
        QVERIFY(!TraceRayStep(surface, true, log, count));
        QCOMPARE(count, 5);
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("[Running Experiment]"));
        QVERIFY(text.contains("To5=(150,50.25)"));
        int16_t untouched = 0;
        QVERIFY(TraceRayStep(surface, false, log, untouched));  // now heading back, out
        QCOMPARE(untouched, 0);
    }
};

QTEST_MAIN(TestRayStep)
#include "tst_raystep.moc"
