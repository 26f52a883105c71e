/*
 * Turns mouse clicks in the Experimenter window into objects, a light ray and a run of that ray.
 * The shared EditorMode decides what a click does: in 0 it opens the menu of the object under it,
 * in 1 it adds a vertex, in 3 it sets a point of the ray. The last vertex stores the object and
 * returns to mode 0, which ends the waiting draw command. The second ray point enters RunLoop,
 * which waits for the Run Window's requests and traces the ray in batches. Message boxes and event
 * pumping can close the window in the middle of a handler, so unloaded_ is tested after them.
 */
#include "experimenter.h"

#include "game.h"

#include "experimentcommands.h"
#include "gowindow.h"
#include "popupmenus.h"
#include "raybench.h"
#include "scenewindows.h"
#include "toolbar.h"

#include "dialogs.h"
#include "expfile.h"
#include "geometry.h"
#include "helpers.h"
#include "inifile.h"
#include "mdiwindows.h"
#include "msgboxex.h"
#include "numbers.h"
#include "pacing.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/windows.h"
#include "programicon.h"
#include "raystep.h"
#include "scene.h"
#include "scenedraw.h"
#include "sceneedit.h"
#include "state.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include <cmath>

namespace raybench {

using frame::platform::TwipsToPixelsX;
using frame::platform::TwipsToPixelsY;

namespace {

// The one open Experimenter. It becomes null by itself if the widget is deleted, but closing
// clears it earlier, while the object may still exist.
QPointer<Experimenter> current;
int runLoopDepth = 0;  // run loops on the stack (one, unless a run was started inside another)

const QString kTitle = QStringLiteral("Raybench");
const QString kRunLogSection = QStringLiteral("Running Experiment");
constexpr frame::ColorRef Black = frame::RGB(0, 0, 0);

// A number as the texts show it: 2, 6.5, 123.75.
QString numberText(double v) { return QString::number(v, 'g', 15); }
// A float needs its own conversion: 6.3 widened to double and shown with 15 digits would read
// 6.30000019073486.
QString numberText(float v) { return frame::SingleToText(v); }

// Limits values beyond 16 bits instead of letting them wrap: 40000 becomes 32767 and -40000
// becomes -32768.
int16_t pixel(double v)
{
    const auto r = frame::ToInt16(v);
    return r ? *r : static_cast<int16_t>(v < 0 ? -32768 : 32767);
}

}  // namespace

Experimenter::Experimenter(QWidget* parent) : frame::CanvasWidget(parent, SceneColors::Background)
{
    setObjectName(QStringLiteral("Experimenter"));
    setWindowTitle(QStringLiteral("Experimenter"));
    setWindowIcon(frame::ProgramIcon());
    // Without tracking, Qt reports moves only while a button is held, and the status text could
    // not follow the cursor.
    setMouseTracking(true);
    // The window must be able to hold the keyboard focus, or R and Esc would not reach it.
    setFocusPolicy(Qt::StrongFocus);
    frame::Canvas& c = canvas();
    c.SetScaleMode(frame::vbPixels);
    c.SetFillStyle(frame::vbFSSolid);
    c.SetFillColor(SceneColors::TransparentFill);
    frame::SetHelpContext(this, 8);
}

Experimenter::~Experimenter()
{
    // Deleted without a close (its main window goes): the state only, since the main
    // window's menus and toolbar may already be gone.
    if (unloaded_) return;
    unloaded_ = true;
    if (current == this) current = nullptr;
    ExperimentScene().clear();
    // Mode 0 also releases a draw command that is still waiting for clicks.
    state().EditorMode = 0;
}

// Once added to the MDI area the widget's parent is its frame window; before that the result is
// null, which callers have to allow for.
QMdiSubWindow* Experimenter::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

QSize Experimenter::OuterSizeTwips() const
{
    const QWidget* outer = subWindow() ? static_cast<const QWidget*>(subWindow()) : this;
    return QSize(frame::platform::PixelsToTwipsX(outer->width()), frame::platform::PixelsToTwipsY(outer->height()));
}

void Experimenter::SetOuterSizeTwips(int width, int height)
{
    const QSize size = UsableOuterSize(subWindow(), QSize(TwipsToPixelsX(width), TwipsToPixelsY(height)));
    if (QMdiSubWindow* sub = subWindow())
        frame::SetMdiChildSize(sub, size);
    else
        resize(size);
}

void Experimenter::Redraw() { RedrawScene(this); }

void Experimenter::ClearDrawPoints()
{
    // Vertices are numbered from 1, so entry 0 is a filler. An empty drawing is therefore one
    // entry with a count of 0.
    DrawPoints.assign(1, QPointF());
    DrawPointCount = 0;
}

void Experimenter::SetCrosshair(bool on)
{
    if (on)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
}

void Experimenter::TakeFocus()
{
    if (unloaded_) return;
    if (QMdiSubWindow* sub = subWindow()) {
        // Activating the frame can run Activate through the signal connected in ShowExperimenter,
        // and that sets the toolbar buttons. Commands that want the buttons disabled have to do it
        // after this call.
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    }
    setFocus(Qt::OtherFocusReason);
}

// Shows the Experimenter's buttons and menu; Deactivate hides both when another child window
// becomes active or this one closes.
void Experimenter::Activate()
{
    // While the Run Window is open the drawing buttons stay disabled.
    ShowExperimenterButtons(TheGoWindow() != nullptr);
    if (Raybench* main = MainForm()) frame::ShowControl(main->mnuExperiment->menuAction());
}

void Experimenter::Deactivate()
{
    HideExperimenterButtons();
    if (Raybench* main = MainForm()) frame::HideControl(main->mnuExperiment->menuAction());
}

void Experimenter::unload()
{
    if (unloaded_) return;
    // Set before the other steps, so that a repeated call returns at once and TheExperimenter no
    // longer hands out this window while it is being taken down.
    unloaded_ = true;
    if (current == this) current = nullptr;
    Deactivate();
    ExperimentScene().clear();
    ClearDrawPoints();
    state().EditorMode = 0;
    SetStatusText(QStringLiteral("Def"));
    UnloadGoWindow();
}

void Experimenter::closeEvent(QCloseEvent* event)
{
    unload();
    event->accept();
    // A loop still running in one of this window's handlers keeps it alive until it ends.
    life_.closed();
}

// Any event may be handled in here, closing the window included, so callers test unloaded_ before
// they touch the canvas again.
void Experimenter::letEventsRun() { frame::platform::LetEventsRun(); }

// ---- Mouse and keys ----

void Experimenter::mousePressEvent(QMouseEvent* event)
{
    // Marks a handler as running, so that closing the window while the context menu is open does
    // not delete it under this call.
    WindowLife::Busy busy(life_);
    if (state().EditorMode != 0) return;
    const QPointF p = event->position();
    pick(static_cast<float>(p.x()), static_cast<float>(p.y()), event->globalPosition().toPoint());
}

void Experimenter::mouseReleaseEvent(QMouseEvent* event)
{
    WindowLife::Busy busy(life_);
    const QPointF p = event->position();
    const auto x = static_cast<float>(p.x());
    const auto y = static_cast<float>(p.y());
    if (state().EditorMode == 1)
        placeVertex(x, y);
    else if (state().EditorMode == 3)
        placeRay(x, y);
}

void Experimenter::mouseMoveEvent(QMouseEvent* event)
{
    const ProgramState& s = state();
    const QPointF p = event->position();
    const auto x = static_cast<float>(p.x());
    const auto y = static_cast<float>(p.y());
    const QString cursor = QStringLiteral(" Cursor Pos: (") + numberText(x) + QLatin1Char(',') + numberText(y) + QLatin1Char(')');
    if (s.EditorMode == 1) {
        SetStatusText(s.DrawRequest.DrawPrompt + QStringLiteral(" (") + QString::number(DrawPointCount) + QLatin1Char('/') +
                      numberText(s.DrawRequest.DrawVertexCount) + QLatin1Char(')') + cursor);
    } else if (s.EditorMode == 3) {
        SetStatusText(QStringLiteral("Draw your ray of light to begin running your experiment.") + cursor);
    } else {
        // With nothing being drawn or placed, the text describes the object under the cursor; 0
        // means there is none.
        const int16_t k = ObjectAt(x, y);
        SetStatusText(k ? ObjectHint(k) : QStringLiteral("This is the experimenter. You can find out what light will do."));
    }
}

void Experimenter::keyPressEvent(QKeyEvent* event)
{
    WindowLife::Busy busy(life_);
    if (event->text() == QLatin1String("R") || event->text() == QLatin1String("r")) Redraw();
}

void Experimenter::keyReleaseEvent(QKeyEvent* event)
{
    WindowLife::Busy busy(life_);
    // A key held down sends repeated releases; the one real release counts, so Esc acts once.
    if (event->isAutoRepeat() || event->key() != Qt::Key_Escape) return;
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return;
    escape();
}

void Experimenter::escape()
{
    ProgramState& s = state();
    // The dots and edges of an unfinished drawing are on the canvas but not in the scene, so a
    // redraw removes them.
    Redraw();
    ClearDrawPoints();
    SetCrosshair(false);
    s.EditorMode = 0;
    SetStatusText(QStringLiteral("Def"));
    // Ends a running batch after its current step. While RunLoop waits for a request it clears
    // this flag, so an Esc pressed then does not stop the next batch.
    s.StopRequested = -1;
}

// ---- Picking ----

int16_t ObjectAt(float x, float y)
{
    const ExperimentSceneRecord& scene = ExperimentScene();
    // From the highest number down, so where the circles of several objects overlap, the highest
    // number wins.
    for (int i = scene.ObjectCount; i >= 1; --i) {
        if (!scene.valid(i)) continue;
        const SceneObject& o = scene.at(i);
        const double dx = static_cast<double>(o.CenterX) - x;
        const double dy = static_cast<double>(o.CenterY) - y;
        // The test is a circle around the centre, not the outline. With centre (100,100) and
        // MaxWidth 50, (130,139) is about 49.2 away and hits, while (130,140) is exactly 50 away
        // and misses. A point beside a thin object can thus still pick it.
        if (std::sqrt(dx * dx + dy * dy) < o.MaxWidth) return static_cast<int16_t>(i);
    }
    return 0;
}

QString ObjectHint(int16_t k)
{
    const ExperimentSceneRecord& scene = ExperimentScene();
    if (!scene.valid(k)) return {};
    const SceneObject& o = scene.at(k);
    return QStringLiteral("This is object #") + QString::number(k) + QStringLiteral(", ") + o.ObjectType +
           QStringLiteral(". Index of Refraction: ") + frame::SingleToText(o.RefractionIndex);
}

void Experimenter::pick(float x, float y, const QPoint& globalPos)
{
    const int16_t k = ObjectAt(x, y);
    if (!k) return;
    SetStatusText(ObjectHint(k));
    // Set just for the time of the context menu call and then back to 0, which means no object.
    state().PickedObject = k;
    ShowObjectContextMenu(k, globalPos);
    state().PickedObject = 0;
}

// ---- Drawing an object ----

void Experimenter::placeVertex(float x, float y)
{
    // Takes one click as the next vertex: the first gives a dot, one in between an edge, and the
    // last closes and stores the object. The point is counted before it is tested; a refusal
    // lowers the count again, so the next click overwrites the same entry.
    ProgramState& s = state();
    frame::Canvas& c = canvas();

    // 1. and 2. Only a click on the bare background is a vertex.
    ++DrawPointCount;
    if (DrawPoints.size() < static_cast<size_t>(DrawPointCount) + 1) DrawPoints.resize(static_cast<size_t>(DrawPointCount) + 1);
    DrawPoints[size_t(DrawPointCount)] = QPointF(x, y);
    if (c.PixelColor(pixel(frame::RoundHalfEven(x)), pixel(frame::RoundHalfEven(y))) != SceneColors::Background) {
        frame::MsgBox(QStringLiteral("The object cannot be inside another object!!"), frame::vbInformation, kTitle);
        // Esc handled while the message was open may have cleared the points, so the count must
        // not drop below 0.
        if (DrawPointCount > 0) --DrawPointCount;
        return;
    }

    const int16_t n = DrawPointCount;
    const QPointF here = DrawPoints[size_t(n)];
    auto countText = [&] { return numberText(s.DrawRequest.DrawVertexCount); };

    // 3. The first point: a dot.
    if (n == 1) {
        c.PSet(x, y, Black);
        letEventsRun();
        if (unloaded_) return;
        Refresh();
        // A redraw handled just above would have wiped the dot, which is not part of the scene;
        // painting it again brings it back.
        c.PSet(x, y, Black);
        SetStatusText(s.DrawRequest.DrawPrompt + QStringLiteral(" ") + QStringLiteral("(1/") + countText() + QLatin1Char(')'));
        return;
    }

    // The clicks rounded to whole pixels, numbered from 1 like DrawPoints. The crossing tests and
    // the stored object use these same values, so what was tested is what gets stored.
    std::vector<QPoint> clicked(static_cast<size_t>(n) + 1);
    for (int k = 1; k <= n; ++k)
        clicked[size_t(k)] = QPoint(pixel(frame::RoundHalfEven(DrawPoints[size_t(k)].x())),
                                    pixel(frame::RoundHalfEven(DrawPoints[size_t(k)].y())));
    // Tests the edge from the given vertex to the newest one. The points clicked so far are passed
    // along, so the drawing's own earlier edges count as well as the stored objects.
    auto crossing = [&](int from) {
        const QPoint a = clicked[size_t(from)];
        const QPoint b = clicked[size_t(n)];
        return SegmentCrossesScene(static_cast<int16_t>(a.x()), static_cast<int16_t>(a.y()), static_cast<int16_t>(b.x()),
                                   static_cast<int16_t>(b.y()), clicked, n, s.EditorMode);
    };
    auto refuse = [&](SceneCrossing result) {
        frame::MsgBox(result == SceneCrossing::Object
                          ? QStringLiteral("The object may not intersect any OTHER OBJECT and also itself!!")
                          : QStringLiteral("The object may not intersect any other object and also ITSELF!!"),
                      frame::vbInformation, kTitle);
        if (DrawPointCount > 0) --DrawPointCount;
    };
    const QPointF previous = DrawPoints[size_t(n - 1)];

    // 4. A point between the first and the last: an edge to it.
    const int32_t last = RoundedValue(s.DrawRequest.DrawVertexCount);
    // For a triangle, click 2 takes this branch and click 3 goes on to close the shape. A mirror
    // is complete at click 2 and never comes here.
    if (n != last) {
        const SceneCrossing result = crossing(n - 1);
        if (result != SceneCrossing::None) {
            refuse(result);
            return;
        }
        c.Line(previous.x(), previous.y(), here.x(), here.y(), Black);
        letEventsRun();
        if (unloaded_) return;
        Refresh();
        letEventsRun();
        if (unloaded_) return;
        c.Line(previous.x(), previous.y(), here.x(), here.y(), Black);
        SetStatusText(s.DrawRequest.DrawPrompt + QStringLiteral(" (") + QString::number(n) + QLatin1Char('/') + countText() +
                      QLatin1Char(')'));
        return;
    }

    // 5. and 6. The last point closes the object: both new edges must be free.
    SceneCrossing result = crossing(n - 1);
    // Tests the closing edge back to the first vertex. For a mirror the previous vertex is the
    // first, so both tests look at the same segment.
    if (result == SceneCrossing::None) result = crossing(1);
    if (result != SceneCrossing::None) {
        refuse(result);
        return;
    }

    // 7.
    SetStatusText(QStringLiteral("Wait... Storing Information on Object."));
    const QPointF first = DrawPoints[1];
    c.Line(previous.x(), previous.y(), here.x(), here.y(), Black);
    c.Line(first.x(), first.y(), here.x(), here.y(), Black);

    // 8. The index of refraction; a mirror has none to ask.
    float index = 0.0f;
    // Two points make a mirror, which keeps the index 0 set above. Other shapes ask until the
    // entry is valid or Cancel is pressed.
    if (s.DrawRequest.DrawVertexCount != 2.0) {
        for (;;) {
            const QString text = frame::ShowMessageBoxEx(
                QStringLiteral("Enter the index of refraction of the object you just drawn (0 = Mirror, 1-32767 = Transparent "
                               "Object):"),
                QStringLiteral("Enter index of refraction"), true, QStringLiteral("1.33"), 3, QStringLiteral("OK"),
                QStringLiteral("Cancel"), QStringLiteral("Help"));
            const int16_t button = frame::MsgBoxExButton();
            if (unloaded_) return;
            if (button == 2) {
                // The object has not been stored yet, so a redraw is enough to drop its edges.
                Redraw();
                ClearDrawPoints();
                SetCrosshair(false);
                // Back to editing, as after Esc: the menus and object commands work again.
                s.EditorMode = 0;
                SetStatusText(QStringLiteral("Def"));
                return;
            }
            if (button == 3) {
                frame::ShowHelp(frame::HELP_CONTENTS, 0);
                continue;
            }
            const double v = frame::Val(text);
            if (v < 0.0 || (v > 0.0 && v < 1.0) || v > 32767.0) {
                frame::MsgBox(QStringLiteral("Invalid Index of Refraction. Index of Refraction must be between 1 and 32767 or 0."),
                              frame::vbInformation, kTitle);
                if (unloaded_) return;
                continue;
            }
            index = static_cast<float>(v);
            break;
        }
    }

    // 9. The object, from the points clicked.
    SceneObject o;
    o.NumVertices = n;
    o.RefractionIndex = index;
    o.ObjectType = ObjectTypeText(index, s.DrawRequest.DrawTypeName);
    float sumX = 0.0f, sumY = 0.0f;
    for (int k = 1; k <= n && k <= MaxVertices; ++k) {
        o.X[size_t(k)] = static_cast<int16_t>(clicked[size_t(k)].x());
        o.Y[size_t(k)] = static_cast<int16_t>(clicked[size_t(k)].y());
        sumX += static_cast<float>(DrawPoints[size_t(k)].x());
        sumY += static_cast<float>(DrawPoints[size_t(k)].y());
    }
    // The centre is the mean of the vertices, taken from the unrounded clicks: (0,0), (30,0) and
    // (0,60) give (10,20).
    o.CenterX = sumX / static_cast<float>(n);
    o.CenterY = sumY / static_cast<float>(n);
    std::vector<float> distances(static_cast<size_t>(n) + 1, 0.0f);
    const int16_t cx = pixel(frame::RoundHalfEven(o.CenterX));
    const int16_t cy = pixel(frame::RoundHalfEven(o.CenterY));
    for (int k = 1; k <= n; ++k) distances[size_t(k)] = static_cast<float>(PixelDistance(cx, cy, o.X[size_t(k)], o.Y[size_t(k)]));
    const int16_t far = IndexOfMax(distances, n);
    // The distance from the centre to the farthest vertex, used by ObjectAt as the radius for
    // picking. In that triangle the distances are about 22.4, 28.3 and 41.2, so MaxWidth is 41.
    o.MaxWidth = far > 0 ? pixel(frame::RoundHalfEven(distances[size_t(far)])) : 0;
    ExperimentScene().append(o);

    // 10. Filled and outlined in the scene colours.
    DrawSceneObject(c, o);

    // 11. The drawing is over; the waiting draw command ends.
    ClearDrawPoints();
    SetStatusText(QStringLiteral("Def"));
    SetCrosshair(false);
    EnableRunButtonWithObjects();
    // This ends the draw command's wait, which goes on once the handler has returned.
    s.EditorMode = 0;
}

// ---- Placing the ray and running ----

void Experimenter::placeRay(float x, float y)
{
    ExperimentSceneRecord& scene = ExperimentScene();
    // The count before this click: 0 sets the start and 1 the second point. Later clicks are
    // ignored, which matters because RunLoop lets mouse events in while the run is on the stack.
    const int16_t clicks = RayClickCount;
    // Stops at the largest 16-bit value, so that many clicks cannot wrap the count round to 0 and
    // move the start.
    if (RayClickCount < 32767) ++RayClickCount;
    if (clicks == 0) {
        scene.RayStartX = x;
        scene.RayStartY = y;
        canvas().PSet(x, y, SceneColors::Ray);
        return;
    }
    if (clicks != 1) return;
    scene.RayNextX = x;
    scene.RayNextY = y;
    // No drawing is in progress, so the list holds just the unused entry 0 and the count passed is
    // 0.
    const std::vector<QPoint> none(1);
    const SceneCrossing result = SegmentCrossesScene(
        pixel(frame::RoundHalfEven(scene.RayStartX)), pixel(frame::RoundHalfEven(scene.RayStartY)),
        pixel(frame::RoundHalfEven(x)), pixel(frame::RoundHalfEven(y)), none, 0, state().EditorMode);
    if (result != SceneCrossing::None) {
        frame::MsgBox(QStringLiteral("The light ray may not intersect any OTHER OBJECT and also itself!!"), frame::vbInformation,
                      kTitle);
        scene.RayNextX = scene.RayNextY = 0.0f;
        // The start point stays; the next click is taken as the second point again.
        RayClickCount = 1;
        return;
    }
    canvas().Line(scene.RayStartX, scene.RayStartY, x, y, SceneColors::Ray);
    if (GoWindow* go = TheGoWindow()) {
        go->EnableRunButtons();
        if (QMdiSubWindow* sub = go->subWindow()) {
            if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
        }
        go->setFocus(Qt::OtherFocusReason);
    }
    SetCrosshair(false);
    // Does not return until the run is over, so the whole run happens inside this mouse handler.
    RunLoop();
}

// The option alone is not enough: the file name is empty when the log could not be written, and
// the batch then runs without one.
bool Experimenter::logged() const { return state().Options.saveExInfoOn() && !RunLogFile.isEmpty(); }

void Experimenter::RunLoop()
{
    // Alternates between waiting for a request and running a batch. RunRequest is 0 for none, 1
    // for a batch and -1 for Stop.
    ProgramState& s = state();
    // A Stop from before this run (pressed while no run waited) is no request of this run.
    if (runLoopDepth == 0) s.RunRequest = 0;
    ++runLoopDepth;
    struct Depth {
        // The destructor lowers the count on each way out of the function, so RunLoopActive stays
        // right after an early return.
        ~Depth() { --runLoopDepth; }
    } depth;

    for (;;) {
        // 1. Wait for Go, Step or Stop. Without a Run Window no request can come: the run
        // ends as by Stop.
        if (s.RunRequest != -1) s.RunRequest = 0;
        SetStatusText(QStringLiteral("Running Experiment..."));
        // A Stop given during the last batch was kept above, so the wait is skipped and the run
        // ends.
        while (s.RunRequest == 0 && !unloaded_ && TheGoWindow()) {
            frame::platform::WaitForEvents(250);
            s.StopRequested = 0;
        }
        if (unloaded_) return;
        // 2. Stop.
        if (s.RunRequest != 1) {
            s.EditorMode = 0;
            Redraw();
            // Makes the next click in mode 3 a start point again.
            RayClickCount = 0;
            return;
        }
        // 3. and 4. A batch; false when the run has ended.
        if (!runBatch()) return;
        // 5. The Run Window stays open; Go or Step continue the same ray.
    }
}

bool Experimenter::runBatch()
{
    // Returns true when RunLoop should wait for another request, and false when the run is over or
    // the window has closed.
    ProgramState& s = state();
    s.StopRequested = 0;
    RunLogEntryCount = 0;
    if (s.Options.saveExInfoOn()) {
        const bool start = startRunLog();
        if (unloaded_) return false;
        if (!start) {
            // The user gave up choosing a file: no batch, back to waiting.
            s.RunRequest = 0;
            return true;
        }
    }

    frame::Canvas& c = canvas();
    CanvasRaySurface surface(c);
    // Read once, so the length of the batch stays fixed although events handled during it may
    // change the shared value. A count of 0 traces nothing.
    const int16_t count = s.RunIterationCount;
    for (int i = 1; i <= count; ++i) {
        SetStatusText(QStringLiteral("Running Experiment... Press 'Esc' to Stop. Iteration #") + QString::number(i) +
                      QStringLiteral(" out of ") + QString::number(s.RunIterationCount));
        // Asked at steps 240, 480 and so on; the block below, due at multiples of 120, runs at
        // these steps too.
        if (i % 240 == 0) {
            if (frame::MsgBox(QStringLiteral("Do you want to clear the workspace of the red light rays?"),
                              frame::vbYesNo | frame::vbQuestion, kTitle) == frame::vbYes)
                Redraw();
            if (unloaded_) return false;
        }
        if (i % 120 == 0) {
            EnableRunButtonWithObjects();
            DrawObjectOutlines(c, ExperimentScene());
        }
        const bool left = TraceRayStep(surface, s.Options.SaveExInfo == 1, RunLogFile, RunLogEntryCount);
        // Between steps is where Esc and the closing of the window are noticed.
        letEventsRun();
        if (unloaded_) return false;
        if (s.Options.runSlowOn()) {
            const double until = frame::platform::ClockSeconds() + SlowRunStepMs / 1000.0;
            for (double now = frame::platform::ClockSeconds(); now < until; now = frame::platform::ClockSeconds()) {
                // The wait can end early when an event arrives, so the rest is worked out anew on
                // each pass. Rounding up and the minimum of 1 keep a remainder under a millisecond
                // from becoming a wait of 0.
                frame::platform::WaitForEvents(std::max(1, static_cast<int>(std::ceil((until - now) * 1000.0))));
                if (unloaded_) return false;
            }
        }
        if (left) {
            frame::MsgBox(QStringLiteral("Light beam left workspace!!"), frame::vbInformation | frame::vbSystemModal, kTitle);
            if (unloaded_) return false;
            // Replaces the planned number of steps, written when the log was started, by the
            // number traced.
            if (logged())
                frame::WriteIniString(kRunLogSection, QStringLiteral("NumberIterations"), QString::number(i), RunLogFile);
            s.RunIterationCount = 0;
            s.RunRequest = 0;
            s.EditorMode = 0;
            EnableDrawingButtons();
            UnloadGoWindow();
            Redraw();
            RayClickCount = 0;
            return false;
        }
        // A stop request ends this batch but not the run: the function returns true, and RunLoop
        // waits for Go or Step.
        if (s.StopRequested) {
            s.StopRequested = 0;
            if (logged()) {
                frame::WriteIniString(kRunLogSection, QStringLiteral("RunError"), QStringLiteral("1"), RunLogFile);
                frame::WriteIniString(kRunLogSection, QStringLiteral("NumberIterations"), QString::number(i), RunLogFile);
            }
            break;
        }
    }
    return true;
}

bool Experimenter::startRunLog()
{
    // Returns false if the user gives up or the window closes. A file that cannot be written still
    // gives true, and the batch runs unlogged.
    ExperimentSceneRecord& scene = ExperimentScene();
    frame::FileDialogCall call;
    call.title = QStringLiteral("Save As");
    call.fileName = QStringLiteral("raybench1.exp");
    call.initialDir = frame::platform::AppPath();
    call.flags = frame::cdlOFNOverwritePrompt | frame::cdlOFNPathMustExist;
    call.filter = QStringLiteral(
        "Raybench File (*.exp, *.gam)|*.exp;*.gam|Experiment File (*.exp)|*.exp|Game File (*.gam)|*.gam|Text File "
        "(*.txt)|*.txt|Document (*.doc)|*.doc|All Files (*.*)|*.*");
    QString file;
    for (;;) {
        const std::optional<QString> chosen = frame::dialogs().saveFileName(call);
        if (unloaded_) return false;
        if (chosen && !chosen->isEmpty()) {
            file = *chosen;
            break;
        }
        // Reached on a cancelled dialog or an empty name. No opens the file dialog again; Yes
        // gives up this batch.
        if (frame::MsgBox(QStringLiteral("You must specify a filename when the 'Save Experiment Info' option is active. Do "
                                         "you want to cancel the running of the experiment? Click 'Yes' to Cancel or 'No' to "
                                         "specify a file name"),
                          frame::vbYesNo | frame::vbQuestion, kTitle) == frame::vbYes)
            return false;
        if (unloaded_) return false;
    }

    const QSize outer = OuterSizeTwips();
    // The experiment is saved first, and the entries of the run are then added to the same file.
    const bool saved = SaveExperimentFile(file, ExperimentWindowSize{outer.width(), outer.height()});
    if (unloaded_) return false;
    if (!saved) {
        // Nothing was written: this batch runs without a log rather than into an old file.
        RunLogFile.clear();
        frame::MsgBox(QStringLiteral("The file, ") + file +
                          QStringLiteral(", could not be written. The experiment runs without saving its information."),
                      frame::vbExclamation, kTitle);
        return !unloaded_;
    }
    RunLogFile = file;
    // Writes to RunLogFile, so that has to be set first.
    const auto put = [&](const char* key, const QString& value) {
        frame::WriteIniString(kRunLogSection, QString::fromLatin1(key), value, RunLogFile);
    };
    put("REM", QStringLiteral("******Everything below is information from the experiment. Do NOT modify."));
    put("NumberIterations", QString::number(state().RunIterationCount));
    put("InitialLightRayX1", frame::SingleToText(scene.RayStartX));
    put("InitialLightRayY1", frame::SingleToText(scene.RayStartY));
    put("InitialLightRayX2", frame::SingleToText(scene.RayNextX));
    put("InitialLightRayY2", frame::SingleToText(scene.RayNextY));
    put("RunError", QStringLiteral("0"));
    put("Start", PointText(scene.RayStartX, scene.RayStartY));
    return true;
}

// ---- The window's place in the program ----

bool RunLoopActive() { return runLoopDepth > 0; }

// A closed window can exist for a while until its handlers return; to callers it already counts as
// gone.
Experimenter* TheExperimenter() { return current && !current->unloaded() ? current.data() : nullptr; }

Experimenter* ShowExperimenter()
{
    // There is one Experimenter at a time: an open one is shown and focused instead of creating
    // another.
    if (Experimenter* ex = TheExperimenter()) {
        if (QMdiSubWindow* sub = ex->subWindow()) sub->show();
        ex->TakeFocus();
        return ex;
    }
    Raybench* main = MainForm();
    if (!main) return nullptr;
    auto* ex = new Experimenter;
    QMdiSubWindow* sub = main->mdiArea()->addSubWindow(ex);
    sub->setObjectName(QStringLiteral("ExperimenterFrame"));
    sub->setWindowTitle(QStringLiteral("Experimenter"));
    sub->setWindowIcon(frame::ProgramIcon());
    ex->life_.attach(sub);
    current = ex;

    // Load.
    ExperimentScene().MainRefractionIndex = 1.0f;
    ex->RayClickCount = 0;
    sub->resize(TwipsToPixelsX(7884), TwipsToPixelsY(4092));
    sub->move(0, 0);
    // With ex as context the connection ends when the window is deleted; the unloaded() test
    // covers the time between closing and deletion.
    QObject::connect(main->mdiArea(), &QMdiArea::subWindowActivated, ex, [ex](QMdiSubWindow* window) {
        // Only a change between child windows counts; the main window losing the focus
        // activates no child.
        if (!window || ex->unloaded()) return;
        if (window == ex->subWindow())
            ex->Activate();
        else
            ex->Deactivate();
    });
    sub->show();
    ex->Activate();
    ex->TakeFocus();
    return ex;
}

// ---- The scene windows as the dialogs reach them ----

QWidget* ExperimenterWindow() { return TheExperimenter(); }

QSize UsableOuterSize(const QMdiSubWindow* window, QSize outer)
{
    // Enough workspace to see and grab the window by, not to work in.
    constexpr int kLeastWorkspace = 24;
    QSize least(kLeastWorkspace, kLeastWorkspace);
    if (window) {
        const QMargins frame = window->contentsMargins();
        least += QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        least = least.expandedTo(window->minimumSizeHint());
    }
    // The larger value is taken for width and height separately. With margins of 4, 30, 4 and 4
    // (left, top, right, bottom) the least size is 32 by 58, if the frame's own minimum is no
    // larger, so 10 by 400 becomes 32 by 400.
    return outer.expandedTo(least);
}

frame::Canvas* ExperimenterCanvas()
{
    Experimenter* ex = TheExperimenter();
    // The pointer is good only as long as the window exists, so callers should fetch it again
    // after letting events run.
    return ex ? &ex->canvas() : nullptr;
}

void RedrawScene(QWidget* window)
{
    // Accepts the MDI frame as well as the window inside it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window)) window = sub->widget();
    if (auto* game = qobject_cast<Game*>(window)) {
        RedrawGameWithOverlay(*game);
        return;
    }
    auto* ex = qobject_cast<Experimenter*>(window);
    if (!ex) return;
    // Events run below and may delete the window. The refresh is then skipped, but the normal
    // mouse pointer is still restored.
    QPointer<Experimenter> guard(ex);
    frame::platform::SetScreenPointer(frame::platform::ScreenPointer::Hourglass);
    if (ExperimentScene().ObjectCount > 0) EnableRunButtonWithObjects();
    DrawScene(ex->canvas(), ExperimentScene());
    frame::platform::LetEventsRun();
    if (guard) guard->Refresh();
    frame::platform::SetScreenPointer(frame::platform::ScreenPointer::Default);
}

}  // namespace raybench
