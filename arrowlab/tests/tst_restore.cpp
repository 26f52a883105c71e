// Real processes: the staged arrowlab under each window manager, restored from maximised
// and kept restored when it asks (once): a normal window whose frame lies whole on the
// screen; and, not kept, maximised again.

#include "desktop.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestRestore : public QObject {
    Q_OBJECT

private slots:
    void keptRestoredLiesOnTheScreen_data()
    {
        QTest::addColumn<int>("manager");
        for (const auto m : frame::testing::TestDesktop::Managers())
            QTest::newRow(qPrintable(frame::testing::TestDesktop::ManagerName(m))) << int(m);
    }

    void keptRestoredLiesOnTheScreen()
    {
        QFETCH(int, manager);
        frame::testing::TestDesktop desktop{frame::testing::TestDesktop::Manager(manager)};
        QVERIFY2(desktop.ready(), qPrintable(desktop.error()));
        const frame::testing::StagedCopy copy(QStringLiteral("arrowlab"), {QStringLiteral("arrowlab"), QStringLiteral("ARROWLAB.HLP")});
        QVERIFY(copy.ok());
        copy.start(desktop);
        const QString title = QStringLiteral("^Arrowlab$");
        const qulonglong id = desktop.waitForWindow(title, 30000);
        QVERIFY(id != 0);
        QTRY_VERIFY_WITH_TIMEOUT(desktop.isMaximized(id), 15000);

        // Restored, it asks whether to keep it so (a box of the same title); Yes keeps it.
        desktop.setMaximized(id, false);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowsNamed(title).size(), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(desktop.activeWindow() != id && desktop.activeWindow() != 0, 5000);
        desktop.key(QStringLiteral("alt+y"));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowsNamed(title).size(), 1, 10000);

        const QRect area = desktop.workArea();
        QTRY_VERIFY_WITH_TIMEOUT(area.contains(desktop.frameGeometry(id)), 10000);
        // Settled there, normal and decorated, and not asked about a second time.
        for (int look = 0; look < 7; ++look) {
            QTest::qWait(100);
            QVERIFY(desktop.windowsNamed(title).size() < 2);
        }
        const QRect frame = desktop.frameGeometry(id);
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                       .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        QVERIFY(frame.width() < area.width() && frame.height() < area.height());
        QVERIFY(!desktop.isMaximized(id));
        QVERIFY(frame.height() > desktop.geometry(id).height());

        // Maximised and restored again, No maximises it once more, and it stays so.
        desktop.setMaximized(id, true);
        QTRY_VERIFY_WITH_TIMEOUT(desktop.isMaximized(id), 10000);
        desktop.setMaximized(id, false);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowsNamed(title).size(), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(desktop.activeWindow() != id && desktop.activeWindow() != 0, 5000);
        desktop.key(QStringLiteral("alt+n"));
        QTRY_VERIFY_WITH_TIMEOUT(desktop.isMaximized(id) && desktop.windowsNamed(title).size() == 1, 10000);
        for (int look = 0; look < 7; ++look) {
            QTest::qWait(100);
            QVERIFY(desktop.windowsNamed(title).size() < 2);
        }
        QVERIFY(desktop.isMaximized(id));
    }
};

QTEST_GUILESS_MAIN(TestRestore)
#include "tst_restore.moc"
