// raybench's own start-up steps: settings read before the main window loads, the help
// file, and the welcome tour's timer armed after the splash.

#include "appinfo.h"
#include "frame_testing.h"
#include "raybench.h"
#include "raybenchmain.h"
#include "state.h"

#include <QTest>
#include <QTimer>

#include <memory>

using namespace raybench;
using frame::testing::FakeClock;
using frame::testing::TempProgramFolder;

// Runs the whole start-up through Main() against a temporary program folder, then inspects the
// window it leaves behind. Each test prepares the folder first, with a settings file if it needs
// one, then the fake clock, and calls Main() last, because the settings are read during that call.
// The window and the global state outlive a test function, so init and cleanup reset them around
// each data row.
class TestWelcomeTimer : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ResetState();
        frame::ResetFrameState();
    }
    void cleanup()
    {
        // Deleting null does nothing, so this also holds when a test failed before there was a
        // window.
        delete MainWindow();
        frame::ResetFrameState();
    }

    void withoutSettingsFile();
    void showWelcomeSetting_data();
    void showWelcomeSetting();
};

void TestWelcomeTimer::withoutSettingsFile()
{
    TempProgramFolder folder;
    FakeClock clock;
    QVERIFY(Main());
    Raybench* w = MainWindow();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(w->isMaximized());
    QCOMPARE(frame::frameState().MainForm.data(), w);
    QCOMPARE(frame::frameState().FrameMode, int16_t(frame::FrameRunning));
    QCOMPARE(frame::frameState().HelpFile, folder.file(QStringLiteral("RAYBENCH.HLP")));
    QVERIFY(w->picToolbar->isVisible());
    // Armed once, to fire right after the start; its tour is shown once.
    QVERIFY(w->Timer1->isActive());
    QVERIFY(w->Timer1->isSingleShot());
    QCOMPARE(w->Timer1->interval(), 1);
}

void TestWelcomeTimer::showWelcomeSetting_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<bool>("toolbar");
    QTest::newRow("Show Welcome 0") << QByteArray("[Raybench]\r\nShow Welcome=0\r\n") << false << true;
    QTest::newRow("Show Welcome 1") << QByteArray("[Raybench]\r\nShow Welcome=1\r\n") << true << true;
    QTest::newRow("Show Welcome 2 counts as on") << QByteArray("[Raybench]\r\nShow Welcome=2\r\n") << true << true;
    // Section and key are in lower case and must still be found: the toolbar is expected hidden,
    // while the rows without that key expect it shown.
    QTest::newRow("no toolbar from the start")
        << QByteArray("[raybench]\r\nshow toolbar=0\r\nShow Welcome=0\r\n") << false << false;
}

void TestWelcomeTimer::showWelcomeSetting()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, armed);
    QFETCH(bool, toolbar);
    TempProgramFolder folder;
    folder.write(QStringLiteral("RAYBENCH.INI"), file);
    FakeClock clock;
    QVERIFY(Main());
    Raybench* w = MainWindow();
    QVERIFY(w);
    QCOMPARE(w->Timer1->isActive(), armed);
    QCOMPARE(w->picToolbar->isVisible(), toolbar);
    // Compared with zero, not one, so that the row with the value 2 also counts as armed.
    QCOMPARE(state().Options.ShowWelcome != 0, armed);
}

QTEST_MAIN(TestWelcomeTimer)
#include "tst_welcometimer.moc"
