/*
 * Draws a two-dimensional vector window and lets the user edit it with the mouse. Paint sets the
 * scale, draws the axes, has the kind recalculate, draws the vectors and ends with a message to
 * the kind. Mouse positions are turned into window units and pass through HandleMouse2D to press,
 * move and release, which share DragMode, an anchor point and a drag point. A drag changes nothing
 * stored until release writes the new vector or range and repaints. The Allow flags and the kind's
 * answer to MsgMayDrag decide which edits are open.
 */
#include "frmapply2d.h"

#include "applicationkinds.h"
#include "helpers.h"
#include "movebuttons.h"
#include "numbers.h"
#include "pmenu.h"
#include "programicon.h"
#include "shell.h"
#include "shellvalues.h"
#include "twips.h"
#include "arrowpainter.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace arrowlab {

using frame::ColorRef;
using frame::platform::TwipsToPixelsX;
using frame::platform::TwipsToPixelsY;

namespace {

constexpr ColorRef kGrey = frame::RGB(128, 128, 128);
constexpr ColorRef kWhite = frame::RGB(255, 255, 255);

// The ball the moving kinds animate: a yellow disc.
class Ball : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(Qt::black);
        p.setBrush(QColor(255, 255, 0));
        // The pen's outline reaches one pixel beyond the rectangle at the right and bottom, so the
        // rectangle is made one smaller to keep the circle whole.
        p.drawEllipse(rect().adjusted(0, 0, -1, -1));
    }
};

// Tiny remainders of a calculation show as a plain 0: -0.0002 gives "0", while 0.001 goes on to
// FormatValue.
QString coordinateText(float v) { return std::fabs(v) < 0.0005f ? QStringLiteral("0") : FormatValue(v); }

}  // namespace

