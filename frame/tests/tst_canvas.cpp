// The drawing surface, read back pixel by pixel: what the ray tracer and the vector
// windows rely on is that every colour drawn is exactly the colour read back.

#include "canvas.h"
#include "canvaswidget.h"
#include "colors.h"
#include "regionfill.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>

using namespace frame;

namespace {

constexpr ColorRef kWhite = RGB(255, 255, 255);
constexpr ColorRef kRed = RGB(255, 0, 0);
constexpr ColorRef kBlue = RGB(0, 0, 255);
constexpr ColorRef kGreen = RGB(0, 255, 0);
constexpr ColorRef kCyan = RGB(0, 255, 255);

// A white pixel-scaled canvas, as the programs' windows set themselves up.
struct PixelCanvas : Canvas {
    explicit PixelCanvas(int w = 40, int h = 30, ColorRef back = kWhite) : Canvas(QSize(w, h), back)
    {
        SetScaleMode(vbPixels);
    }
};

int countColor(const Canvas& c, ColorRef color, QRect area = {})
{
    if (area.isNull()) area = QRect(QPoint(0, 0), c.PixelSize());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += c.PixelColor(x, y) == color;
    return n;
}

QSet<ColorRef> colorsOf(const Canvas& c)
{
    QSet<ColorRef> set;
    for (int y = 0; y < c.PixelHeight(); ++y)
        for (int x = 0; x < c.PixelWidth(); ++x) set.insert(c.PixelColor(x, y));
    return set;
}

// The smallest rectangle holding every pixel not of the given colour.
QRect inkBounds(const Canvas& c, ColorRef background)
{
    QRect r;
    for (int y = 0; y < c.PixelHeight(); ++y)
        for (int x = 0; x < c.PixelWidth(); ++x)
            if (c.PixelColor(x, y) != background) r |= QRect(x, y, 1, 1);
    return r;
}

}  // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void colorNumbers();

    void lineHasBothEndPoints_data();
    void lineHasBothEndPoints();
    void lineToContinuesFromCurrentPosition();
    void farAndInvalidCoordinates();

    void boxOutlineAndFill();
    void filledBoxCoversBothCorners();
    void circleRadiusAndFill();
    void circleAspect();
    void psetAndPointRoundHalvesToEven();

    void drawModes_data();
    void drawModes();
    void xorTwiceRestores();

    void dottedStyleAndPenWidth();

    void twipsScale();
    void userScaleRunningUpward();
    void userScaleKeptOnResize();

    void textMeasureAndPrint();
    void printAdvancesCurrentPosition();
    void lettersStandEvenly_data();
    void lettersStandEvenly();

    void clsAndBackColor();
    void resizeKeepsDrawing();
    void shrinkKeepsPixelsForRegrow();

    void polygonFillRules();

    void fillPolygonRegionIsGreen();
    void transparentBitmap();

    void widgetShowsCanvas();
};

void TestCanvas::colorNumbers()
{
    // &H800000 is dark blue: red is the low byte.
    QCOMPARE(RGB(0, 0, 128), 0x800000);
    QCOMPARE(RGB(255, 0, 0), 0x0000FF);
    QCOMPARE(RGB(300, -5, 12), RGB(255, 0, 12));
    QCOMPARE(ToQRgb(0x800000), qRgb(0, 0, 128));
    QCOMPARE(ToQColor(RGB(1, 2, 3)), QColor(1, 2, 3));
    QCOMPARE(FromQRgb(qRgba(10, 20, 30, 0)), RGB(10, 20, 30));
    QCOMPARE(FromQColor(QColor(0, 255, 255)), kCyan);
    QCOMPARE(ToQRgb(0x7F123456), ToQRgb(0x123456));  // bits above blue do not count
}

void TestCanvas::lineHasBothEndPoints_data()
{
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::newRow("horizontal") << QPoint(3, 5) << QPoint(20, 5);
    QTest::newRow("leftward") << QPoint(20, 7) << QPoint(3, 7);
    QTest::newRow("vertical") << QPoint(4, 2) << QPoint(4, 25);
    QTest::newRow("diagonal") << QPoint(2, 2) << QPoint(22, 22);
    QTest::newRow("steep") << QPoint(30, 1) << QPoint(25, 28);
    QTest::newRow("single point") << QPoint(9, 9) << QPoint(9, 9);
}

