// Real processes: the staged orbitary, copied into a folder whose name a shell would
// split and expand, starts the tutorial player through Help, Tutorial; a stand-in player
// writes down the arguments it was given. Runs its own X server, driven by xdotool. And
// the main window restored under a window manager lies whole on the screen.

#include "desktop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestProcess : public QObject {
    Q_OBJECT

    static int run(const QString& program, const QStringList& args, const QProcessEnvironment& env, int ms = 15000)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, args);
        if (!p.waitForFinished(ms)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        return p.exitCode();
    }

private slots:
    // Restored from maximised under a window manager, the main window is a normal window
    // whose frame, title bar and borders included, lies inside the usable area: its title
    // bar can be taken to drag it. Maximised and restored again, the same.
    void restoredWindowLiesOnTheScreen()
    {
        frame::testing::TestDesktop desktop;
        QVERIFY2(desktop.ready(), qPrintable(desktop.error()));
        QTemporaryDir dir;
        QVERIFY(frame::testing::CopyStage(QStringLiteral(SET_STAGE_DIR "/orbitary"), dir.path(),
                                          {QStringLiteral("orbitary"), QStringLiteral("ORBITARY.HLP")}));
        desktop.start(dir.path() + QStringLiteral("/orbitary"), {}, dir.path());
        const qulonglong id = desktop.waitForWindow(QStringLiteral("^Orbitary$"), 30000);
        QVERIFY(id != 0);
        QTRY_VERIFY_WITH_TIMEOUT(desktop.isMaximized(id), 15000);
        const QRect area = desktop.workArea();
        for (int round = 0; round < 2; ++round) {
            desktop.setMaximized(id, false);
            QTRY_VERIFY_WITH_TIMEOUT(!desktop.isMaximized(id) && area.contains(desktop.frameGeometry(id)), 10000);
            // Settled there: nothing moves it out again.
            QTest::qWait(500);
            const QRect frame = desktop.frameGeometry(id);
            QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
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
        QProcess xvfb;
        xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                            QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp")});
        QVERIFY2(xvfb.waitForStarted(10000), "Xvfb did not start");
        QByteArray display;
        QElapsedTimer clock;
        clock.start();
        while (!display.contains('\n') && clock.elapsed() < 15000) {
            xvfb.waitForReadyRead(500);
            display += xvfb.readAllStandardOutput();
        }
        display = display.trimmed();
        QVERIFY2(!display.isEmpty(), "Xvfb gave no display");

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("XAUTHORITY"));

        QProcess orbitary;
        orbitary.setProcessEnvironment(env);
        orbitary.setWorkingDirectory(dir.path());
        orbitary.start(folder + QStringLiteral("/orbitary"), {});
        QVERIFY(orbitary.waitForStarted(10000));
        // The main window is up and the splash has gone.
        QCOMPARE(run(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--name"), QStringLiteral("^Orbitary$")},
                     env, 30000),
                 0);
        QTest::qWait(2500);
        QCOMPARE(orbitary.state(), QProcess::Running);

        // Help (the second menu of the bar), then its Tutorial item by its mnemonic.
        const QString args = folder + QStringLiteral("/TUTORIAL/args.txt");
        for (int attempt = 0; attempt < 5 && !QFile::exists(args); ++attempt) {
            run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("82"),
                                            QStringLiteral("8"), QStringLiteral("click"), QStringLiteral("1")},
                env);
            QTest::qWait(500);
            run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("t")}, env);
            clock.restart();
            while (!QFile::exists(args) && clock.elapsed() < 4000) QTest::qWait(100);
        }

        orbitary.kill();
        orbitary.waitForFinished(5000);
        // Asked to end, the server removes its lock and socket.
        xvfb.terminate();
        if (!xvfb.waitForFinished(5000)) {
            xvfb.kill();
            xvfb.waitForFinished(5000);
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
