// Child windows of an MDI main window: the arrangements leave usable windows, closing is
// all or nothing, and sizing a maximised child keeps it filling the area.

#include "mdiwindows.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QtTest>

#include <memory>

using namespace frame;

namespace {

// A child that asks before it closes; the answer and every question are recorded.
class Asking : public QWidget, public CloseQuery {
public:
    // What QueryClose returns: false refuses the close.
    bool answer = true;
    // Counted apart from closes, so a test can tell a round of questions from a window that really
    // closed.
    int questions = 0;
    int closes = 0;
    bool QueryClose() override
    {
        ++questions;
        return answer;
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // MayClose decides whether the question is put at all: after CloseMdiChildren has asked,
        // the close it brings about passes here without a second question.
        if (!MayClose(this, *this)) return event->ignore();
        ++closes;
        event->accept();
    }
};

}  // namespace

// Each test fills a fresh, shown QMdiArea through add, calls one of the arranging, closing or
// sizing functions, and reads the result from window geometry or from the counters in Asking.
// Expected places are worked out from the viewport, not from the outer size of the area.
class TestMdiWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<QMdiArea> area;

    QMdiSubWindow* add(QWidget* inner, QSize size = QSize(200, 150))
    {
        QMdiSubWindow* sub = area->addSubWindow(inner);
        sub->resize(size);
        sub->show();
        return sub;
    }

private slots:
    void init()
    {
        area = std::make_unique<QMdiArea>();
        area->resize(800, 600);
        area->show();
        // The viewport has its final size only once the area is on screen, and the tests compare
        // against that size.
        QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    }
    void cleanup() { area.reset(); }

    void cascadeSteppedAndUsable()
    {
        QList<QMdiSubWindow*> subs;
        for (int i = 0; i < 3; ++i) subs << add(new QWidget, QSize(100, 80));
        subs[0]->showMaximized();
        // By default QMdiArea also maximises the window activated after a maximised one, so the
        // cascade may find more than one window to restore.
        area->setActiveSubWindow(subs[1]);
        ArrangeMdiWindows(area.get(), MdiCascade);
        const QRect space = area->viewport()->rect();
        // Stacking order runs from the back to the front, so the last entry is the topmost window.
        const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);
        QCOMPARE(stacked.last(), subs[1]);  // the active one stays in front
        for (int i = 0; i < stacked.size(); ++i) {
            QMdiSubWindow* w = stacked[i];
            QVERIFY(!w->isMaximized());
            // A viewport of 800 by 600 would give 600 by 450, so the initial 100 by 80 must not be
            // kept.
            QCOMPARE(w->size(), QSize(space.width() * 3 / 4, space.height() * 3 / 4));
            QVERIFY(space.contains(w->geometry()));
            if (i > 0) QVERIFY(w->x() > stacked[i - 1]->x() && w->y() > stacked[i - 1]->y());
        }
        // A window that cannot be that large keeps to its own limit.
        subs[2]->setMaximumSize(300, 200);
        ArrangeMdiWindows(area.get(), MdiCascade);
        QCOMPARE(subs[2]->size(), QSize(300, 200));
    }

    void tilesShareTheArea_data()
    {
        QTest::addColumn<int>("arrangement");
        QTest::newRow("horizontally") << int(MdiTileHorizontal);
        QTest::newRow("vertically") << int(MdiTileVertical);
    }
    void tilesShareTheArea()
    {
        QFETCH(int, arrangement);
        QMdiSubWindow* a = add(new QWidget);
        QMdiSubWindow* b = add(new QWidget);
        area->setActiveSubWindow(a);
        ArrangeMdiWindows(area.get(), arrangement);
        const QRect space = area->viewport()->rect();
        QCOMPARE(a->geometry().topLeft(), QPoint(0, 0));  // the active one first
        // united gives the bounding rectangle, so this shows that the two tiles together reach all
        // edges of the viewport; the next check rules out an overlap.
        QCOMPARE(a->geometry().united(b->geometry()), space);
        QVERIFY(!a->geometry().intersects(b->geometry()));
    }

    void closingIsAllOrNothing()
    {
        auto* plain = new QWidget;
        auto* first = new Asking;
        auto* second = new Asking;
        // A QPointer turns null when its window is destroyed, which is what the last loop looks
        // for.
        QPointer<QMdiSubWindow> subs[3] = {add(plain), add(first), add(second)};
        // Without this attribute a close may merely hide the window, and the pointers would stay
        // set.
        for (auto& s : subs) s->setAttribute(Qt::WA_DeleteOnClose);

        // The last one refuses: nothing closes, and the question round closed nothing.
        second->answer = false;
        QVERIFY(!CloseMdiChildren(area.get()));
        QCOMPARE(first->questions, 1);
        QCOMPARE(second->questions, 1);
        QCOMPARE(first->closes + second->closes, 0);
        for (auto& s : subs) QVERIFY(s && s->isVisible());

        // All agree: each is asked once, not again by its own close.
        second->answer = true;
        QVERIFY(CloseMdiChildren(area.get()));
        QCOMPARE(first->questions, 2);
        QCOMPARE(second->questions, 2);
        QCOMPARE(first->closes, 1);
        QCOMPARE(second->closes, 1);
        // Delete on close is carried out by a posted event, so it has to be delivered here before
        // the pointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (auto& s : subs) QVERIFY(!s);
    }

    void aChildClosedOnItsOwnIsAsked()
    {
        auto* child = new Asking;
        QMdiSubWindow* sub = add(child);
        child->answer = false;
        // The close event of the frame window reaches the inner widget, whose refusal makes close
        // return false.
        QVERIFY(!sub->close());
        QCOMPARE(child->questions, 1);
        child->answer = true;
        QVERIFY(sub->close());
        QCOMPARE(child->closes, 1);
    }

    void sizingAMaximisedChildKeepsItFilling()
    {
        QMdiSubWindow* sub = add(new QWidget);
        sub->showMaximized();
        // While the child is maximised the new size must be kept for later: the geometry still
        // fills the viewport, and 300 by 220 appears at showNormal.
        SetMdiChildSize(sub, QSize(300, 220));
        QVERIFY(sub->isMaximized());
        QCOMPARE(sub->geometry(), area->viewport()->rect());
        sub->showNormal();
        QCOMPARE(sub->size(), QSize(300, 220));
        SetMdiChildSize(sub, QSize(250, 200));
        QCOMPARE(sub->size(), QSize(250, 200));
    }
};

QTEST_MAIN(TestMdiWindows)
#include "tst_mdiwindows.moc"
