// The moving kinds (acceleration 2D and 3D, projectile motion, forces) and the cross
// product kind, driven through the tool box and the window messages. The 2D kinds run
// in the real 2D window; the 3D kinds in a small 3D window made of the camera, which
// answers the messages the way a 3D window does.

#include "arrowlabfixture.h"
#include "frmapply2d.h"
#include "frmapply3d.h"
#include "kindview.h"
#include "motionkinds.h"
#include "numbers.h"
#include "pmenu.h"
#include "shellvalues.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

#include <cmath>
#include <limits>

using namespace arrowlab;
using arrowlab::testing::ShellFixture;

namespace {

// A 3D window as far as the kinds see one: the camera re-projects at every redraw, a
// paint sends messages 1 and 9 like the real one, and the dots of the path are counted.
class Window3D : public VectorWindow, public KindView {
public:
    // The order matters: the kind and the view factors come first, the initialise message then
    // fills the window, and Redraw projects and paints the result. ActivateSteps comes last, so
    // callers need not repeat it.
    explicit Window3D(int16_t kind)
    {
        Kind = kind;
        camera.SetViewFactors(400.0f, 400.0f);
        SendApplicationMessage(MsgInitialise);
        Redraw();
        ActivateSteps();
    }
    int16_t Dimension() const override { return 3; }
    void Paint() override
    {
        // A paint asked for while the recalculation message is being handled returns at once,
        // which stops the two from calling each other without end. The guard is down again before
        // the after-paint message goes out.
        if (RecalcGuard) return;
        ++paints;
        // During a run or while stepping, the steps own the vectors, so a paint must not
        // recalculate them.
        if (!Flag(Running)) {
            RecalcGuard = true;
            SendApplicationMessage(MsgRecalculate);
            RecalcGuard = false;
        }
        // Comes after the recalculation, which may add or change vectors, so that those get their
        // places in the same paint.
        if (Flag(TailsAtOrigin)) PositionVectors(VectorList);
        SendApplicationMessage(MsgAfterPaint);
    }
    void ShowGraphPopup(float, float) override {}
    QPoint GlobalPosition(float, float) const override { return {}; }

    float VisibleWidth() const override { return camera.WindowScale().Width; }
    // The sign is turned because a scale whose y grows upward has a negative Height, while the
    // caller wants a positive extent.
    float VisibleHeight() const override { return -camera.WindowScale().Height; }
    bool PointInside(float x, float y, float z) const override
    {
        // The projection may give no result; such a point counts as outside.
        const auto p = ProjectWorldPoint(camera, x, y, z);
        return p && InsideScale(camera.WindowScale(), p->X, p->Y);
    }
    bool BallInside() const override
    {
        // Vectors are numbered from 1 but stored from 0, so index 1 is vector 2, the position
        // whose tip carries the ball. Until it has been projected the ball counts as outside.
        if (camera.ProjectedVectors.size() < 2) return false;
        const ProjectedArrow& p = camera.ProjectedVectors[1];
        return p.ClipCode >= 1 && InsideScale(camera.WindowScale(), p.EndX, p.EndY);
    }
    void Redraw() override
    {
        // Passing the camera its own viewpoint moves nothing but projects the vector list anew. It
        // has to run before Paint, or the picture would use the projections of the previous step.
        camera.SetViewpoint(camera.ViewpointX, camera.ViewpointY, camera.ViewpointZ, VectorList);
        Paint();
    }
    void PlaceBall(bool show) override
    {
        ++ballMoves;
        // Stays true once set, so a test learns whether the ball was ever shown, not whether it is
        // visible now.
        if (show) ballShown = true;
    }
    void PathDot(float, float, float, frame::ColorRef, int16_t) override { ++dots; }

    Camera3D camera;
    int paints = 0;
    int ballMoves = 0;
    bool ballShown = false;
    int dots = 0;
};

struct KindsFixture : ShellFixture {
    // The tests read the time spent waiting from this clock, so a run of many seconds can be
    // checked without taking that long.
    frame::testing::FakeClock clock;

    // The windows go before the main window, as they do when the program ends.
    ~KindsFixture()
    {
        // This body runs before the members and the base fixture are destroyed, so the main window
        // still exists here. subWindowList returns a copy, which is why deleting inside the loop
        // is allowed.
        for (QMdiSubWindow* sub : main->mdiArea()->subWindowList()) delete sub;
    }

