/*
 * Gives the frame's start-up sequence the steps that belong to this program, and draws the program
 * icon in code. MainSteps returns them as callbacks, which Main hands to RunMain. The initialise
 * step creates the main window, and afterStart uses it to start the welcome timer.
 */
#include "raybenchmain.h"

#include "appinfo.h"
#include "platform/process.h"
#include "programicon.h"
#include "raybench.h"
#include "raybenchoptions.h"
#include "state.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

namespace raybench {
namespace {
// The window deletes itself on closing; this guarded pointer then turns null, so MainWindow()
// never returns a dangling one.
QPointer<Raybench> mainWindow;
}

Raybench* MainWindow() { return mainWindow.data(); }

QIcon DrawProgramIcon()
{
    // A blue workspace with a cyan prism and a red ray bending through it.
    QPixmap pm(32, 32);
    pm.fill(QColor(0, 0, 255));
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 255, 255));
    const QPoint prism[3] = {{16, 4}, {28, 26}, {4, 26}};
    p.drawPolygon(prism, 3);
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.drawLine(0, 20, 10, 15);
    p.drawLine(10, 15, 22, 16);
    p.drawLine(22, 16, 31, 24);
    p.end();
    return QIcon(pm);
}

frame::StartupSteps MainSteps()
{
    frame::StartupSteps steps;
    steps.programKey = QStringLiteral("raybench");
    steps.appName = QStringLiteral("Raybench");
    steps.initAppInfo = [] {
        frame::InitAppInfo(frame::Program::Raybench);
        frame::SetProgramIcon(DrawProgramIcon());
    };
    steps.initialise = [] {
        // Must come before the window is made, whose constructor reads the toolbar option.
        readRaybenchOptions();
        mainWindow = new Raybench;  // maximises itself as it loads
        mainWindow->setAttribute(Qt::WA_DeleteOnClose);
        mainWindow->show();
        frame::frameState().HelpFile = frame::platform::ResolvePath(frame::platform::AppPath(), QStringLiteral("RAYBENCH.HLP"));
    };
    // Tests the pointer first, since the window may already have closed and deleted itself.
    steps.afterStart = [] {
        // The welcome tour waits until the splash has gone.
        if (mainWindow && state().Options.showWelcomeOn()) mainWindow->Timer1->start();
    };
    return steps;
}

bool Main() { return frame::RunMain(MainSteps()) == frame::StartResult::Running; }

}  // namespace raybench