void TestCanvas::lineHasBothEndPoints()
{
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    PixelCanvas c;
    c.Line(a.x(), a.y(), b.x(), b.y(), kRed);
    QCOMPARE(c.PixelColor(a.x(), a.y()), kRed);
    QCOMPARE(c.PixelColor(b.x(), b.y()), kRed);
    // One pixel per step along the longer axis, nothing beyond either end.
    const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    QCOMPARE(countColor(c, kRed), steps + 1);
    QCOMPARE(QSet<ColorRef>(colorsOf(c)), (QSet<ColorRef>{kWhite, kRed}));
    QCOMPARE(c.CurrentX(), float(b.x()));
    QCOMPARE(c.CurrentY(), float(b.y()));

    // Each pixel lies within half a pixel of the true line across the longer axis.
    const bool xMajor = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    for (int y = 0; y < c.PixelHeight(); ++y) {
        for (int x = 0; x < c.PixelWidth(); ++x) {
            if (c.PixelColor(x, y) != kRed || a == b) continue;
            const double t = xMajor ? double(x - a.x()) / (b.x() - a.x()) : double(y - a.y()) / (b.y() - a.y());
            const double ideal = xMajor ? a.y() + t * (b.y() - a.y()) : a.x() + t * (b.x() - a.x());
            QVERIFY(std::abs((xMajor ? y : x) - ideal) <= 0.5);
        }
    }
    // The line drawn the other way covers the same pixels, so xor can take it away.
    PixelCanvas r;
    r.Line(b.x(), b.y(), a.x(), a.y(), kRed);
    QCOMPARE(r.Image(), c.Image());
}

void TestCanvas::lineToContinuesFromCurrentPosition()
{
    PixelCanvas c;
    c.SetForeColor(kBlue);
    c.SetCurrentX(2);
    c.SetCurrentY(2);
    c.LineTo(10, 2);
    c.LineTo(10, 12);
    QCOMPARE(c.PixelColor(2, 2), kBlue);
    QCOMPARE(c.PixelColor(10, 2), kBlue);
    QCOMPARE(c.PixelColor(10, 12), kBlue);
    QCOMPARE(countColor(c, kBlue), 9 + 10);
}

void TestCanvas::farAndInvalidCoordinates()
{
    // A ray running far out of the window still draws its visible part, straight.
    PixelCanvas c(50, 50);
    c.Line(0, 10, 1e12, 10, kRed);
    QCOMPARE(countColor(c, kRed), 50);
    c.Line(0, 20, 1e9, 20 + 1e9, kBlue);  // 45 degrees
    QCOMPARE(c.PixelColor(29, 49), kBlue);
    c.Circle(25, 25, 1e15, kGreen);
    c.FilledBox(-1e20, -1e20, 1e20, 2, kGreen);
    QCOMPARE(countColor(c, kGreen, QRect(0, 0, 50, 3)), 150);
    const QPoint far[] = {{-2000000000, -2000000000}, {2000000000, 0}, {0, 2000000000}};
    c.SetFillStyle(vbFSSolid);
    c.SetFillColor(kCyan);
    c.FillPolygon(far, 3, Qt::WindingFill);
    QVERIFY(countColor(c, kCyan) > 0);

    // Not-a-number coordinates draw nothing and read as outside.
    PixelCanvas d;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    d.Line(nan, 0, 5, 5, kRed);
    d.PSet(nan, nan, kRed);
    d.Circle(5, 5, nan, kRed);
    d.Box(0, 0, nan, 4, kRed);
    QCOMPARE(countColor(d, kRed), 0);
    QCOMPARE(d.Point(nan, 1), -1);
}

void TestCanvas::boxOutlineAndFill()
{
    PixelCanvas c;
    c.Box(5, 4, 15, 10, kRed);  // transparent fill: only the outline
    QCOMPARE(c.PixelColor(5, 4), kRed);
    QCOMPARE(c.PixelColor(15, 10), kRed);
    QCOMPARE(c.PixelColor(15, 4), kRed);
    QCOMPARE(c.PixelColor(10, 7), kWhite);
    QCOMPARE(c.PixelColor(16, 10), kWhite);
    QCOMPARE(countColor(c, kRed), 2 * 11 + 2 * 5);
    QCOMPARE(c.CurrentX(), 15.0f);

    c.SetFillStyle(vbFSSolid);
    c.SetFillColor(kCyan);
    c.Box(20, 4, 30, 10, kRed);
    QCOMPARE(c.PixelColor(20, 4), kRed);
    QCOMPARE(c.PixelColor(25, 7), kCyan);
    QCOMPARE(countColor(c, kCyan), 9 * 5);
}

void TestCanvas::filledBoxCoversBothCorners()
{
    PixelCanvas c;
    c.SetFillStyle(vbFSTransparent);  // does not matter for a filled box
    c.FilledBox(12, 9, 3, 2, kBlue);  // corners in any order
    QCOMPARE(countColor(c, kBlue), 10 * 8);
    QCOMPARE(inkBounds(c, kWhite), QRect(QPoint(3, 2), QPoint(12, 9)));
    c.FilledBox(20, 20, 20, 20);  // one pixel in ForeColor
    QCOMPARE(c.PixelColor(20, 20), RGB(0, 0, 0));
}

