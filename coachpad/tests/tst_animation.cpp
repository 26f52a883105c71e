// Animations, ticked by hand in place of their timers: start conditions, MOVE and
// picture frames, REPEAT, "Done A" chaining, and the timer that disables itself one tick
// after its last frame.

#include "animation.h"
#include "playerfixture.h"

#include <QImage>

using namespace coachpad;
using namespace coachpad::testing;

namespace {

// A page window showing the page, with pictures of known sizes beside the script: the
// frame file Fn.PNG is n pixels wide.
struct AnimatedPage : PlayerFixture {
    // The given keys are appended to the section [P], so each line in them must end with \r\n.
    // Pictures 1 to 3 all start as F40.PNG at (0,0), so a move shows as a changed position and a
    // picture frame as a width other than 40.
    explicit AnimatedPage(const QByteArray& keys)
    {
        // The files have to exist before DisplayPage and the ticks load them by name from the
        // script folder.
        for (int n : {10, 20, 30, 40}) QImage(n, 5, QImage::Format_RGB32).save(QDir(scripts.path()).filePath(QStringLiteral("F%1.PNG").arg(n)));
        ShowPageWindow();
        state().ScriptFolder = scripts.path() + QLatin1Char('/');
        state().WorkingCopy = writeScript(QStringLiteral("W.TXT"), "[P]\r\nT1=x;1;1;\r\nP1=F40.PNG;0;0;\r\nP2=F40.PNG;0;0;\r\nP3=F40.PNG;0;0;\r\n" + keys);
        Tutorial().ResetTutorial();
        Tutorial().Section().Page().DisplayPage(QStringLiteral("P"));
        page = PageWindow();
    }
    // Calls the timer's handler directly. Real timers fire only while the event loop runs, so a
    // test that does not wait counts exactly the ticks it makes.
    void tick(int timer) { page->tim_Timer(static_cast<int16_t>(timer)); }
    QPoint at(int picture) const { return page->imgElement(picture)->pos(); }
    int widthOf(int picture) const { return page->imgElement(picture)->pixmap().width(); }
    bool enabled(int timer) const { return page->timElement(timer)->Enabled(); }
    Tutor* page = nullptr;
};

}  // namespace

class TestAnimation : public QObject {
    Q_OBJECT

private slots:
    // Frames come on ticks 1, 2 and 3 (widths 10, 20, 30). The timer is still enabled after the
    // third and goes off on the fourth, which leaves the last picture standing.
    void pictureSequenceShowsOneFramePerTickThenDisables()
    {
        AnimatedPage p("A1=Always;2;PICTURES;500;F10.PNG;F20.PNG;F30.PNG;\r\n");
        QVERIFY(p.enabled(1));
        QVERIFY(p.page->timElement(1)->IsTicking());
        QCOMPARE(p.page->timElement(1)->Interval(), 500);
        QList<int> widths;
        for (int t = 0; t < 3; ++t) {
            p.tick(1);
            widths << p.widthOf(2);
            QVERIFY(p.enabled(1));
        }
        QCOMPARE(widths, (QList<int>{10, 20, 30}));
        p.tick(1);  // the tick after the last frame
        QVERIFY(!p.enabled(1));
        QVERIFY(!p.page->timElement(1)->IsTicking());
        QCOMPARE(p.widthOf(2), 30);
        QCOMPARE(p.widthOf(1), 40);  // the others untouched
    }

    // Each tick adds the interval to the time waited: 200, then 400, which meets the wait, and
    // that same tick already shows frame one. Two frames take ticks 2 and 3, and tick 4 disables
    // the timer.
    void waitCountsWholeIntervals()
    {
        AnimatedPage p("A1=Wait 400;2;MOVE;200;70;80;90;100;\r\n");
        p.tick(1);
        QCOMPARE(p.at(2), QPoint(0, 0));  // 200 ms: not yet
        p.tick(1);
        QCOMPARE(p.at(2), QPoint(70, 80));  // 400 ms: starts and shows its first frame
        p.tick(1);
        QCOMPARE(p.at(2), QPoint(90, 100));
        p.tick(1);
        QVERIFY(!p.enabled(1));
    }

    // Showing its last frame does not make A1 done; only the tick that disables it does. A2
    // notices this when its own timer next ticks, so picture 3 stays at (0,0) even right after A1
    // has finished.
    void doneStartsOnItsOwnTickAfterTheOtherFinished()
    {
        AnimatedPage p("A1=Always;1;MOVE;100;5;5;\r\nA2=Done A1;3;MOVE;100;50;60;\r\n");
        p.tick(1);
        p.tick(2);
        QCOMPARE(p.at(1), QPoint(5, 5));
        QCOMPARE(p.at(3), QPoint(0, 0));
        p.tick(1);  // A1 finishes
        QVERIFY(!p.enabled(1));
        QCOMPARE(p.at(3), QPoint(0, 0));
        p.tick(2);
        QCOMPARE(p.at(3), QPoint(50, 60));
    }

