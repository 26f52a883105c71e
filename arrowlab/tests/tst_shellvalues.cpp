// The number and colour forms the whole program shows: FormatValue and ColorFromTriple,
// and the True/False reading of the exchange values.

#include "shellvalues.h"
#include "state.h"

#include <QTest>

using namespace arrowlab;

// Checks number text, packed colours, true and false values and DynamicArray bounds, mostly from
// tables. Qt Test calls a slot's _data partner first, then runs the slot once for each row, where
// QFETCH picks up the columns by name. Slots without a partner run once. Nothing here needs a
// window or event loop, so the program runs without an application object.
class TestShellValues : public QObject {
    Q_OBJECT

private slots:
    void formatDouble_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 2.0 << "2";
        QTest::newRow("negative whole") << -2.0 << "-2";
        QTest::newRow("one decimal") << 2.5 << "2.5";
        QTest::newRow("rounded to three") << 1.23456 << "1.235";
        QTest::newRow("no separators") << 1000000.0 << "1000000";
        QTest::newRow("half a thousandth rounds up") << 0.0005 << "0.001";
        QTest::newRow("negative half rounds away") << -0.0005 << "-0.001";
        QTest::newRow("just below the threshold") << 0.0004999 << "0";
        // A negative number that rounds to zero loses its sign: "0", not "-0".
        QTest::newRow("small negative") << -0.0004 << "0";
        QTest::newRow("zero") << 0.0 << "0";
        // 2.0625 is exact in binary, so this is a real tie; rounding half to even would give
        // 2.062.
        QTest::newRow("half away from zero") << 2.0625 << "2.063";
        QTest::newRow("carry into the whole part") << 9.9996 << "10";
        QTest::newRow("carry through nines") << -99.9995 << "-100";
        QTest::newRow("trailing zeros dropped") << 3.1 << "3.1";
        QTest::newRow("leading zero kept") << 0.25 << "0.25";
        // 1e20 is beyond a 64-bit integer, and the text must still have no exponent.
        QTest::newRow("huge") << 1e20 << "100000000000000000000";
    }
    void formatDouble()
    {
        QFETCH(double, number);
        QFETCH(QString, text);
        QCOMPARE(FormatValue(number), text);
    }

    void formatSingle_data()
    {
        QTest::addColumn<float>("number");
        QTest::addColumn<QString>("text");
        // The Single nearest 1.0005 lies below it; its shortest form is 1.0005.
        QTest::newRow("1.0005 as a Single") << 1.0005f << "1.001";
        QTest::newRow("0.0005 as a Single") << 0.0005f << "0.001";
        QTest::newRow("0.1 as a Single") << 0.1f << "0.1";
        QTest::newRow("sqrt 20 as a Single") << 4.472136f << "4.472";
        // The digits come from the shortest form, 3.4, padded with zeros; the float's exact value
        // starts 3.39999995.
        QTest::newRow("large Single") << 3.4e38f << "340000000000000000000000000000000000000";
    }
    void formatSingle()
    {
        // Must stay a float: widened to double, 1.0005f is about 1.00049996 and would print as
        // "1".
        QFETCH(float, number);
        QFETCH(QString, text);
        QCOMPARE(FormatValue(number), text);
    }

    void colorFromTriple_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("color");
        QTest::newRow("black") << 0 << 0 << 0 << 0;
        QTest::newRow("red") << 255 << 0 << 0 << 0x0000FF;
        // Red is the low byte and blue the third: 128 * 65536 = 0x800000.
        QTest::newRow("dark blue") << 0 << 0 << 128 << 0x800000;
        QTest::newRow("white") << 255 << 255 << 255 << 0xFFFFFF;
        // Parts are weighted and added, not clamped: 300 = 256 + 44 leaves 44 in red and adds 1 to
        // green.
        QTest::newRow("red 300 carries into green") << 300 << 0 << 0 << (44 | (1 << 8));
        // The full sum, 0x807F7EFF, exceeds a 32-bit int, so it is worked out in 64 bits and cut
        // to 0x7F7EFF.
        QTest::newRow("parts at the 16-bit ends do not overflow") << 32767 << 32767 << 32767
                                                                  << int((32767LL + 256LL * 32767 + 65536LL * 32767) & 0xFFFFFF);
        QTest::newRow("negative part keeps the low bytes") << -1 << 0 << 0 << 0xFFFFFF;
    }
    void colorFromTriple()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(int, color);
        // Braces forbid narrowing, hence the casts; every row fits 16 bits.
        const ColorTriple c{static_cast<int16_t>(r), static_cast<int16_t>(g), static_cast<int16_t>(b)};
        QCOMPARE(ColorFromTriple(c), color);
    }

    void trueAndFalseValues()
    {
        QVERIFY(IsTrueValue(TrueValue()));
        QVERIFY(!IsTrueValue(FalseValue()));
        // Being nonzero is not enough to count as true.
        QVERIFY(!IsTrueValue(QVariant(3)));
        QVERIFY(!IsTrueValue(QStringLiteral("OK")));
        QVERIFY(!IsTrueValue(QVariant()));
        QVERIFY(IsFalseValue(FalseValue()));
        // An empty value reads as false, but "Cancel" is neither true nor false, so the two tests
        // are not opposites.
        QVERIFY(IsFalseValue(QVariant()));
        QVERIFY(!IsFalseValue(QVariant(4)));
        QVERIFY(!IsFalseValue(QStringLiteral("Cancel")));
        QVERIFY(IsText(QStringLiteral("Cancel"), QStringLiteral("Cancel")));
        QVERIFY(!IsText(QStringLiteral("cancel"), QStringLiteral("Cancel")));
    }

    void dynamicArrayReadsEmptyBeyondItsEnd()
    {
        DynamicArray a;
        QCOMPARE(a.UBound(), -1);
        // Redim takes the highest index, not a count: 12 gives 0 to 12.
        a.Redim(12);
        QCOMPARE(a.UBound(), 12);
        a.set(7, 255);
        QCOMPARE(a.value(7).toInt(), 255);
        QVERIFY(!a.value(13).isValid());
        QVERIFY(!a.value(-1).isValid());
        // Writing past the end grows the array, whereas reading there does not.
        a.set(15, 5);
        QCOMPARE(a.UBound(), 15);
        a.Redim(1);
        QVERIFY(!a.value(7).isValid());
    }
};

QTEST_APPLESS_MAIN(TestShellValues)
#include "tst_shellvalues.moc"
