/*
 * Runs the windows with a moving ball, the forces window and the cross-product window. A kind
 * function switches on the message it gets and works on the window's vector list by slot: 1
 * velocity, 2 position, 3 acceleration, or for cross products two factors and their product. A
 * tool box button sets a request flag and sends MsgRecalculate; the run then saves vectors 1 and
 * 2, moves them step by step and puts them back at its end. Drawing goes through a KindView, so 2D
 * and 3D windows share the stepping code. Events run between steps, so code that goes on after a
 * run first checks that the window still exists.
 */
#include "motionkinds.h"

#include "appinfo.h"
#include "applicationkinds.h"
#include "dialogs.h"
#include "dialogvalues.h"
#include "frmapply2d.h"
#include "frmapply3d.h"
#include "helpers.h"
#include "kindview.h"
#include "numbers.h"
#include "platform/clock.h"
#include "pmenu.h"
#include "shell.h"
#include "shellvalues.h"
#include "state.h"
#include "toolbox.h"
#include "vectorwindow.h"

#include <QAction>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <cmath>
#include <memory>
#include <optional>

namespace arrowlab {

namespace {

// Seconds of run time per step. oneStep and drawPath both add it up from zero in Single precision,
// so the dots of the path fall on the places the ball visits.
constexpr float kStep = 0.05f;
// Kind 4's runs end after this time even with the ball still in view.
constexpr float kLongest3DRun = 2.4f;
// A path that never leaves the window (a ball stepped with no speed) stops here.
constexpr int kMostPathDots = 20000;
constexpr int kBallPixels = 16;

// ---- The 2D window's view ----

class View2D final : public KindView {
public:
    explicit View2D(frmApply2d& w) : w_(w) {}
    float VisibleWidth() const override { return static_cast<float>(w_.XMax - w_.XMin); }
    float VisibleHeight() const override { return static_cast<float>(w_.YMax - w_.YMin); }
    bool PointInside(float x, float y, float) const override
    {
        return !(x > w_.XMax || y < w_.YMin || x < w_.XMin || y > w_.YMax);
    }
    bool BallInside() const override
    {
        // Without a position vector there is no ball; the false answer also ends the loop in
        // runSteps.
        if (w_.VectorCount() < 2) return false;
        const VectorRecord& p = w_.Vector(2);
        return PointInside(p.TipX, p.TipY, 0.0f);
    }
    void Redraw() override { w_.Paint(); }
    void PlaceBall(bool show) override
    {
        if (w_.VectorCount() < 2 || !w_.Shape1) return;
        QWidget* ball = w_.Shape1;
        // The size comes first, because the centring below takes half of the ball's width and
        // height.
        if (show) ball->resize(kBallPixels, kBallPixels);
        const VectorRecord& p = w_.Vector(2);
        const QPointF at = w_.ToClientPixel(p.TipX, p.TipY);
        // Far outside the window the ball simply stays out of sight.
        if (std::isfinite(at.x()) && std::isfinite(at.y()) && std::fabs(at.x()) < 1e6 && std::fabs(at.y()) < 1e6) {
            // ToClientPixel counts from the client area, so its corner is added to get widget
            // coordinates. The limits tested above keep the conversion to int in range.
            const QPoint centre = w_.ClientRect().topLeft() + QPoint(int(std::lround(at.x())), int(std::lround(at.y())));
            ball->move(centre - QPoint(ball->width() / 2, ball->height() / 2));
        }
        if (show) {
            ball->show();
            ball->raise();
        }
    }
    void PathDot(float x, float y, float, frame::ColorRef color, int16_t width) override
    {
        // The pen mode and width stay set on the canvas between calls, so both are set here and
        // the width goes back to 1 for whatever is drawn next.
        frame::Canvas& c = w_.canvas();
        c.SetDrawMode(frame::vbCopyPen);
        c.SetDrawWidth(width);
        c.PSet(x, y, color);
        c.SetDrawWidth(1);
    }
    QList<double> PathViewKey() const override
    {
        // The ranges decide where the path stops, the canvas scale and pixel size which dots share
        // a pixel. A value that affects either and is left out here would let drawPath keep an
        // outdated path after a zoom or a resize.
        const frame::Canvas& c = w_.canvas();
        return {w_.XMin,         w_.XMax,          w_.YMin,           w_.YMax,
                c.ScaleLeft(),   c.ScaleTop(),     c.ScaleWidth(),    c.ScaleHeight(),
                double(c.PixelWidth()), double(c.PixelHeight())};
    }
    QPoint DotPixel(float x, float y, float) const override
    {
        // Rounded to the nearest pixel, as the canvas places a dot.
        const frame::Canvas& c = w_.canvas();
        const double px = std::nearbyint(c.ToPixelX(x));
        const double py = std::nearbyint(c.ToPixelY(y));
        // Every place that cannot be drawn gets this one answer, so a row of such dots counts as a
        // single pixel and is stored once.
        if (!drawablePixel(px, py)) return {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
        return {int(px), int(py)};
    }

private:
    frmApply2d& w_;
};

// The ball the 3D window shows: a yellow disc with a black border.
class BallShape : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(Qt::black);
        p.setBrush(QColor(255, 255, 0));
        // Without antialiasing the outline reaches one pixel past the rectangle at the right and
        // bottom; the smaller rectangle keeps the border within the widget.
        p.drawEllipse(rect().adjusted(0, 0, -1, -1));
    }
};

// The 3D window's view: the ball is a disc of our own on the image of vector 2.
class View3D final : public KindView {
public:
    explicit View3D(frmApply3d& w) : w_(w) {}
    float VisibleWidth() const override { return w_.Camera.WindowScale().Width; }
    // Height runs from the top down and is negative where y grows upwards; the minus sign turns it
    // into an extent that tooSmall can compare with.
    float VisibleHeight() const override { return -w_.Camera.WindowScale().Height; }
    bool PointInside(float x, float y, float z) const override
    {
        const auto p = ProjectWorldPoint(w_.Camera, x, y, z);
        return p && InsideScale(w_.Camera.WindowScale(), p->X, p->Y);
    }
    bool BallInside() const override
    {
        // The list counts from 0, so index 1 is vector 2. It holds what the last Reproject made,
        // which is why oneStep redraws before runSteps asks again whether the ball is inside.
        const auto& projected = w_.Camera.ProjectedVectors;
        if (projected.size() < 2) return false;
        const ProjectedArrow& p = projected[1];
        return p.ClipCode >= 1 && InsideScale(w_.Camera.WindowScale(), p.EndX, p.EndY);
    }
    void Redraw() override
    {
        // Painting uses the projected arrows, so they must be brought up to date first, or the
        // picture would lag one step behind the vectors.
        w_.Reproject();
        w_.Paint();
    }
    void PlaceBall(bool show) override
    {
        const auto& projected = w_.Camera.ProjectedVectors;
        if (projected.size() < 2) return;
        // The disc is made at first use as a child of the window, which owns and deletes it. It
        // lets the mouse through, so the vector tip underneath can still be grabbed.
        if (!ball_) {
            ball_ = new BallShape(&w_);
            ball_->setObjectName(QStringLiteral("Shape1"));
            ball_->setAttribute(Qt::WA_TransparentForMouseEvents);
            ball_->resize(kBallPixels, kBallPixels);
        }
        const QPointF at = w_.ToClientPixel(projected[1].EndX, projected[1].EndY);
        if (std::isfinite(at.x()) && std::isfinite(at.y()) && std::fabs(at.x()) < 1e6 && std::fabs(at.y()) < 1e6) {
            const QPoint centre = w_.ClientRect().topLeft() + QPoint(int(std::lround(at.x())), int(std::lround(at.y())));
            ball_->move(centre - QPoint(ball_->width() / 2, ball_->height() / 2));
        }
        if (show) {
            ball_->resize(kBallPixels, kBallPixels);
            ball_->show();
            ball_->raise();
        }
    }
    void PathDot(float x, float y, float z, frame::ColorRef color, int16_t width) override
    {
        const auto p = ProjectWorldPoint(w_.Camera, x, y, z);
        if (!p) return;
        frame::Canvas& c = w_.canvas();
        c.SetDrawMode(frame::vbCopyPen);
        c.SetDrawWidth(width);
        c.PSet(p->X, p->Y, color);
        c.SetDrawWidth(1);
    }

private:
    // A plain reference is enough, because the adapter hangs on the KindRunState, itself a child
    // of this window.
    frmApply3d& w_;
    QPointer<QWidget> ball_;
};

// ---- Shared pieces ----

void setButtonEnabled(int i, bool on)
{
    // Nothing happens when there is no tool box or no such button, so callers need not test for
    // either.
    if (ToolBox* box = CurrentToolBox()) {
        if (QPushButton* b = box->button(i)) b->setEnabled(on);
    }
}

void setButtonsEnabled(int first, int last, bool on)
{
    for (int i = first; i <= last; ++i) setButtonEnabled(i, on);
}

void exclaim(const QString& text) { frame::MsgBox(text, frame::vbExclamation, frame::AppInfo().AppName); }

bool isTwoD(VectorWindow& w) { return w.Dimension() == 2; }

bool tooSmall(KindView& view, float ax, float ay, float bx, float by)
{
    // The limit is a thousandth of the visible range, and all four parts must be within it. With
    // 20 by 20 units visible the limit is 0.02: a velocity of (0.01, 0) with an acceleration of
    // (0, 0.03) is not too small, since one part is enough to carry the ball out.
    const float w = view.VisibleWidth() / 1000.0f;
    const float h = view.VisibleHeight() / 1000.0f;
    return std::fabs(ax) <= w && std::fabs(ay) <= h && std::fabs(bx) <= w && std::fabs(by) <= h;
}

struct Point3f {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Where the ball is at time t of the run: projectile motion takes no acceleration in x.
// A place beyond the Single range (a huge speed stepped on and on) is held at its end.
Point3f positionAt(int kind, const KindRunState& rs, const VectorRecord& a, float t)
{
    // The place is worked out from the saved start each time, not from the last place, so rounding
    // errors do not add up over a run. For kind 5 with start (5, 0), velocity (5, 5), acceleration
    // (0, -10) and t = 0.1, x is 5 + 0.5 = 5.5 and y is 0.5 - 10 * 0.005 = 0.45.
    const VectorRecord& p0 = rs.SavedPosition;
    const VectorRecord& v0 = rs.SavedVelocity;
    const float half = t * t / 2.0f;
    // The sum is made in Single and again in Double; the Double one still has the true size where
    // the Single one has overflowed.
    const auto along = [t, half](float p, float v, float acc) {
        return HeldSingle(p + v * t + acc * half, p + double(v) * t + double(acc) * half);
    };
    Point3f p{along(p0.X, v0.X, a.X), along(p0.Y, v0.Y, a.Y), along(p0.Z, v0.Z, a.Z)};
    if (kind == 5) {
        p.x = along(p0.X, v0.X, 0.0f);
        p.z = 0.0f;
    }
    if (kind != 4) p.z = 0.0f;
    return p;
}

void startRun(VectorWindow& w)
{
    // To be called only while Running is off. In the middle of a run it would save the moved
    // vectors as the start, and endRun would then go back to the wrong place. The copies are taken
    // before PositionVectors gets the list, so the user's own arrows come back.
    KindRunState& rs = RunStateOf(w);
    rs.SavedVelocity = w.Vector(1);
    rs.SavedPosition = w.Vector(2);
    rs.RunTime = 0.0f;
    rs.Saved = true;
    PositionVectors(w.VectorList);
    // The tails follow the ball now: the window must not pull them back.
    w.SetFlag(TailsAtOrigin, false);
}

void oneStep(VectorWindow& w, KindView& view)
{
    // Needs a startRun before it, since everything is derived from the saved vectors. With
    // velocity (5, 5), position (5, 0) and acceleration (0, -10), the first step has t = 0.05: the
    // ball goes to (5.25, 0.2375), the velocity becomes (5, 4.5) and its tip lands on (10.25,
    // 4.7375).
    KindRunState& rs = RunStateOf(w);
    w.SetFlag(Running, true);
    rs.RunTime += kStep;
    const float t = rs.RunTime;
    SetStatusText(QStringLiteral("Time = ") + frame::FormatNumber(t, QStringLiteral("0.00")) + QStringLiteral(" seconds"));

    // The acceleration is read from the list at each step and is not saved. If it is edited
    // between two steps, the next place is worked out as if the new value had applied from the
    // start.
    VectorRecord& a = w.Vector(3);
    const Point3f at = positionAt(w.Kind, rs, a, t);
    VectorRecord& p = w.Vector(2);
    p.X = p.TipX = at.x;
    p.Y = p.TipY = at.y;
    p.Z = p.TipZ = at.z;

    VectorRecord& v = w.Vector(1);
    const VectorRecord& v0 = rs.SavedVelocity;
    // The velocity arrow is hung on the ball, so the position must already be the new one.
    v.TailX = p.TipX;
    v.TailY = p.TipY;
    v.TailZ = p.TipZ;
    const auto speed = [t](float v, float acc) { return HeldSingle(v + acc * t, v + double(acc) * t); };
    const auto end = [](float tail, float part) { return HeldSingle(tail + part, double(tail) + part); };
    v.X = w.Kind == 5 ? v0.X : speed(v0.X, a.X);
    v.Y = speed(v0.Y, a.Y);
    v.Z = w.Kind == 4 ? speed(v0.Z, a.Z) : 0.0f;
    v.TipX = end(v.TailX, v.X);
    v.TipY = end(v.TailY, v.Y);
    v.TipZ = end(v.TailZ, v.Z);

    // The acceleration rides on the ball where it is drawn as a push.
    if (w.Kind == 5 || w.Kind == 7) {
        a.TailX = p.TipX;
        a.TailY = p.TipY;
        a.TipX = end(a.TailX, a.X);
        a.TipY = end(a.TailY, a.Y);
    }
    // Redraw before PlaceBall: in a 3D window the ball is put on the projection that Redraw makes.
    view.Redraw();
    view.PlaceBall(false);
}

void endRun(VectorWindow& w, KindView& view)
{
    KindRunState& rs = RunStateOf(w);
    // Only vectors 1 and 2 were saved. The acceleration kept its components, so where oneStep
    // moved it along, it is enough to set its tail back to the origin and its tip to the
    // components.
    w.Vector(1) = rs.SavedVelocity;
    w.Vector(2) = rs.SavedPosition;
    if (w.Kind == 5 || w.Kind == 7) {
        VectorRecord& a = w.Vector(3);
        a.TailX = a.TailY = a.TailZ = 0.0f;
        a.TipX = a.X;
        a.TipY = a.Y;
        a.TipZ = a.Z;
    }
    // Two redraws are needed. This one gives PlaceBall a fresh projection in 3D; the last one
    // comes after the flags are cleared, when drawPath no longer adds dots and the tails are held
    // at the origin again.
    view.Redraw();
    view.PlaceBall(true);
    for (int f : {RunRequested, StepRequested, ResetRequested, Running}) w.SetFlag(f, false);
    w.SetFlag(TailsAtOrigin, true);
    view.Redraw();
}

bool ballInside(VectorWindow& w, KindView& view)
{
    // drawPath stops its dots at the same limit, so the path is not drawn further than the ball
    // may go.
    if (w.Kind == 4 && RunStateOf(w).RunTime > kLongest3DRun) return false;
    return view.BallInside();
}

// Steps until the ball leaves; events run once per step. For the first RunPacedSeconds
// each step takes at least its own time, so the ball moves at the pace of the time shown;
// after that the remaining steps follow without waiting, so that a slow ball does not hold
// the program for minutes. False when the window went away meanwhile.
bool runSteps(VectorWindow& w)
{
    // A true answer says only that the window still exists, not that it has a view; callers
    // therefore look the view up again before endRun.
    QPointer<VectorWindow> alive(&w);
    const double started = frame::platform::ClockSeconds();
    double last = started;
    for (;;) {
        KindView* view = KindViewOf(w);
        if (!view || !ballInside(w, *view)) return true;
        oneStep(w, *view);
        frame::platform::LetEventsRun();
        if (!alive) return false;
        const auto left = [&] {
            const double now = frame::platform::ClockSeconds();
            if (now - started >= RunPacedSeconds) return 0.0;
            // The wait is the smaller of what is left of this step and of the paced period. If a
            // step should take 0.05 s and drawing took 0.02 s, about 0.03 s remain. It is worked
            // out again after each wait, because an event can end a wait early.
            return std::min(RunStepSeconds - (now - last), RunPacedSeconds - (now - started));
        };
        for (double wait = left(); wait > 0.0; wait = left()) {
            // Rounded up and at least 1 ms, so a small remainder does not become a wait of zero
            // and a busy loop.
            frame::platform::WaitForEvents(std::max(1, int(std::ceil(wait * 1000.0))));
            if (!alive) return false;
        }
        // Taken after the wait, so a step that ran late is not made up for by hurrying the next
        // one.
        last = frame::platform::ClockSeconds();
    }
}

void clearRequests(VectorWindow& w)
{
    // Running is left alone, so a window in the middle of stepping stays there.
    for (int f : {RunRequested, StepRequested, ResetRequested}) w.SetFlag(f, false);
}

const QString& tooSlowText()
{
    static const QString text = QStringLiteral(
        "The velocity and acceleration are too small. It would take too long (possibly forever) to reach the edge of "
        "the window. You cannot run this application when the velocity and acceleration are too small.");
    return text;
}

const QString& netForceTooSmallText()
{
    static const QString text =
        QStringLiteral("The net force is too small. It would take a long time for the ball to move out of the window.");
    return text;
}

// Message 1 of the kinematics kinds: run, step, reset, or the ball on the position.
void motionRecalculate(VectorWindow& w)
{
    KindView* view = KindViewOf(w);
    if (!view || w.VectorCount() < 3) {
        // A request that cannot be carried out must not stay set: with RunRequested on, MotionKind
        // ignores the tool box buttons other than the first.
        clearRequests(w);
        return;
    }
    if (w.Flag(RunRequested)) {
        // A 2D run must reach an edge, also one that goes on from stepping.
        const VectorRecord& v = w.Vector(1);
        const VectorRecord& a = w.Vector(3);
        // Only 2D windows are tested, because kind 4 also ends by time. A refusal leaves Running
        // as it was, so the user can still step on or reset.
        if (isTwoD(w) && tooSmall(*view, v.X, v.Y, a.X, a.Y)) {
            exclaim(tooSlowText());
            w.SetFlag(RunRequested, false);
            return;
        }
        // After some steps Running is already on: the run goes on from the time reached, and its
        // end restores the vectors from before the first step.
        if (!w.Flag(Running)) startRun(w);
        if (!runSteps(w)) return;
        // The view is looked up afresh, as events have run since the pointer above was fetched.
        if (KindView* still = KindViewOf(w)) endRun(w, *still);
        return;
    }
    if (w.Flag(StepRequested)) {
        if (!w.Flag(Running)) startRun(w);
        // The step leaves Running on, which keeps the path visible and the saved start valid until
        // a run ends or Reset is pressed.
        oneStep(w, *view);
        w.SetFlag(StepRequested, false);
        return;
    }
    if (w.Flag(ResetRequested)) {
        // Nothing was saved before the first start: nothing to restore.
        if (RunStateOf(w).Saved)
            endRun(w, *view);
        else
            w.SetFlag(ResetRequested, false);
        return;
    }
    // Nothing was asked for, so the vectors were merely changed; the ball follows the position
    // vector.
    view->PlaceBall(true);
}

void drawPath(VectorWindow& w)
{
    if (!w.Flag(Running) || w.VectorCount() < 3) return;
    KindView* view = KindViewOf(w);
    if (!view) return;
    const KindRunState& rs = RunStateOf(w);
    const auto& colours = state().ClassColorTable;
    const frame::ColorRef colour =
        ColorFromTriple(colours.size() > std::size_t(ClassInitialPosition) ? colours[ClassInitialPosition] : ColorTriple{});
    const VectorRecord a = w.Vector(3);
    // Every dot from the start up to the first one outside.
    const auto eachDot = [&](const auto& dot) {
        // The test is made on the place before, so the start gets no dot and the first place
        // outside still gets one. With the edge at x = 10.1, start 5 and speed 5, the dots are
        // 0.25 apart and end with 10.25.
        float tau = 0.0f;
        Point3f previous = positionAt(w.Kind, rs, a, tau);
        for (int n = 0; n < kMostPathDots; ++n) {
            if (!view->PointInside(previous.x, previous.y, previous.z)) break;
            if (w.Kind == 4 && tau > kLongest3DRun) break;
            tau += kStep;
            const Point3f p = positionAt(w.Kind, rs, a, tau);
            dot(p);
            previous = p;
        }
    };
    QList<double> key = view->PathViewKey();
    // The 3D view gives no key, so its path is projected and drawn afresh at each paint.
    if (key.isEmpty()) {
        eachDot([&](const Point3f& p) { view->PathDot(p.x, p.y, p.z, colour, 2); });
        return;
    }
    // The path stays the same during a run: worked out at its first paint, each pixel once.
    const VectorRecord& p0 = rs.SavedPosition;
    const VectorRecord& v0 = rs.SavedVelocity;
    // The kind, the start and the acceleration join the view's values; a change in any of them
    // makes the stored dots out of date.
    key << w.Kind << p0.X << p0.Y << p0.Z << v0.X << v0.Y << v0.Z << a.X << a.Y << a.Z;
    KindRunState& cache = RunStateOf(w);
    if (cache.PathKey != key) {
        cache.PathKey = key;
        cache.PathDots.clear();
        std::optional<QPoint> last;
        eachDot([&](const Point3f& p) {
            const QPoint pixel = view->DotPixel(p.x, p.y, p.z);
            // Only the dot just before is compared. A path that comes back to a pixel later draws
            // it again.
            if (last && *last == pixel) return;
            last = pixel;
            cache.PathDots.push_back({p.x, p.y, p.z});
        });
    }
    for (const KindRunState::PathPoint& p : cache.PathDots) view->PathDot(p.x, p.y, p.z, colour, 2);
}

void kindGraphPopupWithoutPositionVectors(VectorWindow& w)
{
    QAction* item = Popups().mnuPositionV;
    // The popup menus are shared, so the entry must be enabled again afterwards, or it would stay
    // grey for other windows.
    item->setEnabled(false);
    KindGraphPopup(w);
    item->setEnabled(true);
}

void motionVectorPopup(VectorWindow& w)
{
    ProgramState& s = state();
    PMenu& m = Popups();
    const int n = w.CurrentVector;
    // In kind 5 the acceleration is given, not chosen. MsgMayDrag refuses to drag the same vector,
    // so the two tests must stay in step.
    const bool fixedAcceleration =
        w.Kind == 5 && n >= 1 && n <= w.VectorCount() && w.Vector(n).Class == ClassInitialAcceleration;
    s.DialogResult = fixedAcceleration ? FalseValue() : TrueValue();
    s.EditRestricted = true;
    // Slots 1 to 3 are addressed by number throughout a run; deleting one would shift the others
    // into the wrong role. The shared menu and state are put back once the popup call returns.
    m.mnuVectorDelete->setEnabled(false);
    ShowVectorPopupAt(w);
    m.mnuVectorDelete->setEnabled(true);
    s.DialogResult = TrueValue();
    s.EditRestricted = false;
}

void appendVector3D(VectorWindow& w, float x, float y, float z, int16_t cls)
{
    VectorRecord v;
    v.X = v.TipX = x;
    v.Y = v.TipY = y;
    v.Z = v.TipZ = z;
    v.Class = cls;
    UpdateFromComponents(v);
    w.VectorList.push_back(v);
}

QStringList runCaptions()
{
    return {QStringLiteral("Axis Properties"), QStringLiteral("Run"), QStringLiteral("Step"), QStringLiteral("Reset")};
}

// The three kinematics kinds differ only in their settings and a few replies.
void MotionKind(VectorWindow& w, int16_t message)
{
    switch (message) {
    case MsgRecalculate:
        motionRecalculate(w);
        break;
    case MsgVectorPopup:
        motionVectorPopup(w);
        break;
    case MsgGraphPopup:
        kindGraphPopupWithoutPositionVectors(w);
        break;
    case MsgToolBoxButton: {
        const int button = w.MessageArg1.toInt();
        if (button == 1) {
            AxisPropertiesButton(w);
            return;
        }
        // A rebuilt tool box offers every button, also while a run is under way.
        if (w.Flag(RunRequested)) return;
        // Sending MsgRecalculate can run a whole simulation with events in between, and the window
        // may be closed meanwhile.
        QPointer<VectorWindow> alive(&w);
        if (button == 2) {
            w.SetFlag(RunRequested, true);
            setButtonsEnabled(1, 4, false);
            w.SendApplicationMessage(MsgRecalculate);
            if (!alive) return;
            setButtonsEnabled(1, 3, true);
            // A run refused while stepping leaves the stepping state, and its Reset.
            setButtonEnabled(4, w.Flag(Running));
        } else if (button == 3) {
            w.SetFlag(StepRequested, true);
            // Switched on before the message is sent, because after the first step there is a
            // start to go back to.
            setButtonEnabled(4, true);
            w.SendApplicationMessage(MsgRecalculate);
        } else if (button == 4) {
            w.SetFlag(ResetRequested, true);
            setButtonsEnabled(1, 3, false);
            w.SendApplicationMessage(MsgRecalculate);
            if (!alive) return;
            setButtonsEnabled(1, 3, true);
            setButtonEnabled(4, false);
        }
        break;
    }
    case MsgInitialise: {
        static const int help[] = {0, 0, 0, 11, 12, 13};
        // The kind is the index, so only 0 to 5 are valid here; kinds 3, 4 and 5 give 11, 12 and
        // 13.
        frame::SetHelpContext(&w, help[w.Kind]);
        w.SetFlag(AllowNewVector, false);
        for (int f : {AllowBodyMove, AllowEndDrag, AllowOriginMove, AllowVectorPopup, AllowGraphPopup, ShowComponents, TailsAtOrigin})
            w.SetFlag(f, true);
        if (w.Kind == 3)
            w.HintText = QStringLiteral("In this window, you can experiment with constant acceleration. Try moving each "
                                        "vector's endpoint.");
        else if (w.Kind == 4)
            w.HintText = QStringLiteral("In this window, you can experiment with constant acceleration.");
        else
            w.HintText = QStringLiteral("In this window, you can experiment with projectile motion. Try moving the "
                                        "velocity and position vector's endpoints.");
        SetKindCaptions(w, runCaptions());
        if (w.Kind == 4) {
            // The order of creation fixes the slots: velocity, position, acceleration. The run
            // code relies on it.
            appendVector3D(w, 5.0f, 5.0f, 5.0f, ClassInitialVelocity);
            appendVector3D(w, 5.0f, 0.0f, 0.0f, ClassInitialPosition);
            appendVector3D(w, 0.0f, -9.8f, 0.0f, ClassInitialAcceleration);
        } else {
            CreateVector(w.VectorList, 0, 0, 5, 5, ClassInitialVelocity);
            CreateVector(w.VectorList, 0, 0, 5, 0, ClassInitialPosition);
            // Whole numbers only: -9.8 is drawn as -10.
            CreateVector(w.VectorList, 0, 0, 0, static_cast<int16_t>(frame::RoundHalfEven(-9.8)), ClassInitialAcceleration);
        }
        break;
    }
    case MsgActivated:
        // Reset stays usable in a window left in the middle of stepping.
        if (UpdateToolBoxCaptions(w) && !w.Flag(Running)) setButtonEnabled(4, false);
        break;
    case MsgAllowedClasses: {
        SetAllowedClasses({});
        DynamicArray& allowed = state().AllowedClasses;
        for (int c = 1; c <= 4; ++c) allowed.set(c, FalseValue());
        break;
    }
    case MsgMayDrag: {
        // MessageArg1 carries the vector's number in and the answer out; -1 refuses the drag.
        const int n = w.MessageArg1.toInt();
        if (w.Kind == 5 && n >= 1 && n <= w.VectorCount() && w.Vector(n).Class == ClassInitialAcceleration)
            w.MessageArg1 = -1;
        break;
    }
    case MsgAfterPaint:
        drawPath(w);
        break;
    default:
        break;
    }
}

// ---- Forces ----

void forcesRecalculate(VectorWindow& w)
{
    float fx = 0.0f;
    float fy = 0.0f;
    double exactX = 0.0;
    double exactY = 0.0;
    // Only vectors of the force class count, so the velocity, position, acceleration and the old
    // Resultant stay out of the sum.
    for (const VectorRecord& v : w.VectorList) {
        if (v.Class != ClassForce) continue;
        fx += v.X;
        fy += v.Y;
        exactX += v.X;
        exactY += v.Y;
    }
    fx = HeldSingle(fx, exactX);
    fy = HeldSingle(fy, exactY);
    VectorRecord* net = nullptr;
    for (VectorRecord& v : w.VectorList) {
        if (v.Class == ClassResultant) net = &v;
    }
    if (!net) {
        AppendVector2D(w.VectorList, 0.0f, 0.0f, fx, fy, ClassResultant);
    } else {
        net->X = fx;
        net->Y = fy;
        net->Z = 0.0f;
        UpdateFromComponents(*net);
    }
    if (w.VectorCount() < 3) {
        clearRequests(w);
        return;
    }
    KindRunState& rs = RunStateOf(w);
    // Fetched only after the Resultant may have been appended, since a growing list can move its
    // records.
    VectorRecord& a = w.Vector(3);
    // Acceleration is net force over mass: forces (3, 4) and (1, -2) add up to (4, 2), which with
    // 2 kg gives (2, 1). The mass must not be 0; it starts at 1, and changeMass accepts only
    // positive values.
    a.X = fx / rs.ObjectMass;
    a.Y = fy / rs.ObjectMass;
    a.Z = 0.0f;
    UpdateFromComponents(a);

    KindView* view = KindViewOf(w);
    if (!view) {
        clearRequests(w);
        return;
    }
    if (!w.Flag(RunRequested)) {
        view->PlaceBall(true);
        return;
    }
    if (!w.Flag(Running)) {
        // A run must reach an edge: with a small net force and acceleration it would
        // hardly move, and with a small acceleration and no speed it would never leave.
        const VectorRecord& v = w.Vector(1);
        // The second test catches a heavy object at rest. With 20 units visible, a force of (1, 0)
        // on 100 kg passes the first test, but its acceleration of 0.01 without any speed is below
        // the limit of 0.02.
        if (tooSmall(*view, fx, fy, a.X, a.Y) || tooSmall(*view, a.X, a.Y, v.X, v.Y)) {
            exclaim(netForceTooSmallText());
            w.SetFlag(RunRequested, false);
            return;
        }
        startRun(w);
    }
    if (!runSteps(w)) return;
    if (KindView* still = KindViewOf(w)) endRun(w, *still);
}

// Whole kilograms as typed; nothing when the text is no number or beyond 16 bits.
std::optional<int16_t> massFromText(const QString& text)
{
    const int length = frame::LeadingNumberLength(text);
    if (length == 0) return std::nullopt;
    // Only blanks and tabs may follow the number: "12 " is taken as 12, "12 kg" is refused.
    for (int i = length; i < text.size(); ++i) {
        if (text[i] != QLatin1Char(' ') && text[i] != QLatin1Char('\t')) return std::nullopt;
    }
    return frame::ToInt16(frame::Val(text));
}

void changeMass(VectorWindow& w)
{
    QPointer<VectorWindow> alive(&w);
    for (;;) {
        const QString typed =
            MsgBoxExInput(QStringLiteral("Enter the new mass of the object (kg):"), QStringLiteral("Enter new mass"), 1,
                          QString::number(RunStateOf(w).ObjectMass), 2, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
        if (!alive) return;
        const std::optional<int16_t> mass = massFromText(typed);
        // Text that is no usable number ends the dialog quietly and keeps the old mass. Only a
        // number of zero or less, confirmed with the first button, brings the message and another
        // try.
        if (!mass) return;
        if (state().DialogValues.value(1).toInt() != 1) return;
        if (*mass > 0) {
            // Only the value is stored; the acceleration takes it up at the next MsgRecalculate,
            // such as the one Run sends.
            RunStateOf(w).ObjectMass = *mass;
            return;
        }
        exclaim(QStringLiteral("The mass of the object must be greater than 0 kg!!"));
        if (!alive) return;
    }
}

// ---- Cross products ----

void crossRecalculate(VectorWindow& w)
{
    if (w.VectorCount() < 2) return;
    const VectorRecord& a = w.Vector(1);
    const VectorRecord& b = w.Vector(2);
    // The cross product by components. The two starting vectors (10, -3, 4) and (8, 9, 6) give x =
    // -18 - 36 = -54, y = 32 - 60 = -28 and z = 90 + 24 = 114.
    const float px = HeldSingle(a.Y * b.Z - a.Z * b.Y, double(a.Y) * b.Z - double(a.Z) * b.Y);
    const float py = HeldSingle(a.Z * b.X - a.X * b.Z, double(a.Z) * b.X - double(a.X) * b.Z);
    const float pz = HeldSingle(a.X * b.Y - a.Y * b.X, double(a.X) * b.Y - double(a.Y) * b.X);
    VectorRecord* product = nullptr;
    for (VectorRecord& v : w.VectorList) {
        if (v.Class == ClassCrossProduct) product = &v;
    }
    if (!product) {
        appendVector3D(w, px, py, pz, ClassCrossProduct);
    } else {
        product->X = px;
        product->Y = py;
        product->Z = pz;
        product->TipX = px;
        product->TipY = py;
        product->TipZ = pz;
        // Squared in Double, because the square of a large Single would overflow. For (-54, -28,
        // 114) the length is about 129.2.
        product->Length = ToSingleHeld(std::sqrt(double(px) * px + double(py) * py + double(pz) * pz));
    }
    if (KindView* view = KindViewOf(w)) view->Redraw();
}

}  // namespace

KindRunState& RunStateOf(VectorWindow& w)
{
    // Only direct children are searched, so a state belonging to a nested window is not mistaken
    // for this one's. A missing state is made on the spot and owned by the window, so the
    // reference holds as long as the window does.
    auto* rs = w.findChild<KindRunState*>(QString(), Qt::FindDirectChildrenOnly);
    if (!rs) rs = new KindRunState(&w);
    return *rs;
}

KindView* KindViewOf(VectorWindow& w)
{
    // A window that is a KindView itself comes first. Otherwise an adapter is made once and kept
    // in the run state, so the 3D ball it holds is found again at later calls.
    if (auto* own = dynamic_cast<KindView*>(&w)) return own;
    KindRunState& rs = RunStateOf(w);
    if (!rs.Adapter) {
        if (auto* two = qobject_cast<frmApply2d*>(&w))
            rs.Adapter = std::make_shared<View2D>(*two);
        else if (auto* three = qobject_cast<frmApply3d*>(&w))
            rs.Adapter = std::make_shared<View3D>(*three);
        else
            return nullptr;
    }
    return rs.Adapter.get();
}

bool InsideScale(const ViewScale& scale, float x, float y)
{
    // Width and Height may be negative, so the edges are sorted first. Top 10 with Height -20
    // gives a top edge of 10 and a bottom edge of -10.
    const float left = std::min(scale.Left, scale.Left + scale.Width);
    const float right = std::max(scale.Left, scale.Left + scale.Width);
    const float top = std::max(scale.Top, scale.Top + scale.Height);
    const float bottom = std::min(scale.Top, scale.Top + scale.Height);
    return !(x > right || x < left || y > top || y < bottom);
}

std::optional<WindowPoint> ProjectWorldPoint(const Camera3D& camera, float x, float y, float z)
{
    // Used only as a test: a point the camera cannot transform is turned away before the clipping.
    if (camera.TransformPoint(x, y, z) != vecmath::MathStatus::Ok) return std::nullopt;
    VectorRecord s;
    s.TipX = x;
    s.TipY = y;
    s.TipZ = z;
    const ProjectedArrow arrow = camera.ClipAndProject(s);
    // Only an arrow that reaches its tip shows where the point is.
    if (arrow.ClipCode < 1) return std::nullopt;
    return WindowPoint{arrow.EndX, arrow.EndY};
}

// All three share one handler, which tells them apart by the window's Kind.
void Acceleration2DKind(VectorWindow& w, int16_t message) { MotionKind(w, message); }
void Acceleration3DKind(VectorWindow& w, int16_t message) { MotionKind(w, message); }
void ProjectileMotionKind(VectorWindow& w, int16_t message) { MotionKind(w, message); }

void ForcesKind(VectorWindow& w, int16_t message)
{
    switch (message) {
    case MsgRecalculate:
        forcesRecalculate(w);
        break;
    case MsgVectorPopup: {
        ProgramState& s = state();
        PMenu& m = Popups();
        const int n = w.CurrentVector;
        const bool force = n >= 1 && n <= w.VectorCount() && w.Vector(n).Class == ClassForce;
        s.DialogResult = TrueValue();
        s.EditRestricted = true;
        // Only forces may be deleted. The three starting vectors must keep their slots, and the
        // Resultant would be made again at the next recalculation.
        m.mnuVectorDelete->setEnabled(force);
        ShowVectorPopupAt(w);
        m.mnuVectorDelete->setEnabled(true);
        s.EditRestricted = false;
        break;
    }
    case MsgGraphPopup:
        kindGraphPopupWithoutPositionVectors(w);
        break;
    case MsgToolBoxButton: {
        const int button = w.MessageArg1.toInt();
        if (button == 1) AxisPropertiesButton(w);
        if (button == 2) changeMass(w);
        // Events run during a run, so a second press could arrive in the middle of it and start
        // another one inside the first.
        if (button == 3 && !w.Flag(RunRequested)) {
            QPointer<VectorWindow> alive(&w);
            w.SetFlag(RunRequested, true);
            setButtonsEnabled(1, 3, false);
            w.SendApplicationMessage(MsgRecalculate);
            if (!alive) return;
            setButtonsEnabled(1, 3, true);
        }
        break;
    }
    case MsgInitialise:
        frame::SetHelpContext(&w, 15);
        w.SetFlag(AllowBodyMove, false);
        for (int f : {AllowNewVector, AllowEndDrag, AllowOriginMove, AllowVectorPopup, AllowGraphPopup, ShowComponents, TailsAtOrigin})
            w.SetFlag(f, true);
        w.HintText = QStringLiteral("In this window, you can experiment with forces acting on an object. Hold down the "
                                    "'Ctrl' key to draw a force vector.");
        SetKindCaptions(w, {QStringLiteral("Axis Properties"), QStringLiteral("Change Mass"), QStringLiteral("Run")});
        // Set before the window's first sum, as forcesRecalculate divides by it.
        RunStateOf(w).ObjectMass = 1;
        CreateVector(w.VectorList, 0, 0, 5, 5, ClassInitialVelocity);
        CreateVector(w.VectorList, 0, 0, 5, 0, ClassInitialPosition);
        // Zero is only a beginning: forcesRecalculate overwrites it, but the vector must exist to
        // hold slot 3.
        CreateVector(w.VectorList, 0, 0, 0, 0, ClassInitialAcceleration);
        break;
    case MsgActivated:
        UpdateToolBoxCaptions(w);
        break;
    case MsgAllowedClasses:
        SetAllowedClasses({ClassForce});
        break;
    case MsgMayDrag: {
        const int n = w.MessageArg1.toInt();
        // Both vectors are results of the forces, and a dragged value would be lost at the next
        // recalculation.
        if (n >= 1 && n <= w.VectorCount() &&
            (w.Vector(n).Class == ClassResultant || w.Vector(n).Class == ClassInitialAcceleration))
            w.MessageArg1 = -1;
        break;
    }
    case MsgAfterPaint:
        drawPath(w);
        break;
    case MsgNewVector:
        // A new vector stands last in the list. Without this class forcesRecalculate would leave
        // it out of the sum.
        if (w.VectorCount() >= 1) w.Vector(w.VectorCount()).Class = ClassForce;
        break;
    default:
        break;
    }
}

void CrossProductsKind(VectorWindow& w, int16_t message)
{
    switch (message) {
    case MsgRecalculate:
        crossRecalculate(w);
        break;
    case MsgVectorPopup: {
        ProgramState& s = state();
        PMenu& m = Popups();
        s.DialogResult = TrueValue();
        m.mnuVectorDelete->setEnabled(false);
        m.mnuVPropMove->setEnabled(false);
        // Vector 3 is the product; scaling it would be undone by the next recalculation, while the
        // two factors may be scaled.
        if (w.CurrentVector == 3) m.mnuVPropScalarM->setEnabled(false);
        ShowVectorPopupAt(w);
        for (QAction* item : {m.mnuVectorDelete, m.mnuVPropMove, m.mnuVPropScalarM}) item->setEnabled(true);
        s.DialogResult = FalseValue();
        break;
    }
    case MsgGraphPopup:
        kindGraphPopupWithoutPositionVectors(w);
        break;
    case MsgToolBoxButton:
        AxisRecalculateButtons(w);
        break;
    case MsgInitialise:
        frame::SetHelpContext(&w, 14);
        w.SetFlag(AllowNewVector, false);
        w.SetFlag(AllowBodyMove, false);
        for (int f : {AllowEndDrag, AllowOriginMove, AllowVectorPopup, AllowGraphPopup, ShowComponents, ShowCoordinates, TailsAtOrigin})
            w.SetFlag(f, true);
        w.HintText = QStringLiteral("In this window, you can experiment with the cross product of two vectors.");
        SetKindCaptions(w, {QStringLiteral("Axis Properties"), QStringLiteral("Re-Calculate")});
        // The two factors must come first, since crossRecalculate reads slots 1 and 2 and appends
        // the product behind them.
        appendVector3D(w, 10.0f, -3.0f, 4.0f, ClassNormal);
        appendVector3D(w, 8.0f, 9.0f, 6.0f, ClassNormal);
        break;
    case MsgActivated:
        UpdateToolBoxCaptions(w);
        break;
    case MsgAllowedClasses:
        SetAllowedClasses({ClassNormal});
        break;
    default:
        break;
    }
}

}  // namespace arrowlab
