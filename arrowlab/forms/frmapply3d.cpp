#include "frmapply3d.h"

#include "applicationkinds.h"
#include "arrowpainter.h"
#include "helpers.h"
#include "pmenu.h"
#include "programicon.h"
#include "shell.h"
#include "shellvalues.h"
#include "twips.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>

namespace arrowlab {

using frame::ColorRef;
using frame::platform::TwipsToPixelsX;
using frame::platform::TwipsToPixelsY;

namespace {

// More ticks than this on one half of an axis could never be told apart on a screen
// (a tiny step); the axis is then drawn without them.
constexpr double kMaxTicks = 2000.0;

QString coordinateText(float v) { return std::fabs(v) < 0.0005f ? QStringLiteral("0") : FormatValue(v); }

// A tick's number as plain decimal text.
QString tickText(float c) { return QString::number(double(c), 'g', 7); }

// A number of the exchange values: a number as it is, a text when all of it is one; a
// value beyond single precision is none.
bool singleOf(const QVariant& value, float& out)
{
    bool ok = false;
    const double v = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
    if (!ok || !vecmath::FitsSingle(v)) return false;
    out = static_cast<float>(v);
    return true;
}

ColorRef classColor(int16_t cls)
{
    const auto& table = state().ClassColorTable;
    // A class outside the table gets the default triple; the cast to an unsigned index comes only
    // after the sign has been checked.
    const ColorTriple triple = cls >= 0 && static_cast<std::size_t>(cls) < table.size() ? table[static_cast<std::size_t>(cls)] : ColorTriple{};
    return ColorFromTriple(triple);
}

}  // namespace

// The order matters: the initialise message must find cleared flags, an empty list and default
// steps and colours, or this setup would overwrite what the kind chose. The first SetViewpoint
// follows it, so that vectors the kind put in the list are projected.
frmApply3d::frmApply3d(QWidget* parent) : VectorWindow(parent)
{
    setObjectName(QStringLiteral("frmApply3d"));
    setWindowTitle(QStringLiteral("3D Applications"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held, and the hover text needs
    // them at other times too.
    setMouseTracking(true);
    resize(sizeHint());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &frmApply3d::DrainCommands);

    // Load.
    ProgramState& s = state();
    // 1. A 3D window starts with every flag clear; its kind sets what it needs.
    setWindowIcon(frame::ProgramIcon());
    // The dialog result counts from 0 and kinds from 1, so a result of 0 opens kind 1.
    Kind = static_cast<int16_t>(s.DialogResult.toInt() + 1);
    WindowFlags.fill(vbFalse);
    VectorList.clear();
    // 2.
    Camera.ResetBasis();
    XStep = YStep = ZStep = 5.0f;
    // 3.
    WindowBackColor = s.DefaultBackColor;
    WindowAxisColor = s.DefaultAxisColor;
    // 4.
    SendApplicationMessage(MsgInitialise);
    // 5.
    Camera.ViewpointX = Camera.ViewpointY = Camera.ViewpointZ = 25.0f;
    // 6. Nothing is painted yet: there is no camera before step 9.
    formResize();
    // 7.
    if (Kind >= 1 && Kind <= ApplicationKindCount) setWindowTitle(s.ApplicationKindNames[static_cast<std::size_t>(Kind)]);
    // 8.
    ActivateSteps();
    // 9. The first picture, now that the camera exists.
    Camera.SetViewpoint(25.0f, 25.0f, 25.0f, VectorList);
    applyScale();
    Paint();
    // Commands are drained five times a second from here on, once the window is fully loaded.
    Timer1->start();
}

// About 426 by 378 pixels at 96 dots per inch, where a pixel is 15 twips.
QSize frmApply3d::sizeHint() const
{
    // The designed size less the caption and borders.
    return {TwipsToPixelsX(6504 - 120), TwipsToPixelsY(6072 - 405)};
}

void frmApply3d::resizeEvent(QResizeEvent* event)
{
    VectorWindow::resizeEvent(event);
    formResize();
}

void frmApply3d::formResize()
{
    // The canvas is in pixel mode while its size is read. applyScale brings the user units back
    // and must follow SetViewFactors, so that the scale fits the new size.
    canvas().SetScaleMode(frame::vbPixels);
    ClientWidthPx = static_cast<float>(canvas().PixelWidth());
    ClientHeightPx = static_cast<float>(canvas().PixelHeight());
    Camera.SetViewFactors(ClientWidthPx, ClientHeightPx);
    applyScale();
    Paint();
}

void frmApply3d::applyScale()
{
    // Without a client area or a viewing distance there is no scale to set.
    if (ClientWidthPx < 1.0f || ClientHeightPx < 1.0f) return;
    const ViewScale sc = Camera.WindowScale();
    // A zero size cannot be divided by, and an infinite or NaN one would spread into the
    // coordinates; the previous scale stays in force instead.
    if (!(sc.Width != 0.0f) || !(sc.Height != 0.0f) || !std::isfinite(sc.Width) || !std::isfinite(sc.Height)) return;
    canvas().Scale(sc.Left, sc.Top, sc.Left + sc.Width, sc.Top + sc.Height);
}

// Hands the camera its own viewpoint again: the view stays as it is, but the pictures are rebuilt
// from the list. It does not paint. Code that changed coordinates calls it before Paint, whose
// size check cannot see such a change.
void frmApply3d::Reproject()
{
    Camera.SetViewpoint(Camera.ViewpointX, Camera.ViewpointY, Camera.ViewpointZ, VectorList);
    applyScale();
}

void frmApply3d::Paint()
{
    // 1. The first paint waits for the camera.
    if (RecalcGuard || !Camera.HasCamera()) return;
    frame::Canvas& c = canvas();
    // 2.
    c.SetBackColor(ColorFromTriple(WindowBackColor));
    // 3.
    DrawAxes3D();
    // 4.
    if (!Flag(Running)) {
        // If the kind asks for a repaint while it recalculates, the guard makes that nested Paint
        // return at once and so ends the recursion. While the kind runs, a repaint recalculates
        // nothing.
        RecalcGuard = true;
        SendApplicationMessage(MsgRecalculate);
        RecalcGuard = false;
    }
    // 5.
    if (Flag(TailsAtOrigin)) {
        // Moving the tails leaves the number of vectors unchanged, so the size check below would
        // miss it; the new positions are projected here.
        PositionVectors(VectorList);
        RecalcGuard = true;
        Reproject();
        RecalcGuard = false;
    }
    // A kind that changed the list without a new camera would leave the pictures behind
    // the vectors.
    if (Camera.ProjectedVectors.size() != VectorList.size()) Reproject();
    // 6. Nothing can be drawn without a scale (an empty client area).
    const bool scaled = PixelsPerUnitX > 0.0f && PixelsPerUnitY > 0.0f && std::isfinite(PixelsPerUnitX) &&
                        std::isfinite(PixelsPerUnitY);
    // DrawAxes3D set both factors earlier in this paint. When they are unusable the arrows are
    // skipped, but the after-paint message still goes out.
    if (scaled)
        for (int i = 0; i < VectorCount(); ++i) drawVector(i);
    // 7.
    SendApplicationMessage(MsgAfterPaint);
}

// i counts from 0 here, while vectorAt and screenImage count from 1. The camera's arrays are
// indexed without a check, so the current list must have been projected first.
void frmApply3d::drawVector(int i)
{
    frame::Canvas& c = canvas();
    const VectorRecord v = VectorList[static_cast<std::size_t>(i)];
    const ProjectedArrow p = Camera.ProjectedVectors[static_cast<std::size_t>(i)];
    const ColorRef color = classColor(v.Class);
    // 6.1
    c.SetDrawWidth(2);
    // Codes 1 and 2 draw an arrow, code 0 a plain line if both ends are drawable, and other codes
    // nothing. The components and the label below do not depend on the code.
    if (p.ClipCode == 2 || p.ClipCode == 1)
        vecmath::DrawArrow(p.StartX, p.StartY, p.EndX, p.EndY, c, color);
    else if (p.ClipCode == 0 && drawablePixel(c.ToPixelX(p.StartX), c.ToPixelY(p.StartY)) &&
             drawablePixel(c.ToPixelX(p.EndX), c.ToPixelY(p.EndY)))
        c.Line(p.StartX, p.StartY, p.EndX, p.EndY, color);
    c.SetDrawWidth(1);
    // 6.2 The x and y components as a parallelogram from the tail, the z component up
    // to the tip.
    if (Flag(ShowComponents)) {
        c.SetForeColor(color);
        c.SetDrawMode(frame::vbCopyPen);
        c.SetDrawStyle(frame::vbDot);
        const VectorRecord& cv = Camera.CameraVectors[static_cast<std::size_t>(i)];
        const float dx = cv.TipX - cv.TailX, dy = cv.TipY - cv.TailY, dz = cv.TipZ - cv.TailZ;
        const vecmath::FreeVector& ux = Camera.AxisUnitX;
        const vecmath::FreeVector& uy = Camera.AxisUnitY;
        // Dot products with the axis directions give the parts along x and y. For <3, 4, 5>, a is
        // 3 and b is 4: corner(0, 0) is the tail, corner(1, 1) the point level with the tail below
        // the tip, and the last line climbs the remaining 5 to the tip.
        const float a = dx * ux.X + dy * ux.Y + dz * ux.Z;
        const float b = dx * uy.X + dy * uy.Y + dz * uy.Z;
        const auto corner = [&](float kx, float ky) {
            VectorRecord s;
            s.TipX = cv.TailX + kx * a * ux.X + ky * b * uy.X;
            s.TipY = cv.TailY + kx * a * ux.Y + ky * b * uy.Y;
            s.TipZ = cv.TailZ + kx * a * ux.Z + ky * b * uy.Z;
            // The corner is passed as the tip of a record whose tail keeps its default, so only
            // the end of the result is used.
            const ProjectedArrow q = Camera.ClipAndProject(s);
            return QPointF(q.EndX, q.EndY);
        };
        const QPointF q1 = corner(0, 0), q2 = corner(0, 1), q3 = corner(1, 0), q4 = corner(1, 1);
        const QPointF tip(p.EndX, p.EndY);
        const std::pair<QPointF, QPointF> lines[5] = {{q1, q2}, {q1, q3}, {q2, q4}, {q3, q4}, {q4, tip}};
        for (const auto& [from, to] : lines)
            if (drawablePixel(c.ToPixelX(from.x()), c.ToPixelY(from.y())) && drawablePixel(c.ToPixelX(to.x()), c.ToPixelY(to.y())))
                c.Line(from.x(), from.y(), to.x(), to.y());
        c.SetDrawStyle(frame::vbSolid);
    }
    // 6.3 One window unit beyond the drawn end, along the arrow; above the end when
    // nothing is drawn.
    if (Flag(ShowCoordinates)) {
        c.SetForeColor(color);
        c.SetDrawMode(frame::vbCopyPen);
        const QString label = QLatin1Char('<') + coordinateText(v.X) + QStringLiteral(", ") + coordinateText(v.Y) +
                              QStringLiteral(", ") + coordinateText(v.Z) + QLatin1Char('>');
        // The direction comes from the projected ends: from (0, 0) to (3, 4) the length is 5 and
        // the label starts at (3.6, 4.8). A length of 0 has no direction to divide by, and the
        // position set first stays.
        const double ex = p.EndX - double(p.StartX);
        const double ey = p.EndY - double(p.StartY);
        const double length = std::sqrt(ex * ex + ey * ey);
        double left = p.EndX;
        double top = p.EndY + c.TextHeight(label) + 5.0 / PixelsPerUnitY;
        if (length > 0.0) {
            left = p.EndX + ex / length;
            top = p.EndY + ey / length;
        }
        if (drawablePixel(c.ToPixelX(left), c.ToPixelY(top))) {
            c.SetCurrentX(static_cast<float>(left));
            c.SetCurrentY(static_cast<float>(top));
            c.Print(label);
        }
    }
}

void frmApply3d::DrawAxes3D()
{
    frame::Canvas& c = canvas();
    // Cleared first, so that an early return leaves no scale behind: Paint then draws no vectors
    // and vectorAt finds none.
    PixelsPerUnitX = 0.0f;
    PixelsPerUnitY = 0.0f;
    // 1.
    if (ClientWidthPx < 1.0f || ClientHeightPx < 1.0f) return;
    applyScale();
    const ViewScale sc = Camera.WindowScale();
    // The sizes enter without their sign, since a scale may run backwards to make y grow upward.
    // With 400 pixels over 50 units the factor is 8, and one pixel is 0.125 units.
    PixelsPerUnitX = ClientWidthPx / std::fabs(sc.Width);
    PixelsPerUnitY = ClientHeightPx / std::fabs(sc.Height);
    if (!(PixelsPerUnitX > 0.0f) || !(PixelsPerUnitY > 0.0f) || !std::isfinite(PixelsPerUnitX) ||
        !std::isfinite(PixelsPerUnitY))
        return;
    // 2.
    c.SetDrawMode(frame::vbCopyPen);
    c.SetForeColor(ColorFromTriple(WindowAxisColor));
    // 3. and 4.
    drawAxis(Camera.ProjectedAxisX, XStep, 'X', Camera.ViewpointX >= 0.0f);
    drawAxis(Camera.ProjectedAxisY, YStep, 'Y', Camera.ViewpointY >= 0.0f);
    drawAxis(Camera.ProjectedAxisZ, ZStep, 'Z', Camera.ViewpointZ >= 0.0f);
    c.SetDrawStyle(frame::vbSolid);
}

void frmApply3d::drawAxis(const ProjectedArrow& axis, float step, char letter, bool positiveNear)
{
    frame::Canvas& c = canvas();
    const ViewScale sc = Camera.WindowScale();
    const float left = sc.Left, top = sc.Top, right = sc.Left + sc.Width, bottom = sc.Top + sc.Height;
    // The near half solid in the axis colour, the far half dotted in a grey that stands
    // out from the background.
    const ColorRef nearColor = ColorFromTriple(WindowAxisColor);
    const ColorRef farColor = ColorFromTriple(WindowBackColor) == frame::RGB(192, 192, 192) ? frame::RGB(128, 128, 128)
                                                                                           : frame::RGB(192, 192, 192);
    const ColorRef posColor = positiveNear ? nearColor : farColor;
    const ColorRef negColor = positiveNear ? farColor : nearColor;
    const int16_t posStyle = positiveNear ? frame::vbSolid : frame::vbDot;
    const int16_t negStyle = positiveNear ? frame::vbDot : frame::vbSolid;
    const double ux = 1.0 / PixelsPerUnitX;
    const double uy = 1.0 / PixelsPerUnitY;
    const auto drawable = [&c](double x, double y) { return drawablePixel(c.ToPixelX(x), c.ToPixelY(y)); };

    // 1.
    const float sx = axis.StartX, sy = axis.StartY;
    const float dx = axis.EndX - axis.StartX, dy = axis.EndY - axis.StartY;
    // 2.
    const float sigmaPos = BorderParameter(dx, dy, sx, sy, left, top, right, bottom);
    const double bx = sx + double(sigmaPos) * dx;
    const double by = sy + double(sigmaPos) * dy;
    c.SetDrawStyle(posStyle);
    if (drawable(bx, by)) vecmath::DrawArrow(sx, sy, static_cast<float>(bx), static_cast<float>(by), c, posColor);
    // 3.
    const QString name{QLatin1Char(letter)};
    double lx = 0.0, ly = 0.0;
    switch (letter) {
    case 'X': lx = bx - 6.0 * dx + 3.0 * ux; ly = by - 6.0 * dy - 3.0 * uy; break;
    case 'Y': lx = bx - 6.0 * dx - c.TextWidth(name); ly = by - 6.0 * dy - 3.0 * uy; break;
    default: lx = bx - 3.0 * dx + 3.0 * ux; ly = by - 3.0 * dy; break;
    }
    if (drawable(lx, ly)) {
        c.SetForeColor(posColor);
        c.SetCurrentX(static_cast<float>(lx));
        c.SetCurrentY(static_cast<float>(ly));
        c.Print(name);
    }
    // 4.
    const float sigmaNeg = BorderParameter(-dx, -dy, sx, sy, left, top, right, bottom);
    const double nx = sx - double(sigmaNeg) * dx;
    const double ny = sy - double(sigmaNeg) * dy;
    c.SetDrawStyle(negStyle);
    if (drawable(nx, ny)) vecmath::DrawArrow(sx, sy, static_cast<float>(nx), static_cast<float>(ny), c, negColor);
    // 5.
    c.SetDrawStyle(frame::vbSolid);
    const double length = std::sqrt(double(dx) * dx + double(dy) * dy);
    // 6. An axis pointing straight at the viewer has no ticks; neither has a step that
    // is not positive or one so small that the ticks would run together.
    if (sigmaNeg == NoBorder || !(length > 0.0) || !(step > 0.0f) || !std::isfinite(step)) return;
    const double count = std::floor(double(sigmaNeg) / step);
    if (!(count <= kMaxTicks)) return;
    const double ox = dy / length * 6.0 * uy;
    const double oy = dx / length * 6.0 * ux;
    const int n = static_cast<int>(count);
    // Each tick at a whole multiple of the step, so that no sum of rounded steps puts a
    // tick beside the origin.
    struct Tick {
        float value;
        double mx, my;     // on the axis
        qsizetype label;  // in labels, or -1 where it cannot be drawn
    };
    std::vector<Tick> ticks;
    QList<TickLabel> labels;
    for (int k = -n; k <= n; ++k) {
        if (k == 0) continue;
        const float tick = static_cast<float>(k) * step;
        if (double(tick) > double(sigmaNeg)) break;
        const double mx = sx + double(tick) * dx;
        const double my = sy + double(tick) * dy;
        if (!drawable(mx - ox, my + oy) || !drawable(mx + ox, my - oy)) continue;
        const QString text = tickText(tick);
        double tx = 0.0, ty = 0.0;
        switch (letter) {
        case 'X': tx = mx - ox + 3.0 * ux; ty = my + oy - 3.0 * uy; break;
        case 'Y': tx = mx - ox + 3.0 * ux; ty = my + oy + 3.0 * uy + c.TextHeight(text); break;
        default: tx = mx + ox + 9.0 * ux; ty = my - oy + c.TextHeight(text) / 2.0; break;
        }
        qsizetype label = -1;
        if (drawable(tx, ty)) {
            label = labels.size();
            labels.push_back({text, tx, ty, k});
        }
        ticks.push_back({tick, mx, my, label});
    }
    // Labels that would run into each other along the axis (a narrow window, a short
    // axis image) are thinned: every second, fourth, ... is written. Each axis is thinned
    // on its own.
    QList<QRectF> obstacles;
    const QList<bool> written = ThinLabels(labels, obstacles);
    for (const Tick& t : ticks) {
        const ColorRef color = t.value < 0.0f ? negColor : posColor;
        c.SetDrawStyle(t.value < 0.0f ? negStyle : posStyle);
        c.Line(t.mx - ox, t.my + oy, t.mx + ox, t.my - oy, color);
        c.SetDrawStyle(frame::vbSolid);
        if (t.label < 0 || !written[t.label]) continue;
        c.SetForeColor(color);
        PrintLabel(labels[t.label]);
    }
    c.SetDrawStyle(frame::vbSolid);
}

// Flattens the picture of vector i into a record in window units, so that IsNearVector compares
// the mouse with what is on the screen and not with positions in space.
VectorRecord frmApply3d::screenImage(int i) const
{
    const ProjectedArrow& p = Camera.ProjectedVectors[static_cast<std::size_t>(i - 1)];
    VectorRecord image;
    image.TailX = p.StartX;
    image.TailY = p.StartY;
    image.TipX = p.EndX;
    image.TipY = p.EndY;
    image.X = p.EndX - p.StartX;
    image.Y = p.EndY - p.StartY;
    image.Class = VectorList[static_cast<std::size_t>(i - 1)].Class;
    return image;
}

int frmApply3d::vectorAt(float x, float y) const
{
    const double norm = std::sqrt(double(PixelsPerUnitX) * PixelsPerUnitX + double(PixelsPerUnitY) * PixelsPerUnitY);
    if (!(norm > 0.0) || Camera.ProjectedVectors.size() != VectorList.size()) return 0;
    const double t = 8.0 / norm;
    // Where vectors lie on one another, the one the user may change, the one on top first.
    for (int i : VectorsInReachOrder(*this))
        if (IsNearVector(x, y, screenImage(i), t)) return i;
    return 0;
}

void frmApply3d::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    // A press starts anew: only the release of the press that opened a vector popup
    // belongs to that popup.
    vectorPopupOnPress_ = false;
    const QPointF u = ToUnits(ClientPos(event->position().toPoint()));
    if (Flag(AllowNewVector) || Flag(AllowEndDrag))
        HandleMouse3D(1, event->button(), event->modifiers(), float(u.x()), float(u.y()));
}

// Qt gives a move no button of its own, so the buttons held down are passed on instead.
void frmApply3d::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF u = ToUnits(ClientPos(event->position().toPoint()));
    if (Flag(AllowNewVector) || Flag(AllowEndDrag))
        HandleMouse3D(2, event->buttons(), event->modifiers(), float(u.x()), float(u.y()));
}

