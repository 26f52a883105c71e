#include "startup.h"

#include "appinfo.h"
#include "dialogs.h"
#include "frmabout.h"
#include "helpers.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/windows.h"
#include "popupmenu.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace frame {

using namespace platform;

namespace {
StartupTimes times;
}

StartupTimes LastStartupTimes() { return times; }

QString RootFolderRefusal(const QString& appName)
{
    return appName + QStringLiteral(" cannot be located in the root directory!!");
}

void BringProgramToFront()
{
    const auto unminimise = [](QWidget* window) {
        if (window && (window->windowState() & Qt::WindowMinimized))
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    };
    QWidget* main = frameState().MainForm;
    unminimise(main);
    QWidget* front = QApplication::activeModalWidget();
    if (!front) front = main;
    if (!front || !front->isVisible()) return;
    unminimise(front);
    BringToFront(front);
}

StartResult RunMain(const StartupSteps& steps)
{
    times = StartupTimes{};

    // 1. One instance per program and folder; a second one leaves without a trace, once it
    // has asked the running one to come to the front.
    if (!AcquireSingleInstance(steps.programKey, AppPath(), BringProgramToFront)) {
        EndProgram(0);
        return StartResult::Ended;
    }

    // 2.
    SetScreenPointer(ScreenPointer::Hourglass);

    // 3. A program folder at the root of a drive is refused.
    if (IsDriveRoot(AppPath())) {
        SetScreenPointer(ScreenPointer::Default);
        MsgBox(RootFolderRefusal(steps.appName), vbExclamation | vbSystemModal, steps.appName);
        EndProgram(0);
        return StartResult::Ended;
    }

    InstallHelpKey();
    InstallPopupMenuGuard();

    // 4. and 5.
    frameState().FrameMode = FrameStarting;
    if (steps.initAppInfo) steps.initAppInfo();

    // 7. The about box shows itself as the splash while the frame is starting.
    QPointer<frmAbout> splash = new frmAbout;
    times.splashShown = ClockSeconds();

    // 8.
    if (steps.initialise) steps.initialise();
    if (splash) splash->raise();  // the main window just shown must not cover it

    // 9. Hold the splash until 1.2 s have passed since it appeared, letting events run.
    for (;;) {
        const double elapsed = ClockSeconds() - times.splashShown;
        if (elapsed >= SplashHoldSeconds) break;
        const int ms = static_cast<int>(std::ceil((SplashHoldSeconds - elapsed) * 1000.0 - 1e-6));
        WaitForEvents(std::clamp(ms, 1, 50));
    }

    // 10. to 12.
    delete splash.data();
    times.splashUnloaded = ClockSeconds();
    frameState().FrameMode = FrameRunning;
    SetScreenPointer(ScreenPointer::Default);

    // 13.
    if (steps.afterStart) steps.afterStart();
    return StartResult::Running;
}

}  // namespace frame