void TestCanvas::circleRadiusAndFill()
{
    PixelCanvas c(60, 60);
    c.Circle(30, 30, 10, kRed);
    QCOMPARE(inkBounds(c, kWhite), QRect(QPoint(20, 20), QPoint(40, 40)));
    for (QPoint p : {QPoint(20, 30), QPoint(40, 30), QPoint(30, 20), QPoint(30, 40)}) QCOMPARE(c.PixelColor(p.x(), p.y()), kRed);
    QCOMPARE(c.PixelColor(30, 30), kWhite);  // transparent fill
    QCOMPARE(c.CurrentX(), 30.0f);

    // Solid fill: the inside in FillColor, the rim in the circle's colour, no gap.
    PixelCanvas f(60, 60, kBlue);
    f.SetFillStyle(vbFSSolid);
    f.SetFillColor(RGB(255, 255, 0));
    f.Circle(30, 30, 10, kRed);
    QCOMPARE(f.PixelColor(30, 30), RGB(255, 255, 0));
    QCOMPARE(f.PixelColor(20, 30), kRed);
    for (int x = 21; x < 40; ++x) QVERIFY(f.PixelColor(x, 30) != kBlue);
    QCOMPARE(f.PixelColor(19, 30), kBlue);
}

void TestCanvas::circleAspect()
{
    PixelCanvas c(60, 60);
    c.Circle(30, 30, 20, kRed, 0.5);  // flat: 20 across, 10 up and down
    QCOMPARE(inkBounds(c, kWhite), QRect(QPoint(10, 20), QPoint(50, 40)));
    PixelCanvas t(60, 60);
    t.Circle(30, 30, 20, kRed, 2.0);  // tall: 20 up and down, 10 across
    QCOMPARE(inkBounds(t, kWhite), QRect(QPoint(20, 10), QPoint(40, 50)));
}

void TestCanvas::psetAndPointRoundHalvesToEven()
{
    PixelCanvas c;
    c.PSet(2.5, 3.5, kRed);  // halves go to the even pixel: (2, 4)
    QCOMPARE(c.PixelColor(2, 4), kRed);
    QCOMPARE(countColor(c, kRed), 1);
    QCOMPARE(c.Point(2.4, 3.6), kRed);
    QCOMPARE(c.Point(0, 0), kWhite);
    QCOMPARE(c.CurrentX(), 2.5f);
    // Outside the image (and on the far edge) reads -1 and draws nothing.
    QCOMPARE(c.Point(-1, 0), -1);
    QCOMPARE(c.Point(40, 0), -1);
    QCOMPARE(c.Point(0, 30), -1);
    c.PSet(-1, -1, kRed);
    QCOMPARE(countColor(c, kRed), 1);
    // A wide dot is round and centred.
    c.SetDrawWidth(5);
    c.PSet(20, 15, kBlue);
    QCOMPARE(c.PixelColor(20, 15), kBlue);
    QCOMPARE(c.PixelColor(18, 15), kBlue);
    QCOMPARE(c.PixelColor(20, 12), kWhite);
}

void TestCanvas::drawModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("expected");  // what the pen 0x000080 makes of the pixel 0x123456
    constexpr ColorRef pixel = 0x123456, pen = 0x800000;
    QTest::newRow("copy pen") << int(vbCopyPen) << int(pen);
    QTest::newRow("xor pen") << int(vbXorPen) << int(pixel ^ pen);
    QTest::newRow("not xor pen") << int(vbNotXorPen) << int(~(pixel ^ pen) & 0xFFFFFF);
    QTest::newRow("invert") << int(vbInvert) << int(~pixel & 0xFFFFFF);
    QTest::newRow("merge pen") << int(vbMergePen) << int(pixel | pen);
    QTest::newRow("mask pen") << int(vbMaskPen) << int(pixel & pen);
    QTest::newRow("nop") << int(vbNop) << int(pixel);
    QTest::newRow("blackness") << int(vbBlackness) << 0;
    QTest::newRow("whiteness") << int(vbWhiteness) << 0xFFFFFF;
}

