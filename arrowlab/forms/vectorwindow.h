#pragma once
// What every vector window keeps (2D and 3D): its application kind, the flags, the
// vectors, the message arguments through which it talks to its kind, colours and pixel
// factors. The kinds (applicationkinds.h) work on this class only, so they run in either
// window.

#include "canvaswidget.h"
#include "state.h"
#include "vectorlist.h"
#include "vectorwindowbase.h"

#include <QStringList>
#include <QVariant>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

namespace arrowlab {

// The flags of a vector window by number.
enum WindowFlag : int {
    AllowNewVector = 4,
    AllowBodyMove = 5,
    AllowEndDrag = 6,
    AllowOriginMove = 7,
    OriginDragging = 9,
    AllowVectorPopup = 10,
    AllowGraphPopup = 11,
    ShowComponents = 12,
    ShowCoordinates = 13,
    TailsAtOrigin = 14,
    RunRequested = 16,
    StepRequested = 17,
    ResetRequested = 18,
    Running = 19,
    ShowMoveButtons = 20,
};

// The application messages a window sends its kind.
enum ApplicationMessage : int16_t {
    MsgRecalculate = 1,
    MsgVectorPopup = 2,
    MsgGraphPopup = 3,
    MsgToolBoxButton = 4,
    MsgInitialise = 5,
    MsgActivated = 6,
    MsgAllowedClasses = 7,
    MsgMayDrag = 8,
    MsgAfterPaint = 9,
    MsgNewVector = 10,
};

// A tick's number as an axis writes it: its text, where Print starts it (window units)
// and the tick's count of steps from the origin, by which crowded labels are thinned.
struct TickLabel {
    QString text;
    double left = 0.0;
    double top = 0.0;
    int number = 0;
};

class VectorWindow : public frame::CanvasWidget, public VectorWindowLink {
    Q_OBJECT
public:
    explicit VectorWindow(QWidget* parent = nullptr);

    // 2 or 3.
    virtual int16_t Dimension() const = 0;
    // Draws the whole window.
    virtual void Paint() = 0;
    // The graph popup and its round trip, at (x, y) in window units.
    virtual void ShowGraphPopup(float x, float y) = 0;
    // Window Properties, modal, with the tool box hidden; DialogResult becomes False for
    // "Cancel", True otherwise.
    void ShowWindowProperties();
    // Shows a popup menu at (x, y) in window units.
    virtual QPoint GlobalPosition(float x, float y) const;
    // Window units of a client pixel, and back.
    QPointF ToUnits(QPointF clientPixel) const;
    QPointF ToClientPixel(float x, float y) const;
    // The command timer's work: the tool box presses in the tag, each sent as message 4.
    void DrainCommands();

    // Calls the message handler of the window's kind.
    void SendApplicationMessage(int16_t n);

    bool Flag(int n) const { return n >= 1 && n <= 24 && WindowFlags[static_cast<std::size_t>(n)] != 0; }
    void SetFlag(int n, bool on)
    {
        if (n >= 1 && n <= 24) WindowFlags[static_cast<std::size_t>(n)] = on ? vbTrue : vbFalse;
    }
    int VectorCount() const { return static_cast<int>(VectorList.size()); }
    // Vector n, 1-based.
    VectorRecord& Vector(int n) { return VectorList[static_cast<std::size_t>(n - 1)]; }

    int16_t Kind = 0;
    std::array<int16_t, 25> WindowFlags{};  // 1 to 24
    arrowlab::VectorList VectorList;
    int16_t CurrentVector = 0;
    QVariant MessageArg1;
    QVariant MessageArg2;
    QVariant MessageArg3;
    bool RecalcGuard = false;
    QString HintText;
    ColorTriple WindowBackColor;
    ColorTriple WindowAxisColor;
    float ClientWidthPx = 0.0f;
    float ClientHeightPx = 0.0f;
    float PixelsPerUnitX = 0.0f;
    float PixelsPerUnitY = 0.0f;
    float XStep = 5.0f;
    float YStep = 5.0f;

    // The kind's own variables.
    QStringList KindCaptions;
    int16_t KindCaptionCount = 0;
    int16_t AxisPropertiesPending = 0;

    // Tests watch the messages the window sends: called before the kind's handler.
    std::function<void(int16_t)> onMessage;

    // Activate: the shell's active-window variables and message 6; Deactivate: the
    // cursor pane back to (0, 0). The main window calls them as the MDI activation moves.
    void ActivateSteps();
    void DeactivateSteps();

protected:
    bool QueryUnload() override;
    void closeEvent(QCloseEvent* event) override;
    // P paints the window again; Return opens the graph popup at the origin.
    void keyPressEvent(QKeyEvent* event) override;
    // Unload: the cursor pane and the tool box captions cleared.
    void unloadSteps();
    bool unloaded_ = false;

    // The vector popup of vector i, pressed at (x, y) in window units, and what its items
    // and dialogs answered applied to the vector: a shift, a scalar multiple, new
    // properties or its deletion. The caller draws the window again.
    void ShowVectorPopup(int i, float x, float y);
    // Set by the press that opened the vector popup: its release opens no graph popup.
    bool vectorPopupOnPress_ = false;

    // Which tick labels are written: those that stay apart from one another (every
    // second, fourth, ... where they crowd) and clear of the obstacles, in client pixels.
    // Where the written ones land joins the obstacles, so another axis keeps clear of them.
    QList<bool> ThinLabels(const QList<TickLabel>& labels, QList<QRectF>& obstacles) const;
    // Writes a tick label at its place in the current fore colour.
    void PrintLabel(const TickLabel& label);

private:
    void applyVectorPopup(int i);

    bool draining_ = false;
};

// A position can be drawn when it lies within a generous band round the client area;
// far beyond it a label would only reach the painter as an overflow.
inline bool drawablePixel(double px, double py)
{
    return std::isfinite(px) && std::isfinite(py) && std::fabs(px) < 1e6 && std::fabs(py) < 1e6;
}

}  // namespace arrowlab
