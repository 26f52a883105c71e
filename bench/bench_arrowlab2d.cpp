// A whole Paint of a 2D vector window with 50 vectors, components and coordinates on
// (background, axes with ticks and labels, the Resultant's recalculation, every arrow),
// against a plain clear of the window's image.

#include "arrowlab.h"
#include "frame_testing.h"
#include "frmapply2d.h"
#include "platform/windows.h"
#include "pmenu.h"
#include "shell.h"
#include "state.h"
#include "vectorlist.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace arrowlab;

class BenchArrowlab2d : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ResetState();
        frame::InitAppInfo(frame::Program::Arrowlab);
        main_ = new Arrowlab;
        main_->show();
        state().DialogResult = QVariant::fromValue<int16_t>(0);
        window_ = new frmApply2d;
        QMdiSubWindow* sub = main_->mdiArea()->addSubWindow(window_);
        sub->resize(frame::platform::TwipsToPixelsX(6504), frame::platform::TwipsToPixelsY(6072));
        window_->show();
        for (int i = 0; i < 50; ++i)
            CreateVector(window_->VectorList, int16_t(i % 10 * 8 - 40), int16_t(i / 10 * 10 - 25), int16_t(i % 10 * 8 - 36),
                         int16_t(i / 10 * 10 - 20 + i % 3), ClassNormal);
        window_->SetFlag(ShowComponents, true);
        window_->SetFlag(ShowCoordinates, true);
        window_->Paint();
        QCOMPARE(window_->VectorCount(), 51);  // with the Resultant
    }
    void cleanupTestCase()
    {
        UnloadToolBox();
        delete main_;
        UnloadPopups();
    }

    void baselineClearWindowImage()
    {
        QImage image(window_->canvas().PixelSize(), QImage::Format_RGB32);
        QBENCHMARK { image.fill(Qt::white); }
    }

    void paint50Vectors()
    {
        QBENCHMARK { window_->Paint(); }
    }

private:
    frame::testing::EndRecorder ends_;
    Arrowlab* main_ = nullptr;
    frmApply2d* window_ = nullptr;
};

QTEST_MAIN(BenchArrowlab2d)
#include "bench_arrowlab2d.moc"