void TestCanvas::drawModes()
{
    QFETCH(int, mode);
    QFETCH(int, expected);
    constexpr ColorRef pixel = 0x123456, pen = 0x800000;
    // Every kind of drawing combines with the image by the mode.
    PixelCanvas c(40, 30, pixel);
    c.SetDrawMode(static_cast<int16_t>(mode));
    c.Line(1, 1, 10, 1, pen);
    c.FilledBox(1, 5, 10, 8, pen);
    c.PSet(20, 20, pen);
    c.SetFillStyle(vbFSSolid);
    c.SetFillColor(pen);
    const QPoint tri[] = {{20, 2}, {30, 2}, {30, 12}};
    c.FillPolygon(tri, 3, Qt::OddEvenFill);
    c.Circle(10, 20, 4, pen);
    c.Box(25, 18, 35, 26, pen);
    QCOMPARE(c.PixelColor(5, 1), expected);
    QCOMPARE(c.PixelColor(5, 6), expected);
    QCOMPARE(c.PixelColor(20, 20), expected);
    QCOMPARE(c.PixelColor(28, 5), expected);
    QCOMPARE(c.PixelColor(6, 20), expected);
    QCOMPARE(c.PixelColor(10, 20), expected);
    QCOMPARE(c.PixelColor(25, 22), expected);  // rim and inside of a filled box alike
    QCOMPARE(c.PixelColor(30, 22), expected);
    QCOMPARE(c.PixelColor(38, 28), pixel);  // untouched
}

void TestCanvas::xorTwiceRestores()
{
    // A rubber band drawn twice in xor mode leaves the picture as it was, crossings too.
    PixelCanvas c(40, 30, kWhite);
    c.FilledBox(0, 0, 19, 29, kCyan);
    const QImage before = c.Image().copy();
    c.SetDrawMode(vbXorPen);
    for (int pass = 0; pass < 2; ++pass) {
        c.Line(2, 15, 38, 15, RGB(128, 128, 128));
        c.Line(20, 2, 20, 28, RGB(128, 128, 128));
    }
    QCOMPARE(c.Image(), before);
    // Outlines touch each of their pixels once: in xor mode they show the same pixels
    // as in copy mode.
    for (int kind = 0; kind < 2; ++kind) {
        PixelCanvas copy(40, 30), xored(40, 30);
        xored.SetDrawMode(vbXorPen);
        for (PixelCanvas* p : {&copy, &xored}) {
            if (kind == 0) p->Box(3, 3, 30, 20, RGB(255, 255, 0));
            else p->Circle(20, 15, 11, RGB(255, 255, 0));
        }
        QCOMPARE(countColor(xored, RGB(0, 0, 255)), countColor(copy, RGB(255, 255, 0)));
        QCOMPARE(countColor(xored, kWhite) + countColor(xored, RGB(0, 0, 255)), 40 * 30);
    }
    // Inverted twice too.
    c.SetDrawMode(vbInvert);
    c.FilledBox(5, 5, 30, 25);
    QCOMPARE(c.PixelColor(6, 6), RGB(255, 0, 0));
    QCOMPARE(c.PixelColor(25, 6), RGB(0, 0, 0));
    c.FilledBox(5, 5, 30, 25);
    QCOMPARE(c.Image(), before);
}

void TestCanvas::dottedStyleAndPenWidth()
{
    PixelCanvas c(60, 30);
    c.SetDrawStyle(vbDot);
    c.Line(0, 5, 59, 5, kRed);
    const int dotted = countColor(c, kRed);
    QVERIFY2(dotted > 10 && dotted < 40, qPrintable(QString::number(dotted)));
    QCOMPARE(c.PixelColor(0, 5), kRed);  // the pattern starts with a dot
    bool gap = false;
    for (int x = 0; x < 60; ++x) gap = gap || c.PixelColor(x, 5) == kWhite;
    QVERIFY(gap);

    // Wide pens draw solid whatever the style, centred on the line.
    c.Cls();
    c.SetDrawWidth(3);
    c.Line(10, 15, 50, 15, kBlue);
    for (int x = 10; x <= 50; ++x) QCOMPARE(c.PixelColor(x, 15), kBlue);
    QCOMPARE(c.PixelColor(30, 14), kBlue);
    QCOMPARE(c.PixelColor(30, 16), kBlue);
    QCOMPARE(c.PixelColor(30, 13), kWhite);
    QCOMPARE(c.PixelColor(30, 17), kWhite);

    // Back to width 1 and solid: one pixel wide again.
    c.Cls();
    c.SetDrawWidth(1);
    c.SetDrawStyle(vbSolid);
    c.Line(10, 15, 50, 15, kBlue);
    QCOMPARE(countColor(c, kBlue), 41);

    c.SetDrawWidth(0);  // counts as 1
    QCOMPARE(c.DrawWidth(), int16_t(1));
}

