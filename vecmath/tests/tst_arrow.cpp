// The arrow painter read back from a canvas: shaft and head pixels in every kind of
// scale, the form's settings afterwards, and arrows that cannot be drawn in full.

#include "arrowpainter.h"
#include "canvas.h"
#include "vectesting.h"

#include <QList>
#include <QPoint>
#include <QTest>

#include <limits>

using namespace vecmath;
using frame::Canvas;
using frame::ColorRef;

namespace {

// The user scales "upward" and "leftward upward" span 20 by 16 units, so this size makes exactly
// 10 pixels a unit both ways. The expected pixels in the data rows are worked out from that, and
// another size would invalidate them.
constexpr QSize kSize(200, 160);
constexpr ColorRef kBack = frame::RGB(255, 255, 255);
constexpr ColorRef kArrow = frame::RGB(200, 0, 40);
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// The scales the tests draw in, by name.
void applyScale(Canvas& c, const QString& scale)
{
    // An unknown name fails the test, but QFAIL returns only from this helper: the calling test
    // goes on in whatever scale the canvas had.
    if (scale == "pixels") c.SetScaleMode(frame::vbPixels);
    else if (scale == "twips") c.SetScaleMode(frame::vbTwips);
    else if (scale == "upward") c.Scale(-10, 8, 10, -8);           // 10 pixels a unit, y up
    else if (scale == "leftward upward") c.Scale(10, 8, -10, -8);  // x to the left too
    else if (scale == "tiny units") c.Scale(0, 0, 1e-30f, 1e-30f);
    else if (scale == "huge units") c.Scale(0, 0, 3e38f, 3e38f);
    else QFAIL(qPrintable("unknown scale " + scale));
}

// A form whose settings differ from everything the painter sets, so that a setting left
// unset shows: xor mode would change the arrow's colour, a transparent fill would leave
// the head empty.
void prepareForm(Canvas& c, const QString& scale, int16_t drawWidth = 1)
{
    // The scale goes first because the current position set at the end is in the units of that
    // scale.
    applyScale(c, scale);
    c.SetDrawMode(frame::vbXorPen);
    c.SetForeColor(frame::RGB(0, 0, 255));
    c.SetFillColor(frame::RGB(0, 255, 0));
    c.SetFillStyle(frame::vbFSTransparent);
    c.SetDrawWidth(drawWidth);
    // The position (1.5, 2.5) is neither the tail nor the tip of any arrow drawn here, so a
    // painter that moves it when it should draw nothing is noticed.
    c.SetCurrentX(1.5f);
    c.SetCurrentY(2.5f);
}

// What the arrow should be, drawn with the canvas's own primitives in pixels.
QImage expectedImage(QPointF tail, QPointF tip, const QList<QPoint>& head, int16_t drawWidth)
{
    // The reference works in pixels whatever scale the tested canvas has. An error in the
    // painter's scale conversion therefore cannot appear on both sides and cancel out.
    Canvas ref(kSize, kBack);
    ref.SetScaleMode(frame::vbPixels);
    ref.SetDrawWidth(drawWidth);
    ref.Line(tail.x(), tail.y(), tip.x(), tip.y(), kArrow);
    ref.SetFillColor(kArrow);
    ref.SetFillStyle(frame::vbFSSolid);
    ref.FillPolygon(head.constData(), int(head.size()), Qt::OddEvenFill);
    return ref.Image();
}

// A snapshot of the five values that define a canvas's scale, taken before the arrow is drawn so
// that verifyScale can compare them afterwards.
struct ScaleState {
    int16_t mode;
    float left, top, width, height;
};

ScaleState scaleOf(const Canvas& c)
{
    // The order must follow the fields of ScaleState. Four of them are floats, so a swapped pair
    // would still compile, and would only show when verifyScale compares each field with its own
    // getter.
    return {c.ScaleMode(), c.ScaleLeft(), c.ScaleTop(), c.ScaleWidth(), c.ScaleHeight()};
}

// Every QCOMPARE here returns from this helper alone, so after a mismatch the calling test is
// marked failed but continues. For floats QCOMPARE allows a small relative difference, so a scale
// restored with a rounding error in the last digits still passes.
void verifyScale(const Canvas& c, const ScaleState& before)
{
    QCOMPARE(c.ScaleMode(), before.mode);
    QCOMPARE(c.ScaleLeft(), before.left);
    QCOMPARE(c.ScaleTop(), before.top);
    QCOMPARE(c.ScaleWidth(), before.width);
    QCOMPARE(c.ScaleHeight(), before.height);
}

// Where two images differ, for a failure message.
QString firstDifference(const QImage& actual, const QImage& expected)
{
    // The scan goes row by row over the size of the first image, so both images must have the same
    // size; all those compared here come from canvases of kSize. The message masks off the alpha
    // byte and prints the colour as six hex digits.
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))
                    .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'));
    // An empty string means the images are equal, which is what QCOMPARE_IMAGE tests for.
    return {};
}

