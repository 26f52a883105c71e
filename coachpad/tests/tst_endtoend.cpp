// End to end with real processes on an X server of our own, driven by xdotool: the
// staged player started the way orbitary starts it ("[T]" + its folder's
// TUTORIAL/ORBITARY.TSF + "[/T]", "[S]1[/S]") plays section 1 of the lesson; Next and
// Back move through its pages; Quit ends it and no working copy or other temporary file
// remains.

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
        xvfb.kill();
        xvfb.waitForFinished(5000);
    }

    void lessonPlaysAsOrbitaryStartsIt()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/Orbitary Folder");
        const QString tutorial = folder + QStringLiteral("/TUTORIAL");
        QVERIFY(QDir().mkpath(tutorial));
        for (const QString& name : QDir(QStringLiteral(SET_STAGE_DIR "/orbitary/TUTORIAL"))
                                       .entryList({QStringLiteral("coachpad"), QStringLiteral("*.TSF"), QStringLiteral("*.XPM")}, QDir::Files))
            QVERIFY2(copyStaged(QStringLiteral("TUTORIAL/") + name, folder), qPrintable(name));
        QVERIFY(QFile::exists(tutorial + QStringLiteral("/coachpad")));
        QVERIFY(QFile::exists(tutorial + QStringLiteral("/ORBITARY.TSF")));

        const QString log = dir.filePath(QStringLiteral("player.log"));
        QProcessEnvironment playerEnv = env;
        playerEnv.insert(QStringLiteral("COACHPAD_MESSAGE_LOG"), log);
        QProcess player;
        player.setProcessEnvironment(playerEnv);
        player.setWorkingDirectory(dir.path());
        player.start(tutorial + QStringLiteral("/coachpad"),
                     {QStringLiteral("[T]") + tutorial + QStringLiteral("/ORBITARY.TSF[/T]"), QStringLiteral("[S]1[/S]")});
        QVERIFY(player.waitForStarted(10000));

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
        if (player.state() != QProcess::NotRunning) QVERIFY(player.waitForFinished(15000));
        QCOMPARE(player.exitStatus(), QProcess::NormalExit);
        QCOMPARE(player.exitCode(), 0);

        QCOMPARE(logLines(log), (QStringList{QStringLiteral("page|Section 1 - Page 1"), QStringLiteral("page|Section 1 - Page 2"),
                                             QStringLiteral("page|Section 1 - Page 3"), QStringLiteral("page|Section 1 - Page 2")}));
        QCOMPARE(temporaryFiles(tutorial), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