void TestCanvas::twipsScale()
{
    Canvas c(QSize(40, 30), kWhite);  // a new surface measures in twips
    QCOMPARE(c.ScaleMode(), int16_t(vbTwips));
    QCOMPARE(c.ScaleWidth(), 600.0f);
    QCOMPARE(c.ScaleHeight(), 450.0f);
    c.PSet(150, 300, kRed);
    QCOMPARE(c.PixelColor(10, 20), kRed);
    QCOMPARE(c.Point(150, 300), kRed);
    c.Line(0, 75, 300, 75, kBlue);  // pixels 0..20 of row 5
    QCOMPARE(countColor(c, kBlue), 21);
    c.Circle(300, 225, 75, kGreen);  // radius 5 pixels round (20, 15)
    QCOMPARE(c.PixelColor(25, 15), kGreen);
    QCOMPARE(c.PixelColor(26, 15), kWhite);
    const double twipsWidth = c.TextWidth(QStringLiteral("Hello"));
    c.SetScaleMode(vbPixels);
    QCOMPARE(twipsWidth, 15 * c.TextWidth(QStringLiteral("Hello")));
    QCOMPARE(c.ScaleWidth(), 40.0f);
}

void TestCanvas::userScaleRunningUpward()
{
    // As a vector window: x -50..50 to the right, y 30..-30 downward on the screen.
    PixelCanvas c(200, 120);
    c.Scale(-50, 30, 50, -30);
    QCOMPARE(c.ScaleMode(), int16_t(vbUser));
    QCOMPARE(c.ScaleLeft(), -50.0f);
    QCOMPARE(c.ScaleTop(), 30.0f);
    QCOMPARE(c.ScaleWidth(), 100.0f);
    QCOMPARE(c.ScaleHeight(), -60.0f);
    QCOMPARE(c.ToPixelX(0), 100.0);
    QCOMPARE(c.ToPixelY(0), 60.0);
    QCOMPARE(c.FromPixelY(0), 30.0);

    c.PSet(25, 15, kRed);  // up and right of the centre
    QCOMPARE(c.PixelColor(150, 30), kRed);
    QCOMPARE(c.Point(25, 15), kRed);
    c.Line(0, 0, 0, 10, kBlue);  // upward from the centre: rows 60 to 40
    QCOMPARE(c.PixelColor(100, 60), kBlue);
    QCOMPARE(c.PixelColor(100, 40), kBlue);
    QCOMPARE(c.PixelColor(100, 61), kWhite);
    QCOMPARE(countColor(c, kBlue), 21);

    // Sizes in units are positive whatever the direction: 0.5 unit per pixel across,
    // 0.5 per pixel down.
    PixelCanvas px(200, 120);
    QCOMPARE(c.TextWidth(QStringLiteral("12")), px.TextWidth(QStringLiteral("12")) * 0.5);
    QCOMPARE(c.TextHeight(QStringLiteral("12")), px.TextHeight(QStringLiteral("12")) * 0.5);
    QVERIFY(c.TextHeight(QStringLiteral("12")) > 0);

    // Switching to pixels and back to the noted user scale, as the arrow painter does.
    const float l = c.ScaleLeft(), t = c.ScaleTop(), w = c.ScaleWidth(), h = c.ScaleHeight();
    c.SetScaleMode(vbPixels);
    QCOMPARE(c.ScaleLeft(), 0.0f);
    QCOMPARE(c.ScaleHeight(), 120.0f);
    c.SetScaleMode(vbUser);
    c.SetScaleLeft(l);
    c.SetScaleWidth(w);
    c.SetScaleTop(t);
    c.SetScaleHeight(h);
    QCOMPARE(c.ToPixelY(15), 30.0);
    QCOMPARE(c.ScaleHeight(), -60.0f);

    // A setter alone keeps the rest of the system in force.
    PixelCanvas s(100, 100);
    s.SetScaleHeight(-100);
    QCOMPARE(s.ScaleMode(), int16_t(vbUser));
    QCOMPARE(s.ScaleWidth(), 100.0f);
    QCOMPARE(s.ToPixelY(-10), 10.0);
    s.Scale(0, 0, 0, 10);  // no width: refused
    QCOMPARE(s.ScaleWidth(), 100.0f);
    s.SetScaleWidth(0);
    QCOMPARE(s.ScaleWidth(), 100.0f);
}

void TestCanvas::userScaleKeptOnResize()
{
    PixelCanvas c(100, 100);
    c.Scale(0, 10, 10, 0);
    c.Resize(QSize(200, 50));
    QCOMPARE(c.ScaleWidth(), 10.0f);
    QCOMPARE(c.ToPixelX(5), 100.0);
    QCOMPARE(c.ToPixelY(5), 25.0);
    PixelCanvas p(100, 100);
    p.Resize(QSize(200, 50));
    QCOMPARE(p.ScaleWidth(), 200.0f);  // pixels follow the size
}

