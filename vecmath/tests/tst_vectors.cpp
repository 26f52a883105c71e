// Vector products, lengths, turning and the angle routines.

#include "vecmath.h"
#include "vectesting.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace vecmath;

namespace {

// Drops the status of UpdateLength, so x, y and z must have a magnitude that fits in a float. A
// vector with a stale or missing Length is written as a FreeVector{...} instead.
FreeVector vec(float x, float y, float z)
{
    FreeVector v{x, y, z, 0.0f};
    UpdateLength(v);
    return v;
}

// Fits in a float, whose largest value is about 3.4e38, but twice this value does not, so one
// addition or doubling is enough to provoke Overflow.
constexpr float kHuge = 3e38f;
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot it is named after. No state is reset between tests, because the routines called
// here leave nothing in the shared VecmathState.
class TestVectors : public QObject {
    Q_OBJECT

private slots:
    void products_data();
    void products();
    void scaleAndSum();
    void normalize_data();
    void normalize();
    void rotate_data();
    void rotate();
    void arrowHeadSides();
    void arcCos_data();
    void arcCos();
    void arcSin_data();
    void arcSin();
    void angleBetween_data();
    void angleBetween();
    void directionAngle_data();
    void directionAngle();
    void distance2D();
    void failuresAreReportedAndLeaveArgumentsAlone();
    void fitsSingle_data();
    void fitsSingle();
};

void TestVectors::products_data()
{
    QTest::addColumn<FreeVector>("a");
    QTest::addColumn<FreeVector>("b");
    QTest::addColumn<FreeVector>("cross");
    QTest::addColumn<float>("dot");

    // X = 3·(-2) - 2·3 = -12, Y = 2·0 - 1·(-2) = 2 and Z = 1·3 - 3·0 = 3, so the length is
    // sqrt(144 + 4 + 9). The dot product is 0 + 9 - 4 = 5.
    QTest::newRow("general") << vec(1, 3, 2) << vec(0, 3, -2) << FreeVector{-12, 2, 3, std::sqrt(157.0f)} << 5.0f;
    QTest::newRow("z with a tilted vector") << vec(0, 0, 1) << vec(3, 4, 0.8f) << FreeVector{-4, 3, 0, 5} << 0.8f;
    QTest::newRow("x then y") << vec(1, 0, 0) << vec(0, 1, 0) << FreeVector{0, 0, 1, 1} << 0.0f;
    // Swapping the operands flips the sign, so this row and the one before it pin down the operand
    // order.
    QTest::newRow("y then x") << vec(0, 1, 0) << vec(1, 0, 0) << FreeVector{0, 0, -1, 1} << 0.0f;
    QTest::newRow("parallel") << vec(1, 2, 3) << vec(2, 4, 6) << FreeVector{0, 0, 0, 0} << 28.0f;
    QTest::newRow("with zero") << vec(0, 0, 0) << vec(5, -1, 2) << FreeVector{0, 0, 0, 0} << 0.0f;
}

void TestVectors::products()
{
    QFETCH(FreeVector, a);
    QFETCH(FreeVector, b);
    QFETCH(FreeVector, cross);
    QFETCH(float, dot);

    const MathResult<FreeVector> c = CrossProduct(a, b);
    QCOMPARE(c.status, MathStatus::Ok);
    // FreeVector's operator== compares Length too, so this also checks that the product comes with
    // its own length.
    QCOMPARE(c.value, cross);
    const MathResult<float> d = DotProduct(a, b);
    QCOMPARE(d.status, MathStatus::Ok);
    QCOMPARE(d.value, dot);
}

void TestVectors::scaleAndSum()
{
    const MathResult<FreeVector> scaled = ScaleVector(vec(1, -2, 2), 3);
    QVERIFY(scaled);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The length is sqrt(9 + 36 + 36) = 9.
    QCOMPARE(scaled.value, (FreeVector{3, -6, 6, 9}));

    const MathResult<FreeVector> flipped = ScaleVector(vec(3, 4, 0), -1);
    // A negative factor reverses the components, but the length is recomputed from them and stays
    // positive.
    QCOMPARE(flipped.value, (FreeVector{-3, -4, 0, 5}));

    const MathResult<FreeVector> sum = SumVector(vec(1, 2, 3), vec(-1, 2, 9));
    QVERIFY(sum);
    QCOMPARE(sum.value, (FreeVector{0, 4, 12, std::sqrt(160.0f)}));
}

void TestVectors::normalize_data()
{
    QTest::addColumn<FreeVector>("v");
    QTest::addColumn<FreeVector>("expected");

    // Only the components shrink: afterwards their magnitude is 1 while Length still says 5.
    QTest::newRow("keeps its length") << FreeVector{3, 4, 0, 5} << FreeVector{0.6f, 0.8f, 0, 5};
    QTest::newRow("zero stays zero") << FreeVector{0, 0, 0, 0} << FreeVector{0, 0, 0, 0};
    // The stored length is used as it is, even when it is stale.
    QTest::newRow("stale length") << FreeVector{3, 4, 0, 10} << FreeVector{0.3f, 0.4f, 0, 10};
    // A stored length of 0 clears the components, although 3 and 4 are not zero themselves.
    QTest::newRow("stale zero length") << FreeVector{3, 4, 0, 0} << FreeVector{0, 0, 0, 0};
}

void TestVectors::normalize()
{
    QFETCH(FreeVector, v);
    QFETCH(FreeVector, expected);
    QCOMPARE(NormalizeVector(v), MathStatus::Ok);
    QCOMPARE(v, expected);
}

void TestVectors::rotate_data()
{
    QTest::addColumn<FreeVector>("v");
    QTest::addColumn<float>("degrees");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");

    // Neither the Z of 7 nor the Length of 0 plays a part in the rotation.
    QTest::newRow("quarter turn drops z") << FreeVector{1, 0, 7, 0} << 90.0f << 0.0f << 1.0f;
    QTest::newRow("half turn") << vec(2, 1, 0) << 180.0f << -2.0f << -1.0f;
    // With cosine 0 and sine -1, X = 0·0 + 1·3 = 3 and Y = -1·0 + 0·3 = 0.
    QTest::newRow("quarter turn back") << vec(0, 3, 0) << -90.0f << 3.0f << 0.0f;
    QTest::newRow("sixty degrees") << vec(2, 0, 0) << 60.0f << 1.0f << std::sqrt(3.0f);
    QTest::newRow("full turn") << vec(-1, 5, 0) << 360.0f << -1.0f << 5.0f;
}

void TestVectors::rotate()
{
    QFETCH(FreeVector, v);
    QFETCH(float, degrees);
    QFETCH(float, x);
    QFETCH(float, y);

    const MathResult<FreeVector> r = RotateVector2D(v, degrees);
    QVERIFY(r);
    // The angle is rounded before its sine and cosine are taken, so a quarter turn leaves about
    // 1e-7 in X where 0 is expected.
    QCOMPARE_NEAR(r.value.X, x, 1e-5);
    QCOMPARE_NEAR(r.value.Y, y, 1e-5);
    // Z is set to 0 rather than computed, so it needs no tolerance.
    QCOMPARE(r.value.Z, 0.0f);
    QCOMPARE_NEAR(r.value.Length, std::hypot(x, y), 1e-5);
}

// The head of an arrow from (0, 0) to (100, 0): the tail direction turned by ∓16 degrees,
// made a unit vector and stretched to 15 pixels from the tip.
void TestVectors::arrowHeadSides()
{
    // Tail minus tip, so the vector points back along the shaft.
    const FreeVector back = vec(0 - 100, 0 - 0, 0);
    // Turning (-100, 0) by -16 degrees gives a positive Y, because sin(-16°)·(-100) > 0; at 15
    // pixels that is 15·sin(16°), about 4.13.
    for (const auto& [degrees, expectedY] : {std::pair{-16.0f, 4.13f}, std::pair{16.0f, -4.13f}}) {
        MathResult<FreeVector> side = RotateVector2D(back, degrees);
        QVERIFY(side);
        // The components now have magnitude 1 while Length stays about 100. ScaleVector works from
        // the components, so the side still comes out 15 long.
        QCOMPARE(NormalizeVector(side.value), MathStatus::Ok);
        const MathResult<FreeVector> stretched = ScaleVector(side.value, 15);
        QVERIFY(stretched);
        // The tip's X less 15·cos(16°), which is about 14.42.
        QCOMPARE_NEAR(100 + stretched.value.X, 85.58, 0.01);
        QCOMPARE_NEAR(0 + stretched.value.Y, expectedY, 0.01);
    }
}

void TestVectors::arcCos_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<MathStatus>("status");
    QTest::addColumn<double>("radians");

