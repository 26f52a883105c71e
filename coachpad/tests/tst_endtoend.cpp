// End to end with real processes on a desktop of their own with a window manager
// (openbox), watched and driven as a user would (window titles, the active window, the
// stacking order, screenshots, keys): orbitary's Help > Tutorial, from orbitary maximised
// and restored, puts the player's page window in front and active, and maps it only after
// the splash's hold; the splash shows the about box while the player holds it; Next and Back move through the pages; Quit ends
// the player, leaving no temporary file and no lock.

#include "frmabout.h"
#include "programicon.h"
#include "playerfixture.h"

#include "desktop.h"
#include "programwindows.h"

#include <QDirIterator>
#include <QProcess>

using namespace coachpad;
using namespace coachpad::testing;
using frame::testing::TestDesktop;

namespace {

const QString kPageWindow = QStringLiteral("^Coachpad - Orbitary");

// The staged set (orbitary with its files, the player with the lesson and its pictures)
// copied into a folder of its own.
bool copySet(const QString& folder)
{
    if (!frame::testing::CopyStage(QStringLiteral(SET_STAGE_DIR "/orbitary"), folder)) return false;
    return QFile::exists(folder + QStringLiteral("/TUTORIAL/coachpad")) && QFile::exists(folder + QStringLiteral("/orbitary"));
}

QStringList temporaryFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.tmp"), QStringLiteral("*.TMP")}, QDir::Files);
}

QImage windowShot(const TestDesktop& d, qulonglong window)
{
    return d.screenshot().copy(d.geometry(window));
}

// Where the page's title is (yellow, at the top of every lesson page): one page's mark.
QByteArray titleInk(const QImage& page)
{
    QByteArray ink;
    for (int y = 10; y < 40 && y < page.height(); ++y)
        for (int x = 0; x < 560 && x < page.width(); ++x) ink += page.pixel(x, y) == qRgb(255, 255, 0) ? '1' : '0';
    return ink;
}

// Waits until the page window shows a page whose title differs from before (empty: any
// page); gives its mark, empty when none came.
QByteArray waitForPage(const TestDesktop& d, qulonglong window, const QByteArray& before)
{
    QByteArray ink;
    const bool shown = frame::testing::WaitUntil([&] {
        ink = titleInk(windowShot(d, window));
        return ink.contains('1') && ink != before;
    });
    return shown ? ink : QByteArray();
}

bool waitUntilGone(const TestDesktop& d, const QString& title)
{
    return frame::testing::WaitUntil([&] { return d.windowsNamed(title).isEmpty(); });
}

// The player's windows on the screen: its splash (which the toolkit names after the
// program) and its page window ("Coachpad - " and the tutorial's name).
struct PlayerWindows {
    qulonglong splash = 0;
    qulonglong page = 0;
};

PlayerWindows playerWindows(const TestDesktop& d)
{
    PlayerWindows w;
    for (const qulonglong id : frame::testing::VisibleWindowsOf(d, QStringLiteral("coachpad"))) {
        const QString title = d.windowTitle(id);
        if (title == QLatin1String("coachpad")) w.splash = id;
        if (title.startsWith(QLatin1String("Coachpad - "))) w.page = id;
    }
    return w;
}

}  // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

    // The page window is the active one and on top of every other window.
    static void verifyInFront(const TestDesktop& d, qulonglong page)
    {
        QVERIFY2(d.waitForActive(kPageWindow, 15000), qPrintable(d.windowTitle(d.activeWindow())));
        QCOMPARE(d.activeWindow(), page);
        const QList<qulonglong> stacking = d.stackingOrder();
        QVERIFY(!stacking.isEmpty());
        QCOMPARE(stacking.last(), page);
    }

    // With page 1 of the section up: Next, Next, Back, then Quit; the pages are told
    // apart by their titles on the screen.
    static void playThrough(const TestDesktop& d, qulonglong page, const QString& tutorial)
    {
        QCOMPARE(d.windowTitle(page), QStringLiteral("Coachpad - Orbitary: planets on their orbits: Planets on their orbits"));
        const QByteArray first = waitForPage(d, page, {});
        QVERIFY2(!first.isEmpty(), "no page on the screen");
        QCOMPARE(temporaryFiles(tutorial).size(), 1);  // the working copy, while it plays
        d.key(QStringLiteral("alt+n"));
        const QByteArray second = waitForPage(d, page, first);
        QVERIFY2(!second.isEmpty(), "Next showed no other page");
        d.key(QStringLiteral("alt+n"));
        const QByteArray third = waitForPage(d, page, second);
        QVERIFY2(!third.isEmpty() && third != first, "Next showed no third page");
        d.key(QStringLiteral("alt+b"));
        QCOMPARE(waitForPage(d, page, third), second);
        d.key(QStringLiteral("alt+q"));
        QVERIFY2(waitUntilGone(d, kPageWindow), "Quit left the page window");
        QCOMPARE(temporaryFiles(tutorial), QStringList());
    }

