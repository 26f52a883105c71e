/*
 * Carries out the menu commands that draw, run and edit the experiment. A draw command stores a
 * request in the shared program state, sets EditorMode to 1 and lets events run until the
 * Experimenter's handlers, or another command, change that mode. The commands on a numbered object
 * work in mode 0: they ask for the number, change the scene and redraw it. A run starts with mode
 * 3, in which clicks place the light ray. Prompts let other events in, so windows and object
 * numbers are looked up again after them.
 */
#include "experimentcommands.h"

#include <cmath>

#include "editdialogs.h"
#include "experimenter.h"
#include "gowindow.h"
#include "raybench.h"
#include "raybenchmain.h"
#include "scenewindows.h"
#include "toolbar.h"

#include "appinfo.h"
#include "dialogs.h"
#include "geometry.h"
#include "helpers.h"
#include "msgboxex.h"
#include "numbers.h"
#include "platform/clock.h"
#include "scene.h"
#include "sceneedit.h"
#include "state.h"

#include <QAction>
#include <QPointer>

#include <optional>

namespace raybench {
namespace {

const QString kTitle = QStringLiteral("Raybench");
const QString kNoObjects = QStringLiteral("There aren't any objects!!");
const QString kTooFar = QStringLiteral("The object cannot be shifted that far.");
const QString kInvalidIndex =
    QStringLiteral("Invalid Index of Refraction. Index of Refraction must be between 1 and 32767 or 0.");

// The 'g' format drops trailing zeros, so a count of 2.0 reads "2" in the prompts.
QString numberText(double v) { return QString::number(v, 'g', 15); }

// A prompt with an input field, "&OK" and "&Cancel" and an empty default: the text, or
// nothing when cancelled.
std::optional<QString> askOkCancel(const QString& prompt, const QString& title)
{
    const QString text =
        frame::ShowMessageBoxEx(prompt, title, true, QString(), 2, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    // The button is reported apart from the text. OK on an empty field therefore gives an empty
    // string, which callers can tell from Cancel.
    if (frame::MsgBoxExButton() == 2) return std::nullopt;
    return text;
}

// The first steps of the commands that act on an object by its number: idle only, a
// message without objects, then the number (nothing for a number out of range).
std::optional<int16_t> askObjectNumber(const QString& promptStart, const QString& title)
{
    if (state().EditorMode != 0) return std::nullopt;
    const int16_t n = ExperimentScene().ObjectCount;
    if (n == 0) {
        frame::MsgBox(kNoObjects, frame::vbInformation, kTitle);
        return std::nullopt;
    }
    // The callers' prompt ends in "(1-", so with 5 objects the user reads "(1-5):".
    const std::optional<QString> text = askOkCancel(promptStart + QString::number(n) + QStringLiteral("):"), title);
    if (!text) return std::nullopt;
    const double v = frame::Val(*text);
    // The range is tested before the conversion, so the cast to 16 bits cannot overflow. A small
    // fraction such as 0.3 passes here and rounds to 0, which is no object number, hence the
    // second test below.
    if (v <= 0.0 || v > n) return std::nullopt;
    const auto k = static_cast<int16_t>(RoundedValue(v));
    if (k == 0) return std::nullopt;
    return k;
}

void redraw()
{
    // Looked up anew, since the window may have closed while a prompt was open.
    if (Experimenter* ex = TheExperimenter()) RedrawScene(ex);
}

// Steps 1 and 2 of every draw command. A drawing already in progress keeps its points
// (a second draw command only changes what it asks for); any other start is fresh.
Experimenter* beginDrawing()
{
    Experimenter* ex = TheExperimenter();
    if (!ex) return nullptr;
    // The focus first: activating the window shows its buttons enabled.
    ex->TakeFocus();
    DisableDrawingButtons();
    if (state().EditorMode != 1) ex->ClearDrawPoints();
    state().EditorMode = 1;
    return ex;
}

// The wait of a draw command, and its end.
void waitForDrawing(Experimenter* ex)
{
    // The loop below keeps this call on the stack while clicks, Esc and other commands are handled
    // inside it. A draw command started meanwhile waits in a loop of its own, and both end once
    // EditorMode is no longer 1. The pointer ex may be stale by then and is not used again.
    ex->SetCrosshair(true);
    while (state().EditorMode == 1) frame::platform::WaitForEvents(250);
    // However the drawing ended (Run Experiment, the Run Window's closing, New ...), its
    // clicked points must not become vertices of the next object.
    if (state().EditorMode != 1) {
        if (Experimenter* now = TheExperimenter()) now->ClearDrawPoints();
    }
    EnableDrawingButtons();
}

void drawShape(const QString& prompt, double count, const QString& typeName)
{
    Experimenter* ex = beginDrawing();
    if (!ex) return;
    // Must be set before the wait, because the mouse handlers read the request on each move and
    // click. After two clicks for a quadrilateral, switching to a triangle replaces the count 4 by
    // 3, so the next click is the closing one.
    state().DrawRequest = DrawRequestRecord{prompt, count, typeName};
    SetStatusText(prompt + QStringLiteral(" (0/") + numberText(count) + QLatin1Char(')'));
    waitForDrawing(ex);
}

}  // namespace

Raybench* MainForm()
{
    if (Raybench* w = MainWindow()) return w;
    // The cast gives null when the registered main form is missing or of another class, so callers
    // must test the result.
    return qobject_cast<Raybench*>(frame::frameState().MainForm.data());
}

Toolbar* ToolbarOfMain()
{
    if (Toolbar* tb = MainToolbar()) return tb;
    Raybench* w = MainForm();
    return w ? w->findChild<Toolbar*>(QStringLiteral("Toolbar")) : nullptr;
}

void DrawMirrorCommand()
{
    // The count 2 also marks a mirror: the Experimenter then asks for no index of refraction and
    // stores 0.
    drawShape(QStringLiteral("Drawing Mirror: Click 2 places. Press 'Esc' to Cancel."), 2, QStringLiteral("Mirror"));
}

void DrawTriangleCommand()
{
    drawShape(QStringLiteral("Drawing Triangle: Click 3 places. Press 'Esc' to Cancel."), 3, QStringLiteral("Triangle"));
}

void DrawQuadrilateralCommand()
{
    drawShape(QStringLiteral("Drawing Quadrilateral: Click 4 places. Press 'Esc' to Cancel."), 4,
              QStringLiteral("Quadrilateral"));
}

void DrawPolygonCommand()
{
    Experimenter* ex = beginDrawing();
    if (!ex) return;
    // The boxes below let events run, so the window can close meanwhile. The guard turns null if
    // it is deleted; unloaded() covers a closed window that still exists.
    QPointer<Experimenter> guard(ex);
    double sides = 0.0;
    for (;;) {
        const QString text = frame::ShowMessageBoxEx(
            QStringLiteral("Enter the number of sides the object, you are going to draw, has (3-36):"),
            QStringLiteral("Enter number of sides"), true, QStringLiteral("6"), 3, QStringLiteral("OK"), QStringLiteral("Cancel"),
            QStringLiteral("Help"));
        const int16_t button = frame::MsgBoxExButton();
        // The number is tested whatever the button.
        const double v = frame::Val(text);
        // A polygon has a whole number of sides: 4.5 would never be completed as typed.
        if (v < 3.0 || v > 36.0 || v != std::floor(v)) {
            frame::MsgBox(QStringLiteral("The number of side must be between 3 and 36!!"),
                          frame::vbInformation | frame::vbSystemModal, kTitle);
            continue;
        }
        if (button == 2) {
            // beginDrawing has already set mode 1 and disabled the buttons, so Cancel has to undo
            // both. Mode 0 also ends an earlier draw command that still waits further down the
            // stack.
            state().EditorMode = 0;
            // A drawing that was in progress ends here too: its points go, and its dots.
            if (Experimenter* now = TheExperimenter(); now && now->DrawPointCount > 0) {
                now->ClearDrawPoints();
                RedrawScene(now);
            }
            EnableDrawingButtons();
            return;
        }
        if (button == 3) {
            frame::ShowHelp(frame::HELP_CONTENTS, 0);
            continue;
        }
        sides = v;
        break;
    }
    if (!guard || guard->unloaded()) {
        EnableDrawingButtons();
        return;
    }
    const QString n = numberText(sides);
    state().DrawRequest = DrawRequestRecord{
        QStringLiteral("Drawing Polygon:  Click ") + n + QStringLiteral(" places. Press 'Esc' to Cancel."), sides,
        QStringLiteral("Polygon - ") + n};
    SetStatusText(QStringLiteral("Drawing Polygon: Click ") + n + QStringLiteral(" places. Press 'Esc' to Cancel. (0/") + n +
                  QLatin1Char(')'));
    waitForDrawing(guard);
}

void InsertReflectiveBorderCommand()
{
    Experimenter* ex = TheExperimenter();
    if (!ex || state().EditorMode != 0) return;
    const frame::Canvas& c = ex->canvas();
    InsertReflectiveBorder(c.PixelWidth(), c.PixelHeight());
    RedrawScene(ex);
}

void RunExperimentCommand()
{
    if (!TheExperimenter()) return;
    if (ExperimentScene().ObjectCount == 0) {
        frame::MsgBox(kNoObjects, frame::vbExclamation, kTitle);
        return;
    }
    BeginRayPlacement();
}

void BeginRayPlacement()
{
    Experimenter* ex = TheExperimenter();
    if (!ex) return;
    QPointer<Experimenter> guard(ex);
    ProgramState& s = state();
    // A drawing in progress ends: its points and dots go.
    if (ex->DrawPointCount > 0) {
        ex->ClearDrawPoints();
        RedrawScene(ex);
        // Redrawing lets events run, and one of them may have closed the window.
        if (!guard || guard->unloaded()) return;
    }
    // A Stop pressed while no run waited must not end the run about to start; a Stop
    // pending for a run still on the stack stays.
    if (!RunLoopActive()) s.RunRequest = 0;
    // Leaving mode 1 ends a draw command that is still waiting, and mode 3 makes the next clicks
    // place the ray.
    s.EditorMode = 3;
    SetStatusText(QStringLiteral("Draw your ray of light to begin running your experiment."));
    ShowGoWindow();
    ex->TakeFocus();
    ex->SetCrosshair(true);
    // After the activation, which shows the buttons of the Experimenter.
    DisableDrawingButtons();
}

void MainRefractionIndexCommand()
{
    if (!TheExperimenter()) return;
    const std::optional<QString> text =
        askOkCancel(QStringLiteral("Enter the index of refraction for the places without objects (1-32767):"),
                    QStringLiteral("Enter Main Index of Refraction"));
    if (!text) return;
    const double v = frame::Val(*text);
    // Unlike for an object, 0 is refused here: it stands for a mirror, which the space between the
    // objects cannot be.
    if (v < 1.0 || v > 32767.0) {
        frame::MsgBox(QStringLiteral("Invalid Index of Refraction!!"), frame::vbInformation, kTitle);
        return;
    }
    ExperimentScene().MainRefractionIndex = static_cast<float>(v);
}

void SendToBackCommand()
{
    if (!TheExperimenter()) return;
    const auto k = askObjectNumber(QStringLiteral("Enter the number of the object you want to send to back (1-"),
                                   QStringLiteral("Send to Back..."));
    if (!k) return;
    SendToBack(*k);
    redraw();
}

void BringToFrontCommand()
{
    if (!TheExperimenter()) return;
    const auto k = askObjectNumber(QStringLiteral("Enter the number of the object you want to bring to the front (1-"),
                                   QStringLiteral("Bring to Front..."));
    if (!k) return;
    BringToFront(*k);
    redraw();
}

void DeleteObjectCommand()
{
    if (!TheExperimenter()) return;
    const auto k = askObjectNumber(QStringLiteral("Enter the number of the object you want to delete (1-"),
                                   QStringLiteral("Delete Object..."));
    if (!k) return;
    DeleteObject(*k);
    redraw();
}

void ShiftObjectCommand()
{
    if (!TheExperimenter()) return;
    const auto k = askObjectNumber(QStringLiteral("Enter the number of the object you want to shift (1-"),
                                   QStringLiteral("Shift Object..."));
    if (!k) return;
    ShiftObjectPrompts(*k);
}

// Nothing moves until both shifts are known, so cancelling either prompt leaves the object alone.
// The object is then moved first and tested for crossings afterwards; the place saved before the
// move is what brings it back.
void ShiftObjectPrompts(int16_t k)
{
    const QString title = QStringLiteral("Shift Object...");
    const std::optional<QString> x = askOkCancel(QStringLiteral("Enter the shift for the x-coordinates:"), title);
    if (!x) return;
    const std::optional<QString> y = askOkCancel(QStringLiteral("Enter the shift for the y-coordinates:"), title);
    if (!y) return;
    ExperimentSceneRecord& scene = ExperimentScene();
    // Checked again after each prompt, redraw or message, because events handled there may have
    // removed the object.
    if (!scene.valid(k)) return;
    const ObjectPlace before = PlaceOf(scene.at(k));
    if (!ShiftObjectBy(k, frame::Val(*x), frame::Val(*y))) {
        frame::MsgBox(kTooFar, frame::vbExclamation, kTitle);
        return;
    }
    redraw();
    if (!scene.valid(k) || !ObjectCrossesOthers(k)) return;
    // The shifted object stays visible while the message is shown.
    frame::MsgBox(QStringLiteral("The object cannot intersect any other objects. Raybench will move it back to its original "
                                 "position."),
                  frame::vbExclamation, kTitle);
    if (!scene.valid(k)) return;
    RestorePlace(scene.at(k), before);
    redraw();
}

void SetRefractionIndexCommand()
{
    if (!TheExperimenter()) return;
    const auto k = askObjectNumber(
        QStringLiteral("Enter the number of the object that you want to have its index of refraction changed (1-"),
        QStringLiteral("Set Object's Refraction Index..."));
    if (!k) return;
    const std::optional<QString> text = askOkCancel(
        QStringLiteral("Enter the index of refraction of the object you just specified (0 = Mirror, 1-32767 = Transparent "
                       "Object):"),
        QStringLiteral("Enter index of refraction"));
    if (!text) return;
    const double v = frame::Val(*text);
    // Accepts exactly 0 (a mirror) and 1 to 32767. The middle test catches the gap between them:
    // 0.5 is refused although it is not negative.
    if (v < 0.0 || (v > 0.0 && v < 1.0) || v > 32767.0) {
        frame::MsgBox(kInvalidIndex, frame::vbInformation, kTitle);
        return;
    }
    ExperimentSceneRecord& scene = ExperimentScene();
    if (!scene.valid(*k)) return;
    SetObjectIndex(scene.at(*k), static_cast<float>(v));
    redraw();
}

void RotateObjectCommand()
{
    if (!TheExperimenter() || state().EditorMode != 0) return;
    if (ExperimentScene().ObjectCount == 0) {
        frame::MsgBox(kNoObjects, frame::vbInformation, kTitle);
        return;
    }
    ShowRotationDialog(0);
}

void EditVerticesCommand()
{
    if (!TheExperimenter() || state().EditorMode != 0) return;
    if (ExperimentScene().ObjectCount == 0) {
        frame::MsgBox(kNoObjects, frame::vbInformation, kTitle);
        return;
    }
    // 0 stands for no object chosen beforehand; the dialog then opens at object 1.
    ShowEditVerticesDialog(0);
}

void ConnectExperimentMenu(Raybench* window)
{
    // Plain function pointers are enough, as the commands need no data. ShowExperimenter returns a
    // pointer, so a lambda wraps it to fit the void signature.
    const struct {
        const char* name;
        void (*command)();
    } items[] = {
        {"mnuExperimenter", [] { ShowExperimenter(); }},
        {"mnuDrawMirror", DrawMirrorCommand},
        {"mnuDrawTriangle", DrawTriangleCommand},
        {"mnuDrawQuad", DrawQuadrilateralCommand},
        {"mnuDrawPolygon", DrawPolygonCommand},
        {"mnuReflectiveBorder", InsertReflectiveBorderCommand},
        {"mnuRunExperiment", RunExperimentCommand},
        {"mnuMainRefractionIndex", MainRefractionIndexCommand},
        {"mnuSendtoBack", SendToBackCommand},
        {"mnuBringtoFront", BringToFrontCommand},
        {"mnuDeleteObject", DeleteObjectCommand},
        {"mnuRotateObject", RotateObjectCommand},
        {"mnuEditVertices", EditVerticesCommand},
        {"mnuShiftObject", ShiftObjectCommand},
        {"mnuSetRefractionIndex", SetRefractionIndexCommand},
    };
    for (const auto& item : items) {
        QAction* action = window->findChild<QAction*>(QString::fromLatin1(item.name));
        // A name without a matching action is skipped, and the other items are still connected.
        if (!action) continue;
        // Copied so that the lambda holds the pointer itself; the table is gone by the time an
        // action fires.
        void (*command)() = item.command;
        // The window as context ends the connection when it is destroyed. Call this function once
        // per window: a second call would connect again and run each command twice per click.
        QObject::connect(action, &QAction::triggered, window, [command] { command(); });
    }
}

}  // namespace raybench
