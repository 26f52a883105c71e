// Real processes: the staged orbitary, copied into a folder whose name a shell would
// split and expand, starts the tutorial player through Help, Tutorial; a stand-in player
// writes down the arguments it was given. Runs its own X server, driven by xdotool. And
// the main window restored under a window manager lies whole on the screen.

#include "desktop.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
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
        const qulonglong id = desktop.waitForWindow(QStringLiteral("^Orbitary$"), 30000);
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
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/Orbitary Folder; $(touch made) & 'q'");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/TUTORIAL")));
        QVERIFY(frame::testing::CopyStage(QStringLiteral(SET_STAGE_DIR "/orbitary"), folder,
                                          {QStringLiteral("orbitary"), QStringLiteral("ORBITARY.HLP")}));
        const QString player = folder + QStringLiteral("/TUTORIAL/coachpad");
        {
            QFile f(player);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.part\"\n"
                    "mv \"$(dirname \"$0\")/args.part\" \"$(dirname \"$0\")/args.txt\"\n");
            f.close();
            QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
        }

        // An X server of our own on a free display.
        frame::testing::TestDesktop desktop(frame::testing::TestDesktop::Manager::None);
        QVERIFY2(desktop.ready(), qPrintable(desktop.error()));
        QProcess* orbitary = desktop.start(folder + QStringLiteral("/orbitary"), {}, dir.path());
        QVERIFY(orbitary->state() == QProcess::Running);
        // The main window is up and the splash has gone.
        QVERIFY(desktop.waitForWindow(QStringLiteral("^Orbitary$"), 30000));
        QTest::qWait(2500);
        QCOMPARE(orbitary->state(), QProcess::Running);

        // Help (the second menu of the bar), then its Tutorial item by its mnemonic.
        const QString args = folder + QStringLiteral("/TUTORIAL/args.txt");
        for (int attempt = 0; attempt < 5 && !QFile::exists(args); ++attempt) {
            desktop.click(QPoint(82, 8));
            QTest::qWait(500);
            desktop.key(QStringLiteral("t"));
            frame::testing::WaitUntil([&] { return QFile::exists(args); }, 4000);
        }

        QFile written(args);
        QVERIFY2(written.open(QIODevice::ReadOnly), "the player was not started");
        const QStringList got = QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(got, QStringList({QStringLiteral("[T]") + folder + QStringLiteral("/TUTORIAL/ORBITARY.TSF[/T]"),
                                   QStringLiteral("[S]1[/S]")}));
        // Nothing of the folder's name was run by a shell.
        QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/made")));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/made")));
    }
};

QTEST_GUILESS_MAIN(TestProcess)
#include "tst_process.moc"
