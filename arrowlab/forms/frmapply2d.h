#pragma once
// The 2D vector window: a plane with an x and a y axis holding arrows. It keeps its
// picture in the frame canvas (a user scale with y growing upward), draws it again at
// every change, and lets the user draw, drag and examine vectors with the mouse as its
// application kind allows.

#include "vectorwindow.h"

#include <array>

class QLabel;
class QTimer;

namespace arrowlab {

class frmApply2d : public VectorWindow {
    Q_OBJECT
public:
    // Loads the window for the kind DialogResult + 1.
    explicit frmApply2d(QWidget* parent = nullptr);

    int16_t Dimension() const override { return 2; }
    void Paint() override;
    void ShowGraphPopup(float x, float y) override { ShowGraphPopup2D(x, y); }

    void DrawAxes2D();
    void ShowGraphPopup2D(float x, float y);
    // Mouse event 1 press, 2 move, 3 release, at (x, y) in window units.
    void HandleMouse2D(int event, Qt::MouseButtons button, Qt::KeyboardModifiers shift, float x, float y);
    // A release on move-axis button i inside it: the ranges shift by one step.
    void MoveAxisButton(int i);

    double XMin = -50.0;
    double XMax = 50.0;
    double YMin = -30.0;
    double YMax = 30.0;
    float PixelOffsetX = 0.0f;
    float PixelOffsetY = 0.0f;

    int16_t DragMode = 0;  // 0 idle, -1 new vector, -2 body move, n an end of vector n
    int16_t DragEnd = 0;   // 1 tail, 2 tip
    float AnchorX = 0.0f;
    float AnchorY = 0.0f;
    float DragX = 0.0f;
    float DragY = 0.0f;

    QTimer* Timer1 = nullptr;
    QWidget* Shape1 = nullptr;
    std::array<QLabel*, 4> imgScrollAxis{};

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void formResize();
    void placeMoveButtons();
    void setMoveButtonsShown(bool on);
    bool endHit(float ex, float ey, float x, float y) const;
    double bodyTolerance() const;
    void xorLine(float x1, float y1, float x2, float y2, frame::ColorRef color);
    void xorCrosshair(float x, float y);
    void hoverText(float x, float y);
    void press(Qt::MouseButtons button, Qt::KeyboardModifiers shift, float x, float y);
    void move(Qt::MouseButtons button, Qt::KeyboardModifiers shift, float x, float y);
    void release(Qt::MouseButtons button, float x, float y);
};

}  // namespace arrowlab
