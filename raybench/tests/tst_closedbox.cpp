// A ray inside a closed mirror box stays inside, whatever glass and mirrors it meets,
// the box saved and read back as a user's file would be.

#include "canvas.h"
#include "dialogs.h"
#include "expfile.h"
#include "frame_testing.h"
#include "raystep.h"
#include "scene.h"
#include "scenedraw.h"
#include "sceneedit.h"
#include "scenefixtures.h"

#include <QtTest>

#include <cmath>

using namespace raybench;
using raybench::testing::MakeObject;
using namespace frame::testing;

namespace {

// The workspace of the trial: a border at x = 0..517, y = 0..244.
constexpr int kWidth = 518;
constexpr int kHeight = 245;

enum class Border { FourMirrors, OneRectangle };

void buildBox(Border border)
{
    ExperimentSceneRecord& scene = ExperimentScene();
    scene = ExperimentSceneRecord{};
    scene.append(MakeObject({{300, 40}, {300, 200}}, 0.0f, QStringLiteral("Reflective Mirror")));
    scene.append(MakeObject({{40, 140}, {160, 140}, {160, 230}, {40, 230}}, 1.5f, QStringLiteral("Transparent Quadrilateral")));
    scene.append(MakeObject({{200, 30}, {260, 60}, {220, 110}}, 1.33f, QStringLiteral("Transparent Triangle")));
    scene.append(MakeObject({{380, 180}, {440, 150}}, 0.0f, QStringLiteral("Reflective Mirror")));
    if (border == Border::OneRectangle) {
        InsertReflectiveBorder(kWidth, kHeight);
    } else {
        const int r = kWidth - 1, b = kHeight - 1;
        for (const auto& [p, q] : {std::pair{QPoint(0, 0), QPoint(r, 0)}, std::pair{QPoint(r, 0), QPoint(r, b)},
                                   std::pair{QPoint(r, b), QPoint(0, b)}, std::pair{QPoint(0, b), QPoint(0, 0)}})
            scene.append(MakeObject({p, q}, 0.0f, QStringLiteral("Reflective Mirror")));
    }
}

// Saves the scene and reads it back, so the ray meets the objects as a file gives them.
void throughTheFile(const TempProgramFolder& folder)
{
    ScriptedDialogs dialogs;
    dialogs.answers = {frame::vbNo};  // no game support
    const QString file = folder.file(QStringLiteral("BOX.EXP"));
    QVERIFY(SaveExperimentFile(file, {kWidth * 15, kHeight * 15}));
    ExperimentScene() = ExperimentSceneRecord{};
    ExperimentWindowSize window;
    QVERIFY(ReadExperimentFile(file, window));
}

struct Run {
    int steps = 0;
    bool left = false;
    QPointF outside;  // the first hit point outside the box, if any
    bool wentOutside = false;
    QPointF firstHit;
    QPointF firstDirection;
};

Run runRay(QPointF start, QPointF next, int steps)
{
    ExperimentSceneRecord& scene = ExperimentScene();
    scene.RayStartX = float(start.x());
    scene.RayStartY = float(start.y());
    scene.RayNextX = float(next.x());
    scene.RayNextY = float(next.y());
    frame::Canvas canvas(QSize(kWidth, kHeight), SceneColors::Background);
    DrawScene(canvas, scene);
    CanvasRaySurface surface(canvas);
    Run run;
    int16_t count = 0;
    for (run.steps = 0; run.steps < steps; ++run.steps) {
        if (TraceRayStep(surface, false, QString(), count)) {
            run.left = true;
            break;
        }
        const QPointF h(scene.RayStartX, scene.RayStartY);
        if (run.steps == 0) {
            run.firstHit = h;
            run.firstDirection = QPointF(scene.RayNextX - scene.RayStartX, scene.RayNextY - scene.RayStartY);
        }
        const double slack = 1e-3;
        if (!run.wentOutside &&
            (h.x() < -slack || h.y() < -slack || h.x() > kWidth - 1 + slack || h.y() > kHeight - 1 + slack)) {
            run.wentOutside = true;
            run.outside = h;
        }
    }
    return run;
}

}  // namespace