frmApply2d::frmApply2d(QWidget* parent) : VectorWindow(parent)
{
    setObjectName(QStringLiteral("frmApply2d"));
    setWindowTitle(QStringLiteral("2D Applications"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The designed size less the caption and borders.
    resize(TwipsToPixelsX(6504 - 120), TwipsToPixelsY(6072 - 405));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &frmApply2d::DrainCommands);

    Shape1 = new Ball(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->resize(TwipsToPixelsX(192), TwipsToPixelsY(192));
    // Presses on the ball go through to the window beneath it, so it never blocks a drag.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1->hide();

    for (int i = 0; i < 4; ++i) {
        auto* b = new QLabel(this);
        b->setObjectName(QStringLiteral("imgScrollAxis%1").arg(i));
        b->setFrameShape(QFrame::Box);
        b->setLineWidth(1);
        // Pictures come in pairs: 2 * i at rest and 2 * i + 1 while pressed, so button 1 uses 2
        // and 3. The two extra pixels in the size below make room for the one-pixel frame on both
        // sides.
        b->setPixmap(MoveButtonPicture(2 * i));
        const QSize picture = MoveButtonPicture(2 * i).size();
        b->resize(picture + QSize(2, 2));
        // Without tracking, a label gets mouse moves only while a button is held, and eventFilter
        // could not show its hint on hovering.
        b->setMouseTracking(true);
        b->installEventFilter(this);
        imgScrollAxis[static_cast<std::size_t>(i)] = b;
    }

    // Load.
    ProgramState& s = state();
    // 1.
    setWindowIcon(frame::ProgramIcon());
    // DialogResult carries the choice counted from 0 while kinds count from 1: a result of 4 opens
    // kind 5, projectile motion.
    Kind = static_cast<int16_t>(s.DialogResult.toInt() + 1);
    // 2. to 4.
    VectorList.clear();
    WindowFlags.fill(vbFalse);
    // These ranges, like the colours and flags after them, are set before MsgInitialise is sent,
    // so whatever the kind's handler puts in their place stands.
    XMin = -50;
    XMax = 50;
    XStep = 5;
    YMin = -30;
    YMax = 30;
    YStep = 5;
    WindowBackColor = s.DefaultBackColor;
    WindowAxisColor = s.DefaultAxisColor;
    // 5. and 6.
    SetFlag(TailsAtOrigin, s.DefaultWindowOptions[1] == 1);
    SetFlag(ShowComponents, s.DefaultWindowOptions[2] == 1);
    SetFlag(ShowCoordinates, s.DefaultWindowOptions[3] == 1);
    SetFlag(ShowMoveButtons, s.DefaultWindowOptions[4] == 1);
    if (s.DefaultWindowOptions[4] == 0) setMoveButtonsShown(false);
    // 7.
    SendApplicationMessage(MsgInitialise);
    // 8.
    formResize();
    // 9.
    if (Kind >= 1 && Kind <= ApplicationKindCount) setWindowTitle(s.ApplicationKindNames[static_cast<std::size_t>(Kind)]);
    // 10.
    ActivateSteps();
    // Started last, so a collected tool box press cannot reach a kind that has not been
    // initialised.
    Timer1->start();
}

void frmApply2d::resizeEvent(QResizeEvent* event)
{
    VectorWindow::resizeEvent(event);
    formResize();
}

void frmApply2d::formResize()
{
    // The size has to be read in pixels and stored before Paint, because DrawAxes2D works out its
    // scale from it.
    canvas().SetScaleMode(frame::vbPixels);
    ClientWidthPx = static_cast<float>(canvas().PixelWidth());
    ClientHeightPx = static_cast<float>(canvas().PixelHeight());
    Paint();
}

void frmApply2d::Paint()
{
    // 1.
    if (RecalcGuard) return;
    frame::Canvas& c = canvas();
    // 3.
    c.SetBackColor(ColorFromTriple(WindowBackColor));
    // 4.
    DrawAxes2D();
    // 5.
    if (!Flag(Running)) {
        // While the guard is set, a Paint reached from the kind's handler returns at once, so
        // recalculating cannot loop back into drawing. It comes before the vectors are drawn, so
        // computed ones appear with their current values.
        RecalcGuard = true;
        SendApplicationMessage(MsgRecalculate);
        RecalcGuard = false;
    }
    // 6.
    if (Flag(TailsAtOrigin)) {
        RecalcGuard = true;
        // Follows the recalculation, so vectors the kind has just added or changed are positioned
        // too.
        PositionVectors(VectorList);
        RecalcGuard = false;
    }
    // 7. Nothing can be drawn without a scale (an empty client area).
    const bool scaled = PixelsPerUnitX > 0.0f && PixelsPerUnitY > 0.0f && std::isfinite(PixelsPerUnitX) &&
                        std::isfinite(PixelsPerUnitY);
    if (scaled) {
        // The loop runs over a copy, so its iterators stay valid whatever happens to VectorList
        // meanwhile.
        const std::vector<VectorRecord> vectors = VectorList;
        for (const VectorRecord& v : vectors) {
            const int cls = v.Class;
            // A class outside the colour table falls back to a default ColorTriple instead of
            // reading past the table.
            const ColorTriple triple = cls >= 0 && static_cast<std::size_t>(cls) < state().ClassColorTable.size()
                                           ? state().ClassColorTable[static_cast<std::size_t>(cls)]
                                           : ColorTriple{};
            const ColorRef color = ColorFromTriple(triple);
            vecmath::DrawArrow(v.TailX, v.TailY, v.TipX, v.TipY, c, color);
            if (Flag(ShowComponents)) {
                c.SetForeColor(color);
                c.SetDrawMode(frame::vbCopyPen);
                c.SetDrawStyle(frame::vbDot);
                // The two dotted lines meet at the corner (TipX, TailY). For a tail at (1, 2) and
                // a tip at (4, 6) the corner is (4, 2), with a horizontal part of 3 and a vertical
                // part of 4.
                c.Line(v.TailX, v.TailY, v.TipX, v.TailY);
                c.Line(v.TipX, v.TailY, v.TipX, v.TipY);
                c.SetDrawStyle(frame::vbSolid);
            }
            if (Flag(ShowCoordinates)) {
                c.SetForeColor(color);
                c.SetDrawMode(frame::vbCopyPen);
                const QString label = QLatin1Char('<') + coordinateText(v.X) + QStringLiteral(", ") + coordinateText(v.Y) + QLatin1Char('>');
                // The label stands beyond the tip, away from the arrow, and 5 pixels are turned
                // into units for the gap. At 10 pixels a unit, with a tip at 20 and a text 1.5
                // units high, an upward vector gets top = 20 + 1.5 + 0.5 = 22, so the text ends at
                // 20.5. A downward vector's text starts half a unit below its tip.
                const double top = v.Y >= 0 ? v.TipY + c.TextHeight(label) + 5.0 / PixelsPerUnitY : v.TipY - 5.0 / PixelsPerUnitY;
                if (drawablePixel(c.ToPixelX(v.TipX), c.ToPixelY(top))) {
                    c.SetCurrentX(v.TipX);
                    c.SetCurrentY(static_cast<float>(top));
                    c.Print(label);
                }
            }
        }
    }
    // 8.
    SendApplicationMessage(MsgAfterPaint);
}

void frmApply2d::DrawAxes2D()
{
    frame::Canvas& c = canvas();
    // Zeroed first, so an early return leaves 0, which Paint, endHit and bodyTolerance take to
    // mean that there is no scale.
    PixelsPerUnitX = 0.0f;
    PixelsPerUnitY = 0.0f;
    // An empty client area or a range without width has no scale: nothing to draw.
    if (ClientWidthPx < 1.0f || ClientHeightPx < 1.0f || !(XMax > XMin) || !(YMax > YMin)) return;
    // 1.
    c.Scale(static_cast<float>(XMin), static_cast<float>(YMax), static_cast<float>(XMax), static_cast<float>(YMin));
    // 2.
    PixelsPerUnitX = static_cast<float>(ClientWidthPx / (XMax - XMin));
    PixelsPerUnitY = static_cast<float>(ClientHeightPx / (YMax - YMin));
    // The offsets are the pixel place of the origin. A width of 500 for -50 to 50 gives 5 pixels a
    // unit and an offset of 250. The vertical one is measured from YMax, because pixels count
    // downward from the top.
    PixelOffsetX = static_cast<float>(-XMin * PixelsPerUnitX);
    PixelOffsetY = static_cast<float>(YMax * PixelsPerUnitY);
    if (!(PixelsPerUnitX > 0.0f) || !(PixelsPerUnitY > 0.0f) || !std::isfinite(PixelsPerUnitX) ||
        !std::isfinite(PixelsPerUnitY))
        return;
    // 3.
    const ColorRef axis = ColorFromTriple(WindowAxisColor);
    // The ranges are doubles while the canvas and the arrows work in floats, so the ends are
    // narrowed at the moment of drawing.
    const auto fx = [](double v) { return static_cast<float>(v); };
    vecmath::DrawArrow(0, 0, fx(XMax), 0, c, axis);
    vecmath::DrawArrow(0, 0, fx(XMin), 0, c, axis);
    vecmath::DrawArrow(0, 0, 0, fx(YMax), c, axis);
    vecmath::DrawArrow(0, 0, 0, fx(YMin), c, axis);
    // 4.
    c.SetForeColor(axis);
    c.SetDrawMode(frame::vbCopyPen);
    // 7. The buttons first: the tick labels keep clear of them.
    placeMoveButtons();
    // 5. and 6. Every tick; of their labels as many as stay apart in the window's width
    // and height (every second, fourth, ... in a narrow one), clear of the buttons and, on
    // the x axis, of the y axis's labels.
    QList<QRectF> obstacles;
    // Hidden buttons take no room. The geometry is shifted by the client area's corner, which puts
    // the rectangles in client pixels. isHidden, unlike isVisible, gives the right answer even
    // before the window itself is shown.
    for (QLabel* b : imgScrollAxis)
        if (!b->isHidden()) obstacles << QRectF(b->geometry().translated(-ClientRect().topLeft()));
    const auto drawAxisTicks = [&](bool xAxis) {
        const float step = xAxis ? XStep : YStep;
        const double s = frame::RoundHalfEven(step);
        const QList<int16_t> values = xAxis ? AxisTicks(XMin, XMax, step) : AxisTicks(YMin, YMax, step);
        QList<TickLabel> labels;
        for (int16_t p : values) {
            const QString text = QString::number(p);
            // The tick's number counted in steps from zero: with a step of 5, 15 is tick 3 and -10
            // is tick -2. It does not depend on where the range begins, so a value keeps its
            // number when the range is shifted.
            const int number = int(std::lround(p / s));
            if (xAxis)
                labels.push_back({text, p - c.TextWidth(text) / 2, -10.0 / PixelsPerUnitY, number});
            else
                labels.push_back({text, -c.TextWidth(text) - 9.0 / PixelsPerUnitX, p + c.TextHeight(text) / 2, number});
        }
        const QList<bool> drawn = ThinLabels(labels, obstacles);
        // Labels were added in the order of values, so drawn[i] and labels[i] belong to tick i.
        for (qsizetype i = 0; i < values.size(); ++i) {
            const int16_t p = values[i];
            if (xAxis)
                c.Line(p, 6.0 / PixelsPerUnitY, p, -6.0 / PixelsPerUnitY);
            else
                c.Line(6.0 / PixelsPerUnitX, p, -6.0 / PixelsPerUnitX, p);
            if (drawn[i]) PrintLabel(labels[i]);
        }
    };
    // The order counts: the labels of the y axis must be settled before those of the x axis can
    // keep clear of them.
    drawAxisTicks(false);
    drawAxisTicks(true);
}

void frmApply2d::placeMoveButtons()
{
    // Places in window units, turned into client pixels.
    for (int i = 0; i < 4; ++i) {
        QLabel* b = imgScrollAxis[static_cast<std::size_t>(i)];
        const double w = b->width() / double(PixelsPerUnitX);
        const double h = b->height() / double(PixelsPerUnitY);
        double left = 0;
        double top = 0;
        // left and top name the upper left corner, with y growing upward. A button of 20 by 20
        // pixels at 5 pixels a unit has w = h = 4: button 0 then covers x from XMax - 4 to XMax
        // and y from 2 down to -2, centred on the axis, and button 3 reaches from YMin + 4 down to
        // YMin.
        switch (i) {
        case 0: left = XMax - w; top = h / 2; break;
        case 1: left = XMin; top = h / 2; break;
        case 2: left = -w / 2; top = YMax; break;
        default: left = -w / 2; top = YMin + h; break;
        }
        const QPointF p = ToClientPixel(static_cast<float>(left), static_cast<float>(top));
        // The test comes before the rounding to int, so a place far outside the window is not
        // converted and the button stays where it was.
        if (drawablePixel(p.x(), p.y())) b->move(ClientRect().topLeft() + QPoint(int(std::lround(p.x())), int(std::lround(p.y()))));
    }
}

void frmApply2d::setMoveButtonsShown(bool on)
{
    for (QLabel* b : imgScrollAxis) {
        if (on)
            frame::ShowControl(b);
        else
            frame::HideControl(b);
    }
}

bool frmApply2d::endHit(float ex, float ey, float x, float y) const
{
    if (!(PixelsPerUnitX > 0.0f)) return false;
    // The reach is 8 pixels in units of the x scale: at 5 pixels a unit it is 1.6, so a pointer
    // 1.5 units from the end hits and one 1.7 units away misses. A distance that cannot be worked
    // out counts as a miss.
    const double r = 8.0 / PixelsPerUnitX;
    const auto d = vecmath::Distance2D(ex, ey, x, y);
    return d.ok() && d.value < r;
}

double frmApply2d::bodyTolerance() const
{
    const double px = PixelsPerUnitX;
    const double py = PixelsPerUnitY;
    // Combines both scales into one reach in units: 3 and 4 pixels a unit give a norm of 5 and a
    // reach of 1.6. Without a scale the reach is 0, which the strict comparisons with the origin
    // never meet.
    const double norm = std::sqrt(px * px + py * py);
    return norm > 0 ? 8.0 / norm : 0.0;
}

void frmApply2d::xorLine(float x1, float y1, float x2, float y2, ColorRef color)
{
    frame::Canvas& c = canvas();
    // Drawing the same line in the same colour a second time restores the pixels beneath, so an
    // outline can be moved without a repaint. Copy mode is put back for the ordinary drawing that
    // follows.
    c.SetDrawMode(frame::vbXorPen);
    c.Line(x1, y1, x2, y2, color);
    c.SetDrawMode(frame::vbCopyPen);
}

void frmApply2d::xorCrosshair(float x, float y)
{
    xorLine(x, static_cast<float>(YMax), x, static_cast<float>(YMin), kGrey);
    xorLine(static_cast<float>(XMin), y, static_cast<float>(XMax), y, kGrey);
}

void frmApply2d::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    // From here on positions are in window units, the same units as the vectors and ranges, so
    // later tests need no pixels beyond their reach.
    const QPointF u = ToUnits(ClientPos(event->position().toPoint()));
    if (Flag(AllowNewVector) || Flag(AllowEndDrag))
        HandleMouse2D(1, event->button(), event->modifiers(), float(u.x()), float(u.y()));
}

void frmApply2d::mouseMoveEvent(QMouseEvent* event)
{
    // A move reports no single button of its own, so buttons(), the ones held down, is passed
    // here. Press and release pass button(), since a released button is no longer among those
    // held.
    const QPointF u = ToUnits(ClientPos(event->position().toPoint()));
    if (Flag(AllowNewVector) || Flag(AllowEndDrag))
        HandleMouse2D(2, event->buttons(), event->modifiers(), float(u.x()), float(u.y()));
}

void frmApply2d::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF u = ToUnits(ClientPos(event->position().toPoint()));
    // Read and cleared together, so the mark counts for this one release and not for a later one.
    const bool fromVectorPopup = vectorPopupOnPress_;
    vectorPopupOnPress_ = false;
    // The release that follows a vector popup's press belongs to that popup.
    if (event->button() == Qt::RightButton && Flag(AllowGraphPopup) && !Flag(Running) && !fromVectorPopup)
        ShowGraphPopup2D(float(u.x()), float(u.y()));
    if (Flag(AllowNewVector) || Flag(AllowEndDrag))
        HandleMouse2D(3, event->button(), event->modifiers(), float(u.x()), float(u.y()));
}

