// Real processes: the staged orbitary, copied into a folder whose name a shell would
// split and expand, starts the tutorial player through Help, Tutorial; a stand-in player
// writes down the arguments it was given. Runs its own X server, driven by xdotool. And
// the main window restored under a window manager lies whole on the screen.

#include "desktop.h"
#include "programwindows.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

class TestProcess : public QObject {
    Q_OBJECT

private slots:
    void restoredWindowLiesOnTheScreen_data()
    {
        QTest::addColumn<int>("manager");
        for (const auto m : frame::testing::TestDesktop::Managers())
            QTest::newRow(qPrintable(frame::testing::TestDesktop::ManagerName(m))) << int(m);
    }

    // Restored from maximised under each window manager, the main window is a normal window
    // smaller than the screen whose frame, title bar and borders included, lies inside the
    // usable area: its title bar can be taken to drag it. Maximised and restored again, the
    // same.
    void restoredWindowLiesOnTheScreen()
    {
        QFETCH(int, manager);
        frame::testing::TestDesktop desktop{frame::testing::TestDesktop::Manager(manager)};
        QVERIFY2(desktop.ready(), qPrintable(desktop.error()));
        const frame::testing::StagedCopy copy(QStringLiteral("orbitary"), {QStringLiteral("orbitary"), QStringLiteral("ORBITARY.HLP")});
        QVERIFY(copy.ok());
        copy.start(desktop);
        // The main window, the splash gone: a title search would also find the splash,
        // which the toolkit names after the program.
        const qulonglong id =
            frame::testing::WaitForOnlyWindow(desktop, QStringLiteral("orbitary"), QStringLiteral("Orbitary"), 30000);
        QVERIFY(id != 0);
        QTRY_VERIFY_WITH_TIMEOUT(desktop.isMaximized(id), 15000);
        const QRect area = desktop.workArea();
        const auto smallerInside = [&] {
            const QRect frame = desktop.frameGeometry(id);
            return area.contains(frame) && frame.width() < area.width() && frame.height() < area.height();
        };
        for (int round = 0; round < 2; ++round) {
            desktop.setMaximized(id, false);
            QTRY_VERIFY_WITH_TIMEOUT(!desktop.isMaximized(id) && smallerInside(), 10000);
            // Settled there: nothing moves it out again.
            QTest::qWait(500);
            const QRect frame = desktop.frameGeometry(id);
            QVERIFY2(smallerInside(), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                      .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
            // A frame round the client: the window manager decorates it as a normal window.
            QVERIFY(frame.height() > desktop.geometry(id).height());
            desktop.setMaximized(id, true);
            QTRY_VERIFY_WITH_TIMEOUT(desktop.isMaximized(id), 10000);
        }
    }

    void tutorialReachesThePlayer()
    {
        const frame::testing::StagedCopy copy(QStringLiteral("orbitary"), {QStringLiteral("orbitary"), QStringLiteral("ORBITARY.HLP")},
                                              QStringLiteral("Orbitary Folder; $(touch made) & 'q'"));
        QVERIFY(copy.ok());
        const QString folder = copy.folder();
        const QString outside = QFileInfo(folder).path();  // where the program is started
        const QString player = QStringLiteral("TUTORIAL/coachpad");
        QVERIFY(copy.write(player, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.part\"\n"
                                   "mv \"$(dirname \"$0\")/args.part\" \"$(dirname \"$0\")/args.txt\"\n"));
        QVERIFY(QFile::setPermissions(copy.filePath(player), QFile::permissions(copy.filePath(player)) | QFileDevice::ExeOwner));

        // An X server of our own on a free display.
        frame::testing::TestDesktop desktop(frame::testing::TestDesktop::Manager::None);
        QVERIFY2(desktop.ready(), qPrintable(desktop.error()));
        QProcess* orbitary = desktop.start(copy.executable(), {}, outside);
        QVERIFY(orbitary->state() == QProcess::Running);
        // The main window is up and the splash has gone.
        const qulonglong main = frame::testing::WaitForOnlyWindow(desktop, QStringLiteral("orbitary"),
                                                                  QStringLiteral("Orbitary"), 30000);
        if (main == 0) {
            QStringList shown;
            for (const qulonglong id : frame::testing::VisibleWindowsOf(desktop, QStringLiteral("orbitary")))
                shown << desktop.windowTitle(id);
            QFAIL(qPrintable(QStringLiteral("no main window alone on the screen: [%1] %2")
                                 .arg(shown.join(QStringLiteral(", ")), QString::fromLocal8Bit(orbitary->readAllStandardError()))));
        }
        QCOMPARE(orbitary->state(), QProcess::Running);

        // Help (the second menu of the bar); once its menu is open, its Tutorial item by
        // its mnemonic.
        desktop.click(QPoint(82, 8));
        QVERIFY2(frame::testing::WaitUntilAnotherWindow(desktop, QStringLiteral("orbitary"), main), "the Help menu did not open");
        desktop.key(QStringLiteral("t"));
        const QString args = folder + QStringLiteral("/TUTORIAL/args.txt");
        QVERIFY2(frame::testing::WaitUntil([&] { return QFile::exists(args); }, 30000), "the player was not started");

        QFile written(args);
        QVERIFY2(written.open(QIODevice::ReadOnly), "the player was not started");
        const QStringList got = QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(got, QStringList({QStringLiteral("[T]") + folder + QStringLiteral("/TUTORIAL/ORBITARY.TSF[/T]"),
                                   QStringLiteral("[S]1[/S]")}));
        // Nothing of the folder's name was run by a shell.
        QVERIFY(!QFile::exists(outside + QStringLiteral("/made")));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/made")));
    }
};

// The test opens no window itself, so it needs no display of its own.
QTEST_GUILESS_MAIN(TestProcess)
#include "tst_process.moc"
