/*
 * Puts together the start-up steps that the frame's RunMain carries out, and draws the program
 * icon they use. Tables and settings are filled before the main window is created, so that vector
 * windows opened from it find them in place. Main only reports whether RunMain left the program
 * running.
 */
#include "arrowlabmain.h"

#include "appinfo.h"
#include "arrowlab.h"
#include "inifile.h"
#include "platform/process.h"
#include "programicon.h"
#include "settings.h"
#include "shellcommands.h"
#include "shellforms.h"
#include "state.h"

#include <QPainter>
#include <QPixmap>

namespace arrowlab {

QIcon DrawProgramIcon()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(4, 27, 30, 27);
    p.drawLine(4, 2, 4, 27);
    auto arrow = [&p](QPointF a, QPointF b, const QColor& c) {
        p.setPen(QPen(c, 2));
        p.drawLine(a, b);
        // The line runs from tip to tail, so turning it 25 degrees either way about the tip gives
        // the two 7-pixel barbs of the head.
        const QLineF back(b, a);
        QLineF side1 = back;
        side1.setLength(7);
        side1.setAngle(back.angle() + 25);
        QLineF side2 = back;
        side2.setLength(7);
        side2.setAngle(back.angle() - 25);
        p.drawLine(side1);
        p.drawLine(side2);
    };
    arrow({4, 27}, {18, 20}, Qt::black);
    arrow({18, 20}, {24, 6}, Qt::black);
    // The red arrow is the sum of the black ones: (14, -7) + (6, -14) = (20, -21), with y growing
    // downwards.
    arrow({4, 27}, {24, 6}, QColor(255, 0, 0));
    // The painter must let go of the pixmap before the icon takes it.
    p.end();
    return QIcon(pm);
}

frame::StartupSteps MainSteps()
{
    frame::StartupSteps steps;
    steps.programKey = QStringLiteral("arrowlab");
    steps.appName = QStringLiteral("Arrowlab");
    steps.initAppInfo = [] {
        frame::InitAppInfo(frame::Program::Arrowlab);
        frame::SetProgramIcon(DrawProgramIcon());
    };
    steps.initialise = [] {
        const QString folder = frame::platform::AppPath();
        // 1.
        frame::frameState().HelpFile = frame::platform::ResolvePath(folder, QStringLiteral("ARROWLAB.HLP"));
        // 2.
        LoadHiddenForms();
        // 3.
        InitApplicationKinds();
        InitClassColors();
        InitVectorClasses();
        InitTutorialTables();
        ReadSettings();
        // 4.
        auto* main = new Arrowlab;  // maximises itself as it loads
        main->setAttribute(Qt::WA_DeleteOnClose);
        main->show();
        // 5.
        frame::RemoveFile(folder + QStringLiteral("/*.tmp"));
    };
    return steps;
}

bool Main() { return frame::RunMain(MainSteps()) == frame::StartResult::Running; }

}  // namespace arrowlab
