#pragma once
// The Experimenter: raybench's workspace, an MDI child of the main window whose client
// area is the persistent drawing of the experiment. Objects are drawn here with the
// mouse, picked for their context menu, and the ray is placed; the run loop of an
// experiment runs inside the mouse-up handler that placed the ray.

#include "canvaswidget.h"
#include "windowlife.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

class QMdiSubWindow;

namespace raybench {

class Experimenter : public frame::CanvasWidget {
    Q_OBJECT
public:
    explicit Experimenter(QWidget* parent = nullptr);
    ~Experimenter() override;

    // The window's own variables.
    std::vector<QPointF> DrawPoints = std::vector<QPointF>(1);  // cells 1..DrawPointCount
    int16_t DrawPointCount = 0;
    int16_t RayClickCount = 0;  // 0 next click is the ray's start, 1 its second point, 2+ placed
    QString RunLogFile;         // the current logged batch's file; kept for the window's life
    int16_t RunLogEntryCount = 0;

    // The MDI subwindow that frames this window (null before it is placed in one).
    QMdiSubWindow* subWindow() const;
    // Outer size of the window in twips, as experiment files store it.
    QSize OuterSizeTwips() const;
    // Sets the outer size from twips (an experiment file's window size).
    void SetOuterSizeTwips(int width, int height);

    // Redraws the whole scene (RedrawScene of this window).
    void Redraw();
    // Forgets the points clicked for an object being drawn. Every end of a drawing calls
    // it, so that abandoned points never become vertices of the next object.
    void ClearDrawPoints();
    // The crosshair while something is placed with the mouse, else the default pointer.
    void SetCrosshair(bool on);
    // Makes this window the active MDI child and gives it the keyboard focus.
    void TakeFocus();

    // The activation steps: toolbar buttons 3 to 16 and the Experimenter menu.
    void Activate();
    void Deactivate();

    // True once the window has been closed (it may still exist until its handlers end).
    bool unloaded() const { return unloaded_; }

    // The run loop: waits for Go, Step or Stop from the Run Window and runs the batches.
    // Entered by the ray's second click; returns when the run has ended.
    void RunLoop();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placeVertex(float x, float y);
    void placeRay(float x, float y);
    void pick(float x, float y, const QPoint& globalPos);
    void escape();
    void unload();
    bool runBatch();
    bool startRunLog();
    bool logged() const;
    void letEventsRun();

    WindowLife life_;
    bool unloaded_ = false;

    friend Experimenter* ShowExperimenter();
};

// The open Experimenter, or nullptr (also while a closed one waits to be deleted).
Experimenter* TheExperimenter();
// Shows the Experimenter in the main window, loading it first when it is not open.
Experimenter* ShowExperimenter();

// True while a run loop is on the stack.
bool RunLoopActive();

// The object under a point by the picking rule: the topmost whose centre lies closer
// than its MaxWidth; 0 when none.
int16_t ObjectAt(float x, float y);
// "This is object #k, <type>. Index of Refraction: <index>"
QString ObjectHint(int16_t k);

}  // namespace raybench
