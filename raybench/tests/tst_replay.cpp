// Replaying a run saved in an experiment file.

#include "frame_testing.h"
#include "canvas.h"
#include "expfile.h"
#include "inifile.h"
#include "numbers.h"
#include "raystep.h"
#include "replay.h"
#include "scene.h"
#include "scenedraw.h"
#include "scenefixtures.h"

#include <QtTest>

using namespace raybench;
using namespace frame::testing;
using raybench::testing::MakeObject;

namespace {

// Stands in for the replay's window: its hooks write down what the replay asked for and draw
// nothing. A pause is only counted, so a 300-step replay does no waiting here.
struct Recorder {
    QList<QLineF> rays;
    QStringList statuses;
    int questions = 0;
    int redraws = 0;
    QList<int> outlinesAt;
    int pauses = 0;
    // Number of pauses after which a stop is requested; -1 can never equal the count, so by
    // default the replay runs to its end.
    int stopAt = -1;
    bool clear = false;

    // The lambdas capture this, so the Recorder must stay alive and in place for as long as the
    // returned hooks are in use.
    ReplayHooks hooks()
    {
        ReplayHooks h;
        h.status = [this](const QString& s) { statuses << s; };
        h.askClearRays = [this] {
            ++questions;
            return clear;
        };
        h.redrawScene = [this] { ++redraws; };
        // The step under way, not the pauses so far: the replay pauses once per step, so during
        // step 120 only 119 pauses have been counted.
        h.redrawOutlines = [this] { outlinesAt << pauses + 1; };
        h.drawRay = [this](float x1, float y1, float x2, float y2) { rays << QLineF(x1, y1, x2, y2); };
        h.pause = [this] { ++pauses; };
        h.takeStopRequest = [this] { return pauses == stopAt; };
        h.workspace = QSize(400, 300);
        return h;
    }
};

// NumberIterations and the number of To lines are set independently, so a test can have a step
// without an entry. Entry k is (10+k.5, 20+2k): To1 is (11.5,22), To3 is (13.5,26). No
// InitialLightRay keys are written. The run section comes last, so a caller can append further To
// lines to the text.
QByteArray runLog(int count, int entries, const QByteArray& start = "(10,20)")
{
    QByteArray text = "[Main]\r\nNumObjects=1\r\n[Running Experiment]\r\nNumberIterations=" + QByteArray::number(count) +
                      "\r\nStart=" + start + "\r\n";
    for (int k = 1; k <= entries; ++k)
        text += "To" + QByteArray::number(k) + "=(" + QByteArray::number(10 + k) + ".5," + QByteArray::number(20 + 2 * k) +
                ")\r\n";
    return text;
}

// The same size Recorder::hooks() reports, so that the live run, the replay and the way out agree
// on where the edge is.
constexpr QSize kWorkspace(400, 300);

// A run as the run loop records it: the first segment, each hit, and the step at which
// the ray left. Returns the direction it left in and the hit it left from.
struct LiveRun {
    QPointF lastHit;
    // A direction, not a point: the ray's next point minus its start.
    QPointF wayOut;
    int steps = 0;
};

// The objects must already be in ExperimentScene(); only its ray fields are overwritten here. The
// coordinates are narrowed to float both for the file and for the scene, so the log describes the
// very ray that is traced.
LiveRun runAndLog(const QString& file, QPointF start, QPointF next)
{
    ExperimentSceneRecord& scene = ExperimentScene();
    const QString run = QStringLiteral("Running Experiment");
    frame::WriteIniString(run, QStringLiteral("InitialLightRayX1"), frame::SingleToText(float(start.x())), file);
    frame::WriteIniString(run, QStringLiteral("InitialLightRayY1"), frame::SingleToText(float(start.y())), file);
    frame::WriteIniString(run, QStringLiteral("InitialLightRayX2"), frame::SingleToText(float(next.x())), file);
    frame::WriteIniString(run, QStringLiteral("InitialLightRayY2"), frame::SingleToText(float(next.y())), file);
    frame::WriteIniString(run, QStringLiteral("Start"), PointText(float(start.x()), float(start.y())), file);
    scene.RayStartX = float(start.x());
    scene.RayStartY = float(start.y());
    scene.RayNextX = float(next.x());
    scene.RayNextY = float(next.y());
    frame::Canvas canvas(kWorkspace, SceneColors::Background);
    // The trace reads pixel colours from the canvas, so the objects have to be on it before the
    // first step.
    DrawScene(canvas, scene);
    CanvasRaySurface surface(canvas);
    LiveRun live;
    int16_t entries = 0;
    // The break skips the increment, so steps includes the step at which the ray left: one mirror
    // hit and then away gives 2, with To1 as the only entry. The bound of 50 ends a run whose ray
    // never gets out.
    for (live.steps = 1; live.steps < 50; ++live.steps)
        if (TraceRayStep(surface, true, file, entries)) break;
    frame::WriteIniString(run, QStringLiteral("NumberIterations"), QString::number(live.steps), file);
    frame::FlushIniFile(file);
    // A step that leaves does not move the ray, so its start is still the last hit, or the
    // original start if nothing was met.
    live.lastHit = QPointF(scene.RayStartX, scene.RayStartY);
    live.wayOut = QPointF(scene.RayNextX - scene.RayStartX, scene.RayNextY - scene.RayStartY);
    return live;
}

}  // namespace