    // The difference is about 3.7e-6, more than the 1e-6 that arcCos() tolerates, so the values
    // from std::acos have to be shifted by it.
    const double offset = 1.5708 - std::acos(0.0);  // the routine's π/2 is 1.5708
    QTest::newRow("zero") << 0.0f << MathStatus::Ok << 1.5708;
    QTest::newRow("half") << 0.5f << MathStatus::Ok << std::acos(0.5) + offset;
    QTest::newRow("minus half") << -0.5f << MathStatus::Ok << std::acos(-0.5) + offset;
    QTest::newRow("near one") << 0.9999f << MathStatus::Ok << std::acos(0.9999f) + offset;
    // The end points bypass the formula, so these expected values carry no offset.
    QTest::newRow("one: parallel") << 1.0f << MathStatus::Ok << 0.0;
    QTest::newRow("minus one: opposite") << -1.0f << MathStatus::Ok << double(float(Pi));
    QTest::newRow("rounded past one") << 1.00000012f << MathStatus::Ok << 0.0;
    QTest::newRow("rounded past minus one") << -1.00000012f << MathStatus::Ok << double(float(Pi));
    // Well outside the slack of 1e-5 that the two rows above stay within.
    QTest::newRow("beyond one") << 1.01f << MathStatus::InvalidArgument << 0.0;
    QTest::newRow("beyond minus one") << -2.0f << MathStatus::InvalidArgument << 0.0;
    QTest::newRow("not a number") << kNaN << MathStatus::InvalidArgument << 0.0;
}

