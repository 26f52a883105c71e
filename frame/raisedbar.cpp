/*
 * Paints a bar with two-tone edges and frames its panes with groups of four thin child widgets.
 * makeFrameLine colours a line by its number, and framePane then places four of them. Nothing ties
 * the lines to the pane, so framePane must run again after the pane moves or resizes.
 */
#include "raisedbar.h"

#include <QPainter>
#include <QWidget>

namespace frame {
namespace {
const QColor kBarGrey(192, 192, 192);
const QColor kDarkGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);
}  // namespace

void paintRaisedBar(QPainter& p, const QRect& bar)
{
    p.fillRect(bar, kBarGrey);
    const int l = bar.left();
    const int t = bar.top();
    const int r = bar.right();
    const int b = bar.bottom();
    p.setPen(kWhite);
    p.drawLine(l, t, r, t);
    p.drawLine(l, t, l, b);
    // Drawn after the white lines, so the top right and bottom left corner pixels end up dark
    // grey.
    p.setPen(kDarkGrey);
    p.drawLine(r, t, r, b);
    p.drawLine(l, b, r, b);
}

QWidget* makeFrameLine(QWidget* bar, int number)
{
    // Number 5 gives 4 % 4 = 0, a grey top line; number 7 gives 2, a white bottom line.
    const bool sunkenSide = (number - 1) % 4 < 2;  // the top and left lines of a frame
    auto* line = new QWidget(bar);
    line->setObjectName(QStringLiteral("Line%1").arg(number));
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, sunkenSide ? kDarkGrey : kWhite);
    line->setPalette(pal);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

void framePane(const QWidget* pane, std::span<QWidget* const, 4> lines)
{
    const int L = pane->x();
    const int T = pane->y();
    const int W = pane->width();
    const int H = pane->height();
    // Each line runs from its first to its last pixel, both included.
    auto place = [](QWidget* line, int x1, int y1, int x2, int y2) { line->setGeometry(QRect(QPoint(x1, y1), QPoint(x2, y2))); };
    // Coordinates are the parent's, so lines and pane must share one. A 100 x 20 pane at (10, 5)
    // gets its top line at y 4, from x 11 to 109.
    place(lines[0], L + 1, T - 1, L + W - 1, T - 1);
    place(lines[1], L + 1, T - 1, L + 1, T + H);
    place(lines[2], L + 1, T + H - 1, L + W - 1, T + H - 1);
    place(lines[3], L + W - 1, T + 2, L + W - 1, T + H);
}

}  // namespace frame
