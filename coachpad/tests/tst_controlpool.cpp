// The control pool: the lowest free slot is lent first, a page's controls are numbered
// from 1 again once all are given back, and lending and giving back does not make the
// pool grow.

#include "controlpool.h"
#include "playerfixture.h"

using namespace coachpad;
using namespace coachpad::testing;

class TestControlPool : public QObject {
    Q_OBJECT

private slots:
    void slotsAreLentLowestFirst()
    {
        clsControl pool;
        QCOMPARE(pool.CtrlMax(), int16_t(0));
        QCOMPARE(pool.GetFreeCtrl(), int16_t(1));
        QCOMPARE(pool.GetFreeCtrl(), int16_t(2));
        QCOMPARE(pool.GetFreeCtrl(), int16_t(3));
        QVERIFY(pool.FreeCtrl(2));
        QVERIFY(!pool.FreeCtrl(2));  // already free
        QCOMPARE(pool.CtrlMax(), int16_t(3));
        QCOMPARE(pool.GetFreeCtrl(), int16_t(2));
        // Freeing the last slot lowers the count to the highest still in use.
        QVERIFY(pool.FreeCtrl(3));
        QCOMPARE(pool.CtrlMax(), int16_t(2));
        QVERIFY(pool.FreeCtrl(1));
        QCOMPARE(pool.CtrlMax(), int16_t(2));
        QVERIFY(!pool.FreeCtrl(0));
        QVERIFY(!pool.FreeCtrl(99));
    }

    void freeAllUnloadsEveryElementAndNumberingStartsAgain()
    {
        PlayerFixture f;
        ShowPageWindow();
        Tutor* page = PageWindow();
        clsControls& pools = page->ControlPools();

        QCOMPARE(pools.pool(CtrlTimer)->CtrlMax(), int16_t(0));  // never used
        pools.FreeAll();                                          // nothing lent: nothing happens

        QList<QPointer<QObject>> first;
        for (int i = 1; i <= 3; ++i) {
            int16_t index = 0;
            first << pools.GetFreeCtrl(CtrlLabel, &index);
            QCOMPARE(index, int16_t(i));
            QCOMPARE(page->lblElement(i), first.last().data());
            QVERIFY(!page->lblElement(i)->isVisible());  // hidden until the page shows it
            QVERIFY(!page->lblElement(i)->isEnabled());
        }
        pools.FreeAll();
        for (const auto& gone : first) QVERIFY(gone.isNull());  // unloaded
        for (int i = 1; i <= 3; ++i) {
            int16_t index = 0;
            QObject* again = pools.GetFreeCtrl(CtrlLabel, &index);
            QCOMPARE(index, int16_t(i));
            QVERIFY(again);
            QCOMPARE(page->lblElement(i), again);
        }
        // Kinds that are drawn, and kinds outside the pool's, lend no control.
        int16_t index = 0;
        QCOMPARE(pools.GetFreeCtrl(CtrlLine, &index), nullptr);
        QCOMPARE(index, int16_t(1));
        QCOMPARE(pools.GetFreeCtrl(9, &index), nullptr);
        QCOMPARE(index, int16_t(1));
    }

    void hundredPagesLeaveThePoolAtOnePagesSize()
    {
        PlayerFixture f;
        ShowPageWindow();
        Tutor* page = PageWindow();
        clsControls& pools = page->ControlPools();
        const auto onePage = [&] {
            for (int i = 0; i < 7; ++i) pools.GetFreeCtrl(CtrlLabel);
            for (int i = 0; i < 4; ++i) pools.GetFreeCtrl(CtrlImage);
            for (int i = 0; i < 2; ++i) pools.GetFreeCtrl(CtrlTimer);
            pools.FreeAll();
        };
        onePage();
        const int labels = pools.pool(CtrlLabel)->Capacity();
        const int images = pools.pool(CtrlImage)->Capacity();
        const int timers = pools.pool(CtrlTimer)->Capacity();
        const int children = page->children().size();
        for (int cycle = 0; cycle < 100; ++cycle) onePage();
        QCOMPARE(pools.pool(CtrlLabel)->Capacity(), labels);
        QCOMPARE(pools.pool(CtrlImage)->Capacity(), images);
        QCOMPARE(pools.pool(CtrlTimer)->Capacity(), timers);
        QCOMPARE(labels, 7);
        QCOMPARE(page->children().size(), children);  // every element unloaded again
    }
};

QTEST_MAIN(TestControlPool)
#include "tst_controlpool.moc"
