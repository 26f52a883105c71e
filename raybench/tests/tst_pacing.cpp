// The pace of a replayed run and of a slow run: a replayed step waits 150 ms (300 ms with
// "Run Slow"), a slow run step 600 ms, each blocked on the event queue.

#include "tst_experimenter_fixture.h"

#include "filecommands.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <sys/resource.h>

using namespace rbtest;
using frame::testing::FakeClock;
using frame::testing::MsgBoxExAnswer;

namespace {

const QString kExample = QStringLiteral(SET_SOURCE_DIR "/content/raybench/EXAMPLE.EXP");
constexpr int kExampleSteps = 7;  // the run saved in the example

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

class TestPacing : public QObject {
    Q_OBJECT
    Fixture f;

    // Opens the example and replays its run; the times (on the clock in use) at which the
    // replay began and ended.
    QPair<double, double> replayExample()
    {
        const QString file = f.folder->file(QStringLiteral("EXAMPLE.EXP"));
        QFile::copy(kExample, file);
        f.dialogs->fileDialogAnswers << file;
        f.dialogs->answers = {frame::vbOK, frame::vbYes};  // the description, then "re-run?"
        double begun = -1.0, ended = -1.0;
        f.dialogs->onMessage = [&](const frame::MessageBoxCall& call) {
            if (call.prompt.startsWith(QStringLiteral("Do you want to re-run"))) begun = frame::platform::ClockSeconds();
            if (call.prompt.startsWith(QStringLiteral("Click 'OK' to clear workspace"))) ended = frame::platform::ClockSeconds();
        };
        OpenExperimentCommand();
        return {begun, ended};
    }

private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void replayStepPace_data()
    {
        QTest::addColumn<int>("runSlow");
        QTest::addColumn<double>("stepSeconds");
        QTest::newRow("normal") << 0 << 0.150;
        QTest::newRow("Run Slow") << 1 << 0.300;
    }

    void replayStepPace()
    {
        QFETCH(int, runSlow);
        QFETCH(double, stepSeconds);
        FakeClock clock;
        state().Options.RunSlow = static_cast<int16_t>(runSlow);
        const auto [begun, ended] = replayExample();
        QVERIFY(begun > 0 && ended > 0);
        const double replay = ended - begun;
        QVERIFY2(std::abs(replay - kExampleSteps * stepSeconds) < 0.01, qPrintable(QString::number(replay)));
    }

    void pausesWaitWithoutCpu()
    {
        // The real clock: the replay takes its time and the process sleeps through it.
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        const auto [begun, ended] = replayExample();
        const double seconds = static_cast<double>(wall.elapsed()) / 1000.0;
        const double cpu = cpuSeconds() - cpu0;
        QVERIFY(ended > begun);
        qInfo("replay of %d steps: %.3f s, CPU %.3f s", kExampleSteps, ended - begun, cpu);
        QVERIFY2(ended - begun >= kExampleSteps * 0.150 - 0.01 && ended - begun < 3.0,
                 qPrintable(QString::number(ended - begun)));
        QVERIFY2(cpu < 0.25 * seconds, qPrintable(QString::number(cpu)));
    }

    void slowRunStepsWaitWithoutCpu()
    {
        state().Options.RunSlow = 1;
        f.addObject({{150, 20}, {250, 20}, {250, 140}, {150, 140}}, 1.5f, QStringLiteral("Transparent Quadrilateral"));
        double cpu = -1.0, seconds = -1.0;
        double cpu0 = 0.0;
        QElapsedTimer wall;
        f.dialogs->onMessage = [&](const frame::MessageBoxCall& call) {
            if (call.prompt != QStringLiteral("Light beam left workspace!!")) return;
            cpu = cpuSeconds() - cpu0;
            seconds = static_cast<double>(wall.elapsed()) / 1000.0;
        };
        RunExperimentCommand();
        f.whenWaiting([&] {
            cpu0 = cpuSeconds();
            wall.start();
            f.dialogs->msgBoxExAnswers.prepend(MsgBoxExAnswer{1, QStringLiteral("10")});
            f.clickButton(f.go()->cmdGo);
        });
        f.click(60, 80);
        f.click(80, 80);  // three steps: into the glass, out of it, away
        qInfo("slow run of 3 steps: %.3f s, CPU %.3f s", seconds, cpu);
        QVERIFY2(seconds >= 3 * 0.600 - 0.01 && seconds < 4.0, qPrintable(QString::number(seconds)));
        QVERIFY2(cpu >= 0.0 && cpu < 0.25 * seconds, qPrintable(QString::number(cpu)));
    }
};

QTEST_MAIN(TestPacing)
#include "tst_pacing.moc"