void TestCanvas::textMeasureAndPrint()
{
    PixelCanvas c(200, 40);
    QVERIFY(c.TextWidth(QStringLiteral("WWWW")) > c.TextWidth(QStringLiteral("i")));
    QCOMPARE(c.TextWidth(QString()), 0.0);
    const double h = c.TextHeight(QStringLiteral("Ag"));
    QVERIFY(h >= 8 && h <= 30);

    c.SetForeColor(RGB(0, 0, 128));
    c.SetCurrentX(10);
    c.SetCurrentY(5);
    c.SetDrawMode(vbXorPen);  // text ignores the drawing mode
    c.Print(QStringLiteral("Hello"));
    // No antialiasing: only the text colour and the ground.
    QCOMPARE(colorsOf(c), (QSet<ColorRef>{kWhite, RGB(0, 0, 128)}));
    const QRect ink = inkBounds(c, kWhite);
    QVERIFY2(ink.left() >= 10 && ink.left() <= 12, qPrintable(QString::number(ink.left())));
    QVERIFY(ink.top() >= 5);
    QVERIFY(ink.bottom() < 5 + h);
    QVERIFY(std::abs(ink.width() - c.TextWidth(QStringLiteral("Hello"))) <= 3);

    // A bigger font measures bigger.
    QFont big = c.Font();
    big.setPointSize(big.pointSize() * 2);
    const double small = c.TextWidth(QStringLiteral("Hello"));
    c.SetFont(big);
    QVERIFY(c.TextWidth(QStringLiteral("Hello")) > 1.5 * small);
}

// Each letter of a word stands where its own advance puts it: the word printed whole looks
// the same as its letters printed one after the other. Glyphs drawn without antialiasing
// snap to whole pixels, and placed at fractional advances they stood unevenly ("Me asure").
void TestCanvas::lettersStandEvenly_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("word");
    QTest::newRow("sans 10") << "Liberation Sans" << 10 << false << "Measure";
    QTest::newRow("sans 8") << "Liberation Sans" << 8 << false << "astronomical";
    QTest::newRow("sans 12 bold") << "Liberation Sans" << 12 << true << "distance";
    QTest::newRow("serif 10") << "Liberation Serif" << 10 << false << "mean";
    QTest::newRow("the frame's face") << "DejaVu Sans" << 8 << false << "Mercury";
}

void TestCanvas::lettersStandEvenly()
{
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(bool, bold);
    QFETCH(QString, word);
    QFont font(family, points);
    font.setBold(bold);
    PixelCanvas whole(200, 40), letters(200, 40);
    for (Canvas* c : {static_cast<Canvas*>(&whole), static_cast<Canvas*>(&letters)}) {
        c->SetFont(font);
        c->SetCurrentX(5);
        c->SetCurrentY(5);
    }
    whole.Print(word, false);
    for (const QChar letter : word) letters.Print(QString(letter), false);
    QCOMPARE(double(letters.CurrentX()), double(whole.CurrentX()));
    QCOMPARE(whole.Image(), letters.Image());
}

void TestCanvas::printAdvancesCurrentPosition()
{
    PixelCanvas c(200, 100);
    const double w = c.TextWidth(QStringLiteral("ab")), h = c.TextHeight(QStringLiteral("ab"));
    c.SetCurrentX(10);
    c.SetCurrentY(20);
    c.Print(QStringLiteral("ab"), false);
    QCOMPARE(double(c.CurrentX()), 10 + w);
    QCOMPARE(c.CurrentY(), 20.0f);
    c.Print(QStringLiteral("ab"));
    QCOMPARE(c.CurrentX(), 0.0f);
    QCOMPARE(double(c.CurrentY()), 20 + h);

    // In a scale running upward the next line is further down the screen, so lower.
    PixelCanvas u(200, 100);
    u.Scale(-10, 10, 10, -10);
    u.SetCurrentX(0);
    u.SetCurrentY(5);
    u.Print(QStringLiteral("x"));
    QCOMPARE(u.CurrentX(), -10.0f);
    QVERIFY(u.CurrentY() < 5.0f);
    QCOMPARE(u.CurrentY(), float(5 - u.TextHeight(QStringLiteral("x"))));
}

void TestCanvas::clsAndBackColor()
{
    PixelCanvas c;
    c.Line(0, 0, 39, 29, kRed);
    c.Cls();
    QCOMPARE(colorsOf(c), QSet<ColorRef>{kWhite});
    QCOMPARE(c.CurrentX(), 0.0f);
    QCOMPARE(c.CurrentY(), 0.0f);
    c.PSet(5, 5, kRed);
    c.SetBackColor(kBlue);  // clears to the new colour
    QCOMPARE(colorsOf(c), QSet<ColorRef>{kBlue});
    QCOMPARE(c.CurrentX(), 0.0f);
}

