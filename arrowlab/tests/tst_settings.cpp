// ARROWLAB.INI: defaults without a file, the round trip, the colour texts and the option
// flags as they are read.

#include "frame_testing.h"
#include "settings.h"
#include "state.h"

#include <QFile>
#include <QTest>

using namespace arrowlab;
using frame::testing::TempProgramFolder;

namespace {
// Without the casts the braces would not compile, since brace initialisation refuses to narrow an
// int to int16_t.
ColorTriple rgb(int r, int g, int b)
{
    return ColorTriple{static_cast<int16_t>(r), static_cast<int16_t>(g), static_cast<int16_t>(b)};
}
}  // namespace

// Lets a QVariant carry a ColorTriple, which addColumn and QFETCH rely on. It stands at global
// scope, outside the unnamed namespace, and ahead of its first use in colourTexts_data.
Q_DECLARE_METATYPE(arrowlab::ColorTriple)

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. The settings live in one
    // global state, so values left by one row would otherwise reach the next.
    void init() { ResetState(); }

    void noFileGivesTheDefaults()
    {
        TempProgramFolder folder;
        // Entries 1 to 4 are the opposite of the defaults checked below, and the grey 9,9,9 in the
        // next line is no class's default. A pass therefore means ReadSettings stored the defaults
        // itself rather than leaving the state alone.
        state().DefaultWindowOptions = {0, 1, 1, 1, 0};
        state().ClassColorTable.assign(11, rgb(9, 9, 9));
        ReadSettings();
        const ProgramState& s = state();
        QCOMPARE(s.DefaultWindowOptions[1], int16_t(0));
        QCOMPARE(s.DefaultWindowOptions[2], int16_t(0));
        QCOMPARE(s.DefaultWindowOptions[3], int16_t(0));
        QCOMPARE(s.DefaultWindowOptions[4], int16_t(1));
        QCOMPARE(s.ClassColorTable.size(), std::size_t(11));
        // Entry 0 only fills the place so that classes 1 to 10 sit at their own index; the loop
        // starts at 1 and never compares it.
        const ColorTriple expected[11] = {{},           rgb(0, 0, 0),   rgb(255, 0, 0),   rgb(0, 0, 255),
                                          rgb(0, 255, 0), rgb(255, 0, 255), rgb(0, 0, 0),   rgb(255, 0, 255),
                                          rgb(255, 0, 255), rgb(255, 0, 255), rgb(255, 0, 0)};
        for (int c = 1; c <= 10; ++c) QCOMPARE(s.ClassColorTable[static_cast<std::size_t>(c)], expected[c]);
        QCOMPARE(s.DefaultBackColor, rgb(255, 255, 255));
        QCOMPARE(s.DefaultAxisColor, rgb(0, 0, 0));
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("ARROWLAB.INI"))));  // reading creates nothing
    }

    void writtenThenReadBack()
    {
        TempProgramFolder folder;
        ProgramState& s = state();
        s.DefaultWindowOptions = {0, 1, 0, 1, 0};
        // Each class gets a colour of its own with three different parts, so a swapped class or
        // part would show. Entries 1 to 10 are written without sizing the table, so ResetState has
        // to leave at least 11 entries.
        for (int c = 1; c <= 10; ++c) s.ClassColorTable[static_cast<std::size_t>(c)] = rgb(c, 2 * c, 3 * c);
        s.DefaultBackColor = rgb(10, 20, 30);
        s.DefaultAxisColor = rgb(0, 4, 128);
        WriteSettings();
        // A copy, not a reference: s names the global state, which the reset below overwrites, and
        // a reference would end up compared with itself.
        const ProgramState written = s;

        // Clears the values just written, so that what is compared afterwards can only have come
        // from the file.
        ResetState();
        ReadSettings();
        QCOMPARE(state().DefaultWindowOptions, written.DefaultWindowOptions);
        QVERIFY(state().ClassColorTable == written.ClassColorTable);
        QCOMPARE(state().DefaultBackColor, written.DefaultBackColor);
        QCOMPARE(state().DefaultAxisColor, written.DefaultAxisColor);

        // Both sections, the key names with their blanks, the colours without blanks.
        QFile f(folder.file(QStringLiteral("ARROWLAB.INI")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // Ties each key to its index: options 1 to 4, set to 1,0,1,0 above, come out as PVector,
        // ShowComp, ShowCoord and ShowMAxis in that order.
        QVERIFY(text.startsWith("[Arrowlab]\r\nPVector=1\r\nShowComp=0\r\nShowCoord=1\r\nShowMAxis=0\r\n"));
        QVERIFY(text.contains("[Arrowlab - Default Colors]\r\nNormal=1,2,3\r\nResultant=2,4,6\r\n"));
        QVERIFY(text.contains("\r\nInitial Velocity=3,6,9\r\n"));
        // Class 10 gives 10,20,30 and is the last class key; the background and axis colours
        // follow it in the same section.
        QVERIFY(text.contains("\r\nCross Product=10,20,30\r\nBackColor=10,20,30\r\nAxisColor=0,4,128\r\n"));
    }

    void colourTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ColorTriple>("color");
        QTest::newRow("plain") << "12,34,56" << rgb(12, 34, 56);
        QTest::newRow("blanks round the numbers") << " 12 , 34 ,  56 " << rgb(12, 34, 56);
        // Rounding halves upwards would give 13,14,1 here.
        QTest::newRow("halves to even") << "12.5,13.5,0.5" << rgb(12, 14, 0);
        QTest::newRow("fraction rounded") << "1.4,1.6,254.7" << rgb(1, 2, 255);
        QTest::newRow("blue missing") << "1,2" << rgb(1, 2, 0);
        QTest::newRow("only red") << "7" << rgb(7, 0, 0);
        QTest::newRow("empty") << "" << rgb(0, 0, 0);
        // Reading stops at the x, so 0x20 counts as 0 and not as 32.
        QTest::newRow("not a number reads 0") << "red,0x20,255" << rgb(0, 0, 255);
        // Only the first two commas separate parts. Blue gets "3,4", whose leading number is 3.
        QTest::newRow("more commas: blue is the rest") << "1,2,3,4" << rgb(1, 2, 3);
        // Parts beyond 0..255 are held to it, as the swatch shows them and the windows draw
        // them, never wrapped into the next part.
        QTest::newRow("huge parts held") << "99999,-99999,1e30" << rgb(255, 0, 255);
        QTest::newRow("red 300 held to 255") << "300,0,0" << rgb(255, 0, 0);
        QTest::newRow("green -5 held to 0") << "300,-5" << rgb(255, 0, 0);
        QTest::newRow("256 and 255.5 held, 255.4 rounded") << "256,255.5,255.4" << rgb(255, 255, 255);
        // -0.5 goes to the even 0, while -0.6 is nearer to -1 and ends at 0 because parts are held
        // to the range.
        QTest::newRow("-0.5 rounds to 0") << "-0.5,-0.6,0" << rgb(0, 0, 0);
    }
    void colourTexts()
    {
        QFETCH(QString, text);
        QFETCH(ColorTriple, color);
        QCOMPARE(ColorFromText(text), color);

        // Read from the file as a class colour, the same.
        TempProgramFolder folder;
        folder.write(QStringLiteral("ARROWLAB.INI"),
                     "[Arrowlab - Default Colors]\r\nForce=" + text.toLatin1() + "\r\nAxisColor=" + text.toLatin1() + "\r\n");
        ReadSettings();
        // Force is the key of class 9, so its colour lands in entry 9.
        QCOMPARE(state().ClassColorTable[9], color);
        QCOMPARE(state().DefaultAxisColor, color);
        folder.write(QStringLiteral("ARROWLAB.INI"), "[Arrowlab - Default Colors]\r\nBackColor=" + text.toLatin1() + "\r\n");
        ReadSettings();
        QCOMPARE(state().DefaultBackColor, color);
    }

    void optionFlags_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("pvector");
        // The two flags have opposite defaults, 0 for PVector and 1 for ShowMAxis. A value that
        // falls back gives 0 and 1, while an accepted value gives the same number twice.
        QTest::addColumn<int>("showMAxis");
        QTest::newRow("0") << QByteArray("0") << 0 << 0;
        QTest::newRow("1") << QByteArray("1") << 1 << 1;
        QTest::newRow("-1 takes the default") << QByteArray("-1") << 0 << 1;
        QTest::newRow("2 takes the default") << QByteArray("2") << 0 << 1;
        QTest::newRow("7 takes the default") << QByteArray("7") << 0 << 1;
        // Text is not treated like an out-of-range number: ShowMAxis becomes 0 here, not its
        // default 1.
        QTest::newRow("text reads 0") << QByteArray("yes") << 0 << 0;
        QTest::newRow("1 with a tail") << QByteArray("1abc") << 1 << 1;
    }
    void optionFlags()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, pvector);
        QFETCH(int, showMAxis);
        TempProgramFolder folder;
        // The section and the first key are in lower case, unlike what WriteSettings produces, so
        // this also checks that names are found whatever their case.
        folder.write(QStringLiteral("ARROWLAB.INI"), "[arrowlab]\r\npvector=" + value + "\r\nShowMAxis=" + value + "\r\n");
        ReadSettings();
        QCOMPARE(int(state().DefaultWindowOptions[1]), pvector);
        QCOMPARE(int(state().DefaultWindowOptions[4]), showMAxis);
        // ShowComp is not in the file and keeps its default of 0.
        QCOMPARE(int(state().DefaultWindowOptions[2]), 0);
    }
};

QTEST_APPLESS_MAIN(TestSettings)
#include "tst_settings.moc"
