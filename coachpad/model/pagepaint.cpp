/*
 * Draws the parts of a page that lie on the canvas, from back to front, and builds the fonts for
 * its texts. PaintPage sets the order; the background has to come first because it clears the
 * canvas. The draw width is state that stays on the canvas, so the grid, line and circle painters
 * set it before they draw.
 */
#include "pagepaint.h"

#include "platform/random.h"

#include <QFontDatabase>

#include <algorithm>
#include <cmath>

namespace coachpad {

void PaintBackground(frame::Canvas& canvas, const PageBackground& background)
{
    canvas.SetBackColor(background.color);  // clears the page
    if (background.dots <= 0) return;
    frame::platform::Randomize();
    QImage& image = canvas.MutableImage();
    const QRgb dot = frame::ToQRgb(background.dotColor);
    for (int i = 0; i < background.dots; ++i) {
        // The random number is scaled to the canvas: at a width of 600, 0.5 gives x = 300. The
        // test below keeps setPixel inside the image, whose size is asked for separately from the
        // canvas size.
        const int x = static_cast<int>(std::floor(canvas.PixelWidth() * frame::platform::Rnd()));
        const int y = static_cast<int>(std::floor(canvas.PixelHeight() * frame::platform::Rnd()));
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) image.setPixel(x, y, dot);
    }
    // The dots went straight into the image, past the canvas's own drawing calls, so the change is
    // reported once for the whole image.
    canvas.MarkChanged(image.rect());
}

void PaintGrid(frame::Canvas& canvas)
{
    const int w = canvas.PixelWidth();
    const int h = canvas.PixelHeight();
    const frame::ColorRef grey = frame::RGB(128, 128, 128);
    canvas.SetDrawWidth(1);
    for (int x = 0; x <= w; x += 10) canvas.Line(x, 0, x, h, grey);
    for (int y = 0; y <= h; y += 10) canvas.Line(0, y, w, y, grey);
}

void PaintLine(frame::Canvas& canvas, const LineElement& line)
{
    // A width of 0 or less draws as 1, and the upper limit keeps the value within int16_t. The
    // fill flag counts only together with box; without box a plain line is drawn.
    canvas.SetDrawWidth(static_cast<int16_t>(std::clamp(line.width, 1, 1000)));
    if (line.box && line.fill)
        canvas.FilledBox(line.x1, line.y1, line.x2, line.y2, line.color);
    else if (line.box)
        canvas.Box(line.x1, line.y1, line.x2, line.y2, line.color);
    else
        canvas.Line(line.x1, line.y1, line.x2, line.y2, line.color);
}

void PaintCircle(frame::Canvas& canvas, const CircleElement& circle)
{
    canvas.SetDrawWidth(static_cast<int16_t>(std::clamp(circle.width, 1, 1000)));
    // The fill style is put back after the circle so that later drawing keeps it; the draw width
    // is not restored.
    const int16_t fill = canvas.FillStyle();
    canvas.SetFillStyle(frame::vbFSTransparent);  // an outline only
    canvas.Circle(circle.x, circle.y, std::max(0, circle.radius), circle.color);
    canvas.SetFillStyle(fill);
}

void PaintPage(frame::Canvas& canvas, const PageContent& page, bool grid)
{
    PaintBackground(canvas, page.background);
    if (grid) PaintGrid(canvas);
    for (const LineElement& l : page.lines) PaintLine(canvas, l);
    for (const CircleElement& c : page.circles) PaintCircle(canvas, c);
}

// The name is matched without regard to case or outer blanks, so " arial " becomes Liberation
// Sans. A name not in the table goes to Qt as it is, and the style hint then guides the choice if
// that family is not installed.
QFont PageFont(const QString& name, double size, bool bold, bool underline, bool italic)
{
    // Faces with the same metrics as the names the pages were laid out with.
    static const struct {
        const char* name;
        const char* face;
    } standIns[] = {
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Times", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
    };
    QString family = name.trimmed();
    for (const auto& s : standIns) {
        if (family.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0) {
            family = QString::fromLatin1(s.face);
            break;
        }
    }
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    // A size the script cannot mean (0, negative, enormous) falls back to the page default.
    font.setPointSizeF(size > 0.0 && size <= 400.0 ? size : 10.0);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setItalic(italic);
    return frame::DrawingFont(font);
}

}  // namespace coachpad
