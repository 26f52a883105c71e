/*
 * Opens, saves, empties and replays experiments through one shared scene, with the Experimenter
 * window acting as a view that may be absent. Loading goes through openInto, which reads the file
 * into the scene and then sizes and redraws the window. Both the open command and the tour clear
 * the experiment, load a file and hand the same path to ReplaySavedRun, which supplies the replay
 * engine with callbacks for drawing, pausing and stopping. Message boxes and pauses let events
 * run, so the window can close between two statements; code that continues after them holds it in
 * a QPointer and checks unloaded() before use.
 */
#include "filecommands.h"

#include "dialogs.h"
#include "experimentcommands.h"
#include "experimenter.h"
#include "expfile.h"
#include "gowindow.h"
#include "inifile.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "raybench.h"
#include "raybenchoptions.h"
#include "replay.h"
#include "scenedraw.h"
#include "state.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace raybench {
namespace {

const QString kTitle = QStringLiteral("Raybench");
// Label and pattern list alternate, separated by bars; several patterns for one label are joined
// by semicolons.
const QString kFilter = QStringLiteral(
    "Raybench File (*.exp, *.gam)|*.exp;*.gam|Experiment File (*.exp)|*.exp|Game File (*.gam)|*.gam|Text File "
    "(*.txt)|*.txt|Document (*.doc)|*.doc|All Files (*.*)|*.*");
const QString kSaveFilter = QStringLiteral(
    "Raybench File (*.exp, *.gam)|*.exp;*.gam|Experiment File (*.exp)|*.exp|Game File (*.gam)|*.gam|All Files (*.*)|*.*");

// Any answer other than Yes counts as a refusal.
bool ask(const QString& question)
{
    return frame::MsgBox(question, frame::vbYesNo | frame::vbQuestion, kTitle) == frame::vbYes;
}

void corrupt(const QString& file)
{
    frame::MsgBox(CorruptFileMessage(file), frame::vbInformation | frame::vbSystemModal, kTitle);
}

// Reads the file into the Experimenter and sizes it; false (and an empty experiment,
// after the message) when the file is refused.
bool openInto(Experimenter* window, const QString& file)
{
    ExperimentWindowSize size;
    if (!ReadExperimentFile(file, size)) {
        corrupt(file);
        // Clearing after a refusal ensures that nothing the reader may have put in the scene stays
        // behind.
        ClearExperiment();
        return false;
    }
    // The scene is already loaded here, so a missing or closed window skips only the display and
    // the load still succeeds. A closed window can outlive its closing, hence the second test.
    if (window && !window->unloaded()) {
        window->SetOuterSizeTwips(size.WindowWidth, size.WindowHeight);
        window->Redraw();
    }
    return true;
}

}  // namespace

// Asks nothing, so callers must get consent first where it matters. The scene is emptied before
// the redraw, which therefore paints an empty workspace, and the scene, mode and status are reset
// even when no Experimenter is open.
void ClearExperiment()
{
    ExperimentScene().clear();
    state().EditorMode = 0;
    SetStatusText(QStringLiteral("Def"));
    UnloadGoWindow();
    if (Experimenter* window = TheExperimenter()) {
        window->ClearDrawPoints();
        window->Redraw();
    }
}

void NewExperimentCommand()
{
    // An empty scene has nothing to lose, so the question is skipped.
    if (ExperimentScene().ObjectCount != 0 && !ask(QStringLiteral("Are you sure you want to start a new experiment?")))
        return;
    ClearExperiment();
}

