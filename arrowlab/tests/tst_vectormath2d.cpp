// The arithmetic of the 2D window without a window: the hit test, the tick values, the
// tool box command text and the Resultant of the addition kinds.

#include "vectorlist.h"

#include <QRectF>
#include <QTest>

#include <cmath>
#include <limits>

using namespace arrowlab;

namespace {
// Sends the points through AppendVector2D, so components and length are worked out by the
// program's own code, and returns a copy because the list ends with this function.
VectorRecord vec(float tailX, float tailY, float tipX, float tipY, int16_t cls = ClassNormal)
{
    VectorList list;
    AppendVector2D(list, tailX, tailY, tipX, tipY, cls);
    return list.front();
}
}  // namespace

// Lets a whole record be a column of the hit test table.
Q_DECLARE_METATYPE(arrowlab::VectorRecord)

class TestVectorMath2D : public QObject {
    Q_OBJECT

private slots:
    void isNearVector_data()
    {
        QTest::addColumn<VectorRecord>("v");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("t");
        QTest::addColumn<bool>("near");
        // The line through this vector is y = 4/3 x, so (1.5, 2) is its midpoint. The point of the
        // next row lies 1 above it, twice the tolerance.
        const VectorRecord slanted = vec(0, 0, 3, 4);
        QTest::newRow("on the body") << slanted << 1.5 << 2.0 << 0.5 << true;
        QTest::newRow("beside the body") << slanted << 1.5 << 3.0 << 0.5 << false;
        // (3.9, 5.2) is exactly on the extended line, so it is the limit in x that rejects it: 0.9
        // past the tip with a tolerance of 0.5.
        QTest::newRow("past the tip in x") << slanted << 3.9 << 5.2 << 0.5 << false;
        const VectorRecord vertical = vec(2, 0, 2, 5);
        // For a vertical vector only the distance in x counts. Y is 40 although the vector ends at
        // 5, and the point still hits because 0.1 is within 0.5.
        QTest::newRow("vertical, on its line far above") << vertical << 2.1 << 40.0 << 0.5 << true;
        QTest::newRow("vertical, beside it") << vertical << 2.6 << 2.0 << 0.5 << false;
        const VectorRecord zero = vec(1, 1, 1, 1);
        // The zero vector uses half the tolerance, 0.25: 0.2 away is a hit and 0.3 in the next row
        // is not.
        QTest::newRow("zero vector within half the tolerance") << zero << 1.2 << 1.0 << 0.5 << true;
        QTest::newRow("zero vector beyond half the tolerance") << zero << 1.3 << 1.0 << 0.5 << false;
        // In a window of range -1..1 the products of the line constant are below one:
        // rounded, they would move the line off the vector.
        const VectorRecord shortOne = vec(0.9f, 0.3f, 0.95f, 0.4f);
        // The slope is 2, so at x 0.925 the line passes y 0.35, which is this point; the next row
        // is 0.1 above it with a tolerance of 0.03.
        QTest::newRow("short vector in a zoomed window") << shortOne << 0.925 << 0.35 << 0.03 << true;
        QTest::newRow("short vector, beside it") << shortOne << 0.925 << 0.45 << 0.03 << false;
    }
    void isNearVector()
    {
        QFETCH(VectorRecord, v);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, t);
        QFETCH(bool, near);
        QCOMPARE(IsNearVector(x, y, v, t), near);
    }

    // The ticks leave out 0 and, where a multiple of the step falls on it, the end of the range.
    // For -50 to 50 in steps of 5 that leaves -45 to 45, 19 values, less the 0: 18.
    void axisTicks_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<float>("step");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("default x") << -50.0 << 50.0 << 5.0f << 18 << -45 << 45;
        QTest::newRow("default y") << -30.0 << 30.0 << 5.0f << 10 << -25 << 25;
        QTest::newRow("step 2.5 rounds to 2") << -50.0 << 50.0 << 2.5f << 48 << -48 << 48;
        QTest::newRow("shifted range") << -53.0 << 47.0 << 5.0f << 19 << -50 << 45;
        // The multiples inside the range are -5, 0, 5 and 10, and without the 0 three are left.
        QTest::newRow("fractional ends") << -7.3 << 12.6 << 5.0f << 3 << -5 << 10;
        // A half rounds to the even neighbour, so 0.5 becomes 0, and a step of 0 must give an
        // empty list rather than an endless one.
        QTest::newRow("step 0.5 rounds to 0: no ticks") << -50.0 << 50.0 << 0.5f << 0 << 0 << 0;
        QTest::newRow("step 0.4: no ticks") << -50.0 << 50.0 << 0.4f << 0 << 0 << 0;
        QTest::newRow("step 1.5 rounds to 2, values from 1.5 times the index") << -4.0 << 4.0 << 1.5f << 4 << -3 << 3;
        QTest::newRow("ticks beyond 16 bits: none") << -1e6 << 1e6 << 5.0f << 0 << 0 << 0;
        // Each value would fit 16 bits here, unlike in the row above, but there would be almost
        // 60000 of them.
        QTest::newRow("huge range of small steps: none") << -30000.0 << 30000.0 << 1.0f << 0 << 0 << 0;
        // NaN compares false with everything, so a plain range check can let it through; the
        // expected answer is an empty list.
        QTest::newRow("not a number") << std::nan("") << 50.0 << 5.0f << 0 << 0 << 0;
    }
    void axisTicks()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(float, step);
        QFETCH(int, count);
        QFETCH(int, first);
        QFETCH(int, last);
        const QList<int16_t> ticks = AxisTicks(minimum, maximum, step);
        QCOMPARE(ticks.size(), count);
        // An empty list has no first or last element to ask for; the zeros in those columns are
        // only fillers.
        if (count == 0) return;
        QCOMPARE(int(ticks.first()), first);
        QCOMPARE(int(ticks.last()), last);
        QVERIFY(!ticks.contains(0));
    }

    // An item is KEY:argument closed by a semicolon. The rows show which items count as button
    // presses and which number comes out of each.
    void tagItems_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QList<double>>("numbers");
        QTest::newRow("two presses in order") << "TBCLICK:2;TBCLICK:3;" << QList<double>{2, 3};
        QTest::newRow("other keys skipped") << "TBCLICK:1;OTHER:5;TBCLICK:4;" << QList<double>{1, 4};
        // The second item lacks its semicolon, so only the first is reported.
        QTest::newRow("an unfinished item is not an item") << "TBCLICK:1;TBCLICK:2" << QList<double>{1};
        QTest::newRow("key is case-sensitive") << "tbclick:1;" << QList<double>{};
        // The closed item counts as a press even without an argument, and the missing argument
        // reads as 0.
        QTest::newRow("no colon") << "TBCLICK;" << QList<double>{0};
        QTest::newRow("argument read by its leading number") << "TBCLICK: 2abc;" << QList<double>{2};
        QTest::newRow("empty") << "" << QList<double>{};
    }
    void tagItems()
    {
        QFETCH(QString, tag);
        QFETCH(QList<double>, numbers);
        QCOMPARE(TagButtonNumbers(tag), numbers);
    }

    // Works one list through creating, deleting and positioning, so each check depends on the
    // steps before it. CreateVector takes the tail and then the tip, which is why (1, 1) to (4, 5)
    // has the components 3 and 4.
    void listOperations()
    {
        VectorList list;
        CreateVector(list, 1, 1, 4, 5, ClassNormal);
        CreateVector(list, 0, 0, 2, 0, ClassNormal);
        CreateVector(list, 2, 3, 5, 7, 9);
        QCOMPARE(list[0].X, 3.0f);
        QCOMPARE(list[0].Y, 4.0f);
        QCOMPARE(list[0].Length, 5.0f);
        QCOMPARE(list[2].Class, int16_t(9));
        // Positions count from 1, so this removes list[0] and the two later vectors move down one
        // place.
        DeleteVector(list, 1);
        QCOMPARE(list.size(), std::size_t(2));
        QCOMPARE(list[0].TipX, 2.0f);
        QCOMPARE(list[1].TailX, 2.0f);
        DeleteVector(list, 3);  // beyond the list: nothing
        QCOMPARE(list.size(), std::size_t(2));
        // Moves each vector's tail to the origin and keeps its components: (2, 3) to (5, 7)
        // becomes (0, 0) to (3, 4).
        PositionVectors(list);
        QCOMPARE(list[1].TailX, 0.0f);
        QCOMPARE(list[1].TipX, 3.0f);
        QCOMPARE(list[1].TipY, 4.0f);
    }

    // Updates the Resultant again and again on one list. It was created first, so it stays at
    // index 0 while the vectors added later follow it.
    void resultant()
    {
        VectorList list;
        UpdateResultant2D(list);  // an empty window holds a Resultant of length 0
        QCOMPARE(list.size(), std::size_t(1));
        QCOMPARE(list[0].Class, ClassResultant);
        QCOMPARE(list[0].Length, 0.0f);
        CreateVector(list, 0, 0, 3, 4, ClassNormal);
        CreateVector(list, 2, 2, 3, 0, ClassNormal);
        // (3, 4) plus (1, -2) is (4, 2), so the length is sqrt(16 + 4).
        UpdateResultant2D(list);
        QCOMPARE(list[0].X, 4.0f);
        QCOMPARE(list[0].Y, 2.0f);
        QCOMPARE(list[0].Length, std::sqrt(20.0f));
        // A moved Resultant keeps its tail; its tip follows the sum.
        list[0].TailX = 1;
        list[0].TailY = 1;
        UpdateResultant2D(list);
        // The new tail (1, 1) plus the unchanged sum (4, 2).
        QCOMPARE(list[0].TipX, 5.0f);
        QCOMPARE(list[0].TipY, 3.0f);
        // Only the last class-2 vector is the Resultant; earlier ones are neither summed
        // nor changed.
        CreateVector(list, 0, 0, 1, 1, ClassResultant);
        // The class-2 vector just added is at index 3 and takes over as the Resultant. Had the old
        // one at index 0 been summed too, the result would be (8, 4) instead of (4, 2).
        UpdateResultant2D(list);
        QCOMPARE(list[0].X, 4.0f);
        QCOMPARE(list[3].X, 4.0f);
        QCOMPARE(list[3].Y, 2.0f);
    }

    // Two vectors that fit a Single can sum beyond it: the Resultant is held at the
    // range's end, never infinite, so it can still be drawn and reached.
    void resultantBeyondTheSingleRange()
    {
        VectorList list;
        AppendVector2D(list, 0, 0, 3e38f, -3e38f, ClassNormal);
        AppendVector2D(list, 0, 0, 3e38f, -3e38f, ClassNormal);
        UpdateResultant2D(list);
        const VectorRecord& r = list.back();
        QCOMPARE(r.Class, ClassResultant);
        const float most = std::numeric_limits<float>::max();
        QCOMPARE((QList<float>{r.X, r.Y, r.TipX, r.TipY, r.Length}), (QList<float>{most, -most, most, -most, most}));
        // A tail far out does not push the tip beyond either.
        list.back().TailX = 1e38f;
        UpdateResultant2D(list);
        QCOMPARE(list.back().TipX, most);
    }

    void thinTickLabels_data()
    {
        QTest::addColumn<double>("spacing");  // pixels between the left edges of labels 10 wide
        QTest::addColumn<QRectF>("obstacle");
        QTest::addColumn<QList<bool>>("drawn");  // ticks -3 .. 3 without 0
        QTest::newRow("apart") << 12.0 << QRectF() << QList<bool>{true, true, true, true, true, true};
        QTest::newRow("a pixel short") << 10.5 << QRectF() << QList<bool>{false, true, false, false, true, false};
        QTest::newRow("every second, far apart") << 4.0 << QRectF() << QList<bool>{false, true, false, false, true, false};
        // Every fourth would be next, and no tick of -3 to 3 but the origin is one.
        QTest::newRow("too close for every second") << 2.0 << QRectF() << QList<bool>{false, false, false, false, false, false};
        QTest::newRow("a button on the last") << 12.0 << QRectF(70, 0, 20, 20)
                                              << QList<bool>{true, true, true, true, true, false};
    }
    void thinTickLabels()
    {
        QFETCH(double, spacing);
        QFETCH(QRectF, obstacle);
        QFETCH(QList<bool>, drawn);
        QList<QRectF> labels;
        QList<int> numbers;
        for (int n : {-3, -2, -1, 1, 2, 3}) {
            // The gap of the origin's missing label stays, as on an axis.
            labels << QRectF((n + 3) * spacing, 5, 10, 8);
            numbers << n;
        }
        QList<QRectF> obstacles;
        if (!obstacle.isNull()) obstacles << obstacle;
        QCOMPARE(ThinTickLabels(labels, numbers, obstacles), drawn);
    }

    // The vector popup's changes, worked out before they are stored: nothing is given
    // back when a part of the result would not fit a Single.
    void scaledAndMovedVectors_data()
    {
        QTest::addColumn<bool>("scale");
        QTest::addColumn<double>("amount");  // the factor, or the shift in y
        QTest::addColumn<QList<float>>("result");  // X, Y, TailY, TipY; empty: refused
        // From (1, 1) with components (3E37, 4E37).
        QTest::newRow("scaled by -2") << true << -2.0 << QList<float>{-6e37f, -8e37f, 1, -8e37f};
        QTest::newRow("scaled by 9E99") << true << 9e99 << QList<float>{};
        QTest::newRow("scaled beyond in its length only") << true << 7.0 << QList<float>{};
        QTest::newRow("moved by 1E38") << false << 1e38 << QList<float>{3e37f, 4e37f, 1e38f, 1.4e38f};
        QTest::newRow("moved beyond at the tip") << false << 3.2e38 << QList<float>{};
    }
    void scaledAndMovedVectors()
    {
        QFETCH(bool, scale);
        QFETCH(double, amount);
        QFETCH(QList<float>, result);
        VectorRecord v = vec(1, 1, 1, 1);
        v.X = 3e37f;
        v.Y = 4e37f;
        UpdateFromComponents(v);
        const auto changed = scale ? ScaledVector(v, amount) : MovedVector(v, 0, float(amount), 0);
        QCOMPARE(changed.has_value(), !result.isEmpty());
        if (!changed) return;
        QCOMPARE((QList<float>{changed->X, changed->Y, changed->TailY, changed->TipY}), result);
        QCOMPARE(changed->TipX, changed->TailX + changed->X);
        QVERIFY(qFuzzyCompare(changed->Length, std::hypot(changed->X, changed->Y)));
    }
};

// Needs no application object, as only lists and numbers are tested.
QTEST_APPLESS_MAIN(TestVectorMath2D)
#include "tst_vectormath2d.moc"