// This is a macro rather than a function so that QFAIL returns from the test itself and reports
// the line of the comparison. The do-while makes it one statement that takes a semicolon like a
// call.
#define QCOMPARE_IMAGE(actual, expected)                                              \
    do {                                                                              \
        const QString diff_ = firstDifference((actual), (expected));                  \
        if (!diff_.isEmpty()) QFAIL(qPrintable(diff_));                               \
    } while (false)

// The four settings checked here are ones that prepareForm gave other values, so each check proves
// that the painter set them. The casts are there because QCOMPARE wants both sides of the same
// type.
void verifySettingsAfterDrawing(const Canvas& c, const ScaleState& before)
{
    verifyScale(c, before);
    QCOMPARE(c.DrawMode(), int16_t(frame::vbCopyPen));
    QCOMPARE(c.ForeColor(), kArrow);
    QCOMPARE(c.FillColor(), kArrow);
    QCOMPARE(c.FillStyle(), int16_t(frame::vbFSSolid));
}

}  // namespace

// Qt Test runs the private slots in the order declared, and a slot whose name ends in _data fills
// the table for the slot without that ending, which then runs once for each row. Two tests check
// drawn arrows, first by chosen pixels and then by whole images; the other two cover an arrow
// without length and coordinates beyond what can be drawn.
class TestArrow : public QObject {
    Q_OBJECT

private slots:
    void pixelsOfAnUpwardArrow_data();
    void pixelsOfAnUpwardArrow();
    void shapeMatchesShaftAndHead_data();
    void shapeMatchesShaftAndHead();
    void tailOnTipChangesNothing();
    void undrawableArrows_data();
    void undrawableArrows();
};

// The same arrow on screen, tail (100, 150) and tip (100, 50) in pixels, given in each
// kind of scale.
void TestArrow::pixelsOfAnUpwardArrow_data()
{
    // The column names and types must match the QFETCH lines of the test, since they are looked up
    // by name at run time.
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QPointF>("tail");
    QTest::addColumn<QPointF>("tip");

    QTest::newRow("pixels") << "pixels" << QPointF(100, 150) << QPointF(100, 50);
    // At 15 twips a pixel, 1500 is pixel 100, 2250 is pixel 150 and 750 is pixel 50.
    QTest::newRow("twips") << "twips" << QPointF(1500, 2250) << QPointF(1500, 750);
    // The left edge is -10 and the top is 8, so x = 0 is (0 + 10) * 10 = 100, y = -7 is (8 + 7) *
    // 10 = 150 and y = 3 is (8 - 3) * 10 = 50.
    QTest::newRow("user scale, y up") << "upward" << QPointF(0, -7) << QPointF(0, 3);
    // With x running left from 10, x = 0 is (10 - 0) * 10 = 100 again. The arrow stands on the
    // middle line, so the mirrored axis leaves it in place.
    QTest::newRow("user scale, x left, y up") << "leftward upward" << QPointF(0, -7) << QPointF(0, 3);
}