void OpenExperimentCommand()
{
    if (ExperimentScene().ObjectCount != 0 &&
        !ask(QStringLiteral("Are you sure you want to open another experiment? This will clear your current experiment.")))
        return;
    frame::FileDialogCall call;
    call.title = QStringLiteral("Open Experiment");
    call.initialDir = frame::platform::AppPath();
    call.filter = kFilter;
    call.flags = 6144;
    const std::optional<QString> file = frame::dialogs().openFileName(call);
    if (!file || file->isEmpty()) return;
    // Clearing waits until a file has been chosen, so cancelling the dialog leaves the current
    // experiment untouched.
    ClearExperiment();
    QPointer<Experimenter> window = TheExperimenter();
    if (!openInto(window, *file)) return;
    // The experiment file is itself read as an INI file. A missing count reads as 0, so a file
    // without a saved run is simply opened and no replay is offered.
    if (frame::ReadIniInt(QStringLiteral("Running Experiment"), QStringLiteral("NumberIterations"), 0, *file) <= 0) return;
    if (!ask(QStringLiteral("Do you want to re-run the saved experiment?"))) return;
    if (!ReplaySavedRun(*file)) return;
    // The replayed rays are drawn straight onto the canvas. They stay visible until this box is
    // answered, and the redraw from the scene then removes them.
    frame::MsgBox(QStringLiteral("Click 'OK' to clear workspace. You can move this window."), frame::vbInformation, kTitle);
    if (window && !window->unloaded()) window->Redraw();
}

void SaveExperimentAsCommand()
{
    frame::FileDialogCall call;
    call.title = QStringLiteral("Save Experiment As");
    call.fileName = QStringLiteral("raybench1.exp");
    call.initialDir = frame::platform::AppPath();
    call.filter = kSaveFilter;
    call.flags = 2050;
    const std::optional<QString> file = frame::dialogs().saveFileName(call);
    if (!file || file->isEmpty()) return;
    // Looked up only after the dialog has returned, because the window could have closed while it
    // was open.
    Experimenter* window = TheExperimenter();
    ExperimentWindowSize size;
    if (window) {
        const QSize outer = window->OuterSizeTwips();
        size = {outer.width(), outer.height()};
    }
    // A failed save leaves the old file as it was; the user is told.
    if (!SaveExperimentFile(*file, size))
        frame::MsgBox(QStringLiteral("Raybench was unable to save the experiment to ") + *file + QStringLiteral("."),
                      frame::vbExclamation, kTitle);
}

// False covers a missing Experimenter as well as a replay that ended early, so callers skip their
// closing steps in both cases.
bool ReplaySavedRun(const QString& file)
{
    QPointer<Experimenter> window = TheExperimenter();
    if (!window) return false;
    // A stale Esc from before the replay must not cut it short.
    state().StopRequested = 0;
    ReplayHooks hooks;
    hooks.status = [](const QString& text) {
        if (Raybench* main = MainForm()) main->lblStatus->setText(text);
    };
    hooks.askClearRays = [] { return ask(QStringLiteral("Do you want to clear the workspace of the red light rays?")); };
    hooks.redrawScene = [window] {
        if (window && !window->unloaded()) window->Redraw();
    };
    hooks.redrawOutlines = [window] {
        // Runs before the window test, so it takes effect even if the window has closed.
        EnableRunButtonWithObjects();
        if (window && !window->unloaded()) DrawObjectOutlines(window->canvas(), ExperimentScene());
    };
    // Measured once, so resizing the window during the replay does not change the size the replay
    // works with.
    hooks.workspace = window->canvas().PixelSize();
    hooks.drawRay = [window](float x1, float y1, float x2, float y2) {
        if (window && !window->unloaded()) window->canvas().Line(x1, y1, x2, y2, SceneColors::Ray);
    };
    // A pause a person can follow, with events running (Esc among them) and no CPU spent.
    hooks.pause = [] {
        // The deadline is fixed once and the remainder recomputed after each wait, so handling
        // events does not lengthen the pause. With 0.0004 s left the cast gives 0, and the lower
        // bound makes it a 1 ms wait.
        const double until = frame::platform::ClockSeconds() + ReplayPauseMs(state().Options.runSlowOn()) / 1000.0;
        for (;;) {
            const double left = until - frame::platform::ClockSeconds();
            // The request is left set here, so that takeStopRequest still finds it and ends the
            // replay.
            if (left <= 0 || state().StopRequested != 0) break;
            frame::platform::WaitForEvents(std::max(1, static_cast<int>(left * 1000.0)));
        }
    };
    hooks.takeStopRequest = [window] {
        // The window closed under the replay ends it like Esc.
        if (!window || window->unloaded()) return true;
        if (state().StopRequested == 0) return false;
        // Reading a request consumes it, so one Esc stops one replay and does not linger.
        state().StopRequested = 0;
        return true;
    };
    return SavedRunReplay(file, hooks) == ReplayEnd::Complete;
}

