// Replaying a run saved in an experiment file.

#include "frame_testing.h"
#include "replay.h"

#include <QtTest>

using namespace raybench;
using namespace frame::testing;

namespace {

// Stands in for the window during a replay: it counts or records each hook call and supplies the
// answers. The hooks hold a pointer to it, so it must stay in place until the replay is over.
struct Recorder {
    QList<QLineF> rays;
    QStringList statuses;
    int questions = 0;
    int redraws = 0;
    QList<int> outlinesAt;
    int pauses = 0;
    // -1 never equals the pause count, so a replay runs to its end unless a test sets this.
    int stopAt = -1;
    bool clear = false;

    ReplayHooks hooks()
    {
        ReplayHooks h;
        h.status = [this](const QString& s) { statuses << s; };
        h.askClearRays = [this] {
            ++questions;
            return clear;
        };
        h.redrawScene = [this] { ++redraws; };
        // Outlines are redrawn before the pause of the same step, so the step number is one more
        // than the pauses so far.
        h.redrawOutlines = [this] { outlinesAt << pauses + 1; };
        h.drawRay = [this](float x1, float y1, float x2, float y2) { rays << QLineF(x1, y1, x2, y2); };
        h.pause = [this] { ++pauses; };
        h.takeStopRequest = [this] { return pauses == stopAt; };
        return h;
    }
};

// "count" is the announced number of steps and "entries" the number of points really written;
// tests let them differ. Entry k is (10+k.5, 20+2k), so To1 is (11.5,22).
QByteArray runLog(int count, int entries, const QByteArray& start = "(10,20)")
{
    QByteArray text = "[Main]\r\nNumObjects=1\r\n[Running Experiment]\r\nNumberIterations=" + QByteArray::number(count) +
                      "\r\nStart=" + start + "\r\n";
    for (int k = 1; k <= entries; ++k)
        text += "To" + QByteArray::number(k) + "=(" + QByteArray::number(10 + k) + ".5," + QByteArray::number(20 + 2 * k) +
                ")\r\n";
    return text;
}

}  // namespace

class TestReplay : public QObject {
    Q_OBJECT

private slots:
    void drawsEverySavedSegment()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        // The ray left at step 4: there is no entry for it.
        const QString file = folder.write(QStringLiteral("RUN.EXP"), runLog(4, 3));
        Recorder r;
        QCOMPARE(SavedRunReplay(file, r.hooks()), ReplayEnd::Complete);
        QCOMPARE(r.rays.size(), 3);
        QCOMPARE(r.rays[0], QLineF(10, 20, 11.5, 22));
        // Each ray begins where the last one ended: To2 is (12.5,24) and To3 is (13.5,26).
        QCOMPARE(r.rays[2], QLineF(12.5, 24, 13.5, 26));
        // The fourth step has no point and draws nothing, but it still pauses and shows its
        // status.
        QCOMPARE(r.pauses, 4);
        QCOMPARE(r.statuses.last(), QStringLiteral("Re-Playing Experiment... Press 'Esc' to Stop. Iteration #4 out of 4"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void exactPointsWhateverTheStartLength()
    {
        TempProgramFolder folder;
        // With no entries runLog writes only the header and start, so the point can be added by
        // hand.
        QByteArray text = runLog(1, 0, "(1.123456,2.654321)");
        text += "To1=(123.4567,45.25)\r\n";
        const QString file = folder.write(QStringLiteral("RUN.EXP"), text);
        Recorder r;
        SavedRunReplay(file, r.hooks());
        QCOMPARE(r.rays.size(), 1);
        // Compared as float because the hook passes floats, which QLineF widens to double.
        QCOMPARE(float(r.rays[0].x2()), 123.4567f);
        QCOMPARE(float(r.rays[0].y2()), 45.25f);
    }

    void clearQuestionAndOutlines()
    {
        TempProgramFolder folder;
        const QString file = folder.write(QStringLiteral("LONG.EXP"), runLog(300, 300));
        Recorder r;
        r.clear = true;
        QCOMPARE(SavedRunReplay(file, r.hooks()), ReplayEnd::Complete);
        QCOMPARE(r.questions, 1);  // at step 240 only
        QCOMPARE(r.redraws, 1);
        // The outlines come back every 120 steps, so 300 steps give two redraws, and the second
        // falls on the step that also asks about clearing.
        QCOMPARE(r.outlinesAt, (QList<int>{120, 240}));
    }

    void escStopsAndNoCountIsCorrupt()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        Recorder r;
        r.stopAt = 2;
        QCOMPARE(SavedRunReplay(folder.write(QStringLiteral("A.EXP"), runLog(5, 5)), r.hooks()), ReplayEnd::Stopped);
        // The stop request is answered after the second pause, when two of the five rays are
        // drawn.
        QCOMPARE(r.rays.size(), 2);
        Recorder none;
        // A count of 0 makes the file corrupt even though three points follow it.
        QCOMPARE(SavedRunReplay(folder.write(QStringLiteral("B.EXP"), runLog(0, 3)), none.hooks()), ReplayEnd::Corrupt);
        QVERIFY(none.rays.isEmpty());
        // Both replays share these dialogs, so a single message shows that the stopped one raised
        // none.
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].prompt,
                 QStringLiteral("Part of the saved experiment is corrupt. Raybench is unable to restore original experiment."));
        QCOMPARE(ReplayPauseMs(false), 150);
        QCOMPARE(ReplayPauseMs(true), 300);
    }
};

QTEST_MAIN(TestReplay)
#include "tst_replay.moc"
