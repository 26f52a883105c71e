// The test desktop itself: each window manager takes its screen, and everything the
// desktop started (the server, the manager, its session bus and helpers) ends with it, so
// that a suite of desktops leaves no process behind.

#include "desktop.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using frame::testing::TestDesktop;

namespace {

// The processes whose environment names the desktop's own runtime folder: what was started
// on it (a display number is used again by the next desktop at once, the folder never).
QStringList processesOf(const QString& runtimeFolder)
{
    QStringList found;
    const QByteArray wanted = "XDG_RUNTIME_DIR=" + QFile::encodeName(runtimeFolder);
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (pid.toInt() <= 0) continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environ.open(QIODevice::ReadOnly)) continue;
        if (!environ.readAll().split('\0').contains(wanted)) continue;
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        // A zombie has ended; its parent has yet to collect it.
        const QByteArray state = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
        if (state.contains("State:\tZ")) continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        found << pid + QLatin1Char(' ') +
                     QString::fromLocal8Bit(cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll().replace('\0', ' ') : QByteArray());
    }
    return found;
}

}  // namespace

class TestDesktopItself : public QObject {
    Q_OBJECT

private slots:
    void managerTakesTheScreenAndLeavesNothing_data()
    {
        QTest::addColumn<TestDesktop::Manager>("manager");
        QTest::newRow("bare") << TestDesktop::Manager::None;
        for (const TestDesktop::Manager m : TestDesktop::Managers())
            QTest::newRow(qPrintable(TestDesktop::ManagerName(m))) << m;
    }
    void managerTakesTheScreenAndLeavesNothing()
    {
        QFETCH(TestDesktop::Manager, manager);
        QString runtime;
        {
            TestDesktop desktop(manager, QSize(1024, 768));
            QVERIFY2(desktop.ready(), qPrintable(desktop.error()));
            runtime = desktop.runtimeFolder();
            const QString root = desktop.tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            QCOMPARE(root.contains(QLatin1String("window id")), manager != TestDesktop::Manager::None);
            QCOMPARE(desktop.workArea().size(), QSize(1024, 768));
            QVERIFY(!processesOf(runtime).isEmpty() || manager == TestDesktop::Manager::None);
        }
        QStringList left;
        QVERIFY2(frame::testing::WaitUntil([&] { return (left = processesOf(runtime)).isEmpty(); }, 10000),
                 qPrintable(left.join(QStringLiteral("; "))));
    }
};

QTEST_GUILESS_MAIN(TestDesktopItself)
#include "tst_desktop.moc"
