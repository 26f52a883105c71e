// Real processes on a desktop with a window manager: what a user sees of arrowlab's
// windows there, which an offscreen test cannot show.

#include "desktop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using frame::testing::TestDesktop;

class TestDesktopRuns : public QObject {
    Q_OBJECT

private slots:
    // A refusal raised by a tool box button (Run with no net force) opens centred on the
    // main window, not in the screen's corner over the tool box; the tool box itself is a
    // palette without minimise and maximise.
    void refusalFromTheToolBoxIsCentred()
    {
        TestDesktop desk;
        QVERIFY2(desk.ready(), qPrintable(desk.error()));
        const frame::testing::StagedCopy copy(QStringLiteral("arrowlab"), {QStringLiteral("arrowlab"), QStringLiteral("ARROWLAB.HLP")});
        QVERIFY(copy.ok());
        QProcess* program = copy.start(desk);
        QVERIFY(program->state() == QProcess::Running);

        const qulonglong main = desk.waitForWindow(QStringLiteral("^Arrowlab$"));
        QVERIFY2(main, program->readAllStandardError().constData());
        // Up: the main window active and maximised, as a user first sees it. Keys sent
        // sooner reach it while it still has its first size, and the box would be centred
        // on that.
        QVERIFY(frame::testing::WaitUntil([&] { return desk.activeWindow() == main && desk.isMaximized(main); }));

        // New Application, Forces - 2D: the last in the list.
        desk.key(QStringLiteral("ctrl+n"));
        QVERIFY(desk.waitForWindow(QStringLiteral("^Select Application$")));
        QVERIFY(desk.waitForActive(QStringLiteral("^Select Application$")));
        desk.key(QStringLiteral("End"));
        desk.key(QStringLiteral("alt+s"));
        QVERIFY(frame::testing::WaitUntil([&] { return desk.windowsNamed(QStringLiteral("^Select Application$")).isEmpty(); }));
        // Without a vector window the tool box has no buttons and is not shown.
        const qulonglong box = desk.waitForWindow(QStringLiteral("^Tool Box$"));
        QVERIFY(box);
        // The tool box shows the kind's three buttons: Axis Properties, Change Mass, Run.
        const int buttonHeight = 24;
        QVERIFY(frame::testing::WaitUntil([&] { return desk.geometry(box).height() == 3 * buttonHeight; }));
        const QRect buttons = desk.geometry(box);
        // A palette of a fixed size that the window manager offers no minimise or maximise.
        const QString actions = desk.property(box, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
        QVERIFY2(!actions.isEmpty() && !actions.contains(QLatin1String("MINIMIZE")) &&
                     !actions.contains(QLatin1String("MAXIMIZE")) && !actions.contains(QLatin1String("RESIZE")),
                 qPrintable(actions));
        desk.click(QPoint(buttons.center().x(), buttons.top() + 2 * buttonHeight + buttonHeight / 2));

        qulonglong refusal = 0;
        QVERIFY(frame::testing::WaitUntil([&] {
            for (qulonglong id : desk.windowsNamed(QStringLiteral("^Arrowlab$")))
                if (id != main) refusal = id;
            return refusal != 0;
        }));
        const QRect shown = desk.frameGeometry(refusal);
        const QRect owner = desk.frameGeometry(main);
        const QRect palette = desk.frameGeometry(box);
        QVERIFY2(!shown.intersects(palette), qPrintable(QStringLiteral("box at %1,%2").arg(shown.x()).arg(shown.y())));
        QVERIFY2((shown.center() - owner.center()).manhattanLength() < 40,
                 qPrintable(QStringLiteral("box centred at %1,%2, main window at %3,%4")
                                .arg(shown.center().x()).arg(shown.center().y())
                                .arg(owner.center().x()).arg(owner.center().y())));
        desk.key(QStringLiteral("Return"));
        QVERIFY(frame::testing::WaitUntil([&] { return desk.windowsNamed(QStringLiteral("^Arrowlab$")).size() == 1; }));
    }
};

QTEST_MAIN(TestDesktopRuns)
#include "tst_desktop.moc"
