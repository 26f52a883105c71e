// The window timer: interval 0 means no ticks, and enabled survives interval changes.

#include "frametimer.h"

#include <QElapsedTimer>
#include <QtTest>

using frame::FrameTimer;

class TestFrameTimer : public QObject {
    Q_OBJECT

    static int ticksWithin(FrameTimer& timer, int ms)
    {
        int ticks = 0;
        // The connection lives as long as this object. Without it, a second call on the same timer
        // would still run the first call's lambda, which refers to a counter that is gone.
        QObject guard;
        QObject::connect(&timer, &FrameTimer::Timer, &guard, [&ticks] { ++ticks; });
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return ticks;
    }

private slots:
    void intervalZeroGivesNoTicks()
    {
        FrameTimer timer;
        timer.SetInterval(0);
        timer.SetEnabled(true);
        QVERIFY(timer.Enabled());
        // Enabled() keeps what was asked for, while Ticking() tells whether the timer runs; with
        // interval 0 the two differ.
        QVERIFY(!timer.Ticking());
        QCOMPARE(ticksWithin(timer, 100), 0);
    }

    void enabledSurvivesStoppedTime()
    {
        FrameTimer timer;
        timer.SetInterval(5);
        timer.SetEnabled(true);
        QVERIFY(ticksWithin(timer, 100) > 0);
        timer.SetInterval(0);
        QVERIFY(timer.Enabled());
        QCOMPARE(ticksWithin(timer, 60), 0);
        // The interval alone must restart the ticks, with no second SetEnabled call.
        timer.SetInterval(5);
        QVERIFY(timer.Ticking());
        QVERIFY(ticksWithin(timer, 100) > 0);
    }

    void disabledGivesNoTicks()
    {
        FrameTimer timer;
        timer.SetInterval(1);
        timer.SetEnabled(false);
        QCOMPARE(ticksWithin(timer, 60), 0);
        // Negative intervals are stored as 0, the value for stopped time.
        timer.SetInterval(-5);
        QCOMPARE(timer.Interval(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFrameTimer)
#include "tst_frametimer.moc"
