#include "coachpadmain.h"

#include "appinfo.h"
#include "commandline.h"
#include "dialogs.h"
#include "frmabout.h"
#include "inifile.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/windows.h"
#include "programicon.h"
#include "startup.h"
#include "state.h"
#include "tutor.h"
#include "tutorial.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <cmath>

namespace coachpad {

using namespace frame::platform;

QIcon DrawProgramIcon()
{
    // A white page with lines of text and a red pointer at its next line.
    QPixmap pm(32, 32);
    pm.fill(QColor(0, 0, 128));
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(6, 3, 20, 26);
    p.setPen(QColor(0, 0, 255));
    for (int y = 8; y <= 24; y += 4) p.drawLine(10, y, 22, y);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    // The tip at (8, 16) points at the third of the five text lines, which run from y = 8 to 24 in
    // steps of 4.
    const QPoint arrow[3] = {{1, 13}, {8, 16}, {1, 19}};
    p.drawPolygon(arrow, 3);
    p.end();
    return QIcon(pm);
}

void Wait(double seconds)
{
    // Rounded down: 0.0129 s sleeps 12 ms. Zero or negative times do not sleep at all, and the
    // upper limit keeps the value within an int.
    const double ms = std::floor(seconds * 1000.0);
    if (ms > 0 && ms < 2.0e9) SleepMs(static_cast<int>(ms));
}

void LoadPageWindow()
{
    frame::RemoveFile(QDir(AppPath()).filePath(QStringLiteral("TSF*.TMP")));
    const PlayerCommandLine line = ParsePlayerCommandLine(state().CommandLine);
    state().ShowGrid = line.grid;
    auto* page = new Tutor;
    setPageWindow(page);
    frame::frameState().MainForm = page;
}

namespace {

void presentPageWindow()
{
    Tutor* page = PageWindow();
    if (!page) return;
    page->show();
    // Started by another program, the page window must not stay behind that program's.
    BringToFront(page);
}

}  // namespace

void ShowPageWindow()
{
    LoadPageWindow();
    presentPageWindow();
}

void ParseCommandLine()
{
    ProgramState& s = state();
    const PlayerCommandLine line = ParsePlayerCommandLine(s.CommandLine);
    s.DebugMessages = line.debug;
    s.NoDecode = line.noDecode;
    if (line.hasScript) {
        // OpenTutorial may already have ended the player, hence the check of Ended before
        // EndTutorial.
        Tutorial().OpenTutorial(line.scriptPath, line.section);
        // Every end goes through the same clean-up, after a single section too.
        if (!s.Ended) Tutorial().EndTutorial();
        return;
    }
    PlayerMessage(QStringLiteral("Coachpad is supposed to be called by another program. Please use the main "
                                 "program to call this program. Thanks!"),
                  frame::vbCritical);
    if (Tutor* page = PageWindow()) {
        // Unload stops the page's timers and removes its temporary files; hiding alone would do
        // neither.
        page->Unload();
        page->hide();
    }
    EndPlayer();
}

void Main(const QStringList& arguments)
{
    ProgramState& s = state();
    s.CommandLine = JoinCommandLine(arguments);

    // 1. A second instance leaves without a trace, once it has asked the running one to
    // come to the front: a lesson covered by its caller comes back.
    if (!AcquireSingleInstance(QStringLiteral("coachpad"), AppPath(), frame::BringProgramToFront)) {
        EndPlayer();
        return;
    }
    // 2.
    SetScreenPointer(ScreenPointer::Hourglass);
    // 3.
    if (IsDriveRoot(AppPath())) {
        SetScreenPointer(ScreenPointer::Default);
        frame::MsgBox(QStringLiteral("This program cannot be located in the root directory. "
                                     "Please move all program files to another directory."),
                      frame::vbCritical | frame::vbSystemModal, QString());
        EndPlayer();
        return;
    }
    // 4.
    frame::frameState().FrameMode = frame::FrameStarting;
    SetAppInfo();
    frame::SetProgramIcon(DrawProgramIcon());
    // 5. Left over from an earlier run that ended hard.
    frame::RemoveFile(QDir(AppPath()).filePath(QStringLiteral("*.tmp")));
    // 6.
    QPointer<frmAbout> splash = new frmAbout;
    const double shown = ClockSeconds();
    // 7. Loaded now and shown after the hold: mapped while the player sleeps, it would
    // stand unpainted over the caller's window.
    LoadPageWindow();
    if (splash) splash->raise();
    // 8. The rest of the 1.2 s, asleep.
    Wait(1.2 - (ClockSeconds() - shown));
    // 9.
    delete splash.data();
    presentPageWindow();
    frame::frameState().FrameMode = frame::FrameRunning;
    SetScreenPointer(ScreenPointer::Default);
    // 10.
    ParseCommandLine();
}

}  // namespace coachpad