void RunWelcomeTour()
{
    Raybench* main = MainForm();
    if (main) {
        // Stopped before the first box, since a modal box keeps events running and the timer could
        // fire behind it.
        main->Timer1->stop();
        main->show();
    }
    frame::MsgBox(QStringLiteral("Welcome to Raybench. Raybench is a program where you can see what light will do when it "
                                 "passes through an object with a specific index of refraction. You can use both mirrors "
                                 "and transparent objects in your experiments. I hope you will enjoy this program.") +
                      QStringLiteral("\r\r") + QString(36, QLatin1Char(' ')) + QStringLiteral("Vaskorin"),
                  frame::vbInformation | frame::vbSystemModal, QStringLiteral("Raybench - Welcome"));
    frame::MsgBox(QStringLiteral("The next screen will open up the save file, EXAMPLE.EXP. This file will demostrate the "
                                 "Raybench experimenter. You can load this file under the 'Experimenter' menu when the "
                                 "Experimenter is active. You can examine the file using Notepad."),
                  frame::vbInformation | frame::vbSystemModal, kTitle);
    QPointer<Experimenter> window = ShowExperimenter();
    ClearExperiment();
    const QString file = frame::platform::ResolvePath(frame::platform::AppPath(), QStringLiteral("EXAMPLE.EXP"));
    // A refused file ends the tour here, as an interrupted replay does below; the closing question
    // is then not asked and the welcome setting stays as it was.
    if (!openInto(window, file)) return;
    frame::MsgBox(QStringLiteral("As you can see, the light blue objects are the transparent objects and the yellow lines "
                                 "are mirrors. Now you shall see the running of this experiment."),
                  frame::vbInformation, kTitle);
    if (!ReplaySavedRun(file)) return;
    frame::MsgBox(QStringLiteral("Click 'OK' to clear workspace. You can move this window."), frame::vbInformation, kTitle);
    if (window && !window->unloaded()) {
        // Closing the MDI frame also closes the widget inside it; the direct close serves a window
        // that has no frame.
        if (QWidget* frameWindow = window->subWindow())
            frameWindow->close();
        else
            window->close();
    }
    frame::MsgBox(QStringLiteral("Now you have gotten an overview of Raybench. Explore Raybench, and if you need help, "
                                 "consult the help file."),
                  frame::vbInformation, kTitle);
    const int answer = frame::MsgBox(QStringLiteral("Do you want this welcome screen to be shown everytime you load Raybench?"),
                                     frame::vbYesNo | frame::vbQuestion | frame::vbDefaultButton2,
                                     QStringLiteral("Raybench - Show Welcome Screen"));
    // No is the default button, so pressing Enter turns the welcome off. The change goes to both
    // the options in memory and the settings file; Yes writes nothing.
    if (answer == frame::vbNo) {
        state().Options.ShowWelcome = 0;
        frame::WriteIniString(QStringLiteral("Raybench"), QStringLiteral("Show Welcome"), QStringLiteral("0"), settingsFilePath());
    }
}

// Call once per window: a second call would connect each item again and run its command twice per
// click. A name without a matching action is skipped silently.
void ConnectFileCommands(Raybench* window)
{
    const struct {
        const char* name;
        void (*command)();
    } items[] = {
        {"mnuNewExperiment", NewExperimentCommand},
        {"mnuOpenExperiment", OpenExperimentCommand},
        {"mnuSaveExperimentAs", SaveExperimentAsCommand},
    };
    for (const auto& item : items) {
        if (QAction* action = window->findChild<QAction*>(QString::fromLatin1(item.name))) {
            // The pointer is copied so that the lambda owns its value; the table is local and gone
            // by the time a menu item is clicked.
            void (*command)() = item.command;
            QObject::connect(action, &QAction::triggered, window, [command] { command(); });
        }
    }
}

}  // namespace raybench
