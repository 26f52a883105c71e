// One step of an acceleration run in a 2D window of its designed size: the vectors
// moved, the window drawn again (axes, arrows, the whole predicted path) and the ball
// moved; against a plain clear of an image the size of the window's client area.

#include "appinfo.h"
#include "frmapply2d.h"
#include "helpers.h"
#include "motionkinds.h"
#include "state.h"

#include <QImage>
#include <QTest>

using namespace arrowlab;

class BenchArrowlabKinds : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ResetState();
        frame::ResetFrameState();
        frame::InitAppInfo(frame::Program::Arrowlab);
        state().DialogResult = 2;  // Acceleration - 2D
        window_ = new frmApply2d;
        window_->show();
        QCOMPARE(window_->Kind, int16_t(3));
    }
    void cleanupTestCase() { delete window_; }

    void baselineClearWindowImage()
    {
        QImage image(int(window_->ClientWidthPx), int(window_->ClientHeightPx), QImage::Format_RGB32);
        QBENCHMARK { image.fill(Qt::white); }
    }

    void runStepWithRepaint()
    {
        // The first step of a run each time, so every round does the same work.
        window_->MessageArg1 = 3;
        window_->SendApplicationMessage(MsgToolBoxButton);
        QVERIFY(window_->Flag(Running));
        QBENCHMARK {
            RunStateOf(*window_).RunTime = 0.0f;
            window_->SetFlag(StepRequested, true);
            window_->SendApplicationMessage(MsgRecalculate);
        }
        QCOMPARE(window_->Vector(2).TipX, 5.25f);
    }

private:
    frmApply2d* window_ = nullptr;
};

QTEST_MAIN(BenchArrowlabKinds)
#include "bench_arrowlab_kinds.moc"
