// End to end with real processes on an X server of our own, driven by xdotool: the
// staged orbitary's Help > Tutorial starts the staged player on its lesson in section 1,
// and the player started by hand with the same arguments does the same; Next and Back
// move through the pages; Quit ends the player and no working copy or other temporary
// file remains.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestEndToEnd : public QObject {
    Q_OBJECT

    QProcess xvfb;
    QProcessEnvironment env;

    static bool copyStaged(const QString& name, const QString& folder)
    {
        const QString from = QStringLiteral(SET_STAGE_DIR "/orbitary/") + name;
        const QString to = folder + QLatin1Char('/') + name;
        return QFile::copy(from, to) && QFile::setPermissions(to, QFile::permissions(from));
    }

    QString xdotool(const QStringList& args, int ms = 15000) const
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("xdotool"), args);
        if (!p.waitForFinished(ms)) {
            p.kill();
            p.waitForFinished();
            return QString();
        }
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    static QStringList logLines(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Waits until the log's last line is the page.
    static bool waitForPage(const QString& log, const QString& page)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 15000) {
            const QStringList lines = logLines(log);
            if (!lines.isEmpty() && lines.last() == QStringLiteral("page|") + page) return true;
            QTest::qWait(50);
        }
        return false;
    }

    static QStringList temporaryFiles(const QString& folder)
    {
        return QDir(folder).entryList({QStringLiteral("*.tmp"), QStringLiteral("*.TMP")}, QDir::Files);
    }

private slots:
    void initTestCase()
    {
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
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("XAUTHORITY"));
    }

    void cleanupTestCase()
    {
        // Asked to end, the X server removes its lock.
        xvfb.terminate();
        if (!xvfb.waitForFinished(5000)) {
            xvfb.kill();
            xvfb.waitForFinished(5000);
        }
    }

private:

    // The staged set (orbitary with its help file, the player with the lesson and its
    // pictures) copied into a folder of its own.
    static void copySet(const QString& folder, bool withOrbitary)
    {
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/TUTORIAL")));
        for (const QString& name : QDir(QStringLiteral(SET_STAGE_DIR "/orbitary/TUTORIAL"))
                                       .entryList({QStringLiteral("coachpad"), QStringLiteral("*.TSF"), QStringLiteral("*.XPM")}, QDir::Files))
            QVERIFY2(copyStaged(QStringLiteral("TUTORIAL/") + name, folder), qPrintable(name));
        QVERIFY(QFile::exists(folder + QStringLiteral("/TUTORIAL/coachpad")));
        QVERIFY(QFile::exists(folder + QStringLiteral("/TUTORIAL/ORBITARY.TSF")));
        if (withOrbitary) {
            QVERIFY(copyStaged(QStringLiteral("orbitary"), folder));
            QVERIFY(copyStaged(QStringLiteral("ORBITARY.HLP"), folder));
        }
    }

    // With page 1 of section 1 up: Next, Next, Back, then Quit.
    void playThrough(const QString& log, const QString& tutorial)
    {
        QVERIFY2(waitForPage(log, QStringLiteral("Section 1 - Page 1")), qPrintable(logLines(log).join('\n')));
        const QString window = xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), QStringLiteral("^Coachpad - Orbitary")})
                                   .section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(!window.isEmpty(), "no page window");
        QCOMPARE(xdotool({QStringLiteral("getwindowname"), window}),
                 QStringLiteral("Coachpad - Orbitary: planets on their orbits: Planets on their orbits"));
        QCOMPARE(temporaryFiles(tutorial).size(), 1);  // the working copy, while it plays

        // The buttons, in the page window's bottom-right corner; the pointer leaves the
        // button after each press, so that the next press is a fresh one.
        const auto press = [&](int x) {
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
                     QStringLiteral("428"), QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("mousemove"),
                     QStringLiteral("--window"), window, QStringLiteral("5"), QStringLiteral("5")});
            QTest::qWait(500);  // past the double-click time
        };
        const int back = 400, quit = 480, next = 560;
        press(next);
        QVERIFY2(waitForPage(log, QStringLiteral("Section 1 - Page 2")), qPrintable(logLines(log).join('\n')));
        press(next);
        QVERIFY2(waitForPage(log, QStringLiteral("Section 1 - Page 3")), qPrintable(logLines(log).join('\n')));
        press(back);
        QVERIFY2(waitForPage(log, QStringLiteral("Section 1 - Page 2")), qPrintable(logLines(log).join('\n')));
        press(quit);
        QElapsedTimer clock;
        clock.start();
        while (!xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                         QStringLiteral("^Coachpad")})
                    .isEmpty() &&
               clock.elapsed() < 15000)
            QTest::qWait(100);
        QCOMPARE(logLines(log), (QStringList{QStringLiteral("page|Section 1 - Page 1"), QStringLiteral("page|Section 1 - Page 2"),
                                             QStringLiteral("page|Section 1 - Page 3"), QStringLiteral("page|Section 1 - Page 2")}));
        QCOMPARE(temporaryFiles(tutorial), QStringList());
    }

    QProcessEnvironment withLog(const QString& log) const
    {
        QProcessEnvironment e = env;
        e.insert(QStringLiteral("COACHPAD_MESSAGE_LOG"), log);
        return e;
    }