void TestVectors::arcCos()
{
    QFETCH(float, x);
    QFETCH(MathStatus, status);
    QFETCH(double, radians);
    const MathResult<float> r = ArcCos(x);
    QCOMPARE(r.status, status);
    // In the failing rows the radians are a filler and are not compared.
    if (status == MathStatus::Ok) QCOMPARE_NEAR(r.value, radians, 1e-6);
}

void TestVectors::arcSin_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<MathStatus>("status");
    QTest::addColumn<double>("radians");

    // The arc sine formula adds no constant, so std::asin can be used here without an offset.
    QTest::newRow("zero") << 0.0f << MathStatus::Ok << 0.0;
    QTest::newRow("half") << 0.5f << MathStatus::Ok << std::asin(0.5);
    QTest::newRow("minus half") << -0.5f << MathStatus::Ok << std::asin(-0.5);
    QTest::newRow("one") << 1.0f << MathStatus::Ok << double(float(Pi / 2));
    QTest::newRow("minus one") << -1.0f << MathStatus::Ok << double(float(-Pi / 2));
    QTest::newRow("rounded past one") << 1.00000012f << MathStatus::Ok << double(float(Pi / 2));
    QTest::newRow("beyond") << 1.5f << MathStatus::InvalidArgument << 0.0;
    QTest::newRow("infinite") << -kInf << MathStatus::InvalidArgument << 0.0;
}

