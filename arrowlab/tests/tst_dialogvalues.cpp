// The number and colour forms of the dialogs' fields.

#include "dialogvalues.h"

#include <QTest>

#include <limits>

using namespace arrowlab;

Q_DECLARE_METATYPE(arrowlab::ColorTriple)

class TestDialogValues : public QObject {
    Q_OBJECT

private slots:
    // The expected digits follow from how the parts are packed: red is the lowest byte and blue
    // the highest, so pure blue reads FF0000 while pure red reads just FF.
    void colorSplitsBackThroughItsHexText_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        // Blue alone has leading zero bytes in the low parts; red alone is two digits,
        // so green and blue have no digits left; (1,2,3) has an odd number of digits.
        QTest::newRow("blue") << 0 << 0 << 255;
        QTest::newRow("red") << 255 << 0 << 0;
        // Green 10 packs to 2560, hex A00. The last two digits are red, so green is left with the
        // single digit A and blue with none.
        QTest::newRow("green 10") << 0 << 10 << 0;
        QTest::newRow("black") << 0 << 0 << 0;
        QTest::newRow("1,2,3") << 1 << 2 << 3;
        QTest::newRow("white") << 255 << 255 << 255;
        QTest::newRow("A-F digits") << 0xAB << 0xCD << 0xEF;
    }
    void colorSplitsBackThroughItsHexText()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        const ColorTriple parts = SplitColorHex(frame::RGB(r, g, b));
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(parts, (ColorTriple{int16_t(r), int16_t(g), int16_t(b)}));
    }

    void previewPartOfAFieldText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("part");
        QTest::newRow("plain") << "128" << 128;
        QTest::newRow("leading number") << "2x" << 2;
        QTest::newRow("no number") << "abc" << 0;
        // A tie goes to the even neighbour: 12.5 gives 12 and 13.5 gives 14. Rounding halves
        // upward would give 13 here.
        QTest::newRow("half to even down") << "12.5" << 12;
        QTest::newRow("half to even up") << "13.5" << 14;
        QTest::newRow("above 255") << "300" << 255;
        QTest::newRow("negative") << "-5" << 0;
        // The exponent is read as part of the number, and the limit must apply before any
        // narrowing: 1000000000 cut to a signed 16-bit value is -13824, which would end as 0
        // instead of 255.
        QTest::newRow("beyond 16 bits") << "1e9" << 255;
    }
    void previewPartOfAFieldText()
    {
        QFETCH(QString, text);
        QFETCH(int, part);
        QCOMPARE(PreviewColorPart(text), part);
    }

    void magnitudeForm_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero is a lone point") << 0.0 << ".";
        QTest::newRow("whole keeps its point") << 5.0 << "5.";
        QTest::newRow("below one has no zero") << 0.5 << ".5";
        QTest::newRow("six decimals") << 1.4142135623730951 << "1.414214";
        // Rounding to six decimals comes first and gives 3.000000; then the trailing zeros go and
        // the point stays.
        QTest::newRow("rounds up into the whole") << 2.9999999 << "3.";
        // Rounds to 0.000000, so it takes the same form as an exact zero.
        QTest::newRow("tiny") << 1e-9 << ".";
        QTest::newRow("large") << 123456.25 << "123456.25";
    }
    void magnitudeForm()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FormatMagnitude(value), text);
    }

    void computedFieldText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 4.0 << "4";
        QTest::newRow("zero") << 0.0 << "0";
        // The sum is really 0.30000000000000004 as a double; fifteen significant digits hide the
        // excess.
        QTest::newRow("fraction") << 0.1 + 0.2 << "0.3";
        QTest::newRow("negative") << -2.5 << "-2.5";
        QTest::newRow("large") << 1e20 << "1E+20";
        QTest::newRow("fifteen digits") << 1.0 / 3.0 << "0.333333333333333";
    }
    void computedFieldText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(DoubleToText(value), text);
    }

    void typedNumbersAreHeldToTheSingleRange()
    {
        // 1e39 lies above the largest float, about 3.4e38, so it is held at that limit with its
        // sign kept rather than becoming infinite.
        QCOMPARE(ToSingleHeld(1e39), std::numeric_limits<float>::max());
        QCOMPARE(ToSingleHeld(-1e300), -std::numeric_limits<float>::max());
        QCOMPARE(ToSingleHeld(2.5), 2.5f);
    }
};

QTEST_GUILESS_MAIN(TestDialogValues)
#include "tst_dialogvalues.moc"
