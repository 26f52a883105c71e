/*
 * Supplies the steps that start the program: application data and icon first, then the window with
 * its dialogs, and the solar system last, once the window has been shown.
 */
#include "orbitarymain.h"

#include "appinfo.h"
#include "dialogwiring.h"
#include "orbitary.h"
#include "pictures.h"
#include "platform/process.h"
#include "platform/random.h"
#include "programicon.h"

#include <QPixmap>
#include <QPointer>

namespace orbitary {
namespace {
// Becomes null by itself when the window deletes itself on closing, so MainWindow never returns a
// dead pointer.
QPointer<Orbitary> mainWindow;
}

Orbitary* MainWindow() { return mainWindow.data(); }

frame::StartupSteps MainSteps()
{
    frame::StartupSteps steps;
    steps.programKey = QStringLiteral("orbitary");
    steps.appName = QStringLiteral("Orbitary");
    steps.initAppInfo = [] {
        frame::InitAppInfo(frame::Program::Orbitary);
        frame::SetProgramIcon(QIcon(QPixmap::fromImage(OrbitaryPicture(101))));
        // The star field differs from one redraw to the next.
        frame::platform::Randomize();
    };
    steps.initialise = [] {
        mainWindow = new Orbitary;  // maximises itself as it loads
        InstallDialogs(*mainWindow);
        mainWindow->setAttribute(Qt::WA_DeleteOnClose);
        mainWindow->show();
        frame::frameState().HelpFile = frame::platform::ResolvePath(frame::platform::AppPath(), QStringLiteral("ORBITARY.HLP"));
    };
    steps.afterStart = [] {
        // The window may have been closed, and so deleted, between being shown and this step.
        if (mainWindow) mainWindow->CreateSystem();
    };
    return steps;
}

bool Main() { return frame::RunMain(MainSteps()) == frame::StartResult::Running; }

}  // namespace orbitary
