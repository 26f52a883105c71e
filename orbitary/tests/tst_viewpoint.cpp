// The viewpoint: its view matrix, the projection with its z-axis shortcut, the mouse turn,
// and the sky that every redraw paints.

#include "orbitaryfixture.h"

#include <QtTest>

#include <cmath>

using namespace orbitary;
using namespace orbitary::testing;

namespace {

vecmath::FreeVector row(const vecmath::Matrix& m, int r) { return {m(r, 1), m(r, 2), m(r, 3), 0.0f}; }

double dot(const vecmath::FreeVector& a, const vecmath::FreeVector& b)
{
    return double(a.X) * b.X + double(a.Y) * b.Y + double(a.Z) * b.Z;
}

double length(const vecmath::FreeVector& a) { return std::sqrt(dot(a, a)); }

vecmath::FreeVector viewpointOf(const clsSolar& s) { return {s.VP_X(), s.VP_Y(), s.VP_Z(), 0.0f}; }

}  // namespace

class TestViewpoint : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        env = std::make_unique<OrbitaryTestEnvironment>();
        host = std::make_unique<FakeHost>(800, 600);
        solar = std::make_unique<clsSolar>(*host);
    }
    void cleanup()
    {
        solar.reset();
        host.reset();
        env.reset();
    }

    void matrixOfTheStartingViewpoint()
    {
        QCOMPARE(host->viewpointLabel, QStringLiteral("(3.00,4.00,0.80)"));
        const vecmath::Matrix& m = solar->ViewMatrix();
        const vecmath::FreeVector d = row(m, 1), e1 = row(m, 2), e2 = row(m, 3);
        QVERIFY(qAbs(d.X - 0.5925f) < 1e-4f && qAbs(d.Y - 0.7900f) < 1e-4f && qAbs(d.Z - 0.1580f) < 1e-4f);
        QVERIFY(qAbs(e1.X + 0.8f) < 1e-6f && qAbs(e1.Y - 0.6f) < 1e-6f && e1.Z == 0.0f);
        // e2 = viewpoint x e1, a unit vector: the screen's up, tilted back from z.
        QVERIFY(qAbs(e2.X + 0.0948f) < 1e-4f && qAbs(e2.Y + 0.1264f) < 1e-4f && qAbs(e2.Z - 0.9874f) < 1e-4f);
        for (const auto& v : {d, e1, e2}) QVERIFY(qAbs(length(v) - 1.0) < 1e-6);
        QVERIFY(qAbs(dot(d, e1)) < 1e-6 && qAbs(dot(d, e2)) < 1e-6 && qAbs(dot(e1, e2)) < 1e-6);
    }

    // The projection is the view matrix times the column, to the last bit.
    void projectionIsTheMatrixProduct_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("z");
        QTest::newRow("on the x axis") << 147.0f << 0.0f << 0.0f;
        QTest::newRow("anywhere") << -1234.5f << 77.25f << -3.5f;
        QTest::newRow("above the Sun") << 0.0f << 0.0f << 10.0f;
    }

    void projectionIsTheMatrixProduct()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, z);
        solar->ChangeVP(-2.0f, 7.5f, 3.25f);
        solar->Projection(x, y, z);
        const ProjectedPointRecord p = state().ProjectedPoint;
        vecmath::Matrix column(3, 1);
        column(1, 1) = x;
        column(2, 1) = y;
        column(3, 1) = z;
        vecmath::Matrix m;
        vecmath::CopyMatrix(solar->ViewMatrix(), m);
        QCOMPARE(vecmath::MatrixProduct(m, column), vecmath::MathStatus::Ok);
        const vecmath::Matrix& r = vecmath::vecmathState().MatrixResult;
        QCOMPARE(p.depth, r(1, 1));
        QCOMPARE(p.u, r(2, 1));
        QCOMPARE(p.v, r(3, 1));
    }

    // On the z axis e1 and e2 are undefined: the rows are zero and the projection shows
    // x to the right and y up, depth along z.
    void zAxisShortcut_data()
    {
        QTest::addColumn<float>("z");
        QTest::newRow("from above") << 5.0f;
        QTest::newRow("from below") << -5.0f;
    }

    void zAxisShortcut()
    {
        QFETCH(float, z);
        solar->ChangeVP(0, 0, z);
        const vecmath::Matrix& m = solar->ViewMatrix();
        for (int c = 1; c <= 3; ++c) {
            QCOMPARE(m(2, c), 0.0f);
            QCOMPARE(m(3, c), 0.0f);
        }
        solar->Projection(10.0f, 20.0f, 3.0f);
        QCOMPARE(state().ProjectedPoint.u, 10.0f);
        QCOMPARE(state().ProjectedPoint.v, 20.0f);
        QCOMPARE(state().ProjectedPoint.depth, z > 0 ? 3.0f : -3.0f);
        // The planets were placed through the shortcut: no NaN reached a picture.
        for (int16_t i = 1; i <= 4; ++i) QVERIFY(std::isfinite(host->pictures[i].left));
    }

    void mouseTurn_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<double>("degrees");  // the turn
        QTest::addColumn<int>("toward");      // 0 none, 2 e1, 3 e2, -2 -e1, -3 -e2
        QTest::newRow("centre") << 0.0f << 0.0f << 0.0 << 0;
        QTest::newRow("right") << 200.0f << 0.0f << 60.0 * 200 / 1000 << 2;
        QTest::newRow("left") << -200.0f << 0.0f << 60.0 * 200 / 1000 << -2;
        QTest::newRow("above") << 0.0f << 150.0f << 60.0 * 150 / 1000 << 3;
        QTest::newRow("below") << 0.0f << -150.0f << 60.0 * 150 / 1000 << -3;
        QTest::newRow("corner") << 400.0f << 300.0f << 30.0 << 0;
    }

    // A release turns the viewpoint by 60 degrees per window diagonal toward the side that
    // was clicked, keeping its distance from the Sun.
    void mouseTurn()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(double, degrees);
        QFETCH(int, toward);
        const vecmath::FreeVector before = viewpointOf(*solar);
        const vecmath::Matrix m = solar->ViewMatrix();
        solar->MoveVP(x, y);
        const vecmath::FreeVector after = viewpointOf(*solar);
        QVERIFY(qAbs(length(after) - length(before)) < length(before) * 1e-5);
        const double turned = std::acos(std::clamp(dot(before, after) / (length(before) * length(after)), -1.0, 1.0));
        QVERIFY2(qAbs(turned * vecmath::RadToDeg - degrees) < 0.01, qPrintable(QString::number(turned * vecmath::RadToDeg)));
        if (toward != 0) {
            const vecmath::FreeVector axis = row(m, std::abs(toward));
            const double along = dot(after, axis) * (toward > 0 ? 1 : -1);
            QVERIFY(along > 0);
            const vecmath::FreeVector other = row(m, std::abs(toward) == 2 ? 3 : 2);
            QVERIFY(qAbs(dot(after, other)) < 1e-4 * length(after));
        }
        QCOMPARE(host->viewpointLabel, QLatin1Char('(') + frame::FormatNumber(after.X, QStringLiteral("0.00")) + QLatin1Char(',') +
                                           frame::FormatNumber(after.Y, QStringLiteral("0.00")) + QLatin1Char(',') +
                                           frame::FormatNumber(after.Z, QStringLiteral("0.00")) + QLatin1Char(')'));
    }

    // On the z axis the turn uses the axes the picture shows: x to the right, y up.
    void mouseTurnOnTheAxis_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<int>("sx");
        QTest::addColumn<int>("sy");
        QTest::newRow("right") << 300.0f << 0.0f << 1 << 0;
        QTest::newRow("above") << 0.0f << 250.0f << 0 << 1;
        QTest::newRow("lower left") << -200.0f << -200.0f << -1 << -1;
    }

    void mouseTurnOnTheAxis()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(int, sx);
        QFETCH(int, sy);
        solar->ChangeVP(0, 0, 5);
        solar->MoveVP(x, y);
        const vecmath::FreeVector after = viewpointOf(*solar);
        QVERIFY(std::isfinite(after.X) && std::isfinite(after.Y) && std::isfinite(after.Z));
        QVERIFY(qAbs(length(after) - 5.0) < 1e-4);
        QVERIFY(after.Z > 0);
        const auto sign = [](float v) { return std::fabs(v) < 1e-5f ? 0 : (v > 0 ? 1 : -1); };
        QCOMPARE(sign(after.X), sx);
        QCOMPARE(sign(after.Y), sy);
    }

    // Black sky, up to 1000 white stars, the Sun in the middle; new stars each redraw.
    void skyIsRedrawnWithNewStars()
    {
        const QImage first = host->canvas.Image().copy();
        solar->ClearOrbitary();
        const QImage second = host->canvas.Image().copy();
        int white = 0, other = 0;
        for (int y = 0; y < second.height(); ++y)
            for (int x = 0; x < second.width(); ++x) {
                const QRgb c = second.pixel(x, y) & 0xFFFFFF;
                if (c == 0xFFFFFF) ++white;
                else if (c != 0) ++other;
            }
        QVERIFY2(white > 950 && white <= 1000, qPrintable(QString::number(white)));
        QCOMPARE(other, 32 * 32);  // the fake host's Sun: a yellow square
        QCOMPARE(host->canvas.Point(0, 0), frame::RGB(255, 255, 0));
        QCOMPARE(host->canvas.Point(-16, 16), frame::RGB(255, 255, 0));
        QCOMPARE(host->canvas.Point(16, -16), frame::RGB(0, 0, 0));
        QVERIFY(first != second);
    }

private:
    std::unique_ptr<OrbitaryTestEnvironment> env;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<clsSolar> solar;
};

QTEST_GUILESS_MAIN(TestViewpoint)
#include "tst_viewpoint.moc"