void frmApply3d::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF u = ToUnits(ClientPos(event->position().toPoint()));
    // The mark is taken and cleared at once: this release opens no second popup, and a later one
    // is free to open the graph popup.
    const bool fromVectorPopup = vectorPopupOnPress_;
    vectorPopupOnPress_ = false;
    // The graph popup opens also while the kind runs.
    if (event->button() == Qt::RightButton && Flag(AllowGraphPopup) && !fromVectorPopup)
        ShowGraphPopup3D(float(u.x()), float(u.y()));
    if (Flag(AllowNewVector) || Flag(AllowEndDrag))
        HandleMouse3D(3, event->button(), event->modifiers(), float(u.x()), float(u.y()));
}

void frmApply3d::HandleMouse3D(int event, Qt::MouseButtons button, Qt::KeyboardModifiers, float x, float y)
{
    // A release needs nothing more here, and a move only updates the status text: vectors are not
    // dragged in this window.
    if (event == 1) press(button, x, y);
    if (event == 2) hoverText(x, y);
}

void frmApply3d::press(Qt::MouseButtons button, float x, float y)
{
    if (Flag(Running) || !Flag(AllowVectorPopup) || !(button & Qt::RightButton)) return;
    const int i = vectorAt(x, y);
    if (i == 0) return;
    ShowVectorPopup(i, x, y);
    Reproject();
    Paint();
}