// event is 1 for a press, 2 for a move and 3 for a release. The cursor position is updated first,
// also during a run, when press and release do nothing more.
void frmApply2d::HandleMouse2D(int event, Qt::MouseButtons button, Qt::KeyboardModifiers shift, float x, float y)
{
    SetCursorPosition(x, y);
    if (event == 1) press(button, shift, x, y);
    if (event == 2) move(button, shift, x, y);
    if (event == 3) release(button, x, y);
}

// The first case that matches takes the press: a new vector with Ctrl, an end, a body, a vector's
// popup, and last the origin. DragMode records the choice for move and release: -1 is a new
// vector, -2 a body, a positive number the vector whose end is dragged, and 0 none. Dragging the
// origin is kept in the OriginDragging flag instead.
void frmApply2d::press(Qt::MouseButtons button, Qt::KeyboardModifiers shift, float x, float y)
{
    if (Flag(Running)) return;
    const bool left = button & Qt::LeftButton;
    const bool ctrlHeld = shift & Qt::ControlModifier;
    // 1.
    if (Flag(AllowNewVector) && left && ctrlHeld) {
        DragMode = -1;
        AnchorX = DragX = x;
        AnchorY = DragY = y;
        SetStatusText(QStringLiteral("Hold down the left button and drag the cursor out to the tip of the new vector."));
        return;
    }
    // Where vectors lie on one another the press goes to the one the user may change,
    // the one on top first.
    const QList<int> order = VectorsInReachOrder(*this);
    // 2.1 Ends.
    if (Flag(AllowEndDrag) && left && !ctrlHeld) {
        for (int i : order) {
            if (i > VectorCount()) continue;
            const VectorRecord v = Vector(i);
            // The tail is tried before the tip, so on a vector shorter than the reach the tail is
            // the end picked up. A Resultant gives neither end.
            int end = 0;
            if (v.Class != ClassResultant && endHit(v.TailX, v.TailY, x, y))
                end = 1;
            else if (v.Class != ClassResultant && endHit(v.TipX, v.TipY, x, y))
                end = 2;
            if (end == 0) {
                DragMode = 0;
                continue;
            }
            // The kind is asked through MessageArg1: it gets the vector's number and refuses by
            // leaving -1 there. The answer must be read before the argument is cleared, and a
            // refusal passes the press on to the next vector in the order.
            MessageArg1 = i;
            SendApplicationMessage(MsgMayDrag);
            const bool refused = MessageArg1.toInt() == -1;
            MessageArg1 = 0;
            if (refused) continue;
            // The handler may have changed the list, so the number is checked again and the vector
            // read afresh instead of using the copy in v.
            if (i > VectorCount()) return;
            DragMode = static_cast<int16_t>(i);
            DragEnd = static_cast<int16_t>(end);
            const VectorRecord& now = Vector(i);
            // The anchor is the end that stays and the drag point the one that moves. For a tail
            // at (0, 0) and a tip at (3, 4), dragging the tail anchors (3, 4).
            if (end == 1) {
                AnchorX = now.TipX;
                AnchorY = now.TipY;
                DragX = now.TailX;
                DragY = now.TailY;
            } else {
                AnchorX = now.TailX;
                AnchorY = now.TailY;
                DragX = now.TipX;
                DragY = now.TipY;
            }
            canvas().SetDrawMode(frame::vbCopyPen);
            canvas().Line(now.TailX, now.TailY, now.TipX, now.TipY, kGrey);
            SetStatusText(end == 1 ? QStringLiteral("Hold down the left button and move the end of the vector to its new position.")
                                   : QStringLiteral("Hold down the left button and move the tip of the vector to its new position."));
            return;
        }
    }
    const double t = bodyTolerance();
    // 2.2 Body.
    if (Flag(AllowBodyMove) && left && !ctrlHeld) {
        for (int i : order) {
            if (i > VectorCount()) continue;
            const VectorRecord& v = Vector(i);
            if (!IsNearVector(x, y, v, t) || v.TipX - v.TailX == 0.0f || v.TipY - v.TailY == 0.0f) continue;
            DragMode = -2;
            // The press point stays in the two message arguments during the drag. move and release
            // subtract it from the pointer's place to get the shift, so both must keep their
            // values until then.
            MessageArg1 = x;
            MessageArg2 = y;
            AnchorX = v.TailX;
            AnchorY = v.TailY;
            DragX = v.TipX;
            DragY = v.TipY;
            CurrentVector = static_cast<int16_t>(i);
            xorLine(v.TailX, v.TailY, v.TipX, v.TipY, kGrey);
            SetStatusText(QStringLiteral("Move the vector to its new location."));
            return;
        }
    }
    // 2.3 Vector popup.
    if (Flag(AllowVectorPopup) && (button & Qt::RightButton)) {
        // The popup goes to the first vector in the order that lies within reach, not to the
        // closest one.
        for (int i : order) {
            if (i > VectorCount() || !IsNearVector(x, y, Vector(i), t)) continue;
            ShowVectorPopup(i, x, y);
            Paint();
            return;
        }
    }
    // 2.4 Origin.
    if (Flag(AllowOriginMove) && left && std::fabs(x) < t && std::fabs(y) < t) {
        // Tried last, so an end or a body lying at the origin that accepts the press is taken
        // before the origin itself.
        SetFlag(OriginDragging, true);
        AnchorX = DragX = x;
        AnchorY = DragY = y;
        xorCrosshair(DragX, DragY);
        SetStatusText(QStringLiteral("Move the origin to its new position."));
    }
}

