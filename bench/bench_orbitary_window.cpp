// One tick of the real main window at 1280 x 1024 (the steps, the picture moves and the
// repaint they cause) against a plain blit of the window's image; and how many ticks the
// 1 ms timer really gives in a second.

#include "appinfo.h"
#include "canvas.h"
#include "orbitary.h"
#include "solar.h"

#include "platform/process.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace orbitary;

class BenchOrbitaryWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        frame::platform::SetAppPath(folder_.path());
        frame::InitAppInfo(frame::Program::Orbitary);
        window_ = std::make_unique<Orbitary>();
        window_->setWindowState(Qt::WindowNoState);
        window_->show();
        // The restore settles (the window fitted to the screen) before it is sized.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QCoreApplication::processEvents();
        const QSize extra = window_->size() - window_->picOrbitary->size();
        window_->resize(QSize(1280, 1024) + extra);
        QCoreApplication::processEvents();
        window_->CreateSystem();
        window_->timerOrbitary->SetEnabled(false);
        QCOMPARE(window_->picOrbitary->canvas().PixelSize(), QSize(1280, 1024));
    }
    void cleanupTestCase()
    {
        window_.reset();
        frame::platform::SetAppPath(QString());
    }

    void tick()
    {
        QBENCHMARK {
            window_->System()->StepOne();
            window_->picOrbitary->repaint();
        }
    }

    void blitOfTheWindowImage()
    {
        const QImage& image = window_->picOrbitary->canvas().Image();
        QImage target(image.size(), image.format());
        QBENCHMARK {
            QPainter p(&target);
            p.drawImage(0, 0, image);
        }
    }

    // Not a benchmark: the ticks of one second of the 1 ms timer, the repaints included.
    void sustainedTicks()
    {
        const int32_t before = window_->System()->Day;
        window_->timerOrbitary->SetInterval(1);
        window_->timerOrbitary->SetEnabled(true);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        window_->timerOrbitary->SetEnabled(false);
        qInfo("ticks in one second at 1 ms: %d", window_->System()->Day - before);
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<Orbitary> window_;
};

QTEST_MAIN(BenchOrbitaryWindow)
#include "bench_orbitary_window.moc"
