#include "instancerun.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace frame::testing {
namespace {

// Every file under the folder: its path, size and time.
QStringList listing(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        out << QDir(folder).relativeFilePath(fi.filePath()) + QLatin1Char(' ') + QString::number(fi.size()) +
                   QLatin1Char(' ') + fi.lastModified().toString(Qt::ISODateWithMs);
    }
    out.sort();
    return out;
}

// The runtime folder's files with what they hold (a lock names its process).
QStringList locks(const QString& runtime)
{
    QStringList out;
    for (const QFileInfo& fi : QDir(runtime).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        QFile f(fi.filePath());
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        out << fi.fileName() + QLatin1Char(' ') + QString::fromLatin1(bytes.toHex());
    }
    return out;
}

class Runner {
public:
    Runner(const StagedProgram& program, TestDesktop& desktop, const QString& folder)
        : program_(program), desktop_(desktop), folder_(folder)
    {
    }

    // The desktop ends it at the end if it still runs.
    QProcess* start() const
    {
        QStringList args = program_.arguments;
        for (QString& a : args) a.replace(QStringLiteral("{folder}"), folder_);
        return desktop_.start(QDir(folder_).filePath(program_.executable), args, folder_);
    }

    // The main window is up and the splash (the program's window without a title) has gone.
    qulonglong waitUntilRunning(QProcess& p) const
    {
        const qulonglong window = desktop_.waitForWindow(program_.windowTitle, 20000);
        if (window == 0 || p.state() != QProcess::Running) return 0;
        const bool splashGone = WaitUntil([&] { return SplashGone(desktop_, p); }, 20000);
        return splashGone && p.state() == QProcess::Running ? window : 0;
    }

    // Activates the main window and sends the program's Exit; true when the process ended.
    bool exit(QProcess& p, qulonglong window) const
    {
        desktop_.tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
        desktop_.waitForActive(program_.windowTitle, 5000);
        program_.exit(desktop_);
        // waitForFinished is false for a process already seen to have ended.
        return p.state() == QProcess::NotRunning || p.waitForFinished(15000);
    }

private:
    const StagedProgram& program_;
    TestDesktop& desktop_;
    QString folder_;
};

}  // namespace

QList<qulonglong> WindowsOfProcess(const TestDesktop& desktop, const QProcess& p)
{
    QList<qulonglong> ids;
    const QString out = desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                 QStringLiteral("--pid"), QString::number(p.processId())});
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) ids << line.trimmed().toULongLong();
    return ids;
}

bool SplashGone(const TestDesktop& desktop, const QProcess& p)
{
    for (const qulonglong id : WindowsOfProcess(desktop, p))
        if (desktop.windowTitle(id).isEmpty()) return false;
    return true;
}

bool PopupShown(const TestDesktop& desktop)
{
    const QString out = desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                 QStringLiteral("--name"), QStringLiteral(".*")});
    static const QRegularExpression width(QStringLiteral("Width:\\s*(\\d+)"));
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString info = desktop.tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), line.trimmed()});
        if (info.contains(QLatin1String("Override Redirect State: yes")) && info.contains(QLatin1String("Map State: IsViewable")) &&
            width.match(info).captured(1).toInt() > 1)
            return true;
    }
    return false;
}

std::function<void(const TestDesktop&)> ExitThroughLastItem(const QString& menuKey)
{
    return [menuKey](const TestDesktop& d) {
        d.key(menuKey);
        WaitUntil([&] { return PopupShown(d); }, 10000);
        d.key(QStringLiteral("Up"));  // the menu's last item
        d.key(QStringLiteral("Return"));
    };
}