void frmApply2d::move(Qt::MouseButtons button, Qt::KeyboardModifiers shift, float x, float y)
{
    const bool left = button & Qt::LeftButton;
    const bool ctrlHeld = shift & Qt::ControlModifier;
    if (!Flag(Running)) {
        // 1.
        if (Flag(AllowNewVector) && DragMode == -1 && left) {
            // From the second move on, this takes off the line drawn last, so it must run before
            // DragX and DragY get their new values.
            xorLine(AnchorX, AnchorY, DragX, DragY, kWhite);
            DragX = x;
            DragY = y;
            xorLine(AnchorX, AnchorY, DragX, DragY, kWhite);
            return;
        }
        // 2.
        if (ctrlHeld) setCursor(Qt::ArrowCursor);
        // 3.
        if (Flag(AllowBodyMove) && DragMode == -2 && left && CurrentVector >= 1 && CurrentVector <= VectorCount()) {
            xorLine(AnchorX, AnchorY, DragX, DragY, kWhite);
            const VectorRecord& v = Vector(CurrentVector);
            // The shift is measured from the press point and applied to the stored vector, which
            // stays unchanged, so steps do not add up rounding errors. A press at (2, 3) and a
            // pointer at (5, 1) give a shift of 3 and -2, which shows a tail of (1, 1) at (4, -1).
            const float dx = x - MessageArg1.toFloat();
            const float dy = y - MessageArg2.toFloat();
            AnchorX = v.TailX + dx;
            AnchorY = v.TailY + dy;
            DragX = v.TipX + dx;
            DragY = v.TipY + dy;
            xorLine(AnchorX, AnchorY, DragX, DragY, kWhite);
            return;
        }
        // 4.
        if (Flag(AllowEndDrag)) {
            if (DragMode > 0 && left) {
                xorLine(AnchorX, AnchorY, DragX, DragY, kWhite);
                DragX = x;
                DragY = y;
                xorLine(AnchorX, AnchorY, DragX, DragY, kWhite);
                return;
            }
            if (!ctrlHeld) {
                // The crosshair needs both an end under the pointer and a kind that does not
                // refuse it. After a refusal the search goes on, since another vector's end may
                // lie at the same place.
                bool crosshair = false;
                for (int i : VectorsInReachOrder(*this)) {
                    if (crosshair) break;
                    if (i > VectorCount()) continue;
                    const VectorRecord& v = Vector(i);
                    if (!(endHit(v.TailX, v.TailY, x, y) || (v.Class != ClassResultant && endHit(v.TipX, v.TipY, x, y)))) {
                        setCursor(Qt::ArrowCursor);
                        continue;
                    }
                    MessageArg1 = i;
                    SendApplicationMessage(MsgMayDrag);
                    const bool refused = MessageArg1.toInt() == -1;
                    MessageArg1 = 0;
                    if (!refused) crosshair = true;
                }
                if (crosshair) {
                    setCursor(Qt::CrossCursor);
                    return;
                }
            }
        }
        // 5.
        if (Flag(AllowOriginMove)) {
            if (Flag(OriginDragging)) {
                setCursor(Qt::SizeAllCursor);
                // The press drew the crosshair once, so this call removes it at the old point and
                // the next one draws it at the new point.
                xorCrosshair(DragX, DragY);
                DragX = x;
                DragY = y;
                xorCrosshair(DragX, DragY);
                return;
            }
            const double t = bodyTolerance();
            setCursor(std::fabs(x) < t && std::fabs(y) < t ? Qt::SizeAllCursor : Qt::ArrowCursor);
        }
    }
    hoverText(x, y);
}