    // With two frames, the third tick shows frame one again, without the idle tick that ends an
    // animation that does not repeat. The lower-case "move repeat" is understood, unlike a
    // lower-case "always" as a condition.
    void repeatStartsOverWithoutAPauseAndNeverFinishes()
    {
        AnimatedPage p("A1=Always;1;move repeat;100;10;10;20;10;\r\nA2=Done A1;2;MOVE;100;1;1;\r\n");
        QList<QPoint> seen;
        for (int t = 0; t < 5; ++t) {
            p.tick(1);
            p.tick(2);
            seen << p.at(1);
        }
        QCOMPARE(seen, (QList<QPoint>{{10, 10}, {20, 10}, {10, 10}, {20, 10}, {10, 10}}));
        QVERIFY(p.enabled(1));
        QCOMPARE(p.at(2), QPoint(0, 0));  // waiting on an animation that never finishes
    }

    void conditionsThatNeverStart_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::newRow("lower-case always") << QByteArray("A1=always;1;MOVE;100;9;9;\r\n");
        QTest::newRow("another word") << QByteArray("A1=Soon;1;MOVE;100;9;9;\r\n");
        // A missing animation does not count as a finished one, so the condition stays unmet.
        QTest::newRow("Done of an animation the page lacks") << QByteArray("A1=Done A7;1;MOVE;100;9;9;\r\n");
    }
    void conditionsThatNeverStart()
    {
        QFETCH(QByteArray, keys);
        AnimatedPage p(keys);
        for (int t = 0; t < 10; ++t) p.tick(1);
        QCOMPARE(p.at(1), QPoint(0, 0));
        // An animation that has not started keeps its timer enabled and goes on testing its
        // condition.
        QVERIFY(p.enabled(1));
    }

    // With no frames, the first tick is already the one after the last frame. A2 may then start in
    // the same round, since its timer is ticked after A1's.
    void emptyFrameListFinishesOnItsFirstTick()
    {
        AnimatedPage p("A1=Always;1;MOVE;100;\r\nA2=Done A1;2;MOVE;100;3;4;\r\n");
        p.tick(1);
        QVERIFY(!p.enabled(1));
        p.tick(2);
        QCOMPARE(p.at(2), QPoint(3, 4));
    }

    void faultsOfAFrameAreIgnored()
    {
        // A picture the page lacks, a frame that cannot be loaded, an odd last number.
        AnimatedPage p("A1=Always;9;MOVE;100;5;5;\r\nA2=Always;1;PICTURES;100;NONE.PNG;F10.PNG;\r\n"
                       "A3=Always;2;MOVE;100;7;8;9;\r\n");
        // A2 spends tick 1 on the file that will not load, shows F10.PNG on tick 2 and ends on
        // tick 3. A3 moves to (7,8), and the 9 without a partner moves nothing.
        for (int t = 0; t < 3; ++t)
            for (int k = 1; k <= 3; ++k) p.tick(k);
        QCOMPARE(p.widthOf(1), 10);
        QCOMPARE(p.at(2), QPoint(7, 8));
        QVERIFY(!p.enabled(1) && !p.enabled(2) && !p.enabled(3));
    }

    // Enabled and ticking are separate states: an interval of 0 leaves the timer enabled but not
    // running. The wait lets the event loop run, so a running timer would have had its chance to
    // fire.
    void intervalZeroStaysIdle()
    {
        AnimatedPage p("A1=Always;1;MOVE;0;5;5;\r\n");
        QVERIFY(p.enabled(1));
        QVERIFY(!p.page->timElement(1)->IsTicking());
        QTest::qWait(30);
        QCOMPARE(p.at(1), QPoint(0, 0));
    }

    void realTimersMoveThePicture()
    {
        AnimatedPage p("A1=Always;1;MOVE;10;5;5;15;15;\r\n");
        // Waiting here runs the event loop, so the timer itself supplies the ticks: two frames and
        // the disabling one, about 30 ms in all. The 2000 ms only bound a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(p.enabled(1), false, 2000);
        QCOMPARE(p.at(1), QPoint(15, 15));
    }

    void eachPageStartsItsAnimationsAfresh()
    {
        AnimatedPage p("A1=Wait 300;1;MOVE;100;5;5;\r\n");
        p.tick(1);
        p.tick(1);
        // Two ticks of 100 ms leave the wait of 300 unfinished. Had the 200 survived the new page,
        // its first tick would have started the move; from 0 it takes three.
        QCOMPARE(p.page->animationState(1)->Elapsed, 200);
        Tutorial().ResetTutorial();
        Tutorial().Section().Page().DisplayPage(QStringLiteral("P"));
        QCOMPARE(p.page->animationState(1)->Elapsed, 0);
        p.tick(1);
        p.tick(1);
        QCOMPARE(p.at(1), QPoint(0, 0));
        p.tick(1);
        QCOMPARE(p.at(1), QPoint(5, 5));
    }
};

QTEST_MAIN(TestAnimation)
#include "tst_animation.moc"
