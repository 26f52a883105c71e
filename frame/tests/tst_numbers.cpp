// Reading typed numbers and rounding them.

#include "numbers.h"

#include <QtTest>

#include <limits>

using namespace frame;

// Checks how typed text becomes a number and how numbers are rounded, narrowed and written as
// text. Two rounding rules stand side by side: RoundHalfEven takes a half to the even neighbour,
// so 2.5 gives 2, while FormatNumber takes it away from zero, so 2.5 gives 3. Each function ending
// in _data fills the rows that QtTest feeds to the function of the same name without that ending.
class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "42" << 42.0;
        QTest::newRow("blanks and tabs first") << " \t 1.5" << 1.5;
        QTest::newRow("trailing text") << "12abc" << 12.0;
        QTest::newRow("sign") << "-3.25x" << -3.25;
        QTest::newRow("plus") << "+7" << 7.0;
        QTest::newRow("exponent") << "1.5e1abc" << 15.0;
        // D marks an exponent as E does, so 2D2 is 2 times 100. An E with no digits after it is
        // left unread, and 3e gives 3.
        QTest::newRow("D exponent") << "2D2" << 200.0;
        QTest::newRow("bare exponent is text") << "3e" << 3.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("point only") << "." << 0.0;
        // Overflow gives infinity, not zero or an error.
        QTest::newRow("beyond a double") << "1e400" << std::numeric_limits<double>::infinity();
    }

    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Val(text), value);
    }

    void roundingHalvesToEven()
    {
        QCOMPARE(RoundHalfEven(0.5), 0.0);
        QCOMPARE(RoundHalfEven(1.5), 2.0);
        QCOMPARE(RoundHalfEven(2.5), 2.0);
        QCOMPARE(RoundHalfEven(-2.5), -2.0);
        // Rounding comes before the range test: 32767.4 becomes 32767 and fits. An empty result
        // marks a value that does not fit, NaN or infinity, so callers must test it before
        // dereferencing.
        QCOMPARE(*ToInt16(32767.4), int16_t(32767));
        QVERIFY(!ToInt16(32767.5));  // rounds to 32768, which does not fit
        QVERIFY(!ToInt16(std::numeric_limits<double>::quiet_NaN()));
        QVERIFY(!ToInt32(std::numeric_limits<double>::infinity()));
        QCOMPARE(*ToInt32(-2147483648.0), std::numeric_limits<int32_t>::min());
    }

    void fixedFormats_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::newRow("two decimals") << 1.0 << "0.00" << "1.00";
        QTest::newRow("optional decimals kept") << 1.5 << "0.0##" << "1.5";
        QTest::newRow("optional decimals dropped") << 2.0 << "0.0##" << "2.0";
        QTest::newRow("three decimals") << 2.99 << "0.0##" << "2.99";
        QTest::newRow("rounded") << 1.23456 << "0.0##" << "1.235";
        QTest::newRow("whole") << 2.5 << "0" << "3";
        QTest::newRow("negative") << -0.125 << "0.00" << "-0.13";
        // The double nearest 1.005 lies slightly below it, so rounding the binary value would give
        // 1.00; the expected 1.01 follows the decimal digits.
        QTest::newRow("a decimal half binary cannot hold") << 1.005 << "0.00" << "1.01";
        QTest::newRow("large, its last digit kept") << 104845208.0 << "0.0" << "104845208.0";
        QTest::newRow("large, just below a half") << 63526728.04 << "0.0" << "63526728.0";
    }

    void fixedFormats()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(FormatNumber(value, pattern), text);
    }

    void singlesAsText_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 12.0f << "12";
        QTest::newRow("fraction") << 2.5f << "2.5";
        QTest::newRow("centre") << 123.75f << "123.75";
        QTest::newRow("seven digits") << 1.0f / 3.0f << "0.3333333";
        QTest::newRow("negative") << -40.125f << "-40.125";
        QTest::newRow("zero") << 0.0f << "0";
        // Ten million has eight digits, one more than the seven kept for a third above, and is
        // expected in exponent form.
        QTest::newRow("large") << 1.0e7f << "1E+07";
    }

    void singlesAsText()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(SingleToText(value), text);
    }
};

QTEST_MAIN(TestNumbers)
#include "tst_numbers.moc"