void TestArrow::pixelsOfAnUpwardArrow()
{
    QFETCH(QString, scale);
    QFETCH(QPointF, tail);
    QFETCH(QPointF, tip);

    Canvas c(kSize, kBack);
    prepareForm(c, scale);
    const ScaleState before = scaleOf(c);
    QCOMPARE(DrawArrow(float(tail.x()), float(tail.y()), float(tip.x()), float(tip.y()), c, kArrow), MathStatus::Ok);

    // Head corners (100, 50), (104, 64), (96, 64).
    for (const QPoint p : {QPoint(100, 50), QPoint(100, 100), QPoint(100, 150), QPoint(100, 70)})
        QVERIFY2(c.PixelColor(p.x(), p.y()) == kArrow, qPrintable(QStringLiteral("shaft at %1, %2").arg(p.x()).arg(p.y())));
    // These points lie beside the shaft, so only a filled head colours them. At y = 62, 12 pixels
    // below the tip, the head reaches 12 * 4 / 14, about 3.4 pixels, to each side, which takes in
    // x = 98 and 102.
    for (const QPoint p : {QPoint(102, 62), QPoint(98, 62), QPoint(101, 55), QPoint(97, 63)})
        QVERIFY2(c.PixelColor(p.x(), p.y()) == kArrow, qPrintable(QStringLiteral("head at %1, %2").arg(p.x()).arg(p.y())));
    // These are just past both ends of the shaft, beside the head, above its slanting edge, below
    // its base at y = 64, and next to the one-pixel shaft. Together they catch a head that is too
    // large or turned the wrong way.
    for (const QPoint p : {QPoint(100, 49), QPoint(100, 151), QPoint(105, 62), QPoint(95, 62), QPoint(102, 53),
                           QPoint(98, 66), QPoint(101, 100)})
        QVERIFY2(c.PixelColor(p.x(), p.y()) == kBack, qPrintable(QStringLiteral("outside at %1, %2").arg(p.x()).arg(p.y())));

    verifySettingsAfterDrawing(c, before);
    // The position is read in the form's own scale, so it is compared with the tip as passed in
    // and not with its pixel. Painting the head must not move it.
    QCOMPARE(c.CurrentX(), float(tip.x()));
    QCOMPARE(c.CurrentY(), float(tip.y()));
}

// The whole image against a shaft and a head drawn from the corners worked out by hand
// (tip + 15 pixels along the way back to the tail turned by -16 and +16 degrees).
void TestArrow::shapeMatchesShaftAndHead_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QPointF>("tail");
    QTest::addColumn<QPointF>("tip");
    QTest::addColumn<int16_t>("drawWidth");
    // The ends are given a second time in pixels, worked out by hand, so that expectedImage needs
    // no conversion of its own.
    QTest::addColumn<QPointF>("tailPixel");
    QTest::addColumn<QPointF>("tipPixel");
    QTest::addColumn<QList<QPoint>>("head");

    // From (0, 0) to (100, 0) the corners are about (85.6, ±4.1); here moved to y = 80.
    QTest::newRow("to the right") << "pixels" << QPointF(20, 80) << QPointF(120, 80) << int16_t(1) << QPointF(20, 80)
                                  << QPointF(120, 80) << QList<QPoint>{{120, 80}, {106, 84}, {106, 76}};
    // The corners are 15 * cos 16 = 14.4 pixels back and 15 * sin 16 = 4.1 to the side: 30 + 14.4
    // rounds to 44, and 40 -+ 4.1 to 36 and 44.
    QTest::newRow("to the left") << "pixels" << QPointF(150, 40) << QPointF(30, 40) << int16_t(1) << QPointF(150, 40)
                                 << QPointF(30, 40) << QList<QPoint>{{30, 40}, {44, 36}, {44, 44}};
    QTest::newRow("down and right") << "pixels" << QPointF(10, 10) << QPointF(110, 90) << int16_t(1) << QPointF(10, 10)
                                    << QPointF(110, 90) << QList<QPoint>{{110, 90}, {96, 84}, {101, 78}};
    // The shaft is only about 5.4 pixels long, yet the corners still lie 15 pixels from the tip,
    // beyond the tail.
    QTest::newRow("shorter than the head") << "pixels" << QPointF(100, 100) << QPointF(105, 98) << int16_t(1)
                                           << QPointF(100, 100) << QPointF(105, 98)
                                           << QList<QPoint>{{105, 98}, {93, 107}, {90, 100}};
    QTest::newRow("twips") << "twips" << QPointF(300, 1200) << QPointF(2700, 300) << int16_t(1) << QPointF(20, 80)
                           << QPointF(180, 20) << QList<QPoint>{{180, 20}, {168, 29}, {165, 21}};
    // The tail is at ((-5 + 10) * 10, (8 + 3) * 10) = (50, 110) and the tip at ((6 + 10) * 10, (8
    // - 4) * 10) = (160, 40). The head is turned in pixels, after this conversion, so a flipped
    // axis does not distort it.
    QTest::newRow("user scale, y up") << "upward" << QPointF(-5, -3) << QPointF(6, 4) << int16_t(1) << QPointF(50, 110)
                                      << QPointF(160, 40) << QList<QPoint>{{160, 40}, {150, 51}, {146, 44}};
    QTest::newRow("user scale, x left, y up") << "leftward upward" << QPointF(-5, -3) << QPointF(6, 4) << int16_t(1)
                                              << QPointF(150, 110) << QPointF(40, 40)
                                              << QList<QPoint>{{40, 40}, {54, 44}, {50, 51}};
    // The pen width thickens the shaft but leaves the corners of the head where they would be for
    // a thin pen.
    QTest::newRow("wide pen") << "pixels" << QPointF(20, 140) << QPointF(180, 60) << int16_t(3) << QPointF(20, 140)
                              << QPointF(180, 60) << QList<QPoint>{{180, 60}, {169, 70}, {165, 63}};
}

