/*
 * Draws the small arrow buttons at run time: the picture number gives the direction and the look,
 * then face, edge lines and triangle are painted over one another in that order.
 */
#include "movebuttons.h"

#include <QPainter>
#include <QPolygon>

#include <array>

namespace arrowlab {

QPixmap MoveButtonPicture(int picture)
{
    // Picture 5 gives button 2, pressed; a number past 7 keeps to button 3, so 9 draws its pressed
    // look.
    const int button = std::clamp(picture / 2, 0, 3);
    const bool pressed = (picture % 2) == 1;
    const bool upright = button < 2;
    const QSize size = upright ? QSize(16, 23) : QSize(23, 16);
    QPixmap pm(size);
    const QColor face = pressed ? QColor(128, 128, 128) : QColor(192, 192, 192);
    pm.fill(face);
    QPainter p(&pm);
    const int w = size.width();
    const int h = size.height();
    // A raised edge, sunken while pressed.
    p.setPen(pressed ? QColor(64, 64, 64) : Qt::white);
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(pressed ? Qt::white : QColor(64, 64, 64));
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(0, h - 1, w - 1, h - 1);
    // A triangle pointing the way the axis end points: right, left, up, down.
    const int cx = w / 2 + (pressed ? 1 : 0);
    // The triangle shifts one pixel right and down while pressed. Picture 0 has its centre at (8,
    // 11), so its tip is at (11, 11).
    const int cy = h / 2 + (pressed ? 1 : 0);
    QPolygon arrow;
    switch (button) {
    case 0:
        arrow << QPoint(cx - 3, cy - 6) << QPoint(cx + 3, cy) << QPoint(cx - 3, cy + 6);
        break;
    case 1:
        arrow << QPoint(cx + 3, cy - 6) << QPoint(cx - 3, cy) << QPoint(cx + 3, cy + 6);
        break;
    case 2:
        arrow << QPoint(cx - 6, cy + 3) << QPoint(cx, cy - 3) << QPoint(cx + 6, cy + 3);
        break;
    default:
        arrow << QPoint(cx - 6, cy - 3) << QPoint(cx, cy + 3) << QPoint(cx + 6, cy - 3);
        break;
    }
    p.setPen(Qt::black);
    p.setBrush(pressed ? Qt::white : Qt::black);
    p.drawPolygon(arrow);
    p.end();
    return pm;
}

}  // namespace arrowlab