void TestCanvas::resizeKeepsDrawing()
{
    PixelCanvas c(20, 20, kBlue);
    c.PSet(5, 5, kRed);
    c.PSet(19, 19, kGreen);
    c.Resize(QSize(30, 25));
    QCOMPARE(c.PixelColor(5, 5), kRed);
    QCOMPARE(c.PixelColor(19, 19), kGreen);
    QCOMPARE(c.PixelColor(25, 10), kBlue);  // new area in the back colour
    QCOMPARE(c.PixelColor(10, 22), kBlue);
    c.Resize(QSize(0, 0));
    QCOMPARE(c.PixelSize(), QSize(0, 0));
    c.Line(0, 0, 5, 5, kRed);  // drawing with no client area is harmless
    c.Print(QStringLiteral("x"));
}

void TestCanvas::shrinkKeepsPixelsForRegrow()
{
    // A window made smaller than its drawing and then larger again shows the drawing
    // whole, and reads it back whole in the meantime.
    PixelCanvas c(40, 30, kBlue);
    c.SetFillColor(kCyan);
    c.SetFillStyle(vbFSSolid);
    const QPoint square[4] = {{20, 10}, {38, 10}, {38, 28}, {20, 28}};
    c.FillPolygon(square, 4, Qt::WindingFill);
    const QImage drawn = c.Image().copy();

    c.Resize(QSize(10, 30));  // narrower than the square's place
    QCOMPARE(c.PixelSize(), QSize(10, 30));
    QCOMPARE(c.ScaleWidth(), 10.0f);
    QCOMPARE(c.PixelColor(30, 20), kCyan);  // read back beyond the edge
    QCOMPARE(c.Point(30, 20), kCyan);
    c.Resize(QSize(60, 8));  // wider, and lower than before: each side keeps its largest
    QCOMPARE(c.PixelColor(30, 20), kCyan);
    QCOMPARE(c.PixelColor(50, 5), kBlue);
    QCOMPARE(c.PixelColor(41, 31), -1);
    c.Resize(QSize(40, 30));
    QCOMPARE(c.Image().copy(0, 0, 40, 30), drawn);

    // Drawing and clearing reach the kept part too, so it never shows stale pixels.
    c.Resize(QSize(10, 10));
    c.Line(0, 25, 35, 25, kRed);
    QCOMPARE(c.PixelColor(30, 25), kRed);
    c.Cls();
    c.Resize(QSize(40, 30));
    QCOMPARE(colorsOf(c), QSet<ColorRef>{kBlue});
}

void TestCanvas::polygonFillRules()
{
    // Pixels whose centre is inside: a square with corners (2,2) and (12,8) fills 10 x 6.
    PixelCanvas c(30, 30);
    c.SetFillStyle(vbFSSolid);
    c.SetFillColor(kCyan);
    const QPoint square[] = {{2, 2}, {12, 2}, {12, 8}, {2, 8}};
    c.FillPolygon(square, 4, Qt::WindingFill);
    QCOMPARE(countColor(c, kCyan), 60);
    QCOMPARE(inkBounds(c, kWhite), QRect(2, 2, 10, 6));

    // A five-pointed star: its middle has winding number 2, inside by the winding rule
    // and outside by the alternate rule.
    const QPoint star[] = {{15, 2}, {22, 27}, {2, 11}, {28, 11}, {8, 27}};
    PixelCanvas w(30, 30), a(30, 30);
    for (PixelCanvas* p : {&w, &a}) {
        p->SetFillStyle(vbFSSolid);
        p->SetFillColor(kCyan);
    }
    w.FillPolygon(star, 5, Qt::WindingFill);
    a.FillPolygon(star, 5, Qt::OddEvenFill);
    QCOMPARE(w.PixelColor(15, 15), kCyan);
    QCOMPARE(a.PixelColor(15, 15), kWhite);
    QCOMPARE(a.PixelColor(15, 5), kCyan);  // a point of the star is inside by both

    // Transparent fill style or fewer than three points: nothing.
    PixelCanvas t(30, 30);
    t.SetFillColor(kCyan);
    t.FillPolygon(square, 4, Qt::WindingFill);
    t.SetFillStyle(vbFSSolid);
    t.FillPolygon(square, 2, Qt::WindingFill);
    t.FillPolygon(nullptr, 4, Qt::WindingFill);
    QCOMPARE(countColor(t, kCyan), 0);

    // Corners at the ends of the integer range are clipped, not overflowed.
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    const QPoint huge[] = {{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}};
    t.FillPolygon(huge, 4, Qt::WindingFill);
    QCOMPARE(countColor(t, kCyan), 900);
}