void TestArrow::shapeMatchesShaftAndHead()
{
    QFETCH(QString, scale);
    QFETCH(QPointF, tail);
    QFETCH(QPointF, tip);
    QFETCH(int16_t, drawWidth);
    QFETCH(QPointF, tailPixel);
    QFETCH(QPointF, tipPixel);
    QFETCH(QList<QPoint>, head);

    Canvas c(kSize, kBack);
    prepareForm(c, scale, drawWidth);
    const ScaleState before = scaleOf(c);
    QCOMPARE(DrawArrow(float(tail.x()), float(tail.y()), float(tip.x()), float(tip.y()), c, kArrow), MathStatus::Ok);
    QCOMPARE_IMAGE(c.Image(), expectedImage(tailPixel, tipPixel, head, drawWidth));
    verifySettingsAfterDrawing(c, before);
    // The painter uses the form's pen width and must not replace it.
    QCOMPARE(c.DrawWidth(), drawWidth);
}

void TestArrow::tailOnTipChangesNothing()
{
    // One scale with y downward and one with y upward, because the early return must come before
    // anything touches the scale.
    for (const QString scale : {"pixels", "upward"}) {
        Canvas c(kSize, kBack);
        prepareForm(c, scale);
        const ScaleState before = scaleOf(c);
        const QImage image = c.Image();
        QCOMPARE(DrawArrow(3, 4, 3, 4, c, kArrow), MathStatus::Ok);
        QCOMPARE_IMAGE(c.Image(), image);
        verifyScale(c, before);
        // These are still the values from prepareForm: the painter has to find that there is no
        // arrow before it sets anything.
        QCOMPARE(c.DrawMode(), int16_t(frame::vbXorPen));
        QCOMPARE(c.ForeColor(), frame::RGB(0, 0, 255));
        QCOMPARE(c.FillColor(), frame::RGB(0, 255, 0));
        QCOMPARE(c.FillStyle(), int16_t(frame::vbFSTransparent));
        QCOMPARE(c.CurrentX(), 1.5f);
        QCOMPARE(c.CurrentY(), 2.5f);
    }
}

