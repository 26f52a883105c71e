// Scene objects, the small numeric routines and the crossing tests.

#include "geometry.h"
#include "scene.h"
#include "state.h"

#include "scenefixtures.h"

#include <QtTest>

#include <initializer_list>

using namespace raybench;
using raybench::testing::MakeObject;

namespace {

// The tests here build objects with MakeObject(), append them to the one shared scene and compare
// the routines' results with values worked out by hand. Scene and state are reached through
// ExperimentScene() and state() and outlive a test, so both are put back here before the next one.
// Without that, the first object appended would no longer be number 1, and an ExcludedObject set
// by one test would hide an object from a later one.
void resetScene()
{
    ExperimentScene() = ExperimentSceneRecord{};
    ResetState();
}

}  // namespace

class TestGeometry : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and again before each data row, so rows don't
    // see one another's objects.
    void init() { resetScene(); }

    void numericRoutines()
    {
        QCOMPARE(PixelDistance(int16_t(0), int16_t(0), int16_t(3), int16_t(4)), 5.0);
        // The expected angle at cosine 1 is 0.0014, not the exact 0. The tolerance of 1e-4 is
        // narrow enough to tell the two apart.
        QVERIFY(qAbs(AngleFromCosine(1.0f) - 0.0014) < 1e-4);
        // QCOMPARE allows doubles a tiny relative difference only, so this asks for the rounded
        // 1.5708 and would reject pi/2 = 1.570796...
        QCOMPARE(AngleFromCosine(0.0f), 1.5708);
        QVERIFY(qAbs(AngleFromSine(0.5f) - 0.5236) < 1e-4);
        // At sine 1 the result stays 0.0014 short of 1.5708, the counterpart of the cosine case
        // above.
        QVERIFY(qAbs(AngleFromSine(1.0f) - 1.5694) < 1e-4);
        QCOMPARE(ScalarProjection(3.0f, 4.0f, 1.0f, 0.0f, 1.0f), 3.0f);
        // The dot product is divided once by the last argument, the length of the second vector:
        // (3 x 0 + 4 x -2) / 2 = -4. The sign is kept for vectors pointing opposite ways.
        QCOMPARE(ScalarProjection(3.0f, 4.0f, 0.0f, -2.0f, 2.0f), -4.0f);
    }

    void indexOfMaxAndMin_data()
    {
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("min");
        // Results count from 1, and 0 means that no value qualified. Here the largest is 5, found
        // first at place 2.
        QTest::newRow("ties keep the first") << QList<float>{2, 5, 5} << 2 << 1;
        QTest::newRow("nearest of 3, 1, 1") << QList<float>{3, 1, 1} << 1 << 2;
        // The search for the largest starts from 0, so two negative values give 0, while the
        // smallest, -2, is found at place 2.
        QTest::newRow("only values above 0 count for the largest") << QList<float>{-1, -2} << 0 << 2;
        // The search for the smallest starts from 1e36 and needs a value strictly below it, so
        // 1e36 itself does not count.
        QTest::newRow("none below 1e36") << QList<float>{1e36f, 1e37f} << 2 << 0;
        QTest::newRow("empty") << QList<float>{} << 0 << 0;
    }

    void indexOfMaxAndMin()
    {
        QFETCH(QList<float>, values);
        QFETCH(int, max);
        QFETCH(int, min);
        // Cell 0 is a filler, because the routines read cells 1 to n. The count passed on leaves
        // it out.
        std::vector<float> cells(1, 0.0f);
        for (float v : values) cells.push_back(v);
        const auto n = static_cast<int16_t>(values.size());
        QCOMPARE(int(IndexOfMax(cells, n)), max);
        QCOMPARE(int(IndexOfMin(cells, n)), min);
    }

    void segmentCrossings_data()
    {
        // Against one triangle (100,100) (200,100) (150,200).
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("b");
        QTest::addColumn<bool>("crosses");
        QTest::newRow("through an edge") << QPoint(150, 50) << QPoint(150, 150) << true;
        // Touching is not crossing: a segment whose end lies exactly on an edge gives false.
        QTest::newRow("ends on the edge") << QPoint(150, 50) << QPoint(150, 100) << false;
        QTest::newRow("starts on a vertex") << QPoint(100, 100) << QPoint(50, 50) << false;
        // The segment lies on the line of the lower edge and also passes the ends of the two
        // others, yet none of the three counts as crossed.
        QTest::newRow("runs along an edge") << QPoint(80, 100) << QPoint(220, 100) << false;
        QTest::newRow("passes by") << QPoint(300, 50) << QPoint(300, 250) << false;
        QTest::newRow("through a vertex only") << QPoint(100, 50) << QPoint(100, 150) << false;
        // At y = 150 the slanted sides are at x = 125 and x = 175, both strictly inside the
        // segment.
        QTest::newRow("right across") << QPoint(50, 150) << QPoint(250, 150) << true;
    }

    void segmentCrossings()
    {
        QFETCH(QPoint, a);
        QFETCH(QPoint, b);
        QFETCH(bool, crosses);
        ExperimentScene().append(MakeObject({{100, 100}, {200, 100}, {150, 200}}));
        const auto x1 = int16_t(a.x()), y1 = int16_t(a.y()), x2 = int16_t(b.x()), y2 = int16_t(b.y());
        QCOMPARE(SegmentCrossesObjects(x1, y1, x2, y2), crosses);
        const SceneCrossing expected = crosses ? SceneCrossing::Object : SceneCrossing::None;
        // The point list holds just its unused cell 0 and the count is 0, so a crossing can come
        // from the scene object alone.
        QCOMPARE(SegmentCrossesScene(x1, y1, x2, y2, {QPoint()}, 0, 1), expected);
        state().ExcludedObject = 1;
        // With object 1 excluded the scene has nothing left to hit. This tells something in the
        // rows that cross; in the others the result was false already.
        QVERIFY(!SegmentCrossesObjects(x1, y1, x2, y2));
        QCOMPARE(SegmentCrossesScene(x1, y1, x2, y2, {QPoint()}, 0, 1), expected);  // skips nothing
    }

    void farObjectsAreFilteredOut()
    {
        // The filter uses the centre and MaxWidth, not the vertices: an edge whose
        // object's centre lies 2 x (MaxWidth + h) or more away is never tested.
        SceneObject far = MakeObject({{400, 100}, {400, 300}});
        far.CenterX = 100;  // pretend its centre is far from its edge
        far.CenterY = 600;
        far.MaxWidth = 10;
        ExperimentScene().append(far);  // object 1
        // The segment does cut the edge at x = 400, but the centre (100,600) is 500 pixels from
        // the segment's middle (400,200), far beyond what a MaxWidth of 10 allows.
        QVERIFY(!SegmentCrossesObjects(390, 200, 410, 200));
        ExperimentScene().at(1).CenterX = 400;  // now within reach: the same segment crosses
        ExperimentScene().at(1).CenterY = 200;
        QVERIFY(SegmentCrossesObjects(390, 200, 410, 200));
    }

    void objectCrossesOthersSetsExcluded()
    {
        ExperimentScene().append(MakeObject({{100, 100}, {200, 100}, {150, 200}}));
        ExperimentScene().append(MakeObject({{300, 100}, {400, 100}, {350, 200}}));
        QVERIFY(!ObjectCrossesOthers(2));
        // The call leaves its argument in ExcludedObject after returning, whatever the result, so
        // a later SegmentCrossesObjects() goes on skipping that object until the field is changed.
        QCOMPARE(state().ExcludedObject, int16_t(2));
        // Move object 2 so that its closing edge crosses object 1.
        SceneObject& o = ExperimentScene().at(2);
        // The point (150,150) lies inside object 1, so the edges meeting at this vertex must leave
        // through its side.
        o.X[1] = 150;
        o.Y[1] = 150;
        // The distance filter works with the centre and MaxWidth, so they have to be worked out
        // again after a vertex moves; stale values could filter out an edge that crosses.
        ComputeCenterAndMaxWidth(o);
        QVERIFY(ObjectCrossesOthers(2));
        QCOMPARE(state().ExcludedObject, int16_t(2));
    }

    void objectBeingDrawnCountsAsItself()
    {
        // Clicked so far: (10,10) (100,10) (100,100); the segment from (100,100) to (50,-20)
        // crosses the first edge of the drawing.
        const std::vector<QPoint> points{QPoint(), {10, 10}, {100, 10}, {100, 100}};
        // The segment reaches y = 10 at x = 62.5, between the ends 10 and 100 of the first edge.
        // The scene is empty, so the hit can only be the drawing.
        QCOMPARE(SegmentCrossesScene(100, 100, 50, -20, points, 3, 1), SceneCrossing::Itself);
        // This one stops at y = 50, before the first edge, and starting on the last clicked point
        // is no crossing.
        QCOMPARE(SegmentCrossesScene(100, 100, 50, 50, points, 3, 1), SceneCrossing::None);
        // While the ray is being placed the unfinished points do not count.
        QCOMPARE(SegmentCrossesScene(100, 100, 50, -20, points, 3, 3), SceneCrossing::None);
    }

    void objectValuesByKey_data()
    {
        QTest::addColumn<int>("object");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("index") << 1 << "Index" << QVariant(1.5f);
        QTest::newRow("vertices") << 1 << "n" << QVariant::fromValue<int16_t>(4);
        QTest::newRow("x2") << 1 << "X2" << QVariant::fromValue<int16_t>(20);
        QTest::newRow("y3") << 1 << "y3" << QVariant::fromValue<int16_t>(30);
        // Cells past the vertex count but inside the array are still readable and hold 0 here. An
        // index outside the array gives an invalid QVariant instead.
        QTest::newRow("x10 beyond the count") << 1 << "X10" << QVariant::fromValue<int16_t>(0);
        QTest::newRow("x alone reads cell 0") << 1 << "X" << QVariant::fromValue<int16_t>(0);
        QTest::newRow("x99 outside the array") << 1 << "X99" << QVariant();
        QTest::newRow("cx any case") << 1 << "cx" << QVariant(15.0f);
        QTest::newRow("cy") << 1 << "CY" << QVariant(25.0f);
        QTest::newRow("lone c is the centre's y") << 1 << "C" << QVariant(25.0f);
        QTest::newRow("cz too") << 1 << "CZ" << QVariant(25.0f);
        QTest::newRow("max width") << 1 << "MaxWidth" << QVariant::fromValue<int16_t>(7);
        QTest::newRow("type") << 1 << "Type" << QVariant(QStringLiteral("Transparent Quadrilateral"));
        QTest::newRow("unknown key") << 1 << "Z" << QVariant();
        QTest::newRow("empty key") << 1 << "" << QVariant();
        QTest::newRow("object outside the list") << 5 << "N" << QVariant();
        QTest::newRow("negative object") << -1 << "N" << QVariant();
    }

    void objectValuesByKey()
    {
        QFETCH(int, object);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        SceneObject o = MakeObject({{10, 20}, {20, 20}, {20, 30}, {10, 30}});
        o.ObjectType = QStringLiteral("Transparent Quadrilateral");
        ExperimentScene().append(o);
        QCOMPARE(ExperimentScene().at(1).MaxWidth, int16_t(7));  // sqrt(50) rounded
        const QVariant got = GetObjectValue(static_cast<int16_t>(object), key);
        // Validity is compared first, because an invalid QVariant also turns into an empty text
        // and the text comparison alone could not tell them apart.
        QCOMPARE(got.isValid(), value.isValid());
        if (value.isValid()) QCOMPARE(got.toString(), value.toString());
    }

    void copyKeepsExtraVertexCells()
    {
        ExperimentScene().append(MakeObject({{1, 1}, {2, 2}, {3, 3}}, 0.0f));
        ExperimentScene().append(MakeObject({{10, 10}, {20, 10}, {30, 20}, {30, 30}, {20, 40}, {10, 30}}));
        CopySceneObject(1, 2);
        const SceneObject& t = ExperimentScene().at(2);
        QCOMPARE(t.NumVertices, int16_t(3));
        QCOMPARE(t.RefractionIndex, 0.0f);
        // Three vertices are copied over six: cells 1 to 3 are overwritten and cells 4 to 6 keep
        // the old values of object 2, as the next two checks show.
        QCOMPARE(t.X[3], int16_t(3));
        QCOMPARE(t.X[4], int16_t(30));
        QCOMPARE(t.Y[6], int16_t(30));
        QCOMPARE(t.CenterX, 2.0f);
        CopySceneObject(2, 3);  // the spare slot past the count grows the array
        // Object 3 is looked up afresh, and t is not used again, since growing the array may move
        // the objects it refers to.
        QCOMPARE(ExperimentScene().at(3).NumVertices, int16_t(3));
        // Copying into the spare slot does not make it part of the scene: the count stays at 2.
        QCOMPARE(ExperimentScene().ObjectCount, int16_t(2));
    }
};

QTEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