void frmApply2d::hoverText(float x, float y)
{
    const double t = bodyTolerance();
    const auto& names = state().VectorClassNames;
    // The vector a press here would reach.
    for (int i : VectorsInReachOrder(*this)) {
        const VectorRecord& v = Vector(i);
        if (!IsNearVector(x, y, v, t)) continue;
        // Names are looked up by class from 1 to VectorClassCount; a class outside that range
        // shows the vector without a name.
        const QString name = v.Class >= 1 && v.Class <= VectorClassCount ? names[static_cast<std::size_t>(v.Class)] : QString();
        SetStatusText(name + QStringLiteral(" Vector # ") + QString::number(i) + QStringLiteral(": <") + FormatValue(v.X) +
                      QLatin1Char(',') + FormatValue(v.Y) + QStringLiteral("> -- Start: (") + FormatValue(v.TailX) +
                      QLatin1Char(',') + FormatValue(v.TailY) + QStringLiteral("), End: (") + FormatValue(v.TipX) +
                      QLatin1Char(',') + FormatValue(v.TipY) + QLatin1Char(')'));
        return;
    }
    // The hint is held back while a run or a step is requested, so moving the pointer does not
    // replace the status text then.
    if (!Flag(RunRequested) && !Flag(StepRequested)) SetStatusText(HintText);
}

