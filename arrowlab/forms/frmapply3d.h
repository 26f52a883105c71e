#pragma once
// The 3D vector window: the three coordinate axes and the window's vectors seen in
// perspective from a viewpoint. The camera (camera.h) turns every vector into the arrow
// drawn; the window draws those arrows on the frame canvas, shows the vector popup and
// the hover text (there is no dragging in 3D), and changes its viewpoint through the
// graph popup's Change Viewpoint.

#include "camera.h"
#include "vectorwindow.h"

class QTimer;

namespace arrowlab {

class frmApply3d : public VectorWindow {
    Q_OBJECT
public:
    // Loads the window for the kind DialogResult + 1.
    explicit frmApply3d(QWidget* parent = nullptr);

    int16_t Dimension() const override { return 3; }
    void Paint() override;
    void ShowGraphPopup(float x, float y) override { ShowGraphPopup3D(x, y); }
    // The designed client size: the MDI frame sizes a new window from it.
    QSize sizeHint() const override;

    void DrawAxes3D();
    void ShowGraphPopup3D(float x, float y);
    // Mouse event 1 press, 2 move, 3 release, at (x, y) in window units.
    void HandleMouse3D(int event, Qt::MouseButtons button, Qt::KeyboardModifiers shift, float x, float y);
    // Rebuilds the camera from the current viewpoint: the axes and every vector are
    // projected again. Call it after any change of the vectors.
    void Reproject();

    Camera3D Camera;
    float ZStep = 5.0f;

    QTimer* Timer1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void formResize();
    void applyScale();
    void drawAxis(const ProjectedArrow& axis, float step, char letter, bool positiveNear);
    void drawVector(int i);
    // The vector's image on the screen, as the hit test takes it.
    VectorRecord screenImage(int i) const;
    int vectorAt(float x, float y) const;
    void press(Qt::MouseButtons button, float x, float y);
    void hoverText(float x, float y);
};

}  // namespace arrowlab