void frmApply3d::hoverText(float x, float y)
{
    const int i = vectorAt(x, y);
    if (i == 0) {
        // When a run or step has been requested, the status line keeps its text instead of going
        // back to the hint.
        if (!Flag(RunRequested) && !Flag(StepRequested)) SetStatusText(HintText);
        return;
    }
    const VectorRecord& v = Vector(i);
    const auto& names = state().VectorClassNames;
    const QString name = v.Class >= 1 && v.Class <= VectorClassCount ? names[static_cast<std::size_t>(v.Class)] : QString();
    const QChar comma(QLatin1Char(','));
    SetStatusText(name + QStringLiteral(" Vector # ") + QString::number(i) + QStringLiteral(": <") + FormatValue(v.X) + comma +
                  FormatValue(v.Y) + comma + FormatValue(v.Z) + QStringLiteral("> -- Start: (") + FormatValue(v.TailX) + comma +
                  FormatValue(v.TailY) + comma + FormatValue(v.TailZ) + QStringLiteral("), End: (") + FormatValue(v.TipX) +
                  comma + FormatValue(v.TipY) + comma + FormatValue(v.TipZ) + QLatin1Char(')'));
}

void frmApply3d::ShowGraphPopup3D(float x, float y)
{
    ProgramState& s = state();
    PMenu& m = Popups();
    // 1. The ranges stay empty: a 3D window has none.
    DynamicArray& ws = s.WindowSettings;
    // Slots 3, 6 and 15 carry the steps, 7 to 9 the background and 10 to 12 the axis colour. Step
    // 8 reads the same slots, so a change here needs its match there.
    ws.Redim(15);
    ws.set(3, XStep);
    ws.set(6, YStep);
    ws.set(7, WindowBackColor.R);
    ws.set(8, WindowBackColor.G);
    ws.set(9, WindowBackColor.B);
    ws.set(10, WindowAxisColor.R);
    ws.set(11, WindowAxisColor.G);
    ws.set(12, WindowAxisColor.B);
    ws.set(15, ZStep);
    // 2. An old True must not pass for an OK of Window Properties.
    s.EditRestricted = true;
    s.PopupResult = TrueValue();
    s.DialogResult = FalseValue();
    // 3.
    s.DialogValues.Redim(3);
    s.DialogValues.set(1, Camera.ViewpointX);
    s.DialogValues.set(2, Camera.ViewpointY);
    s.DialogValues.set(3, Camera.ViewpointZ);
    // 4.
    m.mnuShowComp->setChecked(Flag(ShowComponents));
    m.mnuShowCoord->setChecked(Flag(ShowCoordinates));
    m.mnuPositionV->setChecked(Flag(TailsAtOrigin));
    m.mnuShowMAxis->setChecked(false);
    m.mnuShowMAxis->setEnabled(false);
    // 5.
    MessageArg1 = x;
    MessageArg2 = y;
    SendApplicationMessage(MsgAllowedClasses);
    // 6.
    m.mnuChViewPoint->setVisible(true);
    // The viewpoint entry is on for this one message only and is taken back afterwards, because
    // the menu object is shared.
    m.mnuChViewPoint->setEnabled(true);
    SendApplicationMessage(MsgGraphPopup);
    m.mnuChViewPoint->setVisible(false);
    m.mnuChViewPoint->setEnabled(false);
    // 7.
    SetFlag(ShowComponents, m.mnuShowComp->isChecked());
    // The check marks are taken over whatever the dialogs returned; the closing Paint puts them
    // into effect.
    SetFlag(ShowCoordinates, m.mnuShowCoord->isChecked());
    SetFlag(TailsAtOrigin, m.mnuPositionV->isChecked());
    // 8. A value that is not a number keeps what the window had.
    if (IsTrueValue(s.DialogResult)) {
        float value = 0.0f;
        if (singleOf(ws.value(3), value)) XStep = value;
        if (singleOf(ws.value(6), value)) YStep = value;
        if (singleOf(ws.value(15), value)) ZStep = value;
        auto part = [&ws](int i, int16_t old) {
            float v = 0.0f;
            // Each colour part falls back by itself, so one bad entry does not discard the other
            // two.
            return singleOf(ws.value(i), v) ? ToInt16Held(v) : old;
        };
        WindowBackColor = ColorTriple{part(7, WindowBackColor.R), part(8, WindowBackColor.G), part(9, WindowBackColor.B)};
        WindowAxisColor = ColorTriple{part(10, WindowAxisColor.R), part(11, WindowAxisColor.G), part(12, WindowAxisColor.B)};
    }
    // 9. Reset: the camera of a new window. OK (or no use of the dialog): the viewpoint
    // in the values; one that is not three numbers keeps the view as it is.
    const QVariant outcome = s.PopupResult;
    if (!IsTrueValue(outcome) && !IsFalseValue(outcome) && outcome.toInt() == 6) {
        Camera.ResetBasis();
        Camera.SetViewpoint(25.0f, 25.0f, 25.0f, VectorList);
        applyScale();
    } else if (IsTrueValue(outcome)) {
        float vx = 0.0f, vy = 0.0f, vz = 0.0f;
        if (singleOf(s.DialogValues.value(1), vx) && singleOf(s.DialogValues.value(2), vy) &&
            singleOf(s.DialogValues.value(3), vz)) {
            Camera.SetViewpoint(vx, vy, vz, VectorList);
            applyScale();
        }
    }
    // 10.
    if (IsTrueValue(s.DialogMode)) {
        // The added vector has no picture yet. The list is now longer than the camera's, which
        // makes the closing Paint project it.
        VectorList.push_back(s.SelectedVector);
        s.DialogMode = FalseValue();
    }
    // 11.
    s.EditRestricted = false;
    // The shared state is put back before Paint, since painting sends messages of its own to the
    // kind.
    s.PopupResult = FalseValue();
    Paint();
}

}  // namespace arrowlab