void TestCanvas::fillPolygonRegionIsGreen()
{
    PixelCanvas c(40, 40);
    c.SetFillColor(kRed);
    const std::vector<QPoint> triangle = {{5, 5}, {35, 5}, {5, 35}, {30, 30}};
    FillPolygonRegion(c, 3, triangle);  // only the first three points
    QCOMPARE(c.FillColor(), kGreen);
    QCOMPARE(c.FillStyle(), int16_t(vbFSSolid));
    QCOMPARE(c.PixelColor(8, 8), kGreen);
    QCOMPARE(c.PixelColor(30, 30), kWhite);
    QCOMPARE(c.PixelColor(4, 4), kWhite);
    QCOMPARE(colorsOf(c), (QSet<ColorRef>{kWhite, kGreen}));

    // A count beyond the points, or a polygon without area, fills nothing more.
    PixelCanvas d(40, 40);
    FillPolygonRegion(d, 10, std::vector<QPoint>{{1, 1}, {20, 20}});
    FillPolygonRegion(d, 3, std::vector<QPoint>{{1, 1}, {10, 10}, {20, 20}});
    QCOMPARE(colorsOf(d), QSet<ColorRef>{kWhite});
}

void TestCanvas::transparentBitmap()
{
    // A red cross on magenta, drawn with magenta transparent onto blue.
    QImage bitmap(5, 5, QImage::Format_RGB32);
    bitmap.fill(ToQRgb(RGB(255, 0, 255)));
    for (int i = 0; i < 5; ++i) {
        bitmap.setPixel(2, i, ToQRgb(kRed));
        bitmap.setPixel(i, 2, ToQRgb(kRed));
    }
    const QImage original = bitmap.copy();
    PixelCanvas c(20, 20, kBlue);
    DrawTransparentBitmap(c, 3, 4, bitmap, RGB(255, 0, 255));
    QCOMPARE(c.PixelColor(5, 4), kRed);
    QCOMPARE(c.PixelColor(3, 6), kRed);
    QCOMPARE(c.PixelColor(3, 4), kBlue);  // a magenta corner left the blue
    QCOMPARE(countColor(c, kRed), 9);
    QCOMPARE(countColor(c, kBlue), 400 - 9);
    QCOMPARE(bitmap, original);

    // Partly outside: the part inside is drawn, nothing else. The cross's middle
    // lands on (0, 19): three pixels of each bar are inside.
    DrawTransparentBitmap(c, -2, 17, bitmap, RGB(255, 0, 255));
    QCOMPARE(c.PixelColor(0, 19), kRed);
    QCOMPARE(c.PixelColor(0, 17), kRed);
    QCOMPARE(c.PixelColor(2, 19), kRed);
    QCOMPARE(c.PixelColor(1, 18), kBlue);
    QCOMPARE(countColor(c, kRed), 9 + 5);
}

void TestCanvas::widgetShowsCanvas()
{
    CanvasWidget w(nullptr, kBlue);
    w.resize(50, 40);
    // Sized to the client area before it is ever shown.
    QCOMPARE(w.canvas().PixelSize(), QSize(50, 40));
    w.canvas().SetScaleMode(vbPixels);
    w.canvas().Line(0, 0, 49, 0, kRed);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QImage shot = w.grab().toImage();
    QCOMPARE(FromQRgb(shot.pixel(25, 0)), kRed);
    QCOMPARE(FromQRgb(shot.pixel(25, 20)), kBlue);

    // Drawing later shows after the event loop runs.
    w.canvas().PSet(10, 10, kGreen);
    QCoreApplication::processEvents();
    shot = w.grab().toImage();
    QCOMPARE(FromQRgb(shot.pixel(10, 10)), kGreen);

    // Growing keeps the drawing and fills the new part with the back colour.
    w.resize(80, 60);
    QCOMPARE(w.canvas().PixelSize(), QSize(80, 60));
    QCOMPARE(w.canvas().PixelColor(10, 10), kGreen);
    QCOMPARE(w.canvas().PixelColor(70, 50), kBlue);

    // Shrunk and grown again, the window shows what it showed.
    w.resize(20, 8);
    QCoreApplication::processEvents();
    w.resize(80, 60);
    QCoreApplication::processEvents();
    shot = w.grab().toImage();
    QCOMPARE(FromQRgb(shot.pixel(10, 10)), kGreen);
    QCOMPARE(FromQRgb(shot.pixel(45, 0)), kRed);

    // With a border the client area is inside it.
    w.SetBorder(true);
    QCOMPARE(w.canvas().PixelSize(), QSize(76, 56));
    QCOMPARE(w.ClientPos(QPoint(12, 12)), QPoint(10, 10));
    QCOMPARE(w.canvas().PixelColor(10, 10), kGreen);
    shot = w.grab().toImage();
    QCOMPARE(FromQRgb(shot.pixel(12, 12)), kGreen);
}

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
