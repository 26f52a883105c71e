// Colour texts as the data files and scripts write them: the parts' arithmetic, the
// characters skipped, and the texts that cannot be read.

#include "colortext.h"

#include <QtTest>

// Two data-driven tests pin down how a text becomes one integer, red + green * 256 + blue * 65536:
// one compares exact values, the other expects an empty result. Qt Test pairs each slot with its
// _data slot by name and runs it once per row.
class TestColorText : public QObject {
    Q_OBJECT

private slots:
    void parseColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("colour");
        QTest::newRow("cyan") << "(0,255,255)" << 16776960;
        QTest::newRow("purple") << "(128,0,128)" << 8388736;
        QTest::newRow("blanks") << "( 1, 2, 3 )" << (1 + 2 * 256 + 3 * 65536);
        QTest::newRow("a part beyond 255 is not held") << "(300,0,0)" << 300;
        QTest::newRow("negative parts add up as they are") << "(300,-5,0)" << (300 - 5 * 256);
        QTest::newRow("first character skipped") << "x9,0,0)" << 9;
        QTest::newRow("no red before the first comma") << ",7,0)" << 7 * 256;
        // The last character is dropped whatever it is, so blue comes from 25.
        QTest::newRow("no closing bracket eats a digit") << "(0,0,255" << (25 * 65536);
        QTest::newRow("halves to even") << "(2.5,0,0)" << 2;
        QTest::newRow("no number") << "(red,green,blue)" << 0;
    }
    void parseColor()
    {
        QFETCH(QString, text);
        QFETCH(int, colour);
        const auto c = frame::ParseColor(text);
        // QVERIFY leaves the slot on failure, so an empty result is not dereferenced below.
        QVERIFY(c);
        QCOMPARE(*c, colour);
    }

    void unreadable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one comma") << "(1,2)";
        QTest::newRow("none") << "white";
        QTest::newRow("empty") << "";
        QTest::newRow("beyond 16 bits") << "(1,70000,0)";
        // Each part fits 16 bits, but 32767 + 32767 * 256 + 32767 * 65536 = 2155806464 exceeds
        // 2147483647.
        QTest::newRow("beyond 32 bits") << "(32767,32767,32767)";
    }
    void unreadable()
    {
        QFETCH(QString, text);
        QVERIFY(!frame::ParseColor(text));
    }
};

QTEST_MAIN(TestColorText)
#include "tst_colortext.moc"