// ExperimentScene() is shared by all the tests, so those that trace a ray reset it before adding
// their own objects.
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
        QCOMPARE(r.rays[2], QLineF(12.5, 24, 13.5, 26));
        QCOMPARE(r.pauses, 4);
        QCOMPARE(r.statuses.last(), QStringLiteral("Re-Playing Experiment... Press 'Esc' to Stop. Iteration #4 out of 4"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    // From (50,150) the ray climbs 5 for every 10 across and meets the mirror at (200,75): one
    // hit, then out. The glass is crossed through its faces at x=150 and x=250, which makes three
    // steps. The last ray passes over y=0 at x=90 without a hit, so its way out begins at Start.
    void wayOutIsDrawnToTheEdge_data()
    {
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("next");
        QTest::addColumn<int>("steps");
        QTest::newRow("off a mirror") << QPointF(50, 150) << QPointF(60, 145) << 2;
        QTest::newRow("out of the glass, refracted") << QPointF(50, 250) << QPointF(60, 250) << 3;
        QTest::newRow("meeting nothing") << QPointF(50, 20) << QPointF(60, 15) << 1;
    }

    // A run that ended with the ray leaving: the replay draws its last segment from the
    // last hit, in the direction the run took, out past the edge of the workspace.
    void wayOutIsDrawnToTheEdge()
    {
        QFETCH(QPointF, start);
        QFETCH(QPointF, next);
        QFETCH(int, steps);
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        ExperimentScene() = ExperimentSceneRecord{};
        ExperimentScene().append(MakeObject({{200, 50}, {200, 150}}, 0.0f));
        ExperimentScene().append(MakeObject({{150, 200}, {250, 200}, {250, 290}, {150, 290}}, 1.5f));
        const QString file = folder.file(QStringLiteral("RUN.EXP"));
        const LiveRun live = runAndLog(file, start, next);
        QCOMPARE(live.steps, steps);

        frame::Canvas canvas(kWorkspace, SceneColors::Background);
        DrawScene(canvas, ExperimentScene());
        Recorder r;
        ReplayHooks hooks = r.hooks();
        hooks.workspace = kWorkspace;
        // Replaces the recording hook with one that also paints, so that the pixels can be checked
        // afterwards.
        hooks.drawRay = [&](float x1, float y1, float x2, float y2) {
            r.rays << QLineF(x1, y1, x2, y2);
            canvas.Line(x1, y1, x2, y2, SceneColors::Ray);
        };
        QCOMPARE(SavedRunReplay(file, hooks), ReplayEnd::Complete);
        // One segment for each of the steps - 1 logged hits, plus the way out.
        QCOMPARE(r.rays.size(), steps);
        const QLineF out = r.rays.last();
        QVERIFY(qAbs(out.x1() - live.lastHit.x()) < 1e-3 && qAbs(out.y1() - live.lastHit.y()) < 1e-3);
        // Along the run's direction, and beyond the workspace.
        const QPointF d = out.p2() - out.p1();
        // The cross product bounds the sine of the angle between the two directions by 0.001. It
        // would also accept the opposite direction, which the dot product below rules out.
        QVERIFY(qAbs(d.x() * live.wayOut.y() - d.y() * live.wayOut.x()) < 1e-3 * std::hypot(d.x(), d.y()) * std::hypot(live.wayOut.x(), live.wayOut.y()));
        QVERIFY(d.x() * live.wayOut.x() + d.y() * live.wayOut.y() > 0);
        QVERIFY(!QRectF(QPointF(0, 0), QSizeF(kWorkspace)).contains(out.p2()));
        // Read back: red up to the last pixels before the edge.
        const QLineF inside(out.p1(), out.p1() + d);
        QPointF nearEdge = out.p1();
        // Walks along the segment in 1/2000 parts and keeps the last point still on the canvas; a
        // 400 pixel line is sampled every 0.2 pixel.
        for (double k = 0; k <= 1.0; k += 0.0005) {
            const QPointF p = inside.pointAt(k);
            if (p.x() < 0 || p.y() < 0 || p.x() > kWorkspace.width() - 1 || p.y() > kWorkspace.height() - 1) break;
            nearEdge = p;
        }
        const QPoint px(int(std::lround(nearEdge.x())), int(std::lround(nearEdge.y())));
        QVERIFY2(px.x() <= 1 || px.y() <= 1 || px.x() >= kWorkspace.width() - 2 || px.y() >= kWorkspace.height() - 2,
                 qPrintable(QStringLiteral("%1,%2").arg(px.x()).arg(px.y())));
        QCOMPARE(canvas.PixelColor(px.x(), px.y()), SceneColors::Ray);
    }

    // A log the trace does not follow (hits edited, or from another scene) ends at its
    // last hit, as one without the first segment does.
    void aLogTheTraceDoesNotFollowEndsAtItsLastHit()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        ExperimentScene() = ExperimentSceneRecord{};
        ExperimentScene().append(MakeObject({{200, 50}, {200, 150}}, 0.0f));
        const QString file = folder.file(QStringLiteral("RUN.EXP"));
        runAndLog(file, {50, 150}, {60, 145});
        // The live run hit the mirror at (200,75), so a retrace no longer agrees with the log.
        // NumberIterations stays 2, yet only the logged segment is drawn.
        frame::WriteIniString(QStringLiteral("Running Experiment"), QStringLiteral("To1"), QStringLiteral("(200,90)"), file);
        frame::FlushIniFile(file);
        Recorder r;
        QCOMPARE(SavedRunReplay(file, r.hooks()), ReplayEnd::Complete);
        QCOMPARE(r.rays.size(), 1);
        QCOMPARE(r.rays[0], QLineF(50, 150, 200, 90));
        QVERIFY(!SavedRunWayOut(file, kWorkspace));
    }

    void exactPointsWhateverTheStartLength()
    {
        TempProgramFolder folder;
        QByteArray text = runLog(1, 0, "(1.123456,2.654321)");
        text += "To1=(123.4567,45.25)\r\n";
        const QString file = folder.write(QStringLiteral("RUN.EXP"), text);
        Recorder r;
        SavedRunReplay(file, r.hooks());
        QCOMPARE(r.rays.size(), 1);
        // Compared as float because QLineF stores doubles, and 123.4567f widened is not the double
        // 123.4567.
        QCOMPARE(float(r.rays[0].x2()), 123.4567f);
        QCOMPARE(float(r.rays[0].y2()), 45.25f);
    }

    void clearQuestionAndOutlines()
    {
        TempProgramFolder folder;
        // 300 steps pass 120 and 240 but stop short of 360, so the outlines are redrawn exactly
        // twice.
        const QString file = folder.write(QStringLiteral("LONG.EXP"), runLog(300, 300));
        Recorder r;
        r.clear = true;
        QCOMPARE(SavedRunReplay(file, r.hooks()), ReplayEnd::Complete);
        QCOMPARE(r.questions, 1);  // at step 240 only
        QCOMPARE(r.redraws, 1);
        QCOMPARE(r.outlinesAt, (QList<int>{120, 240}));
    }

    void escStopsAndNoCountIsCorrupt()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        Recorder r;
        // The request comes after the second pause, so the third of five segments is never drawn.
        r.stopAt = 2;
        QCOMPARE(SavedRunReplay(folder.write(QStringLiteral("A.EXP"), runLog(5, 5)), r.hooks()), ReplayEnd::Stopped);
        QCOMPARE(r.rays.size(), 2);
        Recorder none;
        // A count of 0 makes the run corrupt even though three entries are present.
        QCOMPARE(SavedRunReplay(folder.write(QStringLiteral("B.EXP"), runLog(0, 3)), none.hooks()), ReplayEnd::Corrupt);
        QVERIFY(none.rays.isEmpty());
        // Both replays share these dialogs, so a single message also shows that stopping brings up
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