void TestVectors::arcSin()
{
    QFETCH(float, x);
    QFETCH(MathStatus, status);
    QFETCH(double, radians);
    const MathResult<float> r = ArcSin(x);
    QCOMPARE(r.status, status);
    if (status == MathStatus::Ok) QCOMPARE_NEAR(r.value, radians, 1e-6);
}

void TestVectors::angleBetween_data()
{
    QTest::addColumn<FreeVector>("a");
    QTest::addColumn<FreeVector>("b");
    QTest::addColumn<MathStatus>("status");
    QTest::addColumn<double>("degrees");

    // A pair whose float cosine comes out as 1.00000012.
    const FreeVector a = vec(0.2f, 1.3f, 0.7f);
    // Roughly 2.2 times a. The digits matter: other roundings of the same direction may give a
    // cosine that does not pass 1.
    const FreeVector along = vec(0.440000027f, 2.8599999f, 1.53999996f);
    const FreeVector against = vec(-0.440000027f, -2.8599999f, -1.53999996f);

    QTest::newRow("perpendicular") << vec(1, 0, 0) << vec(0, 1, 0) << MathStatus::Ok << 90.0;
    QTest::newRow("forty-five") << vec(1, 1, 0) << vec(1, 0, 0) << MathStatus::Ok << 45.0;
    QTest::newRow("obtuse") << vec(1, 0, 0) << vec(-1, 1, 0) << MathStatus::Ok << 135.0;
    QTest::newRow("parallel") << vec(1, 2, 2) << vec(2, 4, 4) << MathStatus::Ok << 0.0;
    QTest::newRow("opposite") << vec(1, 2, 2) << vec(-3, -6, -6) << MathStatus::Ok << 180.0;
    QTest::newRow("parallel past one") << a << along << MathStatus::Ok << 0.0;
    QTest::newRow("opposite past minus one") << a << against << MathStatus::Ok << 180.0;
    // The product of the two lengths is the divisor, and it is 0 here.
    QTest::newRow("zero vector") << vec(0, 0, 0) << vec(1, 0, 0) << MathStatus::DivisionByZero << 0.0;
}

void TestVectors::angleBetween()
{
    QFETCH(FreeVector, a);
    QFETCH(FreeVector, b);
    QFETCH(MathStatus, status);
    QFETCH(double, degrees);
    const MathResult<float> r = AngleBetween(a, b);
    QCOMPARE(r.status, status);
    // ArcCos adds about 3.7e-6 radians, or 0.0002 degrees: a right angle comes back as about
    // 90.0002, within the 1e-3 allowed.
    if (status == MathStatus::Ok) QCOMPARE_NEAR(r.value * RadToDeg, degrees, 1e-3);
}

void TestVectors::directionAngle_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("degrees");

    QTest::newRow("left") << -1.0f << 0.0f << 180.0f;
    // Angles for positive x are not wrapped into 0 to 360: this stays -45 and does not become 315.
    QTest::newRow("down right") << 1.0f << -1.0f << -45.0f;
    QTest::newRow("up right") << 2.0f << 2.0f << 45.0f;
    QTest::newRow("up left") << -1.0f << 1.0f << 135.0f;
    // -3 / -3 = 1 has the same arc tangent as "up right", 45 degrees; the negative x adds 180.
    QTest::newRow("down left") << -3.0f << -3.0f << 225.0f;
    // x = 0 is answered before any division, so y makes no difference in this row and the next
    // two.
    QTest::newRow("straight up") << 0.0f << 5.0f << 270.0f;
    QTest::newRow("straight down") << 0.0f << -5.0f << 270.0f;
    QTest::newRow("origin") << 0.0f << 0.0f << 270.0f;
}

void TestVectors::directionAngle()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, degrees);
    const MathResult<float> r = DirectionAngle(x, y);
    QVERIFY(r);
    QCOMPARE_NEAR(r.value, degrees, 1e-4);
}