void frmApply2d::release(Qt::MouseButtons button, float x, float y)
{
    if (Flag(Running)) return;
    const bool left = button & Qt::LeftButton;
    // 1.
    if (Flag(AllowNewVector) && DragMode == -1 && left) {
        xorLine(AnchorX, AnchorY, DragX, DragY, kWhite);
        // The tip is the last point move recorded, not the place of the release. The kind hears of
        // the new vector before Paint has it recalculate.
        AppendVector2D(VectorList, AnchorX, AnchorY, DragX, DragY, ClassNormal);
        SendApplicationMessage(MsgNewVector);
        DragMode = 0;
        Paint();
        return;
    }
    // 2.
    if (Flag(AllowBodyMove) && DragMode == -2 && left) {
        xorLine(AnchorX, AnchorY, DragX, DragY, kWhite);
        if (CurrentVector >= 1 && CurrentVector <= VectorCount()) {
            VectorRecord& v = Vector(CurrentVector);
            const float dx = x - MessageArg1.toFloat();
            const float dy = y - MessageArg2.toFloat();
            // Both ends shift by the same amount, so the components X and Y stay as they are and
            // need no update.
            v.TailX += dx;
            v.TailY += dy;
            v.TipX += dx;
            v.TipY += dy;
        }
        DragMode = 0;
        Paint();
        return;
    }
    // 3.
    if (Flag(AllowEndDrag) && DragMode > 0 && left) {
        DragX = x;
        DragY = y;
        // The list may have become shorter since the press, so the number is checked before the
        // vector is changed.
        if (DragMode <= VectorCount()) {
            VectorRecord& v = Vector(DragMode);
            if (DragEnd == 1) {
                v.TailX = DragX;
                v.TailY = DragY;
            } else {
                v.TipX = DragX;
                v.TipY = DragY;
            }
            // Moving one end changes the vector itself, so the values kept beside its ends are
            // worked out again from them.
            UpdateFromEnds(v);
        }
        DragMode = 0;
        Paint();
        return;
    }
    // 4.
    if (Flag(AllowOriginMove) && Flag(OriginDragging) && left) {
        SetFlag(OriginDragging, false);
        // Removes the last crosshair, so it has to come before the drag point is overwritten.
        xorCrosshair(DragX, DragY);
        DragX = x;
        DragY = y;
        // The range moves against the drag. Taking the origin from 0 to 10 in a range of -50 to 50
        // gives -60 to 40, where zero lies 60 hundredths across, exactly where 10 lay before.
        const double dx = double(DragX) - AnchorX;
        const double dy = double(DragY) - AnchorY;
        // A shift to ranges the window cannot draw is not made.
        if (DrawableRange(XMin - dx, XMax - dx) && DrawableRange(YMin - dy, YMax - dy)) {
            XMin -= dx;
            XMax -= dx;
            YMin -= dy;
            YMax -= dy;
        }
        setCursor(Qt::ArrowCursor);
        Paint();
    }
}

