// Real processes under openbox: the staged orbitary starts its lesson through Help, Tutorial;
// the user goes back to orbitary, which covers the lesson, and asks for the tutorial again:
// the lesson's page window comes back in front as the active window, and the player that
// the second request started ends without a second lesson.

#include "desktop.h"
#include "instancerun.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

using frame::testing::TestDesktop;
using frame::testing::WaitUntil;

namespace {

// The running processes of the executable.
int processesOf(const QString& executable)
{
    const QString wanted = QFileInfo(executable).canonicalFilePath();
    int count = 0;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        pid.toInt(&number);
        if (number && QFileInfo(QStringLiteral("/proc/") + pid + QStringLiteral("/exe")).canonicalFilePath() == wanted) ++count;
    }
    return count;
}

}  // namespace

class TestTutorialAgain : public QObject {
    Q_OBJECT

private slots:
    void secondTutorialBringsTheLessonBack()
    {
        TestDesktop desktop;
        QVERIFY2(desktop.ready(), qPrintable(desktop.error()));
        const frame::testing::StagedCopy copy(QStringLiteral("orbitary"));
        QVERIFY(copy.ok());
        QProcess* orbitary = copy.start(desktop);
        const qulonglong main = desktop.waitForWindow(QStringLiteral("^Orbitary$"), 30000);
        QVERIFY(main != 0);
        QVERIFY(WaitUntil([&] { return frame::testing::SplashGone(desktop, *orbitary) && desktop.activeWindow() == main; }, 20000));

        const QString player = copy.filePath(QStringLiteral("TUTORIAL/coachpad"));
        const QString page = QStringLiteral("^Coachpad - ");
        // Help, then its Tutorial item once the menu is open.
        const auto tutorial = [&] {
            desktop.key(QStringLiteral("alt+h"));
            const bool open = WaitUntil([&] { return frame::testing::PopupShown(desktop); }, 10000);
            desktop.key(QStringLiteral("t"));
            return open;
        };

        QVERIFY(tutorial());
        QVERIFY2(desktop.waitForActive(page, 30000), qPrintable(desktop.windowTitle(desktop.activeWindow())));
        const qulonglong lesson = desktop.activeWindow();
        QCOMPARE(processesOf(player), 1);

        // Back to orbitary: maximised, it covers the lesson.
        desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(main)});
        QVERIFY(WaitUntil([&] { return desktop.activeWindow() == main && desktop.stackingOrder().value(desktop.stackingOrder().size() - 1) == main; }));

        QVERIFY(tutorial());
        QVERIFY2(WaitUntil([&] { return desktop.activeWindow() == lesson && desktop.stackingOrder().value(desktop.stackingOrder().size() - 1) == lesson; }, 20000),
                 qPrintable(desktop.windowTitle(desktop.activeWindow())));
        // The second player has gone, and it showed nothing of its own.
        QVERIFY(WaitUntil([&] { return processesOf(player) == 1; }, 15000));
        QCOMPARE(desktop.windowsNamed(page).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestTutorialAgain)
#include "tst_tutorialagain.moc"