void TestVectors::distance2D()
{
    QCOMPARE(Distance2D(0, 0, 3, 4).value, 5.0);
    QCOMPARE(Distance2D(-1, 2, -1, 2).value, 0.0);
    // The X difference is 2e200 and its square is beyond a double, so the root is infinite.
    QCOMPARE(Distance2D(1e200, 0, -1e200, 0).status, MathStatus::Overflow);
    QCOMPARE(Distance2D(std::nan(""), 0, 0, 0).status, MathStatus::InvalidArgument);
}

void TestVectors::failuresAreReportedAndLeaveArgumentsAlone()
{
    // 1e30·1e30 = 1e60 fits in the double intermediate; storing it in a float is what fails.
    QCOMPARE(CrossProduct(vec(1e30f, 0, 0), vec(0, 1e30f, 0)).status, MathStatus::Overflow);
    QCOMPARE(DotProduct(vec(kHuge, 0, 0), vec(2, 0, 0)).status, MathStatus::Overflow);
    QCOMPARE(ScaleVector(vec(kHuge, 0, 0), 10).status, MathStatus::Overflow);
    QCOMPARE(SumVector(vec(0, kHuge, 0), vec(0, kHuge, 0)).status, MathStatus::Overflow);
    // The NaN is caught before any arithmetic, hence InvalidArgument rather than Overflow.
    QCOMPARE(CrossProduct(vec(1, 2, 3), FreeVector{kNaN, 0, 0, 0}).status, MathStatus::InvalidArgument);
    QCOMPARE(ScaleVector(vec(1, 2, 3), kInf).status, MathStatus::InvalidArgument);

    // The components fit, the length does not.
    FreeVector big{kHuge, kHuge, 0, 7};
    // sqrt(2)·3e38 is about 4.2e38, past the largest float. The 7 is a marker that would vanish if
    // Length were written.
    QCOMPARE(UpdateLength(big), MathStatus::Overflow);
    QCOMPARE(big, (FreeVector{kHuge, kHuge, 0, 7}));
    // Both scaled components are 3e38 and fit, so the failure comes from the length of the new
    // vector.
    const MathResult<FreeVector> failed = ScaleVector(vec(1, 1, 0), kHuge);
    QCOMPARE(failed.status, MathStatus::Overflow);
    QCOMPARE(failed.value, FreeVector{});

    // Dividing by a tiny stored length overflows; nothing is half done.
    FreeVector tiny{1, 1e-40f, 0, 1e-40f};
    // X fails with 1 / 1e-40 = 1e40, while Y alone would become 1, so a partial write would show
    // in the comparison below.
    QCOMPARE(NormalizeVector(tiny), MathStatus::Overflow);
    QCOMPARE(tiny, (FreeVector{1, 1e-40f, 0, 1e-40f}));
}

void TestVectors::fitsSingle_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    // A double holds every float exactly, so this is the precise limit.
    const double most = std::numeric_limits<float>::max();
    QTest::newRow("0") << 0.0 << true;
    QTest::newRow("3.4E38") << 3.4e38 << true;
    QTest::newRow("-3.4E38") << -3.4e38 << true;
    QTest::newRow("the largest Single") << most << true;
    QTest::newRow("its negative") << -most << true;
    // Only the upper limit counts: this value passes although it would become 0 as a float.
    QTest::newRow("below a Single's smallest step") << 1e-300 << true;
    // Digits that would round to the largest Single are beyond it all the same.
    QTest::newRow("3.4028235E38") << 3.4028235e38 << false;
    // The very next double above the limit, so the smallest value that has to be refused.
    QTest::newRow("just beyond") << std::nextafter(most, 1e300) << false;
    QTest::newRow("1E40") << 1e40 << false;
    QTest::newRow("-1E40") << -1e40 << false;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false;
}

void TestVectors::fitsSingle()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QCOMPARE(FitsSingle(value), fits);
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestVectors)
#include "tst_vectors.moc"