void frmApply2d::ShowGraphPopup2D(float x, float y)
{
    ProgramState& s = state();
    PMenu& m = Popups();
    // 1.
    DynamicArray& ws = s.WindowSettings;
    ws.Redim(12);
    // The order is fixed: places 1 to 6 are the ranges and steps, 7 to 9 the background and 10 to
    // 12 the axis colour. Step 7 reads them back by the same numbers, so both must change
    // together.
    const QVariant values[12] = {XMin, XMax, XStep, YMin, YMax, YStep,
                                 WindowBackColor.R, WindowBackColor.G, WindowBackColor.B,
                                 WindowAxisColor.R, WindowAxisColor.G, WindowAxisColor.B};
    for (int i = 0; i < 12; ++i) ws.set(i + 1, values[i]);
    // 2. and 3.
    s.DialogResult = FalseValue();
    // The menu items are shared, so their ticks are set from this window's flags before the popup
    // and read back into the flags after it.
    m.mnuShowComp->setChecked(Flag(ShowComponents));
    m.mnuShowCoord->setChecked(Flag(ShowCoordinates));
    m.mnuPositionV->setChecked(Flag(TailsAtOrigin));
    m.mnuShowMAxis->setChecked(Flag(ShowMoveButtons));
    // 4.
    MessageArg1 = x;
    // The click travels in the message arguments, where KindGraphPopup reads it to place the menu.
    MessageArg2 = y;
    SendApplicationMessage(MsgAllowedClasses);
    // 5. Change Viewpoint belongs to the 3D popup.
    m.mnuChViewPoint->setVisible(false);
    m.mnuChViewPoint->setEnabled(false);
    m.mnuShowMAxis->setEnabled(true);
    SendApplicationMessage(MsgGraphPopup);
    m.mnuShowMAxis->setEnabled(false);
    // 6.
    SetFlag(ShowComponents, m.mnuShowComp->isChecked());
    SetFlag(ShowCoordinates, m.mnuShowCoord->isChecked());
    SetFlag(TailsAtOrigin, m.mnuPositionV->isChecked());
    SetFlag(ShowMoveButtons, m.mnuShowMAxis->isChecked());
    // 7. Values come back as numbers; a range must keep its width.
    if (IsTrueValue(s.DialogResult)) {
        // Reached only when DialogResult was turned to True after being set False above, so a
        // dismissed popup leaves the ranges and colours alone.
        auto number = [&ws](int i) { return ws.value(i).toDouble(); };
        XMin = number(1);
        XMax = number(2);
        XStep = static_cast<float>(number(3));
        YMin = number(4);
        YMax = number(5);
        YStep = static_cast<float>(number(6));
        WindowBackColor = ColorTriple{ToInt16Held(number(7)), ToInt16Held(number(8)), ToInt16Held(number(9))};
        WindowAxisColor = ColorTriple{ToInt16Held(number(10)), ToInt16Held(number(11)), ToInt16Held(number(12))};
    }
    // 8.
    if (IsTrueValue(s.DialogMode)) {
        VectorRecord v = s.SelectedVector;
        // The z parts are cleared to keep the added vector in the plane. DialogMode goes back to
        // False afterwards, or the next popup would add the same vector again.
        v.Z = v.TailZ = v.TipZ = 0.0f;
        VectorList.push_back(v);
        s.DialogMode = FalseValue();
    }
    // 9.
    setMoveButtonsShown(Flag(ShowMoveButtons));
    // 10.
    Paint();
}

