// One planet's orbit: its shape, its motion by equal areas, and its picture.

#include "orbitaryfixture.h"

#include <QtTest>

#include <cmath>

using namespace orbitary;
using namespace orbitary::testing;

namespace {

constexpr double TwoPi = 6.28318508717958;
constexpr double Deg = 0.017453291908832165;

PlanetRecord record(float A, float e, float I = 0, float Asc = 0, float W = 0, float periodYears = 1.0f)
{
    PlanetRecord r;
    r.A = A;
    r.e = e;
    r.I = I;
    r.Asc = Asc;
    r.W = W;
    r.Area = static_cast<float>(3.14159254358979 * A * A * std::sqrt(1.0 - double(e) * e));
    r.Period = periodYears;
    r.Rate = r.Area / r.Period;
    r.StartLong = 0;
    return r;
}

}  // namespace

class TestPlanet : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        env = std::make_unique<OrbitaryTestEnvironment>();
        host = std::make_unique<FakeHost>();
        solar = std::make_unique<clsSolar>(*host);
    }
    void cleanup()
    {
        solar.reset();
        host.reset();
        env.reset();
    }

    void orbitShape_data()
    {
        QTest::addColumn<float>("A");
        QTest::addColumn<float>("e");
        QTest::addColumn<float>("I");
        QTest::addColumn<float>("Asc");
        QTest::addColumn<float>("W");
        QTest::newRow("circle") << 100.0f << 0.0f << 0.0f << 0.0f << 0.0f;
        QTest::newRow("flat ellipse") << 149.3f << 0.016756f << 0.0f << 0.0f << float(102.85 * Deg);
        QTest::newRow("inclined ellipse") << 57.8f << 0.205635f << float(7.0049 * Deg) << float(48.284 * Deg)
                                          << float(77.394 * Deg);
        QTest::newRow("steep comet") << 331.4f << 0.847f << float(80 * Deg) << float(334.57 * Deg) << float(161.1 * Deg);
    }

    // The polygon has 63 points from t = 0 to 6.2; every point lies at r(t) from the Sun in
    // the direction t, and the distance is least, A(1 - e), at W, the perihelion.
    void orbitShape()
    {
        QFETCH(float, A);
        QFETCH(float, e);
        QFETCH(float, I);
        QFETCH(float, Asc);
        QFETCH(float, W);
        state().PlanetExchange = record(A, e, I, Asc, W);
        clsPlanet p(*solar);
        p.SetPlanetData();
        QCOMPARE(p.orbitPoints().size(), std::size_t(63));
        QCOMPARE(p.PlanetRadiusAt(W), A * (1 - e));
        QVERIFY(qAbs(p.PlanetRadiusAt(static_cast<float>(W + 3.14159254358979)) - A * (1 + e)) < A * 1e-6f);
        // A quarter of a turn past W the planet is at the ellipse's semi-latus rectum.
        QVERIFY(qAbs(p.PlanetRadiusAt(static_cast<float>(W + 3.14159254358979 / 2)) - A * (1 - e * e)) < A * 1e-5f);
        float t = 0.0f;
        for (const OrbitPoint& q : p.orbitPoints()) {
            const double r = p.PlanetRadiusAt(t);
            const double length = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
            QVERIFY2(qAbs(length - r) <= r * 1e-5, qPrintable(QString::number(t)));
            QVERIFY(r >= A * (1 - e) * (1 - 1e-6) && r <= A * (1 + e) * (1 + 1e-6));
            if (I == 0.0f && Asc == 0.0f) {
                QCOMPARE(q.z, 0.0f);
            }
            // The direction in the reference plane is the longitude itself.
            if (std::hypot(q.x, q.y) > r * 1e-3) {
                QVERIFY(qAbs(std::remainder(std::atan2(double(q.y), double(q.x)) - t, TwoPi)) < 1e-5);
            }
            t += 0.1f;
        }
    }

    void circleHasConstantSpeed()
    {
        state().PlanetExchange = record(100.0f, 0.0f);
        clsPlanet p(*solar);
        p.SetPlanetData();
        const double w0 = p.ThetaPrime(0.0f);
        for (float t : {0.5f, 1.7f, 3.1f, 5.9f}) {
            QCOMPARE(p.PlanetRadiusAt(t), 100.0f);
            QCOMPARE(p.ThetaPrime(t), w0);
        }
        // One revolution per year: 2 pi radians a year.
        QVERIFY(qAbs(w0 - TwoPi) < 1e-5);
    }

    void thetaStaysInOneTurn_data()
    {
        QTest::addColumn<double>("periodDays");
        QTest::addColumn<int>("view");  // built-in view 2 steps 30 days
        QTest::newRow("two turns a tick") << 15.0 << 2;
        QTest::newRow("exactly one turn a tick") << 30.0 << 2;
        QTest::newRow("many turns a tick") << 1.0 << 2;
        QTest::newRow("a little each tick") << 365.0 << 1;
    }

    void thetaStaysInOneTurn()
    {
        QFETCH(double, periodDays);
        QFETCH(int, view);
        solar->SetView(static_cast<int16_t>(view), true);
        state().PlanetExchange = record(100.0f, 0.3f, 0, 0, 0, static_cast<float>(periodDays / 365.0));
        clsPlanet p(*solar);
        p.SetPlanetData();
        p.theta = 6.28f;
        for (int i = 0; i < 200; ++i) {
            p.StepOne();
            QVERIFY2(p.theta >= 0.0f && double(p.theta) < TwoPi, qPrintable(QString::number(p.theta, 'g', 9)));
        }
    }

    // Four years of daily steps of the built-in Earth, 1461 days, bring it back to where it
    // started, short only by the 0.024 day that four sidereal years are longer; its
    // distance never leaves [A(1 - e), A(1 + e)].
    void earthReturnsAfterFourYears()
    {
        clsPlanet* earth = solar->Planet(3);
        QCOMPARE(earth->Name, QStringLiteral("Earth"));
        QCOMPARE(solar->ViewsSteps(solar->View), int16_t(1));
        const float start = earth->theta;
        const PlanetRecord r = earth->record();
        const float low = r.A * (1 - r.e), high = r.A * (1 + r.e);
        for (int day = 0; day < 1461; ++day) {
            earth->StepOne();
            QVERIFY(earth->radius() >= low * (1 - 1e-6f) && earth->radius() <= high * (1 + 1e-6f));
            // One year of 365 days leaves it a quarter of a day short.
            if (day == 364) QVERIFY(std::remainder(double(earth->theta) - start, TwoPi) < -0.2 * TwoPi / 365.256);
        }
        const double short_ = (4 * 365.256 - 1461) * earth->ThetaPrime(start) / 365.0;
        QVERIFY2(qAbs(std::remainder(double(earth->theta) - start, TwoPi) + short_) < 1e-4,
                 qPrintable(QString::number(earth->theta - start, 'g', 6)));
    }

    // Seen from straight above, a small orbit standing on edge runs through the Sun's
    // picture: the planet hides while it is behind the Sun and comes back in front.
    void hiddenBehindTheSun()
    {
        solar->ChangeVP(0, 0, 5);
        state().PixelsPerUnit = 1.0f;
        state().PlanetExchange = record(10.0f, 0.0f, float(90 * Deg));
        clsPlanet p(*solar);
        p.SetPlanetData();
        p.SetIcon(205);
        QCOMPARE(host->pictures[5].icon, int16_t(205));
        QVERIFY(!host->pictures[5].shown);
        // Longitude 0 is the ascending node: z rises from there (in front), then falls.
        int shownInFront = 0, hiddenBehind = 0;
        for (float t = 0.05f; t < 6.2f; t += 0.3f) {
            p.theta = t;
            host->clearMoves();
            p.StepOne();
            QCOMPARE(host->moves(5), 1);
            const OrbitPoint q = p.PlanetPosition(p.PlanetRadiusAt(p.theta), p.theta);
            if (q.z < 0) {
                QVERIFY(!host->pictures[5].shown);
                ++hiddenBehind;
            } else {
                QVERIFY(host->pictures[5].shown);
                QVERIFY(host->pictures[5].front);
                ++shownInFront;
            }
        }
        QVERIFY(shownInFront > 3 && hiddenBehind > 3);
    }

    // A planet behind the Sun's plane but away from its picture stays visible, at the
    // back; its picture is centred on the projected point.
    void pictureIsPlacedOnThePlanet()
    {
        solar->ChangeVP(0, 0, -5);  // from below: everything above the plane is behind
        state().PixelsPerUnit = 2.0f;
        state().PlanetExchange = record(100.0f, 0.0f, float(10 * Deg));
        clsPlanet p(*solar);
        p.SetPlanetData();
        p.SetIcon(206);
        p.theta = 1.0f;
        const float t = static_cast<float>(p.theta + p.ThetaPrime(p.theta) / 365.0 * solar->ViewsSteps(solar->View));
        const OrbitPoint q = p.PlanetPosition(p.PlanetRadiusAt(t), t);
        p.StepOne();
        const FakePicture& pic = host->pictures[6];
        QVERIFY(pic.shown);
        QVERIFY(!pic.front);
        QVERIFY(qAbs(pic.left - (2.0f * q.x - 16.0f)) < 1e-3f);
        QVERIFY(qAbs(pic.top - (2.0f * q.y + 16.0f)) < 1e-3f);
    }

    void sharedIconSharesOnePicture()
    {
        clsPlanet a(*solar), b(*solar);
        a.SetIcon(207);
        b.SetIcon(207);
        QVERIFY(host->PictureLoaded(7));
        a.HideImg();
        QVERIFY(!host->PictureShown(7));
        b.ShowImg();
        QVERIFY(host->PictureShown(7));
    }

    // Lines of the orbit are drawn in its colour through the window's own canvas.
    void orbitIsDrawnInItsColour()
    {
        solar->ChangeVP(0, 0, 5);
        host->canvas.SetBackColor(frame::RGB(0, 0, 0));
        state().PixelsPerUnit = 1.0f;
        state().PlanetExchange = record(200.0f, 0.0f);
        clsPlanet p(*solar);
        p.Color = frame::RGB(255, 0, 0);
        p.SetPlanetData();
        p.DrawOrbits();
        // The circle of radius 200 crosses the x axis at (200, 0) and (-200, 0).
        QCOMPARE(host->canvas.Point(200, 0), frame::RGB(255, 0, 0));
        QCOMPARE(host->canvas.Point(-200, 0), frame::RGB(255, 0, 0));
        QCOMPARE(host->canvas.Point(0, 0), frame::RGB(0, 0, 0));
        // The closing segment from t = 6.2 back to t = 0 is there too.
        QCOMPARE(host->canvas.Point(200 * std::cos(6.25), 200 * std::sin(6.25)), frame::RGB(255, 0, 0));
    }

private:
    std::unique_ptr<OrbitaryTestEnvironment> env;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<clsSolar> solar;
};

QTEST_GUILESS_MAIN(TestPlanet)
#include "tst_planet.moc"
