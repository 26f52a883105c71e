#include "canvaswidget.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace frame {
namespace {
constexpr int kBorder = 2;
}

CanvasWidget::CanvasWidget(QWidget* parent, ColorRef backColor) : QWidget(parent), canvas_(QSize(), backColor)
{
    // The image covers the whole client area, so nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.SetFont(font());
    canvas_.Resize(ClientRect().size());
    canvas_.SetChangedHandler([this](const QRect& r) { update(r.translated(ClientRect().topLeft())); });
}

Canvas& CanvasWidget::canvas()
{
    // A hidden widget gets its resize event only when shown; its size is known before.
    const QSize client = ClientRect().size();
    if (canvas_.PixelSize() != client) canvas_.Resize(client);
    return canvas_;
}

void CanvasWidget::SetBorder(bool on)
{
    if (border_ == on) return;
    border_ = on;
    canvas_.Resize(ClientRect().size());
    update();
}

QRect CanvasWidget::ClientRect() const
{
    const QRect all = rect();
    return border_ ? all.adjusted(kBorder, kBorder, -kBorder, -kBorder) : all;
}

void CanvasWidget::Refresh() { repaint(); }

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QRect client = ClientRect();
    const QImage& image = canvas_.Image();
    for (const QRect& r : event->region()) {
        // Only the client area's part: the kept image may reach beyond it.
        const QRect source = r.translated(-client.topLeft()).intersected(QRect(QPoint(0, 0), canvas_.PixelSize()));
        if (!source.isEmpty()) p.drawImage(source.topLeft() + client.topLeft(), image, source);
    }
    if (border_) {
        // The sunken edge: grey and white outside, black and light grey inside.
        const QRect o = rect().adjusted(0, 0, -1, -1);
        const QRect i = o.adjusted(1, 1, -1, -1);
        auto edge = [&p](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
            p.setPen(topLeft);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(bottomRight);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
        };
        edge(o, QColor(128, 128, 128), QColor(255, 255, 255));
        edge(i, QColor(0, 0, 0), QColor(192, 192, 192));
    }
}

void CanvasWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    canvas_.Resize(ClientRect().size());
}

void CanvasWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) canvas_.SetFont(font());
    QWidget::changeEvent(event);
}

}  // namespace frame
