// arrowlab's start-up: its own steps inside the frame's sequence, on a fake clock, and
// the refusal of a drive's root folder.

#include "arrowlabfixture.h"
#include "arrowlabmain.h"
#include "frmabout.h"
#include "platform/process.h"
#include "platform/windows.h"
#include "startup.h"

#include <QFile>

using namespace arrowlab;
using arrowlab::testing::ShellFixture;

// Runs the real Main twice, once in a prepared program folder and once with the root as program
// path, and checks what it leaves behind. Each test builds its ShellFixture first, sets up files
// or the path, and only then calls Main, which reads them. Results are read from the shared
// program and frame state and from the fixture's records of message boxes and program ends.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void startsWithSplashHeldAndSettingsRead()
    {
        ShellFixture f(false);
        frame::testing::FakeClock clock;
        f.folder.write(QStringLiteral("ARROWLAB.INI"), "[Arrowlab]\r\nShowComp=1\r\n[Arrowlab - Default Colors]\r\nNormal=1,2,3\r\n");
        f.folder.write(QStringLiteral("VAL1F.TMP"), "left over");
        f.folder.write(QStringLiteral("notes.txt"), "kept");
        // Emptied so that the names checked below can only come from this run of Main.
        state().ApplicationKindNames = {};

        bool splashUp = false;
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* about = qobject_cast<frame::frmAbout*>(w); about && about->isSplash()) splashUp = true;
        });
        // The splash is gone once Main returns, so a zero-interval timer looks for it whenever
        // events are processed during the call.
        probe.start(0);
        QVERIFY(Main());
        probe.stop();

        // The splash was held 1.2 s on the fake clock, then taken away.
        const frame::StartupTimes t = frame::LastStartupTimes();
        QVERIFY(t.splashUnloaded - t.splashShown >= frame::SplashHoldSeconds);
        // The upper bound catches a splash held too long.
        QVERIFY(t.splashUnloaded - t.splashShown < frame::SplashHoldSeconds + 0.06);
        QVERIFY(splashUp);
        // The list includes hidden windows, so the splash must be destroyed, not just hidden.
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<frame::frmAbout*>(w));

        Arrowlab* main = MainWindow();
        QVERIFY(main);
        QVERIFY(main->isVisible());
        QVERIFY(main->isMaximized());
        QCOMPARE(frame::frameState().FrameMode, int16_t(frame::FrameRunning));
        QCOMPARE(frame::frameState().HelpFile, f.folder.file(QStringLiteral("ARROWLAB.HLP")));
        QCOMPARE(frame::AppInfo().AppName, QStringLiteral("Arrowlab"));
        QCOMPARE(frame::platform::CurrentScreenPointer(), frame::platform::ScreenPointer::Default);
        // Tables, then the settings that need them.
        QCOMPARE(state().ApplicationKindNames[7], QStringLiteral("Forces - 2D"));
        QCOMPARE(state().VectorClassNames[10], QStringLiteral("Cross Product"));
        QCOMPARE(state().DefaultWindowOptions[2], int16_t(1));
        QCOMPARE(state().ClassColorTable[1], (ColorTriple{1, 2, 3}));
        // The file sets only Normal, so this entry must hold its default.
        QCOMPARE(state().ClassColorTable[2], (ColorTriple{255, 0, 0}));
        // Temporary files of an earlier run are swept, nothing else.
        QVERIFY(!QFile::exists(f.folder.file(QStringLiteral("VAL1F.TMP"))));
        QVERIFY(QFile::exists(f.folder.file(QStringLiteral("notes.txt"))));
        QVERIFY(!f.ends.ended());
        // Main leaves its window alive; it is deleted here, before the fixture goes.
        delete main;
    }

    void refusesTheRootFolder()
    {
        ShellFixture f(false);
        frame::platform::SetAppPath(QStringLiteral("/"));
        const bool running = Main();
        // Reset before the first check, because a failing check returns at once and would leave
        // the root path set for later code.
        frame::platform::SetAppPath(QString());
        QVERIFY(!running);
        QCOMPARE(f.ends.codes, QList<int>{0});
        // Checked first, so that messages[0] below is never read from an empty list.
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].prompt, QStringLiteral("Arrowlab cannot be located in the root directory!!"));
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("Arrowlab"));
        QCOMPARE(f.dialogs.messages[0].style, int(frame::vbExclamation | frame::vbSystemModal));
        QVERIFY(!MainWindow());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