void frmApply2d::MoveAxisButton(int i)
{
    if (i < 0 || i > 3) return;
    // Buttons 0 and 1 shift the x range and 2 and 3 the y range, with the even ones going up. With
    // a step of 5, button 0 turns -50 to 50 into -45 to 55, which moves the origin left on the
    // screen, as the button's hint says.
    const double shift = i == 0 || i == 2 ? 1.0 : -1.0;
    double& low = i < 2 ? XMin : YMin;
    double& high = i < 2 ? XMax : YMax;
    const double step = i < 2 ? XStep : YStep;
    // A shift to a range the window cannot draw is not made.
    if (DrawableRange(low + shift * step, high + shift * step)) {
        low += shift * step;
        high += shift * step;
    }
    Paint();
}

// Makes the four labels behave as buttons. Returning true ends the event here; a label would
// otherwise pass the press on to the window, which could start a drag.
bool frmApply2d::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 4; ++i) {
        QLabel* b = imgScrollAxis[static_cast<std::size_t>(i)];
        if (watched != b) continue;
        if (event->type() == QEvent::MouseButtonPress) {
            b->setPixmap(MoveButtonPicture(2 * i + 1));
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            static const char* const words[4] = {"left", "right", "down", "up"};
            SetStatusText(QStringLiteral("Click this button to shift the origin ") + QString::fromLatin1(words[i]) + QLatin1Char('.'));
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            b->setPixmap(MoveButtonPicture(2 * i));
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            // The label keeps receiving the mouse while the button is held, so a release outside
            // it also arrives here. It restores the picture but shifts nothing, which lets the
            // user back out of a press.
            if (p.x() > 0 && p.x() < b->width() && p.y() > 0 && p.y() < b->height()) MoveAxisButton(i);
            return true;
        }
    }
    return VectorWindow::eventFilter(watched, event);
}

}  // namespace arrowlab
