// Reordering, deleting, shifting and bordering the experiment's objects.

#include "geometry.h"
#include "scene.h"
#include "sceneedit.h"

#include <QtTest>

using namespace raybench;

namespace {

// Five small mirrors told apart by their first x coordinate (10, 20, ...).
void fiveObjects()
{
    // Starts from an empty scene so that objects left by an earlier row do not count. Objects and
    // vertices are both numbered from 1.
    ExperimentScene() = ExperimentSceneRecord{};
    for (int i = 1; i <= 5; ++i) {
        SceneObject o;
        o.NumVertices = 2;
        o.X[1] = static_cast<int16_t>(10 * i);
        o.Y[1] = 10;
        o.X[2] = static_cast<int16_t>(10 * i + 5);
        o.Y[2] = 10;
        // Has to follow the coordinates, from which it works out the centre and width.
        ComputeCenterAndMaxWidth(o);
        o.ObjectType = QStringLiteral("Reflective Mirror");
        ExperimentScene().append(o);
    }
}

// Turns each first x back into the object's original number, 30 into 3, so a changed order reads
// as a list.
QList<int> order()
{
    QList<int> out;
    for (int i = 1; i <= ExperimentScene().ObjectCount; ++i) out << ExperimentScene().at(i).X[1] / 10;
    return out;
}

}  // namespace

class TestSceneEdit : public QObject {
    Q_OBJECT

private slots:
    void reorderAndDelete_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("object");
        QTest::addColumn<QList<int>>("after");
        // Sending to back swaps the object with the first one and does not shift those between, so
        // 3 and 1 change places. Bringing to front swaps with the last in the same way, while
        // deleting closes the gap.
        QTest::newRow("send 3 to back") << 0 << 3 << QList<int>{3, 2, 1, 4, 5};
        QTest::newRow("bring 2 to front") << 1 << 2 << QList<int>{1, 5, 3, 4, 2};
        QTest::newRow("delete 2") << 2 << 2 << QList<int>{1, 3, 4, 5};
        QTest::newRow("delete the last") << 2 << 5 << QList<int>{1, 2, 3, 4};
        QTest::newRow("send the first to back") << 0 << 1 << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("number outside the list") << 2 << 6 << QList<int>{1, 2, 3, 4, 5};
    }

    void reorderAndDelete()
    {
        QFETCH(int, command);
        QFETCH(int, object);
        QFETCH(QList<int>, after);
        fiveObjects();
        const auto k = static_cast<int16_t>(object);
        if (command == 0) SendToBack(k);
        if (command == 1) BringToFront(k);
        if (command == 2) DeleteObject(k);
        QCOMPARE(order(), after);
        QCOMPARE(int(ExperimentScene().ObjectCount), after.size());
        // One more than the count, because cell 0 is kept unused: four objects take five cells.
        QCOMPARE(ExperimentScene().Objects.size(), size_t(after.size() + 1));  // the spare cell is gone again
    }

    void shiftRoundsHalvesToEvenAndRestores()
    {
        fiveObjects();
        SceneObject& o = ExperimentScene().at(1);
        o.X[1] = 101;
        o.X[2] = 100;
        ComputeCenterAndMaxWidth(o);
        const ObjectPlace before = PlaceOf(o);
        // 101 + 0.5 = 101.5 goes to 102 and 100 + 0.5 = 100.5 to 100, both to the even neighbour.
        QVERIFY(ShiftObjectBy(1, 0.5, 100));
        QCOMPARE(o.X[1], int16_t(102));
        QCOMPARE(o.X[2], int16_t(100));
        QCOMPARE(o.Y[1], int16_t(110));
        QCOMPARE(o.CenterY, 110.0f);
        RestorePlace(o, before);
        QCOMPARE(o.X[1], int16_t(101));
        QCOMPARE(o.CenterX, before.CenterX);
        QCOMPARE(o.MaxWidth, before.MaxWidth);
        QVERIFY(!ShiftObjectBy(1, 1e9, -1e9));  // beyond what a file can hold: refused
        QCOMPARE(o.X[1], int16_t(101));
        QCOMPARE(o.Y[1], int16_t(10));
    }

    void borderGoesUnderEverything()
    {
        ExperimentScene() = ExperimentSceneRecord{};
        // The far corner is at size minus one, (400,300). The width of 250 is the distance from
        // the centre (200,150) to a corner.
        InsertReflectiveBorder(401, 301);
        QCOMPARE(ExperimentScene().ObjectCount, int16_t(1));
        const SceneObject& b = ExperimentScene().at(1);
        QCOMPARE(b.ObjectType, QStringLiteral("Reflective Quadrilateral (Border Mirror)"));
        QCOMPARE(b.X[3], int16_t(400));
        QCOMPARE(b.Y[3], int16_t(300));
        QCOMPARE(b.CenterX, 200.0f);
        QCOMPARE(b.MaxWidth, int16_t(250));
        fiveObjects();
        InsertReflectiveBorder(401, 301);
        QCOMPARE(ExperimentScene().at(1).NumVertices, int16_t(4));
        // The border takes place 1 and the object that was there moves to the end. mid(1) skips
        // the border, which has no number of its own.
        QCOMPARE(order().mid(1), (QList<int>{2, 3, 4, 5, 1}));  // the former first is now last
        // An index of 0 gives "Reflective" and 1.5 gives "Transparent"; the shape's name is kept
        // as it is.
        QCOMPARE(ObjectTypeText(0.0f, QStringLiteral("Triangle")), QStringLiteral("Reflective Triangle"));
        QCOMPARE(ObjectTypeText(1.5f, QStringLiteral("Polygon - 6.5")), QStringLiteral("Transparent Polygon - 6.5"));
    }
};

QTEST_MAIN(TestSceneEdit)
#include "tst_sceneedit.moc"
