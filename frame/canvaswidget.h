#pragma once
// A window's or picture box's client area that keeps its drawing: it owns a Canvas sized
// to its client area and shows it. Made smaller, the window keeps the drawing beyond its
// new edges (the canvas keeps its largest image) and shows it again when it grows. Drawing on canvas() repaints the changed pixels
// at the next turn of the event loop; Refresh() repaints at once. Forms either place a
// CanvasWidget as a picture box or derive from it for a drawn client area, and handle
// mouse events as usual (ClientPos gives the canvas pixel of a widget position).

#include "canvas.h"

#include <QWidget>

namespace frame {

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget* parent = nullptr, ColorRef backColor = Canvas::DefaultBackColor);

    // The drawing, sized to the client area (also while the widget is hidden).
    Canvas& canvas();
    const Canvas& canvas() const { return canvas_; }

    // A sunken two-pixel edge round the drawing, as a picture box with a border has;
    // the client area (and so the canvas) is inside it. Off when made.
    void SetBorder(bool on);
    bool HasBorder() const { return border_; }
    // The client area in widget coordinates, and the canvas pixel of a widget position.
    QRect ClientRect() const;
    QPoint ClientPos(const QPoint& widgetPos) const { return widgetPos - ClientRect().topLeft(); }

    // Paints the window now, without waiting for the event loop.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Canvas canvas_;
    bool border_ = false;
};

}  // namespace frame