// Coordinates that cannot be drawn in full: whatever cannot be had as a pixel is left
// out (no corner guessed at, no sliver across the form), the rest is drawn, the scale
// is restored, and nothing overflows on the way (the sanitizers watch the conversions).
void TestArrow::undrawableArrows_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<float>("x1");
    QTest::addColumn<float>("y1");
    QTest::addColumn<float>("x2");
    QTest::addColumn<float>("y2");
    QTest::addColumn<MathStatus>("status");
    QTest::addColumn<bool>("shaft");
    QTest::addColumn<QList<QPoint>>("head");

    const QList<QPoint> none;
    QTest::newRow("tail NaN") << "pixels" << kNaN << 50.0f << 100.0f << 50.0f << MathStatus::InvalidArgument << false
                              << none;
    QTest::newRow("tip NaN") << "upward" << 0.0f << 0.0f << 5.0f << kNaN << MathStatus::InvalidArgument << false << none;
    QTest::newRow("tip infinite") << "pixels" << 20.0f << 50.0f << kInf << 50.0f << MathStatus::InvalidArgument << false
                                  << none;
    // Infinity minus infinity is NaN and not 0, so this pair does not count as a tail on the tip
    // and must be refused as having no pixel position.
    QTest::newRow("tail and tip the same infinity")
        << "pixels" << kInf << 50.0f << kInf << 50.0f << MathStatus::InvalidArgument << false << none;
    QTest::newRow("tip just past the 32-bit pixels")
        << "pixels" << 20.0f << 50.0f << 2147483648.0f << 50.0f << MathStatus::Overflow << true << none;
    // -2147483648 itself would fit a signed 32-bit integer, yet Overflow is expected: the accepted
    // range stops short of the lowest value.
    QTest::newRow("tip just past the 32-bit pixels, leftward")
        << "pixels" << 20.0f << 50.0f << -2147483648.0f << 50.0f << MathStatus::Overflow << true << none;
    QTest::newRow("tip far past the 32-bit pixels")
        << "pixels" << 20.0f << 50.0f << 3e9f << 50.0f << MathStatus::Overflow << true << none;
    // 2147483520 is the largest float below 2^31, as floats there are 128 apart. The head can be
    // converted and the status is Ok, but it lies far outside the 200 pixels of the form, so none
    // is expected in the image.
    QTest::newRow("tip far off the form, head still in range")
        << "pixels" << 20.0f << 50.0f << 2147483520.0f << 50.0f << MathStatus::Ok << true << none;
    // A difference of about 3e38 would overflow a float when squared for the length. The direction
    // must still come out as straight left, giving 100 - 14.4 = 86 and 50 +- 4.1 = 54 and 46.
    QTest::newRow("tail far off the form") << "pixels" << -3e38f << 50.0f << 100.0f << 50.0f << MathStatus::Ok << true
                                           << QList<QPoint>{{100, 50}, {86, 54}, {86, 46}};
    // The difference between the ends is 6e38, more than a float holds. The shaft still crosses
    // the form at y = 50.
    QTest::newRow("tail and tip at the ends of float")
        << "pixels" << -3e38f << 50.0f << 3e38f << 50.0f << MathStatus::Overflow << true << none;
    // 200 pixels over 1e-30 units make 2e32 pixels a unit, so 1e10 units would be 2e42 pixels,
    // above the float limit of about 3.4e38.
    QTest::newRow("pixels beyond float") << "tiny units" << 0.0f << 0.0f << 1e10f << 1e10f << MathStatus::Overflow
                                         << false << none;
    // The ends differ as floats, so this is not the tail-on-tip case, but 1e-10 units are only
    // about 7e-47 pixels. Both ends fall on pixel 0, which leaves the head no direction.
    QTest::newRow("tail and tip on one pixel") << "huge units" << 0.0f << 0.0f << 1e-10f << 0.0f << MathStatus::Ok
                                               << true << none;
}

void TestArrow::undrawableArrows()
{
    QFETCH(QString, scale);
    QFETCH(float, x1);
    QFETCH(float, y1);
    QFETCH(float, x2);
    QFETCH(float, y2);
    QFETCH(MathStatus, status);
    QFETCH(bool, shaft);
    QFETCH(QList<QPoint>, head);

    Canvas c(kSize, kBack);
    prepareForm(c, scale);
    const ScaleState before = scaleOf(c);
    QCOMPARE(DrawArrow(x1, y1, x2, y2, c, kArrow), status);

    // Unlike expectedImage, this reference keeps the tested scale and passes the raw coordinates
    // to Line, as several of these ends have no usable pixel numbers to write down. How the shaft
    // is clipped is then the canvas's affair on both sides.
    Canvas ref(kSize, kBack);
    applyScale(ref, scale);
    if (shaft) ref.Line(x1, y1, x2, y2, kArrow);
    ref.SetFillColor(kArrow);
    ref.SetFillStyle(frame::vbFSSolid);
    ref.FillPolygon(head.constData(), int(head.size()), Qt::OddEvenFill);
    QCOMPARE_IMAGE(c.Image(), ref.Image());
    // This holds for the refused rows too: the settings are changed even when no shaft is drawn.
    verifySettingsAfterDrawing(c, before);
}

// The guiless main creates only a QCoreApplication, so the tests need no window system.
QTEST_GUILESS_MAIN(TestArrow)
#include "tst_arrow.moc"
