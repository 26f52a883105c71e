/*
 * Paints the program's icon and the pictures of the Sun and planets in code, as 32 by 32 images on
 * a transparent ground. OrbitaryPicture chooses by number and builds a new image on each call. The
 * balls come from one shaded disk, to which some pictures add details before or after it, since
 * later strokes cover earlier ones.
 */
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace orbitary {
namespace {

constexpr int Size = 32;
constexpr QPointF Centre(16.0, 16.0);

// The light centre sits up and to the left by a third of the radius, which makes the disk look
// like a ball. For radius 10 the lower right edge is about 14.7 from it, just past the gradient's
// 14, so the outer colour is reached there. The painter's pen and brush are left changed.
void disk(QPainter& p, double radius, const QColor& inner, const QColor& outer)
{
    QRadialGradient shade(Centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    shade.setColorAt(0, inner);
    shade.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(Centre, radius, radius);
}

void sun(QPainter& p)
{
    p.setPen(QPen(QColor(255, 200, 0), 2));
    // Twelve rays stand 30 degrees apart and start at 11, just outside the disk of radius 10.
    for (int i = 0; i < 12; ++i) {
        const double a = i * 3.14159265358979 / 6;
        p.drawLine(Centre + QPointF(11 * std::cos(a), 11 * std::sin(a)), Centre + QPointF(15 * std::cos(a), 15 * std::sin(a)));
    }
    disk(p, 10, QColor(255, 255, 180), QColor(255, 170, 0));
}

void earth(QPainter& p)
{
    disk(p, 7, QColor(120, 180, 255), QColor(20, 60, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 170, 60));
    p.drawEllipse(QPointF(13.5, 14.5), 2.5, 3.0);
    p.drawEllipse(QPointF(18.5, 18.0), 2.0, 1.6);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(16, 9.6), 2.2, 0.9);
}

void jupiter(QPainter& p)
{
    disk(p, 10, QColor(250, 225, 185), QColor(190, 140, 90));
    p.setPen(QPen(QColor(170, 110, 70), 1.5));
    // The bands are drawn from 4 to 28, wider than the ball; the clip cuts them to its outline, 6
    // to 26.
    p.setClipRegion(QRegion(QRect(6, 6, 20, 20), QRegion::Ellipse));
    for (double y : {12.0, 16.5, 20.0}) p.drawLine(QPointF(4, y), QPointF(28, y));
    p.setClipping(false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 90, 60));
    p.drawEllipse(QPointF(19, 18.3), 2.0, 1.0);
}

void saturn(QPainter& p)
{
    // The ring's far half behind the ball, its near half in front.
    QPen ring(QColor(220, 200, 140), 2);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    const QRectF ringBox(2, 11, 28, 10);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right, so this is the
    // upper half.
    p.drawArc(ringBox, 0, 180 * 16);
    disk(p, 7, QColor(255, 240, 170), QColor(200, 170, 90));
    // The disk has cleared the pen, so it is set again.
    p.setPen(ring);
    p.drawArc(ringBox, 180 * 16, 180 * 16);
}

}  // namespace

QImage OrbitaryPicture(int16_t icon)
{
    if (icon != 101 && (icon < 200 || icon > 209)) return {};
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case 101:
        // The program: the Sun on a black sky with one orbit and its planet.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRect(0, 0, Size, Size);
        p.setPen(QPen(QColor(0, 255, 255), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2.5, 7.5, 27, 17));
        disk(p, 6, QColor(255, 255, 180), QColor(255, 170, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 120, 255));
        p.drawEllipse(QPointF(26.0, 21.0), 2.6, 2.6);
        break;
    case 200: sun(p); break;
    case 201: disk(p, 4, QColor(220, 220, 220), QColor(120, 120, 120)); break;   // Mercury
    case 202: disk(p, 6.5, QColor(255, 250, 210), QColor(200, 170, 90)); break;  // Venus
    case 203: earth(p); break;
    case 204: disk(p, 5, QColor(255, 150, 110), QColor(190, 60, 30)); break;     // Mars
    case 205: jupiter(p); break;
    case 206: saturn(p); break;
    case 207: disk(p, 7, QColor(210, 255, 255), QColor(90, 200, 210)); break;    // Uranus
    case 208: disk(p, 7, QColor(140, 170, 255), QColor(30, 50, 200)); break;     // Neptune
    case 209: disk(p, 3.5, QColor(230, 200, 230), QColor(150, 100, 130)); break; // Pluto
    default: break;
    }
    // Painting must end before the image is handed over, as the painter itself outlives the return
    // expression.
    p.end();
    return image;
}

}  // namespace orbitary