private slots:
    void lessonPlaysFromOrbitarysHelpTutorial()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/Orbitary Folder");
        copySet(folder, true);
        if (QTest::currentTestFailed()) return;
        const QString log = dir.filePath(QStringLiteral("player.log"));

        QProcess orbitary;
        orbitary.setProcessEnvironment(withLog(log));  // the player inherits it
        orbitary.setWorkingDirectory(dir.path());
        orbitary.start(folder + QStringLiteral("/orbitary"), {});
        QVERIFY(orbitary.waitForStarted(10000));
        QVERIFY(!xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--name"), QStringLiteral("^Orbitary$")},
                         30000)
                     .isEmpty());
        QTest::qWait(2500);  // past the splash

        // Help (the second menu of the bar), then its Tutorial item by its mnemonic.
        QElapsedTimer clock;
        for (int attempt = 0; attempt < 5 && logLines(log).isEmpty(); ++attempt) {
            xdotool({QStringLiteral("mousemove"), QStringLiteral("82"), QStringLiteral("8"), QStringLiteral("click"),
                     QStringLiteral("1")});
            QTest::qWait(500);
            xdotool({QStringLiteral("key"), QStringLiteral("t")});
            clock.restart();
            while (logLines(log).isEmpty() && clock.elapsed() < 6000) QTest::qWait(100);
        }
        playThrough(log, folder + QStringLiteral("/TUTORIAL"));
        QCOMPARE(orbitary.state(), QProcess::Running);  // nothing comes back to the caller
        orbitary.kill();
        orbitary.waitForFinished(5000);
    }

    void lessonPlaysAsOrbitaryStartsIt()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/Orbitary Folder");
        copySet(folder, false);
        if (QTest::currentTestFailed()) return;
        const QString tutorial = folder + QStringLiteral("/TUTORIAL");
        const QString log = dir.filePath(QStringLiteral("player.log"));
        QProcess player;
        player.setProcessEnvironment(withLog(log));
        player.setWorkingDirectory(dir.path());
        player.start(tutorial + QStringLiteral("/coachpad"),
                     {QStringLiteral("[T]") + tutorial + QStringLiteral("/ORBITARY.TSF[/T]"), QStringLiteral("[S]1[/S]")});
        QVERIFY(player.waitForStarted(10000));
        playThrough(log, tutorial);
        if (player.state() != QProcess::NotRunning) QVERIFY(player.waitForFinished(15000));
        QCOMPARE(player.exitStatus(), QProcess::NormalExit);
        QCOMPARE(player.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
