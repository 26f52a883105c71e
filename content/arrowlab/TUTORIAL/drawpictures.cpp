// drawpictures <folder>: draws the pictures of arrowlab's tutorial pages into the folder,
// as PNG files named in TUTORIAL.DAT. Sizes are pixels of a 1024 x 768 screen, which the
// tutorial scales for other screens.
//
// Colours follow one key on every page: A red, B blue, a sum or result green, components
// and helper lines dotted grey.

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const QColor kRed(200, 0, 0);
const QColor kBlue(0, 0, 200);
const QColor kGreen(0, 128, 0);
// Marks A - B in T5S1.PNG and keeps it apart from the green sum in the same picture.
const QColor kPurple(128, 0, 128);
const QColor kGrey(128, 128, 128);
const QColor kInk(0, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kCard(255, 255, 225);

// Sizes are in pixels, not points, so the text keeps its proportion to the drawing whatever
// resolution the screen reports. Where DejaVu Sans is not installed Qt takes another font, and the
// widths of the cards change with it.
QFont font(int px, bool bold = false, bool italic = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Draws a shaft and a filled head whose point lies exactly on to. The shaft ends inside the head,
// since a thick line drawn up to the tip would blunt it. An arrow has to be longer than its head
// to show a shaft; the shortest one drawn here, i in T3S1.PNG, is about 34 pixels long with a head
// of 17.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width = 3.0)
{
    const QLineF line(from, to);
    // Without a length there is no direction, and the division below would be by zero.
    if (line.length() < 1.0) return;
    // The head grows with the line: width 3 gives a head 15 pixels long and, at 0.4 to either
    // side, 12 wide.
    const double head = 9.0 + 2.0 * width;
    const QPointF unit = (to - from) / line.length();
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = to - unit * head;
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    // One pixel of overlap keeps a pale seam from showing between shaft and head.
    p.drawLine(from, base + unit * 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{to, base + normal * head * 0.4, base - normal * head * 0.4});
    // The painter is left with no pen and no brush, so code that draws lines of its own after an
    // arrow has to set a pen first.
    p.setBrush(Qt::NoBrush);
}

// The dashes are measured in pen widths, so a thinner line also gets shorter dashes.
void dotted(QPainter& p, QPointF from, QPointF to, const QColor& colour = kGrey, double width = 1.5)
{
    p.setPen(QPen(colour, width, Qt::DashLine));
    p.drawLine(from, to);
}

// Text centred on a point.
void label(QPainter& p, QPointF centre, const QString& text, const QColor& colour, const QFont& f)
{
    p.setFont(f);
    p.setPen(colour);
    // The box serves only to centre the text, so it has to stay larger than any label.
    const QRectF box(centre.x() - 200, centre.y() - 50, 400, 100);
    p.drawText(box, Qt::AlignCenter, text);
}

// Text with its left edge at x, centred vertically on y.
void labelLeft(QPainter& p, QPointF at, const QString& text, const QColor& colour, const QFont& f)
{
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRectF(at.x(), at.y() - 50, 600, 100), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// Angles run counterclockwise from the direction of x, as in the lessons. Qt counts them in
// sixteenths of a degree and the fraction is cut off: 31.3 degrees become 500 steps, which is
// 31.25.
void arc(QPainter& p, QPointF centre, double radius, double fromDeg, double spanDeg, const QColor& colour)
{
    p.setPen(QPen(colour, 1.5));
    p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), int(fromDeg * 16),
              int(spanDeg * 16));
}

// A failure is reported at once and handed back, so main can go on with the other pictures and
// still end with an error.
bool save(const QImage& image, const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage holds arbitrary pixels until it is filled.
    image.fill(Qt::white);
    return image;
}

// Gives each picture a white image and a smoothed painter, lets body draw on it, and saves the
// result. The value returned is that of save.
bool draw(const QString& folder, const QString& name, int w, int h, const std::function<void(QPainter&)>& body)
{
    QImage image = canvas(w, h);
    {
        // The inner block ends the painter before save reads the image; painting must be finished
        // by then.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        body(p);
    }
    return save(image, folder, name);
}

// A formula on a light card, sized to its text.
bool card(const QString& folder, const QString& name, const QString& text)
{
    const QFont f = font(15, true);
    const QFontMetrics m(f);
    // Measured with the same font that draws the text, which leaves 12 pixels free on either side
    // and 7 above and below.
    const int w = m.horizontalAdvance(text) + 24;
    const int h = m.height() + 14;
    return draw(folder, name, w, h, [&](QPainter& p) {
        p.setPen(QPen(kNavy, 1));
        p.setBrush(kCard);
        // A line one pixel wide is sharp only when it runs through pixel centres, hence the half
        // pixel. Taking 1 off the size keeps the right and lower edges inside the image.
        p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
        p.setBrush(Qt::NoBrush);
        p.setFont(f);
        p.setPen(kInk);
        p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, text);
    });
}