InstanceRun RunInstances(const StagedProgram& program)
{
    InstanceRun run;
    QTemporaryDir dir;  // outlives the desktop, which ends the programs still running
    TestDesktop desktop;
    if (!desktop.ready()) {
        run.failure = desktop.error();
        return run;
    }
    const QString folder = dir.filePath(QFileInfo(program.stageFolder).fileName());
    if (!CopyStage(program.stageFolder, folder) || !QFile::exists(QDir(folder).filePath(program.executable))) {
        run.failure = QStringLiteral("the stage folder could not be copied: ") + program.stageFolder;
        return run;
    }
    for (auto it = program.files.begin(); it != program.files.end(); ++it) {
        QFile f(QDir(folder).filePath(it.key()));
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size()) {
            run.failure = QStringLiteral("could not write ") + it.key();
            return run;
        }
    }
    const QString runtime = desktop.runtimeFolder();
    const Runner runner(program, desktop, folder);

    QProcess* first = runner.start();
    const qulonglong window = runner.waitUntilRunning(*first);
    if (window == 0) {
        run.failure = QStringLiteral("the first instance did not come up: ") + QString::fromLocal8Bit(first->readAllStandardError());
        return run;
    }
    run.locksWhileFirstRuns = locks(runtime);
    // Minimised, the first one is out of the user's way; the second start brings it back.
    desktop.tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(window)});
    WaitUntil([&] { return desktop.activeWindow() != window; }, 10000);
    run.folderBefore = listing(folder);
    {
        QElapsedTimer timer;
        timer.start();
        QProcess* second = runner.start();
        run.secondFinished = second->waitForFinished(10000);
        run.secondMs = timer.elapsed();
        run.secondExitStatus = second->exitStatus();
        run.secondExitCode = second->exitCode();
        if (!run.secondFinished) second->kill();
        second->waitForFinished(5000);
    }
    run.folderAfter = listing(folder);
    run.locksAfterSecond = locks(runtime);
    run.firstRunningAfterSecond = first->state() == QProcess::Running;
    run.firstInFrontAfterSecond = WaitUntil([&] { return desktop.activeWindow() == window; }, 15000);

    run.firstExited = runner.exit(*first, window);
    run.firstExitStatus = first->exitStatus();
    run.firstExitCode = first->exitCode();
    run.locksAfterExit = locks(runtime);
    if (!run.firstExited) {
        run.failure = QStringLiteral("Exit did not end the first instance");
        return run;
    }

    // A crash leaves its lock; the next start takes it over.
    QProcess* crashing = runner.start();
    if (runner.waitUntilRunning(*crashing) == 0) {
        run.failure = QStringLiteral("the instance to crash did not come up");
        return run;
    }
    crashing->kill();
    crashing->waitForFinished(5000);
    run.locksAfterCrash = locks(runtime);
    QProcess* again = runner.start();
    const qulonglong againWindow = runner.waitUntilRunning(*again);
    run.restarted = againWindow != 0;
    run.locksWhileRestarted = locks(runtime);
    if (run.restarted) {
        run.restartExited = runner.exit(*again, againWindow);
        run.restartExitCode = again->exitCode();
    }
    run.locksAfterRestartExit = locks(runtime);

    // Ended as a session or kill ends it: the lock goes with it.
    QProcess* ending = runner.start();
    if (runner.waitUntilRunning(*ending) == 0) {
        run.failure = QStringLiteral("the instance to terminate did not come up");
        return run;
    }
    ending->terminate();
    run.terminated = ending->waitForFinished(10000);
    run.locksAfterTerminate = locks(runtime);
    return run;
}

namespace {

// What a running instance keeps in the runtime folder: its lock and, beside it, the socket
// on which it hears later starts.
QStringList kinds(const QStringList& runtimeFiles)
{
    QStringList out;
    for (const QString& entry : runtimeFiles) out << QFileInfo(entry.section(QLatin1Char(' '), 0, 0)).suffix();
    out.sort();
    return out;
}

const QStringList lockAndSocket{QStringLiteral("front"), QStringLiteral("lock")};

}  // namespace

void CheckInstanceRun(const InstanceRun& run)
{
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
    QCOMPARE(kinds(run.locksWhileFirstRuns), lockAndSocket);

    // The second instance: at once, silently, touching nothing.
    // It ends by itself; how soon depends on the machine's load, so no figure is asked for.
    QVERIFY2(run.secondFinished, qPrintable(QString::number(run.secondMs)));
    QCOMPARE(run.secondExitStatus, QProcess::NormalExit);
    QCOMPARE(run.secondExitCode, 0);
    QCOMPARE(run.folderAfter, run.folderBefore);
    QCOMPARE(run.locksAfterSecond, run.locksWhileFirstRuns);  // the first one's lock, as it was
    QVERIFY(run.firstRunningAfterSecond);
    QVERIFY2(run.firstInFrontAfterSecond, "the running instance did not come to the front");

    // Exit takes the lock with it.
    QVERIFY(run.firstExited);
    QCOMPARE(run.firstExitStatus, QProcess::NormalExit);
    QCOMPARE(run.firstExitCode, 0);
    QCOMPARE(run.locksAfterExit, QStringList());

    // A crash leaves a stale lock, which the next start takes over.
    QCOMPARE(kinds(run.locksAfterCrash), lockAndSocket);
    QVERIFY(run.restarted);
    QCOMPARE(kinds(run.locksWhileRestarted), lockAndSocket);
    QVERIFY(run.locksWhileRestarted != run.locksAfterCrash);  // now it names the new process
    QVERIFY(run.restartExited);
    QCOMPARE(run.restartExitCode, 0);
    QCOMPARE(run.locksAfterRestartExit, QStringList());

    // A terminating signal takes the lock with it.
    QVERIFY(run.terminated);
    QCOMPARE(run.locksAfterTerminate, QStringList());
}

}  // namespace frame::testing
