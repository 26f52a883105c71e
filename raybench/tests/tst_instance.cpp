// Real processes on a desktop of their own: a second raybench started while one runs ends
// at once and silently, and no single-instance lock outlives an Exit. Started under nohup,
// it stays up on a hangup, and a terminating signal still takes its lock with it.

#include "desktopfixture.h"
#include "instancerun.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

class TestInstance : public QObject {
    Q_OBJECT

private slots:
    void oneInstanceAndNoLockLeftBehind()
    {
        frame::testing::StagedProgram raybench;
        raybench.stageFolder = QStringLiteral(SET_STAGE_DIR "/raybench");
        raybench.executable = QStringLiteral("raybench");
        raybench.windowTitle = QStringLiteral("^Raybench$");
        raybench.files[QStringLiteral("RAYBENCH.INI")] = raybench::testing::kNoWelcomeIni;
        raybench.exit = frame::testing::ExitThroughLastItem(QStringLiteral("alt+r"));
        frame::testing::CheckInstanceRun(frame::testing::RunInstances(raybench));
    }

    void startedUnderNohupSurvivesAHangup()
    {
        frame::testing::TestDesktop desktop(frame::testing::TestDesktop::Manager::None);
        QVERIFY2(desktop.ready(), qPrintable(desktop.error()));
        const frame::testing::StagedCopy copy(QStringLiteral("raybench"));
        QVERIFY(copy.ok() && copy.write(QStringLiteral("RAYBENCH.INI"), raybench::testing::kNoWelcomeIni));
        QProcess* p = desktop.start(QStringLiteral("nohup"), {copy.executable()}, copy.folder());
        QVERIFY(desktop.waitForWindow(QStringLiteral("^Raybench$"), 30000));
        QVERIFY(frame::testing::WaitUntil([&] { return frame::testing::SplashGone(desktop, *p); }));
        const auto runtimeFiles = [&] { return QDir(desktop.runtimeFolder()).entryList(QDir::Files | QDir::Hidden); };
        QCOMPARE(runtimeFiles().size(), 1);  // the lock

        // The hangup stays ignored, as nohup asked.
        QFile status(QStringLiteral("/proc/%1/status").arg(p->processId()));
        QVERIFY(status.open(QIODevice::ReadOnly));
        const QString ignored = QString::fromLatin1(status.readAll()).section(QStringLiteral("SigIgn:"), 1).section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(ignored.trimmed().toULongLong(nullptr, 16) & (1ull << (SIGHUP - 1)), qPrintable(ignored));
        ::kill(pid_t(p->processId()), SIGHUP);
        QVERIFY(!p->waitForFinished(2000));  // bounded: nothing happens
        QCOMPARE(p->state(), QProcess::Running);
        QVERIFY(!desktop.windowsNamed(QStringLiteral("^Raybench$")).isEmpty());

        ::kill(pid_t(p->processId()), SIGTERM);
        QVERIFY(p->waitForFinished(15000));
        QCOMPARE(p->exitStatus(), QProcess::CrashExit);  // ended by the signal
        QCOMPARE(runtimeFiles(), QStringList());
    }
};

QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