// A light grid with one square every step pixels.
void grid(QPainter& p, int w, int h, int step)
{
    p.setPen(QPen(QColor(225, 225, 225), 1));
    // Starts half a step in, so no line falls on the border: with step 30 the lines stand at 15,
    // 45, 75 and so on.
    for (int x = step / 2; x < w; x += step) p.drawLine(x, 0, x, h);
    for (int y = step / 2; y < h; y += step) p.drawLine(0, y, w, y);
}

// Lives outside main so that the drawing functions can use it without capturing anything.
const QString theta = QStringLiteral("\u03B8");

}  // namespace

// Ends with 0 when all pictures are written, 1 when at least one could not be saved, and 2 when
// the folder is missing from the command line.
int main(int argc, char** argv)
{
    // Has to exist before the first font is measured or drawn.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawpictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Creates missing parent folders too. If the folder cannot be made, the saves below fail and
    // report it.
    QDir().mkpath(folder);
    // Combined with &=, which evaluates its right side even when ok is already false, so one
    // failed picture does not keep the others from being drawn.
    bool ok = true;

    // Lesson 1, page 1: what an arrow says.
    ok &= draw(folder, QStringLiteral("T1S1.PNG"), 380, 280, [](QPainter& p) {
        const QPointF tail(70, 215), tip(300, 75);
        dotted(p, tail, tail + QPointF(260, 0));
        // The arrow goes 230 right and 140 up, and atan(140 / 230) is 31.3 degrees. The angle is
        // written out, so it has to be changed along with tail or tip.
        arc(p, tail, 60, 0, 31.3, kNavy);
        label(p, tail + QPointF(82, -17), QStringLiteral("direction"), kNavy, font(13, false, true));
        arrow(p, tail, tip, kRed, 4);
        // Drawn after the arrow, so the dot covers the flat end of the shaft.
        p.setPen(QPen(kInk, 1));
        p.setBrush(kInk);
        p.drawEllipse(tail, 4, 4);
        p.setBrush(Qt::NoBrush);
        label(p, tail + QPointF(-10, 26), QStringLiteral("tail"), kInk, font(14));
        label(p, tip + QPointF(28, -16), QStringLiteral("tip"), kInk, font(14));
        label(p, QPointF(160, 110), QStringLiteral("A"), kRed, font(22, true));
        // The length, measured beside the arrow.
        const QPointF off(-26, -42);
        dotted(p, tail + off, tip + off, kGreen, 1.5);
        p.setPen(QPen(kGreen, 1.5));
        p.drawLine(tail + off * 0.8, tail + off * 1.2);
        p.drawLine(tip + off * 0.8, tip + off * 1.2);
        label(p, QPointF(118, 72), QStringLiteral("magnitude = length"), kGreen, font(13, false, true));
    });

    // Lesson 1, page 2: equal and opposite vectors.
    ok &= draw(folder, QStringLiteral("T1S2.PNG"), 380, 280, [](QPainter& p) {
        grid(p, 380, 280, 30);
        // All four arrows use this one d, which is what makes them equal; -A merely runs from t +
        // d back to t.
        const QPointF d(90, -60);
        for (const QPointF& tail : {QPointF(30, 120), QPointF(150, 240), QPointF(250, 130)}) {
            arrow(p, tail, tail + d, kRed, 3.5);
            label(p, tail + d * 0.5 + QPointF(-14, -14), QStringLiteral("A"), kRed, font(18, true));
        }
        const QPointF t(60, 195);
        arrow(p, t + d, t, kBlue, 3.5);
        label(p, t + d * 0.5 + QPointF(16, 14), QStringLiteral("-A"), kBlue, font(18, true));
        // Clears a strip of the grid for the caption, so it must come after grid and before label.
        // The lowest arrow starts at y = 240 and is not touched.
        p.fillRect(QRectF(0, 256, 380, 24), Qt::white);
        label(p, QPointF(190, 268), QStringLiteral("three equal vectors A, and the opposite vector -A"), kInk,
              font(12));
    });

    // Lesson 2: components and magnitude of A = (3, 4).
    ok &= draw(folder, QStringLiteral("T2S1.PNG"), 380, 300, [](QPainter& p) {
        // Pixels per unit. Screen y grows downwards, so heights are subtracted: A = (3, 4) ends
        // 150 right of and 200 above the origin, at (220, 50), and its length of 250 pixels is the
        // 5 on the label.
        const double u = 50.0;
        const QPointF o(70, 250);
        arrow(p, o, o + QPointF(290, 0), kInk, 1.5);
        arrow(p, o, o + QPointF(0, -235), kInk, 1.5);
        label(p, o + QPointF(296, 14), QStringLiteral("x"), kInk, font(14, false, true));
        label(p, o + QPointF(-14, -232), QStringLiteral("y"), kInk, font(14, false, true));
        // The axes were drawn with arrow, which leaves no pen, so the ticks need their own.
        p.setPen(QPen(kInk, 1));
        p.setFont(font(11));
        for (int i = 1; i <= 5; ++i) {
            p.drawLine(o + QPointF(i * u, -4), o + QPointF(i * u, 4));
            p.drawText(QRectF(o.x() + i * u - 10, o.y() + 6, 20, 16), Qt::AlignCenter, QString::number(i));
        }
        for (int i = 1; i <= 4; ++i) {
            p.drawLine(o + QPointF(-4, -i * u), o + QPointF(4, -i * u));
            p.drawText(QRectF(o.x() - 26, o.y() - i * u - 8, 18, 16), Qt::AlignRight, QString::number(i));
        }
        const QPointF tip = o + QPointF(3 * u, -4 * u);
        const QPointF corner = o + QPointF(3 * u, 0);
        arrow(p, o, corner, kGrey, 2.5);
        dotted(p, corner, tip);
        arrow(p, corner, tip, kGrey, 2.5);
        arrow(p, o, tip, kRed, 4);
        // atan(4 / 3) is 53.13 degrees.
        arc(p, o, 38, 0, 53.13, kNavy);
        label(p, o + QPointF(52, -20), theta, kNavy, font(15, false, true));
        label(p, o + QPointF(75, 28), QStringLiteral("Ax = 3"), kGrey, font(13, true));
        labelLeft(p, corner + QPointF(8, -100), QStringLiteral("Ay = 4"), kGrey, font(13, true));
        label(p, o + QPointF(45, -120), QStringLiteral("|A| = 5"), kRed, font(15, true));
    });

    // Lesson 3: the unit vectors i, j, k and A = 2i + 3j + 4k, drawn the way a 3D window
    // shows the axes (x toward the viewer's lower left, y to the lower right, z up).
    ok &= draw(folder, QStringLiteral("T3S1.PNG"), 360, 320, [](QPainter& p) {
        const QPointF o(150, 200);
        // Flattens three axes onto the picture; a point is o plus its coordinates times these
        // three steps.
        const QPointF ex(-30, 17), ey(34, 17), ez(0, -38);  // one unit along x, y, z
        arrow(p, o, o + ex * 4.3, kInk, 1.2);
        arrow(p, o, o + ey * 5.3, kInk, 1.2);
        arrow(p, o, o + ez * 4.7, kInk, 1.2);
        label(p, o + ex * 4.7, QStringLiteral("x"), kInk, font(14, false, true));
        label(p, o + ey * 5.7, QStringLiteral("y"), kInk, font(14, false, true));
        label(p, o + ez * 5.0 + QPointF(12, 0), QStringLiteral("z"), kInk, font(14, false, true));
        // The way to the tip goes along x, then y, then z: (150, 200), (90, 234), (192, 285),
        // (192, 133). The dashed lines follow it, and two more complete the parallelogram on the
        // floor, so the eye can place the tip in space.
        const QPointF a = o + ex * 2, b = a + ey * 3, tip = b + ez * 4;
        dotted(p, o, a);
        dotted(p, a, b);
        dotted(p, b, tip);
        dotted(p, o, o + ey * 3);
        dotted(p, o + ey * 3, b);
        arrow(p, o, tip, kRed, 3.5);
        label(p, tip + QPointF(70, -14), QStringLiteral("A = 2i + 3j + 4k"), kRed, font(14, true));
        // The unit vectors come after the axes and A, so they stay visible on top where they share
        // the origin.
        arrow(p, o, o + ex, kBlue, 4);
        arrow(p, o, o + ey, kBlue, 4);
        arrow(p, o, o + ez, kBlue, 4);
        label(p, o + ex + QPointF(-4, 14), QStringLiteral("i"), kBlue, font(17, true));
        label(p, o + ey + QPointF(4, 14), QStringLiteral("j"), kBlue, font(17, true));
        label(p, o + ez + QPointF(-12, 0), QStringLiteral("k"), kBlue, font(17, true));
        label(p, QPointF(180, 308), QStringLiteral("i, j, k: length 1 along x, y, z"), kInk, font(12));
    });

    // Lesson 4: head to tail, and the parallelogram.
    ok &= draw(folder, QStringLiteral("T4S1.PNG"), 400, 300, [](QPainter& p) {
        // The sum ends at (50 + 170 + 40, 255 - 60 - 170) = (260, 25). The dashed copies go the
        // other way round, B first and then A, and meet at the same point.
        const QPointF o(50, 255), a(170, -60), b(40, -170);
        dotted(p, o, o + b, kBlue, 1.2);
        dotted(p, o + b, o + a + b, kRed, 1.2);
        arrow(p, o, o + a, kRed, 3.5);
        arrow(p, o + a, o + a + b, kBlue, 3.5);
        arrow(p, o, o + a + b, kGreen, 4);
        label(p, o + a * 0.5 + QPointF(12, 16), QStringLiteral("A"), kRed, font(18, true));
        label(p, o + a + b * 0.5 + QPointF(18, 8), QStringLiteral("B"), kBlue, font(18, true));
        label(p, o + (a + b) * 0.5 + QPointF(-40, -4), QStringLiteral("A + B"), kGreen, font(18, true));
        label(p, QPointF(200, 285), QStringLiteral("the tail of B on the tip of A"), kInk, font(12));
    });

    // Lesson 5: order does not matter; subtraction adds the opposite.
    ok &= draw(folder, QStringLiteral("T5S1.PNG"), 420, 280, [](QPainter& p) {
        // Both ways round end at (180, 55), which is the picture's point, and stay left of the
        // dividing line at 210.
        const QPointF o(25, 215), a(110, -40), b(45, -120);
        arrow(p, o, o + a, kRed, 3);
        arrow(p, o + a, o + a + b, kBlue, 3);
        arrow(p, o, o + b, kBlue, 3);
        arrow(p, o + b, o + a + b, kRed, 3);
        arrow(p, o, o + a + b, kGreen, 3.5);
        label(p, o + a * 0.5 + QPointF(4, 16), QStringLiteral("A"), kRed, font(16, true));
        label(p, o + b * 0.5 + QPointF(-14, 0), QStringLiteral("B"), kBlue, font(16, true));
        label(p, QPointF(95, 262), QStringLiteral("A + B = B + A"), kInk, font(14, true));

        p.setPen(QPen(kGrey, 1));
        p.drawLine(QPointF(210, 20), QPointF(210, 260));
        const QPointF q(250, 220), qa(140, -50), qb(40, -150);
        arrow(p, q, q + qa, kRed, 3);
        arrow(p, q, q + qb, kBlue, 3);
        // A - B runs from the tip of B, (290, 70), to the tip of A, (390, 170). Drawn the other
        // way round it would be B - A.
        arrow(p, q + qb, q + qa, kPurple, 3.5);
        label(p, q + qa * 0.5 + QPointF(6, 16), QStringLiteral("A"), kRed, font(16, true));
        label(p, q + qb * 0.5 + QPointF(-14, 0), QStringLiteral("B"), kBlue, font(16, true));
        label(p, q + (qa + qb) * 0.5 + QPointF(30, -8), QStringLiteral("A - B"), kPurple, font(16, true));
        label(p, QPointF(320, 262), QStringLiteral("B + (A - B) = A"), kInk, font(14, true));
    });

    // Lesson 6, picture 1: multiples of one vector.
    ok &= draw(folder, QStringLiteral("T6S1.PNG"), 360, 220, [](QPainter& p) {
        const QPointF d(80, -20);
        const struct {
            double k;
            const char* name;
            QColor colour;
            double y;
        } rows[] = {{1.0, "A", kRed, 30}, {2.0, "2A", kRed, 80}, {0.5, "\u00BDA", kRed, 130}, {-1.0, "-A", kBlue, 180}};
        for (const auto& r : rows) {
            // A negative multiple points left, so its tail starts further right: -A runs from
            // (150, 190) to (70, 210) and covers the same columns as A.
            const QPointF tail(r.k < 0 ? 150 : 70, r.y + 10);
            arrow(p, tail, tail + d * r.k, r.colour, 3.5);
            // The half sign is not plain ASCII, so the names are read as UTF-8.
            labelLeft(p, QPointF(260, r.y), QString::fromUtf8(r.name), r.colour, font(17, true));
        }
    });

    // Lesson 6, picture 2: a projectile's velocity: the same across, less and less up.
    ok &= draw(folder, QStringLiteral("T6S1B.PNG"), 400, 230, [](QPainter& p) {
        // Positions are drawn at 10 pixels to the unit and velocities at 3.5, so the arrows stay
        // short beside the path.
        const double g = 9.8, vx = 12.0, vy = 14.0, scale = 10.0, vscale = 3.5;
        const QPointF o(20, 205);
        const auto at = [&](double t) { return o + QPointF(vx * t * scale / 1.0, -(vy * t - g * t * t / 2) * scale); };
        p.setPen(QPen(kGrey, 1));
        p.drawLine(QPointF(10, 205), QPointF(395, 205));
        QPainterPath path(at(0));
        // The flight lasts 2 x 14 / 9.8 = 2.86 seconds, so the curve stops where it meets the
        // ground, about 343 pixels to the right.
        for (double t = 0.05; t <= 2.86; t += 0.05) path.lineTo(at(t));
        p.setPen(QPen(kInk, 1.2, Qt::DotLine));
        p.drawPath(path);
        // Start, rise, top and fall. At 1.43 the upward speed is 14 - 9.8 x 1.43, practically 0,
        // so that arrow lies level. The part across is 12 x 3.5 = 42 pixels in all four.
        for (double t : {0.0, 0.7, 1.43, 2.15}) {
            const QPointF pos = at(t);
            const double up = vy - g * t;
            dotted(p, pos, pos + QPointF(vx * vscale, 0));
            arrow(p, pos, pos + QPointF(vx * vscale, -up * vscale), kRed, 2.5);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 200, 0));
            p.drawEllipse(pos, 5, 5);
            p.setBrush(Qt::NoBrush);
        }
        label(p, at(0) + QPointF(36, -64), QStringLiteral("v"), kRed, font(16, true));
        arrow(p, QPointF(375, 30), QPointF(375, 85), kBlue, 3);
        label(p, QPointF(390, 58), QStringLiteral("g"), kBlue, font(16, true));
    });

    // Lesson 7: three formula cards (shown at their own size) and the projection diagram.
    ok &= card(folder, QStringLiteral("DOT1.PNG"), QStringLiteral("A \u00B7 B = AxBx + AyBy + AzBz"));
    ok &= card(folder, QStringLiteral("DOT2.PNG"), QStringLiteral("A \u00B7 B = |A| |B| cos ") + theta);
    ok &= card(folder, QStringLiteral("DOT3.PNG"), QStringLiteral("W = F \u00B7 d = |F| |d| cos ") + theta);
    ok &= draw(folder, QStringLiteral("T7S1.PNG"), 380, 250, [](QPainter& p) {
        const QPointF o(40, 200);
        const QPointF a(200, -140), b(310, 0);
        // B lies level, so the foot of the perpendicular from A's tip is straight below it. The
        // green bar under B is then |A| cos theta, 200 of B's 310 pixels.
        const QPointF foot = o + QPointF(a.x(), 0);
        arrow(p, o, o + b, kBlue, 3.5);
        dotted(p, o + a, foot);
        p.setPen(QPen(kGrey, 1.2));
        p.drawRect(QRectF(foot.x() - 10, foot.y() - 10, 10, 10));
        p.setPen(QPen(kGreen, 6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(o + QPointF(0, 14), foot + QPointF(0, 14));
        arrow(p, o, o + a, kRed, 3.5);
        // atan(140 / 200) is 35 degrees.
        arc(p, o, 45, 0, 35, kNavy);
        label(p, o + QPointF(58, -16), theta, kNavy, font(15, false, true));
        label(p, o + a * 0.5 + QPointF(-16, -12), QStringLiteral("A"), kRed, font(18, true));
        label(p, o + b + QPointF(-8, -16), QStringLiteral("B"), kBlue, font(18, true));
        label(p, o + QPointF(a.x() / 2, 34), QStringLiteral("|A| cos ") + theta + QStringLiteral(" = A \u00B7 B / |B|"),
              kGreen, font(13, true));
    });

    // Lesson 8: the cross product's formula card (its own size) and A, B and A x B.
    ok &= card(folder, QStringLiteral("CROSS1.PNG"),
               QStringLiteral("A \u00D7 B = (AyBz - AzBy, AzBx - AxBz, AxBy - AyBx)"));
    ok &= draw(folder, QStringLiteral("T8S1.PNG"), 380, 300, [](QPainter& p) {
        const QPointF o(120, 220);
        // A points to the lower left and B to the right, much like x and y in T3S1.PNG, so by the
        // right-hand rule A x B points up. Swapping the two would call for an arrow pointing down.
        const QPointF a(-70, 45), b(190, 20);
        // The corners go round the edge in order; otherwise the shape would cross itself. It is
        // filled first so that the arrows lie on top.
        QPolygonF area{o, o + a, o + a + b, o + b};
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 235, 210));
        p.drawPolygon(area);
        p.setBrush(Qt::NoBrush);
        dotted(p, o + a, o + a + b, kGrey, 1.2);
        dotted(p, o + b, o + a + b, kGrey, 1.2);
        arrow(p, o, o + a, kRed, 3.5);
        arrow(p, o, o + b, kBlue, 3.5);
        arrow(p, o, o + QPointF(0, -180), kGreen, 4);
        label(p, o + a + QPointF(-6, 18), QStringLiteral("A"), kRed, font(18, true));
        label(p, o + b + QPointF(14, 8), QStringLiteral("B"), kBlue, font(18, true));
        label(p, o + QPointF(52, -170), QStringLiteral("A \u00D7 B"), kGreen, font(18, true));
        label(p, o + QPointF(70, 45), QStringLiteral("area = |A \u00D7 B|"), kGreen, font(13, true));
        labelLeft(p, QPointF(200, 110), QStringLiteral("at right angles"), kInk, font(12, false, true));
        labelLeft(p, QPointF(200, 128), QStringLiteral("to A and to B"), kInk, font(12, false, true));
    });

    return ok ? 0 : 1;
}