class TestClosedBox : public QObject {
    Q_OBJECT

private slots:
    void rayNeverLeavesAClosedBox_data()
    {
        QTest::addColumn<int>("border");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("next");
        QTest::addColumn<int>("steps");
        struct Row {
            const char* name;
            QPointF start, next;
            int steps;
        };
        const Row rows[] = {
            // The trial's ray: it left near the bottom-right corner after 471 steps.
            {"trial ray", {400, 100}, {410, 107}, 1000},
            {"shallow", {20, 20}, {30, 21}, 400},
            {"steep", {480, 20}, {482, 40}, 400},
            {"into the glass", {100, 60}, {101, 70}, 400},
            {"along the diagonal", {10, 10}, {27, 18}, 400},
            {"short direction", {350, 120}, {350.3f, 120.4f}, 400},
            {"near a corner", {510, 10}, {515, 5}, 400},
            {"grazing the top", {5, 3}, {105, 4}, 400},
            // Off the right border 0.7 pixels below the corner, with a direction so long
            // that the top border lies within the next step's threshold.
            {"long direction near a corner", {417, 70.7}, {437, 56.7}, 300},
        };
        for (const char* kind : {"four mirrors", "one rectangle"}) {
            const int border = QByteArray(kind) == "four mirrors" ? int(Border::FourMirrors) : int(Border::OneRectangle);
            for (const Row& r : rows)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(kind, r.name))) << border << r.start << r.next << r.steps;
        }
    }

    void rayNeverLeavesAClosedBox()
    {
        QFETCH(int, border);
        QFETCH(QPointF, start);
        QFETCH(QPointF, next);
        QFETCH(int, steps);
        TempProgramFolder folder;
        buildBox(Border(border));
        throughTheFile(folder);
        const Run run = runRay(start, next, steps);
        QVERIFY2(!run.left, qPrintable(QStringLiteral("left the box at step %1").arg(run.steps + 1)));
        QVERIFY2(!run.wentOutside, qPrintable(QStringLiteral("a hit at (%1, %2)").arg(run.outside.x()).arg(run.outside.y())));
        QCOMPARE(run.steps, steps);
    }

    // Aimed exactly at a corner, the ray meets both of its edges at once and comes back
    // the way it went, as from a corner reflector.
    void rayAimedAtACornerTurnsBack_data()
    {
        QTest::addColumn<int>("border");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("next");
        QTest::addColumn<QPointF>("corner");
        for (const auto& [name, b] : {std::pair{"four mirrors", Border::FourMirrors}, std::pair{"one rectangle", Border::OneRectangle}}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, bottom right").arg(name)))
                << int(b) << QPointF(417, 104) << QPointF(422, 111) << QPointF(517, 244);
            QTest::newRow(qPrintable(QStringLiteral("%1, top right").arg(name)))
                << int(b) << QPointF(467, 40) << QPointF(472, 36) << QPointF(517, 0);
            QTest::newRow(qPrintable(QStringLiteral("%1, top left").arg(name)))
                << int(b) << QPointF(60, 80) << QPointF(57, 76) << QPointF(0, 0);
            QTest::newRow(qPrintable(QStringLiteral("%1, bottom left").arg(name)))
                << int(b) << QPointF(30, 214) << QPointF(27, 217) << QPointF(0, 244);
        }
    }

    void rayAimedAtACornerTurnsBack()
    {
        QFETCH(int, border);
        QFETCH(QPointF, start);
        QFETCH(QPointF, next);
        QFETCH(QPointF, corner);
        TempProgramFolder folder;
        buildBox(Border(border));
        throughTheFile(folder);
        const Run first = runRay(start, next, 1);
        QVERIFY(!first.left);
        QCOMPARE(first.firstHit, corner);
        QCOMPARE(first.firstDirection, start - next);
        const Run longer = runRay(start, next, 300);
        QVERIFY(!longer.left);
        QVERIFY(!longer.wentOutside);
    }

    // From outside, a mirror polygon's vertex turns nothing back: the ray is reflected by
    // the edge it meets first and goes on past the other.
    void vertexSeenFromOutsideReflectsOnce()
    {
        ExperimentScene() = ExperimentSceneRecord{};
        ExperimentScene().append(MakeObject({{200, 100}, {300, 100}, {300, 200}, {200, 200}}, 0.0f));
        const Run run = runRay({150, 50}, {160, 60}, 1);  // aimed at the vertex (200, 100)
        QCOMPARE(run.firstHit, QPointF(200, 100));
        QCOMPARE(run.firstDirection, QPointF(10, -10));  // mirrored by the top edge only
    }
};

QTEST_MAIN(TestClosedBox)
#include "tst_closedbox.moc"