private slots:
    void tutorialComesToTheFrontFromOrbitary_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("orbitary maximised") << true;
        QTest::newRow("orbitary restored") << false;
    }
    void tutorialComesToTheFrontFromOrbitary()
    {
        QFETCH(bool, maximised);
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/Orbitary Folder");
        QVERIFY(copySet(folder));
        TestDesktop d;
        QVERIFY2(d.ready(), qPrintable(d.error()));
        QProcess* orbitary = d.start(folder + QStringLiteral("/orbitary"), {}, dir.path());
        // The main window, alone on the screen once the splash has gone.
        const qulonglong main = frame::testing::WaitForOnlyWindow(d, QStringLiteral("orbitary"), QStringLiteral("Orbitary"), 30000);
        QVERIFY(main != 0);
        QVERIFY(d.waitForActive(QStringLiteral("^Orbitary$")));
        QVERIFY(frame::testing::WaitUntil([&] { return d.isMaximized(main); }));
        if (!maximised) {
            d.setMaximized(main, false);
            QVERIFY(frame::testing::WaitUntil([&] {
                return !d.property(main, QStringLiteral("_NET_WM_STATE")).contains(QLatin1String("MAXIMIZED"));
            }));
        }

        // Help, then, once its menu is open, its Tutorial item, from the keyboard.
        d.key(QStringLiteral("alt+h"));
        QVERIFY2(frame::testing::WaitUntilAnotherWindow(d, QStringLiteral("orbitary"), main), "the Help menu did not open");
        d.key(QStringLiteral("t"));
        // While the player holds its splash, no page window of it is mapped: it comes after.
        bool splashSeen = false, pageDuringHold = false;
        qulonglong page = 0;
        frame::testing::WaitUntil(
            [&] {
                const PlayerWindows w = playerWindows(d);
                splashSeen = splashSeen || w.splash != 0;
                pageDuringHold = pageDuringHold || (w.splash != 0 && w.page != 0);
                if (!d.windowsNamed(kPageWindow).isEmpty()) page = w.page;
                return page != 0;
            },
            30000);
        QVERIFY2(page != 0, "no page window");
        QVERIFY2(splashSeen, "no splash");
        QVERIFY2(!pageDuringHold, "the page window was mapped during the hold");
        verifyInFront(d, page);
        if (QTest::currentTestFailed()) return;
        playThrough(d, page, folder + QStringLiteral("/TUTORIAL"));
        if (QTest::currentTestFailed()) return;

        // Nothing comes back to the caller; its Exit ends it, and no lock stays.
        QCOMPARE(orbitary->state(), QProcess::Running);
        QVERIFY(d.waitForActive(QStringLiteral("^Orbitary$")));
        d.key(QStringLiteral("alt+o"));
        QVERIFY2(frame::testing::WaitUntilAnotherWindow(d, QStringLiteral("orbitary"), main), "the Orbitary menu did not open");
        d.key(QStringLiteral("Up"));
        d.key(QStringLiteral("Return"));
        if (orbitary->state() != QProcess::NotRunning) QVERIFY(orbitary->waitForFinished(15000));
        QCOMPARE(QDir(d.runtimeFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Started by hand, as orbitary starts it: the splash, painted while the player holds
    // it, is the about box as the player draws it; then the page window comes to the front.
    void playerStartedByHandShowsItsSplashThenComesToTheFront()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/Orbitary Folder");
        QVERIFY(copySet(folder));
        const QString tutorial = folder + QStringLiteral("/TUTORIAL");
        TestDesktop d;
        QVERIFY2(d.ready(), qPrintable(d.error()));

        // The splash as the player paints it, drawn here by the same form in the same face.
        QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
        PlayerFixture f;
        frame::SetProgramIcon(DrawProgramIcon());
        frame::frameState().FrameMode = frame::FrameStarting;
        QImage expected;
        {
            frmAbout box;
            expected = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        }
        frame::frameState().FrameMode = frame::FrameRunning;

        QProcess* player = d.start(tutorial + QStringLiteral("/coachpad"),
                                   {QStringLiteral("[T]") + tutorial + QStringLiteral("/ORBITARY.TSF[/T]"), QStringLiteral("[S]1[/S]")},
                                   dir.path());
        // The splash, looked at until it shows the about box as the player paints it; a page
        // window mapped before that is a failure, for the page window comes after the hold.
        qulonglong splash = 0;
        bool pageFirst = false;
        int differing = -1;
        frame::testing::WaitUntil(
            [&] {
                const PlayerWindows w = playerWindows(d);
                if (w.page != 0) {
                    pageFirst = true;
                    return true;
                }
                if (w.splash == 0 || d.geometry(w.splash).size() != expected.size()) return false;
                splash = w.splash;
                const QImage shown = d.screenshot().copy(d.geometry(splash)).convertToFormat(QImage::Format_RGB32);
                if (shown.size() != expected.size()) return false;
                differing = 0;
                for (int y = 0; y < expected.height(); ++y)
                    for (int x = 0; x < expected.width(); ++x) differing += shown.pixel(x, y) != expected.pixel(x, y);
                return differing == 0;
            },
            20000);
        QVERIFY2(splash != 0, "no splash");
        QVERIFY2(!pageFirst, qPrintable(QStringLiteral("a page window before the splash matched (%1 pixels differed)").arg(differing)));
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));

        const qulonglong page = d.waitForWindow(kPageWindow, 30000);
        QVERIFY2(page != 0, "no page window");
        verifyInFront(d, page);
        if (QTest::currentTestFailed()) return;
        playThrough(d, page, tutorial);
        if (QTest::currentTestFailed()) return;
        if (player->state() != QProcess::NotRunning) QVERIFY(player->waitForFinished(15000));
        QCOMPARE(player->exitStatus(), QProcess::NormalExit);
        QCOMPARE(player->exitCode(), 0);
        QCOMPARE(QDir(d.runtimeFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