    frmApply2d* open2D(int kind)
    {
        // The choice counts from zero, so kind 3 is passed as 2. It must be set before the window
        // is created.
        state().DialogResult = kind - 1;
        auto* w = new frmApply2d;
        const QSize designed = w->size();
        QMdiSubWindow* sub = main->mdiArea()->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        // Showing the window inside a subwindow can change its size. The frame is resized by the
        // difference: if 400 pixels were designed and 380 are left, it grows by 20. Tests that
        // rely on the window's scale need the designed size.
        sub->resize(sub->size() + designed - w->size());
        main->mdiArea()->setActiveSubWindow(sub);
        w->ActivateSteps();
        // The rebuild comes after ActivateSteps and leaves the buttons enabled, Reset included,
        // even though nothing has been started. Tests that want Reset disabled call ActivateSteps
        // once more.
        box()->RebuildToolBox();
        return w;
    }
    Window3D* open3D(int kind)
    {
        // The constructor has already sent the initialise message and called ActivateSteps, so
        // only the placing in the main window and the tool box are left.
        auto* w = new Window3D(static_cast<int16_t>(kind));
        main->mdiArea()->addSubWindow(w)->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        box()->RebuildToolBox();
        return w;
    }
    frmApply3d* openReal3D(int kind)
    {
        state().DialogResult = QVariant::fromValue<int16_t>(static_cast<int16_t>(kind - 1));
        auto* w = new frmApply3d;
        QMdiSubWindow* sub = main->mdiArea()->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        main->mdiArea()->setActiveSubWindow(sub);
        w->ActivateSteps();
        box()->RebuildToolBox();
        return w;
    }
    ToolBox* box()
    {
        // Asks for the box to be shown before its pointer is fetched, so that helpers also work
        // when the box was not open.
        ShowToolBox();
        return CurrentToolBox();
    }
    // A press of tool box button i, delivered as the window's command timer would.
    void press(VectorWindow& w, int i)
    {
        QPushButton* b = box()->button(i);
        QVERIFY(b);
        QVERIFY(b->isEnabled());
        b->click();
        if (auto* two = qobject_cast<frmApply2d*>(&w)) {
            // Takes the command the click left for the window and handles it now, instead of
            // waiting for the timer. For a Run the call therefore returns after the run has ended.
            two->DrainCommands();
        } else if (auto* three = qobject_cast<frmApply3d*>(&w)) {
            three->DrainCommands();
        } else {
            // The small 3D window has no command queue to drain, so the message is sent by hand,
            // with the button's number as its argument.
            w.Tag.clear();
            w.MessageArg1 = i;
            w.SendApplicationMessage(MsgToolBoxButton);
        }
    }
    // A button that does not exist counts as disabled, so the Forces box, which has three buttons,
    // gives false for 4.
    bool enabled(int i) { return box()->button(i) && box()->button(i)->isEnabled(); }
    QString status() const { return main->lblStatus->text().trimmed(); }
};

void setVector(VectorWindow& w, int n, float x, float y, float z = 0.0f)
{
    VectorRecord& v = w.Vector(n);
    v.X = x;
    v.Y = y;
    v.Z = z;
    // Must follow a change of components, or the other fields of the record would still belong to
    // the old vector.
    UpdateFromComponents(v);
}

// A Ctrl + left drag from (x1, y1) to (x2, y2) in window units.
void drawVector(frmApply2d& w, float x1, float y1, float x2, float y2)
{
    // The first argument is the stage of the drag: 1 for the press, 2 for the move and 3 for the
    // release. The release repeats the last point, so the vector ends where the move left it.
    w.HandleMouse2D(1, Qt::LeftButton, Qt::ControlModifier, x1, y1);
    w.HandleMouse2D(2, Qt::LeftButton, Qt::ControlModifier, x2, y2);
    w.HandleMouse2D(3, Qt::LeftButton, Qt::ControlModifier, x2, y2);
}

// The ball is 16 pixels wide and high, so its centre lies 8 pixels from its corner.
QPoint ballCentre(const frmApply2d& w) { return w.Shape1->pos() + QPoint(8, 8); }
QPoint tipPixel(const frmApply2d& w, float x, float y)
{
    const QPointF p = w.ToClientPixel(x, y);
    // Rounds to the nearest pixel and adds the corner of the client area, which gives the same
    // coordinates as the position of the ball.
    return w.ClientRect().topLeft() + QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

// Compares without a tolerance: a restored vector must hold the very values it had before, not
// values computed back through the steps.
bool same(const VectorRecord& a, const VectorRecord& b)
{
    return a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.Length == b.Length && a.Class == b.Class && a.TailX == b.TailX &&
           a.TailY == b.TailY && a.TailZ == b.TailZ && a.TipX == b.TipX && a.TipY == b.TipY && a.TipZ == b.TipZ;
}

const QString kTooSlow = QStringLiteral("The velocity and acceleration are too small.");
const QString kNetForce = QStringLiteral("The net force is too small.");

}  // namespace

class TestMotionKinds : public QObject {
    Q_OBJECT

private slots:
    void startingVectorsAndSettings_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<float>>("ends");  // tip x, y of places 1 to 3
        QTest::addColumn<int>("help");
        const QStringList run{"Axis Properties", "Run", "Step", "Reset"};
        QTest::newRow("acceleration") << 3 << run << QList<float>{5, 5, 5, 0, 0, -10} << 11;
        QTest::newRow("projectile") << 5 << run << QList<float>{5, 5, 5, 0, 0, -10} << 13;
        QTest::newRow("forces") << 7 << QStringList{"Axis Properties", "Change Mass", "Run"}
                                << QList<float>{5, 5, 5, 0, 0, 0} << 15;
    }
    void startingVectorsAndSettings()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, captions);
        QFETCH(QList<float>, ends);
        QFETCH(int, help);
        KindsFixture f;
        frmApply2d* w = f.open2D(kind);
        QCOMPARE(w->windowTitle(), state().ApplicationKindNames[std::size_t(kind)]);
        QCOMPARE(w->KindCaptions, captions);
        QCOMPARE(state().ToolBoxCommands, captions);
        QCOMPARE(frame::HelpContextOf(w), help);
        // Forces and the moving kinds are opposites here: Forces lets the user add vectors but not
        // move their bodies, while the other two do the reverse.
        QVERIFY(w->Flag(AllowNewVector) == (kind == 7));
        QVERIFY(!w->Flag(AllowBodyMove) == (kind == 7));
        QVERIFY(w->Flag(TailsAtOrigin));
        QVERIFY(w->VectorCount() >= 3);
        for (int n = 1; n <= 3; ++n) {
            // The three fixed places hold the velocity, the position and the acceleration, with
            // classes 3, 4 and 5. Other tests use the places 1, 2 and 3 directly and depend on
            // this order.
            QCOMPARE(w->Vector(n).Class, int16_t(n + 2));
            // Each vector takes two entries of the list: vector 3 reads entries 4 and 5.
            QCOMPARE(w->Vector(n).TipX, ends[2 * (n - 1)]);
            QCOMPARE(w->Vector(n).TipY, ends[2 * (n - 1) + 1]);
        }
        // The ball sits on the position's tip.
        QVERIFY(w->Shape1->isVisible());
        QCOMPARE(w->Shape1->size(), QSize(16, 16));
        QCOMPARE(ballCentre(*w), tipPixel(*w, 5, 0));
    }

    void firstStepOfAcceleration()
    {
        KindsFixture f;
        frmApply2d* w = f.open2D(3);
        f.press(*w, 3);
        QVERIFY(w->Flag(Running));
        const VectorRecord& p = w->Vector(2);
        // One step is 0.05 s. From (5, 0) with velocity (5, 5) and acceleration (0, -10), x
        // becomes 5 + 0.25 = 5.25 and y becomes 0.25 - 10 * 0.0025 / 2 = 0.2375.
        QCOMPARE(p.TipX, 5.25f);
        QCOMPARE(p.TipY, 0.2375f);
        QCOMPARE(p.TailX, 0.0f);
        const VectorRecord& v = w->Vector(1);
        QCOMPARE(v.X, 5.0f);
        // The velocity falls by 10 * 0.05 = 0.5 in the step, from 5 to 4.5. Its tail moves to the
        // ball, so its tip is the ball's place plus the components.
        QCOMPARE(v.Y, 4.5f);
        QCOMPARE(v.TailX, p.TipX);
        QCOMPARE(v.TailY, p.TipY);
        QCOMPARE(v.TipY, p.TipY + 4.5f);
        // The acceleration stays where it is.
        QCOMPARE(w->Vector(3).TailX, 0.0f);
        QCOMPARE(f.status(), QStringLiteral("Time = 0.05 seconds"));
        QVERIFY(f.enabled(4));

        // The path is drawn from the start, in the colour of the position, in front of
        // the vectors: a point further along it holds that colour.
        const frame::ColorRef path = ColorFromTriple(state().ClassColorTable[4]);
        const float t = 1.0f;
        // At t = 1 this is the point (10, 0), well beyond the ball after a single step, so its
        // colour can only come from a path drawn ahead.
        const QPointF at = w->ToClientPixel(5 + 5 * t, 5 * t - 5 * t * t);
        QCOMPARE(w->canvas().Point(w->canvas().FromPixelX(at.x()), w->canvas().FromPixelY(at.y())), path);

        // While stepping the vectors cannot be dragged and the window does not close.
        const VectorRecord before = w->Vector(1);
        // Pressed exactly on the velocity's tip, where a drag would start if the window were idle.
        w->HandleMouse2D(1, Qt::LeftButton, {}, v.TipX, v.TipY);
        w->HandleMouse2D(3, Qt::LeftButton, {}, 30, 20);
        QVERIFY(same(w->Vector(1), before));
        // The refusal to close may put up a message, so an answer is ready for it.
        f.dialogs.answers << frame::vbOK;
        QVERIFY(!static_cast<VectorWindowLink*>(w)->QueryUnload());
    }

    void projectileStepMovesAccelerationWithTheBall()
    {
        KindsFixture f;
        frmApply2d* w = f.open2D(5);
        f.press(*w, 3);
        f.press(*w, 3);
        const VectorRecord& p = w->Vector(2);
        QCOMPARE(p.TipX, 5.5f);  // no acceleration across: 0.25 per step
        // After two steps t is 0.1: y = 5 * 0.1 - 10 * 0.01 / 2 = 0.45, and the vertical velocity
        // has dropped from 5 to 4.
        QCOMPARE(p.TipY, 0.5f - 5.0f * 0.01f);
        QCOMPARE(w->Vector(1).X, 5.0f);
        QCOMPARE(w->Vector(1).Y, 4.0f);
        const VectorRecord& a = w->Vector(3);
        QCOMPARE(a.TailX, p.TipX);
        QCOMPARE(a.TailY, p.TipY);
        QCOMPARE(a.TipY, p.TipY - 10.0f);
        f.press(*w, 4);
        // While stepping, this kind carries the acceleration along with the ball; Reset has to
        // bring its tail back to the origin.
        QCOMPARE(w->Vector(3).TailX, 0.0f);
        QCOMPARE(w->Vector(3).TipY, -10.0f);
    }

    void stepStepResetRestores()
    {
        KindsFixture f;
        frmApply2d* w = f.open2D(3);
        // A velocity other than the starting one, so the test can tell whether Reset restores what
        // the user had set or merely the defaults.
        setVector(*w, 1, 7, 3);
        w->Paint();
        // Copies, not references: the steps change the records in place, and the old values are
        // needed for the comparison after Reset.
        const VectorRecord v = w->Vector(1);
        const VectorRecord p = w->Vector(2);
        f.press(*w, 3);
        f.press(*w, 3);
        QVERIFY(!same(w->Vector(2), p));
        f.press(*w, 4);
        QVERIFY(same(w->Vector(1), v));
        QVERIFY(same(w->Vector(2), p));
        QVERIFY(!w->Flag(Running));
        QVERIFY(!w->Flag(ResetRequested));
        QVERIFY(w->Flag(TailsAtOrigin));
        QVERIFY(!f.enabled(4));
        QVERIFY(f.enabled(2) && f.enabled(3));
        QCOMPARE(ballCentre(*w), tipPixel(*w, p.TipX, p.TipY));

        // Dragging works again, and keeps what it changed.
        w->HandleMouse2D(1, Qt::LeftButton, {}, v.TipX, v.TipY);
        w->HandleMouse2D(2, Qt::LeftButton, {}, 10, 10);
        w->HandleMouse2D(3, Qt::LeftButton, {}, 10, 10);
        w->Paint();
        QCOMPARE(w->Vector(1).X, 10.0f);
        QCOMPARE(w->Vector(1).Y, 10.0f);
    }

    void resetBeforeAnyStartChangesNothing()
    {
        KindsFixture f;
        frmApply2d* w = f.open2D(3);
        // A newly built tool box offers Reset.
        QVERIFY(f.enabled(4));
        // The complete list is copied, so an added or lost vector would be noticed as well as a
        // changed one.
        const VectorList before = w->VectorList;
        f.press(*w, 4);
        QCOMPARE(w->VectorCount(), int(before.size()));
        for (int n = 1; n <= w->VectorCount(); ++n) QVERIFY(same(w->Vector(n), before[std::size_t(n - 1)]));
        QVERIFY(!w->Flag(Running) && !w->Flag(ResetRequested));
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void runsToTheEdgeThenRestores()
    {
        KindsFixture f;
        frmApply2d* w = f.open2D(3);
        const VectorRecord p = w->Vector(2);
        // Events run during the run: timers fire at every step, and another window that
        // asks for a repaint gets it.
        frmApply2d* other = f.open2D(1);
        // Opening the second window made it the active one and gave the tool box its buttons. The
        // first window has to be active again, with its own buttons, before Run is pressed.
        f.main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        f.box()->RebuildToolBox();
        struct PaintCounter : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint) ++count;
                // Returning false passes the event on, so the window still paints and is merely
                // counted.
                return false;
            }
        } otherPaints;
        other->installEventFilter(&otherPaints);
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (!w->Flag(Running)) return;
            ++ticks;
            // update() just asks for a paint; it is carried out when events are handled. The count
            // therefore grows only if the run really lets events through between its steps.
            other->update();
        });
        tick.start(0);
        QCoreApplication::processEvents();
        // Paints left over from opening the windows are handled first and then dropped from the
        // count.
        otherPaints.count = 0;
        f.press(*w, 2);
        tick.stop();
        // The run has 61 steps, so a lower bound of 60 asks for about one round of events per step
        // and leaves room for one without a tick.
        QVERIFY(ticks >= 60);
        QVERIFY(otherPaints.count >= 60);
        // y = 5t - 5t^2 passes -30 at t = 3: the first step outside is the 61st.
        QCOMPARE(f.status(), QStringLiteral("Time = 3.05 seconds"));
        QVERIFY(!w->Flag(Running) && !w->Flag(RunRequested));
        QVERIFY(same(w->Vector(2), p));
        QVERIFY(f.enabled(1) && f.enabled(2) && f.enabled(3));
        QVERIFY(!f.enabled(4));
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // A slow run keeps the pace of its time only for a while: velocity (0.11, 0) needs
    // over 400 s of its own time to reach the edge, but holds the program for at most
    // about 10 s; the remaining steps run without waiting and still repaint.
    void aSlowRunEndsInReasonableTime()
    {
        KindsFixture f;
        frmApply2d* w = f.open2D(3);
        // Just above the least speed of 0.1 across, so the run is accepted but takes very long to
        // leave the window.
        setVector(*w, 1, 0.11f, 0);
        setVector(*w, 3, 0, 0);
        w->Paint();
        int paints = 0;
        w->onMessage = [&paints](int16_t n) {
            if (n == MsgAfterPaint) ++paints;
        };
        const double start = f.clock.time;
        f.press(*w, 2);
        // Measured on the fixture's clock, so this is the time the run spent waiting, not the time
        // the test takes.
        const double held = f.clock.time - start;
        QVERIFY2(held <= 15.0, qPrintable(QString::number(held)));
        QVERIFY(held >= 9.9);  // the first 10 s at the pace of the time shown
        // x = 5 + 0.11 t passes 50 after t = 409.09 (the time adds up 0.05 s steps in
        // single precision).
        QVERIFY2(f.status().startsWith(QStringLiteral("Time = 409.1")), qPrintable(f.status()));
        // 409.1 s in steps of 0.05 s are 8182 steps, and each has to paint even after the waiting
        // has stopped.
        QVERIFY(paints >= 8182);
        QVERIFY(!w->Flag(Running) && !w->Flag(RunRequested));
        QCOMPARE(w->Vector(2).TipX, 5.0f);
    }

    void buttonsDuringARunAreIgnored_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("Run") << 2;
        QTest::newRow("Step") << 3;
        QTest::newRow("Reset") << 4;
    }
    void buttonsDuringARunAreIgnored()
    {
        QFETCH(int, button);
        KindsFixture f;
        frmApply2d* w = f.open2D(3);
        const VectorRecord p = w->Vector(2);
        // Starts at a value that the test does not accept, so a timer that never fired during the
        // run would fail the check below.
        float timeAfter = -1.0f;
        int pressed = 0;
        QTimer during;
        QObject::connect(&during, &QTimer::timeout, [&] {
            // The timer fires many times during a run, but a single press is enough; the counter
            // keeps the later ticks out.
            if (!w->Flag(Running) || pressed) return;
            ++pressed;
            // Straight to the kind, as a rebuilt tool box's enabled button would.
            const float before = RunStateOf(*w).RunTime;
            w->MessageArg1 = button;
            w->SendApplicationMessage(MsgToolBoxButton);
            // An ignored button leaves the run's time untouched. A Step taken here would give
            // 0.05, and a second run started inside the first would give more.
            timeAfter = RunStateOf(*w).RunTime - before;
        });
        during.start(0);
        f.press(*w, 2);
        QCOMPARE(pressed, 1);
        QCOMPARE(timeAfter, 0.0f);
        // The same end time as a run without a press: the extra button neither added a step nor
        // cut the run short.
        QCOMPARE(f.status(), QStringLiteral("Time = 3.05 seconds"));
        QVERIFY(same(w->Vector(2), p));
        QVERIFY(!w->Flag(Running));
    }

    void refusalBoundary_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<float>("vx");
        QTest::addColumn<float>("vy");
        QTest::addColumn<float>("ay");
        QTest::addColumn<bool>("refused");
        // The default window is 100 wide and 60 high: a tenth and 0.06 per mille.
        QTest::newRow("still") << 3 << 0.0f << 0.0f << 0.0f << true;
        // Values exactly on the bound are still refused, so a run needs at least one of them above
        // it. The negative acceleration shows that its size counts, not its sign.
        QTest::newRow("on the bound") << 3 << 0.1f << 0.06f << -0.06f << true;
        QTest::newRow("just across") << 3 << 0.11f << 0.0f << 0.0f << false;
        QTest::newRow("just up") << 3 << 0.0f << 0.07f << 0.0f << false;
        QTest::newRow("falling") << 3 << 0.0f << 0.0f << -0.07f << false;
        QTest::newRow("projectile still") << 5 << 0.0f << 0.0f << 0.0f << true;
    }
    void refusalBoundary()
    {
        QFETCH(int, kind);
        QFETCH(float, vx);
        QFETCH(float, vy);
        QFETCH(float, ay);
        QFETCH(bool, refused);
        KindsFixture f;
        frmApply2d* w = f.open2D(kind);
        setVector(*w, 1, vx, vy);
        setVector(*w, 3, 0, ay);
        // Near the corner, so that an accepted run soon ends.
        w->XMin = -50.0 + 4.0;
        // The window is shifted to x from -46 to 54 and y from -0.5 to 59.5. It stays 100 by 60,
        // so the bounds stay as they were, and the ball at (53.8, 59.4) is 0.2 from the right edge
        // and 0.1 from the top.
        w->XMax = 50.0 + 4.0;
        w->YMin = -30.0 + 29.5;
        w->YMax = 30.0 + 29.5;
        setVector(*w, 2, 53.8f, 59.4f);
        w->Paint();
        f.press(*w, 2);
        QCOMPARE(f.dialogs.messages.size(), refused ? 1 : 0);
        if (refused) {
            QVERIFY(f.dialogs.messages[0].prompt.startsWith(kTooSlow));
            QCOMPARE(f.dialogs.messages[0].title, frame::AppInfo().AppName);
            QVERIFY(f.dialogs.messages[0].style & frame::vbExclamation);
            // A refused run must not have taken a step, so no time may appear in the status line.
            QVERIFY(!f.status().startsWith(QStringLiteral("Time")));
        } else {
            QVERIFY(f.status().startsWith(QStringLiteral("Time")));
        }
        QVERIFY(!w->Flag(Running) && !w->Flag(RunRequested));
    }

    void runFromSteppingIsRefusedWhenTooSlow()
    {
        KindsFixture f;
        frmApply2d* w = f.open2D(3);
        setVector(*w, 1, 0, 0);
        setVector(*w, 3, 0, 0);
        w->Paint();
        // A step with no speed: its path stays on the ball.
        f.press(*w, 3);
        // The speed limit applies to Run, not to Step, so a ball at rest can be stepped.
        QVERIFY(w->Flag(Running));
        f.press(*w, 2);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].prompt.startsWith(kTooSlow));
        // Still stepping, and Reset still ends it.
        QVERIFY(w->Flag(Running));
        // The refused request has to be withdrawn while the stepping state stays, or the window
        // would be left waiting for a run that never starts.
        QVERIFY(!w->Flag(RunRequested));
        QVERIFY(f.enabled(4));
        f.press(*w, 4);
        QVERIFY(!w->Flag(Running));
        QCOMPARE(w->Vector(2).TipX, 5.0f);
    }

    void reactivationDisablesResetOnlyWhenIdle()
    {
        KindsFixture f;
        frmApply2d* w = f.open2D(3);
        w->ActivateSteps();
        QVERIFY(!f.enabled(4));
        f.press(*w, 2 + 1);
        // Activating a window again while it is being stepped must leave Reset enabled, since it
        // is the way back to the saved vectors.
        w->ActivateSteps();
        QVERIFY(f.enabled(4));

        // After a window of another kind the buttons are built again, all enabled.
        frmApply2d* forces = f.open2D(7);
        w->ActivateSteps();
        f.box()->RebuildToolBox();
        for (int i = 1; i <= 4; ++i) QVERIFY(f.enabled(i));
        // An idle Forces window keeps its Run.
        forces->ActivateSteps();
        f.box()->RebuildToolBox();
        forces->ActivateSteps();
        // Button 3 is Step for the moving kinds but Run for Forces, so what activation does to the
        // buttons has to depend on the kind.
        QVERIFY(f.enabled(3));
    }

    void repliesOfTheKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("cls");
        QTest::addColumn<bool>("mayDrag");
        QTest::newRow("acceleration") << 3 << 5 << true;
        QTest::newRow("projectile velocity") << 5 << 3 << true;
        QTest::newRow("projectile acceleration") << 5 << 5 << false;
        QTest::newRow("forces force") << 7 << 9 << true;
        QTest::newRow("forces velocity") << 7 << 3 << true;
        QTest::newRow("forces acceleration") << 7 << 5 << false;
        QTest::newRow("forces net force") << 7 << 2 << false;
    }
    void repliesOfTheKinds()
    {
        QFETCH(int, kind);
        QFETCH(int, cls);
        QFETCH(bool, mayDrag);
        KindsFixture f;
        frmApply2d* w = f.open2D(kind);
        int n = 0;
        // Stops at the first vector of the wanted class, because the condition also ends the loop
        // once n is set.
        for (int i = 1; i <= w->VectorCount() && !n; ++i) {
            if (w->Vector(i).Class == cls) n = i;
        }
        if (!n) {
            // A new Forces window holds no force yet, so a vector of the class is added when the
            // search finds none.
            AppendVector2D(w->VectorList, 0, 0, 3, 4, int16_t(cls));
            n = w->VectorCount();
        }
        w->MessageArg1 = n;
        w->SendApplicationMessage(MsgMayDrag);
        // The same field carries question and answer: it goes in as the vector's number and comes
        // back as -1 if the vector may not be dragged.
        QCOMPARE(w->MessageArg1.toInt() != -1, mayDrag);
    }

    void allowedClasses()
    {
        KindsFixture f;
        frmApply2d* motion = f.open2D(3);
        motion->SendApplicationMessage(MsgAllowedClasses);
        for (int c = 0; c <= VectorClassCount; ++c) QVERIFY(!IsTrueValue(state().AllowedClasses.value(c)));
        frmApply2d* forces = f.open2D(7);
        forces->SendApplicationMessage(MsgAllowedClasses);
        // Forces allows class 9 alone. The answer lies in the shared state, so the second message
        // must also overwrite what the moving kind left there.
        for (int c = 0; c <= VectorClassCount; ++c) QCOMPARE(IsTrueValue(state().AllowedClasses.value(c)), c == 9);
    }

    void acceleration3DStopsAfter49Steps()
    {
        KindsFixture f;
        Window3D* w = f.open3D(4);
        QCOMPARE(w->Vector(3).Y, -9.8f);
        // The starting velocity is (5, 5, 5), whose squares add up to 75.
        QCOMPARE(w->Vector(1).Length, std::sqrt(75.0f));
        QVERIFY(w->ballShown);
        const VectorRecord p = w->Vector(2);
        int steps = 0;
        QTimer count;
        float lastTime = 0.0f;
        QObject::connect(&count, &QTimer::timeout, [&] {
            const float t = RunStateOf(*w).RunTime;
            // The timer can fire more than once between two steps, so a step is counted only when
            // the run's time has changed.
            if (w->Flag(Running) && t != lastTime) {
                ++steps;
                lastTime = t;
            }
        });
        count.start(0);
        f.press(*w, 2);
        // 49 steps of 0.05 s give the 2.45 s of the status line.
        QCOMPARE(steps, 49);
        QCOMPARE(f.status(), QStringLiteral("Time = 2.45 seconds"));
        QVERIFY(w->BallInside());  // it stopped on time, not at an edge
        QVERIFY(same(w->Vector(2), p));
        QVERIFY(!w->Flag(Running));
        QVERIFY(w->dots > 0);
        QVERIFY(f.dialogs.messages.isEmpty());

        // No refusal in 3D: a still ball still runs out its time.
        setVector(*w, 1, 0, 0, 0);
        setVector(*w, 3, 0, 0, 0);
        f.press(*w, 2);
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.status(), QStringLiteral("Time = 2.45 seconds"));
    }

    void acceleration3DStep()
    {
        KindsFixture f;
        Window3D* w = f.open3D(4);
        f.press(*w, 3);
        const VectorRecord& p = w->Vector(2);
        QCOMPARE(p.TipX, 5.25f);
        // y = 0.25 - 9.8 * 0.0025 / 2 = 0.23775. No acceleration acts along x and z, so both
        // simply grow by 0.25.
        QCOMPARE(p.TipY, 0.25f - 9.8f * 0.05f * 0.05f / 2.0f);
        QCOMPARE(p.TipZ, 0.25f);
        QCOMPARE(w->Vector(1).Z, 5.0f);
        QCOMPARE(w->Vector(1).TailZ, p.TipZ);
        // The camera followed: vector 2 was projected again.
        QCOMPARE(w->camera.CameraVectors.size(), std::size_t(w->VectorCount()));
        f.press(*w, 4);
        QCOMPARE(w->Vector(2).TipX, 5.0f);
        QVERIFY(!w->Flag(Running));
    }

    void crossProduct()
    {
        KindsFixture f;
        Window3D* w = f.open3D(6);
        QCOMPARE(frame::HelpContextOf(w), 14);
        QVERIFY(!w->Flag(AllowNewVector) && !w->Flag(AllowBodyMove));
        QVERIFY(w->Flag(ShowCoordinates));
        QCOMPARE(w->VectorCount(), 3);
        const VectorRecord& c = w->Vector(3);
        QCOMPARE(c.Class, ClassCrossProduct);
        QCOMPARE(c.X, -54.0f);
        QCOMPARE(c.Y, -28.0f);
        QCOMPARE(c.Z, 114.0f);
        QCOMPARE(c.TipZ, 114.0f);
        // The squares of the components, 2916 + 784 + 12996, add up to 16696.
        QCOMPARE(c.Length, std::sqrt(16696.0f));
        // The product is projected in the paint that made it.
        QCOMPARE(w->camera.ProjectedVectors.size(), std::size_t(3));

        // Re-Calculate after editing A and B.
        setVector(*w, 1, 1, 0, 0);
        setVector(*w, 2, 0, 1, 0);
        f.press(*w, 2);
        // Button 2 replaces the old product instead of adding another one, so there are still
        // three vectors.
        QCOMPARE(w->VectorCount(), 3);
        QCOMPARE(w->Vector(3).X, 0.0f);
        QCOMPARE(w->Vector(3).Y, 0.0f);
        QCOMPARE(w->Vector(3).Z, 1.0f);
        QCOMPARE(w->Vector(3).Length, 1.0f);

        // A product beyond the Single range is held at its end: never infinite.
        setVector(*w, 1, 1e20f, 0, 0);
        setVector(*w, 2, 0, 1e20f, 0);
        f.press(*w, 2);
        const float most = std::numeric_limits<float>::max();
        QCOMPARE((QList<float>{w->Vector(3).Z, w->Vector(3).TipZ, w->Vector(3).Length}), (QList<float>{most, most, most}));
        setVector(*w, 1, 1, 0, 0);
        setVector(*w, 2, 0, 1, 0);
        f.press(*w, 2);

        // A product made Normal stays; the next paint makes a new one.
        w->Vector(3).Class = ClassNormal;
        // A paint is enough to make the new product; no button is pressed.
        w->Redraw();
        QCOMPARE(w->VectorCount(), 4);
        QCOMPARE(w->Vector(4).Class, ClassCrossProduct);
        QCOMPARE(w->Vector(4).Z, 1.0f);
        QCOMPARE(w->Vector(3).Class, ClassNormal);
    }

    // The same kinds in the program's own 3D window.
    void acceleration3DInTheWindow()
    {
        KindsFixture f;
        frmApply3d* w = f.openReal3D(4);
        QCOMPARE(w->windowTitle(), QStringLiteral("Acceleration - 3D"));
        QCOMPARE(frame::HelpContextOf(w), 12);
        auto* ball = w->findChild<QWidget*>(QStringLiteral("Shape1"));
        QVERIFY(ball);
        QVERIFY(ball->isVisible());
        // Index 1 is vector 2, the position. The ball is compared with its projected end, rounded
        // to a pixel in the same way as in 2D.
        const ProjectedArrow& p2 = w->Camera.ProjectedVectors.at(1);
        const QPointF tip = w->ToClientPixel(p2.EndX, p2.EndY);
        QCOMPARE(ball->pos() + QPoint(8, 8), w->ClientRect().topLeft() + QPoint(int(std::lround(tip.x())), int(std::lround(tip.y()))));

        f.press(*w, 3);
        QCOMPARE(w->Vector(2).TipX, 5.25f);
        QCOMPARE(w->Vector(2).TipZ, 0.25f);
        QCOMPARE(f.status(), QStringLiteral("Time = 0.05 seconds"));
        // The path is drawn in the position's colour somewhere in the picture.
        const frame::ColorRef path = ColorFromTriple(state().ClassColorTable[4]);
        // The place on the path at t = 1: x = 10, y = 5 - 9.8 / 2 = 0.1 and z = 5. The projection
        // may give nothing, so it is checked before it is used.
        const auto end = ProjectWorldPoint(w->Camera, 5 + 5 * 1.0f, 5 * 1.0f - 4.9f, 5 * 1.0f);
        QVERIFY(end);
        QCOMPARE(w->canvas().Point(end->X, end->Y), path);
        f.press(*w, 4);
        QCOMPARE(w->Vector(2).TipX, 5.0f);

        const VectorRecord p = w->Vector(2);
        f.press(*w, 2);
        QCOMPARE(f.status(), QStringLiteral("Time = 2.45 seconds"));
        QVERIFY(same(w->Vector(2), p));
        QVERIFY(!w->Flag(Running));
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void crossProductInTheWindow()
    {
        KindsFixture f;
        frmApply3d* w = f.openReal3D(6);
        QCOMPARE(w->windowTitle(), QStringLiteral("Cross Products - 3D"));
        QCOMPARE(w->VectorCount(), 3);
        QCOMPARE(w->Vector(3).Class, ClassCrossProduct);
        QCOMPARE(w->Vector(3).X, -54.0f);
        QCOMPARE(w->Vector(3).Y, -28.0f);
        QCOMPARE(w->Vector(3).Z, 114.0f);
        // Projected in the paint that made it.
        QCOMPARE(w->Camera.ProjectedVectors.size(), std::size_t(3));
        setVector(*w, 1, 1, 0, 0);
        setVector(*w, 2, 0, 1, 0);
        f.press(*w, 2);
        QCOMPARE(w->Vector(3).Z, 1.0f);
        QCOMPARE(w->Vector(3).Length, 1.0f);
    }

    // A lone force lies under its net force and the acceleration of mass 1, which come
    // before it in the list: the right click still reaches the force, and it can be
    // deleted; the computed vectors cannot.
    void aLoneForceCanBeDeleted()
    {
        KindsFixture f;
        frmApply2d* w = f.open2D(7);
        drawVector(*w, 0, 0, 20, 0);
        w->Paint();
        const int force = w->VectorCount();
        QCOMPARE(w->Vector(force).Class, ClassForce);
        // With mass 1 the acceleration equals the force, so both arrows cover the same line from
        // the origin.
        QCOMPARE(w->Vector(3).X, 20.0f);  // the acceleration on it
        bool deletable = false;
        // Set up before the mouse events, because an open popup menu holds up the code that showed
        // it. The callback notes whether Delete is offered while the menu is open.
        arrowlab::testing::whenMenuOpens(QStringLiteral("mnuVectorProp"), QStringLiteral("mnuVectorDelete"),
                                         [&](QMenu*) { deletable = Popups().mnuVectorDelete->isEnabled(); });
        // The point (15, 0) is on the shaft of the arrow from 0 to 20, away from its tip, so it
        // hits all of the overlapping vectors.
        arrowlab::testing::mouse(*w, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, 15.0f, 0.0f);
        arrowlab::testing::mouse(*w, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, 15.0f, 0.0f);
        QVERIFY(deletable);
        QCOMPARE(w->CurrentVector, int16_t(force));
        QCOMPARE(w->VectorCount(), force - 1);
        for (const VectorRecord& v : w->VectorList) QVERIFY(v.Class != ClassForce);
        QCOMPARE(w->Vector(3).X, 0.0f);  // no force left, no acceleration
    }

    void forcesOneForce()
    {
        KindsFixture f;
        frmApply2d* w = f.open2D(7);
        drawVector(*w, 0, 0, 10, 0);
        QCOMPARE(w->Vector(w->VectorCount()).Class, ClassForce);
        // Button 1 is OK, with 2 typed as the mass. The force of 10 then gives an acceleration of
        // 10 / 2 = 5 at the next paint.
        f.dialogs.msgBoxExAnswers << frame::testing::MsgBoxExAnswer{1, QStringLiteral("2")};
        f.press(*w, 2);
        QCOMPARE(RunStateOf(*w).ObjectMass, int16_t(2));
        w->Paint();
        QCOMPARE(w->Vector(3).X, 5.0f);
        QCOMPARE(w->Vector(3).Y, 0.0f);
        // The net force.
        int net = 0;
        for (int i = 1; i <= w->VectorCount(); ++i) {
            // The net force is looked up by its class, so the test does not depend on its place in
            // the list.
            if (w->Vector(i).Class == ClassResultant) net = i;
        }
        QVERIFY(net);
        QCOMPARE(w->Vector(net).X, 10.0f);

        VectorRecord first;
        QTimer during;
        bool seen = false;
        QObject::connect(&during, &QTimer::timeout, [&] {
            if (!w->Flag(Running) || seen) return;
            seen = true;
            // A copy taken at the first tick of the run, since the run goes on moving the record
            // and restores it at the end.
            first = w->Vector(2);
            QVERIFY(!f.enabled(3));
        });
        during.start(0);
        f.press(*w, 3);
        QVERIFY(seen);
        // The values after a single step: 5 + 5 * 0.05 + 5 * 0.0025 / 2 = 5.25625. Events must
        // therefore be handled after the first step and before the second.
        QCOMPARE(first.TipX, 5.25625f);
        QCOMPARE(first.TipY, 0.25f);
        QVERIFY(!w->Flag(Running));
        QCOMPARE(w->Vector(2).TipX, 5.0f);
        QCOMPARE(w->Vector(3).TailX, 0.0f);
        QVERIFY(f.enabled(3));
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void forcesRefusals_data()
    {
        QTest::addColumn<bool>("withForce");
        QTest::addColumn<int>("mass");
        QTest::addColumn<float>("vx");
        QTest::addColumn<bool>("refused");
        // A moving ball is still refused when there is no force. With a force present, the
        // acceleration of 10 / 32767 is tiny, and it depends on the velocity whether the run is
        // accepted.
        QTest::newRow("no force, moving") << false << 1 << 5.0f << true;
        QTest::newRow("huge mass, at rest") << true << 32767 << 0.0f << true;
        QTest::newRow("huge mass, moving") << true << 32767 << 5.0f << false;
    }
    void forcesRefusals()
    {
        QFETCH(bool, withForce);
        QFETCH(int, mass);
        QFETCH(float, vx);
        QFETCH(bool, refused);
        KindsFixture f;
        frmApply2d* w = f.open2D(7);
        if (withForce) drawVector(*w, 0, 0, 10, 0);
        // Set directly, without the dialog; 32767 is the largest mass the 16-bit field can hold.
        // The paint below works out the acceleration from it before Run is pressed.
        RunStateOf(*w).ObjectMass = int16_t(mass);
        setVector(*w, 1, vx, 0);
        w->Paint();
        f.press(*w, 3);
        QCOMPARE(f.dialogs.messages.size(), refused ? 1 : 0);
        if (refused) QCOMPARE(f.dialogs.messages[0].prompt.left(kNetForce.size()), kNetForce);
        QVERIFY(!w->Flag(Running) && !w->Flag(RunRequested));
    }

    void changeMass_data()
    {
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("mass");
        QTest::addColumn<int>("refusals");
        QTest::newRow("whole") << QList<int>{1} << QStringList{"7"} << 7 << 0;
        // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
        QTest::newRow("half down to even") << QList<int>{1} << QStringList{"2.5"} << 2 << 0;
        QTest::newRow("half up to even") << QList<int>{1} << QStringList{"3.5"} << 4 << 0;
        QTest::newRow("zero, then 3") << QList<int>{1, 1} << QStringList{"0", "3"} << 3 << 1;
        // The two lists run side by side, one entry for each time the dialog opens. Here -3 is
        // refused, then Cancel drops the 9 and the old mass of 1 stays.
        QTest::newRow("negative, then cancel") << QList<int>{1, 2} << QStringList{"-3", "9"} << 1 << 1;
        QTest::newRow("cancel") << QList<int>{2} << QStringList{"5"} << 1 << 0;
        QTest::newRow("no number") << QList<int>{1} << QStringList{"heavy"} << 1 << 0;
        // 40000 does not fit in 16 bits. Like text that is no number, it leaves the mass at 1
        // without a message; only a mass that is zero or negative brings one up and asks again.
        QTest::newRow("beyond 16 bits") << QList<int>{1} << QStringList{"40000"} << 1 << 0;
        QTest::newRow("no number, cancelled") << QList<int>{2} << QStringList{"-"} << 1 << 0;
    }
    void changeMass()
    {
        QFETCH(QList<int>, buttons);
        QFETCH(QStringList, typed);
        QFETCH(int, mass);
        QFETCH(int, refusals);
        KindsFixture f;
        frmApply2d* w = f.open2D(7);
        for (int i = 0; i < buttons.size(); ++i)
            f.dialogs.msgBoxExAnswers << frame::testing::MsgBoxExAnswer{int16_t(buttons[i]), typed[i]};
        f.press(*w, 2);
        QCOMPARE(RunStateOf(*w).ObjectMass, int16_t(mass));
        // One dialog for the press and one more after each refusal.
        QCOMPARE(f.dialogs.msgBoxExRequests.size(), refusals + 1);
        const frame::MsgBoxExRequestRecord& r = f.dialogs.msgBoxExRequests[0];
        QCOMPARE(r.Prompt, QStringLiteral("Enter the new mass of the object (kg):"));
        QCOMPARE(r.Title, QStringLiteral("Enter new mass"));
        QCOMPARE(r.InputText, QStringLiteral("1"));
        QCOMPARE(r.Button1Caption, QStringLiteral("&OK"));
        QCOMPARE(r.Button2Caption, QStringLiteral("&Cancel"));
        QCOMPARE(f.dialogs.messages.size(), refusals);
        for (const auto& m : f.dialogs.messages) {
            QCOMPARE(m.prompt, QStringLiteral("The mass of the object must be greater than 0 kg!!"));
            QVERIFY(m.style & frame::vbExclamation);
        }
        // Asked again with the old mass.
        if (refusals) QCOMPARE(f.dialogs.msgBoxExRequests[1].InputText, QStringLiteral("1"));
    }
};

QTEST_MAIN(TestMotionKinds)
#include "tst_motionkinds.moc"
