// The tutorial's page format (fields, defaults, colours, key families, picture scaling)
// and its screen divisors, headless.

#include "tutorial.h"

#include "colors.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace arrowlab;

namespace {

// A decoded data file holding one page section.
class PageFile {
public:
    // Writes one section header and then the given keys. The keys bring their own "\r\n" line
    // ends, so a caller that leaves one out runs two keys together. If the file can't be opened
    // nothing is written, and the failure shows up later as missing page entries.
    explicit PageFile(const QByteArray& section, const QByteArray& keys)
    {
        path_ = dir_.filePath(QStringLiteral("page.txt"));
        QFile f(path_);
        if (f.open(QIODevice::WriteOnly)) f.write("[" + section + "]\r\n" + keys);
    }
    QString path() const { return path_; }

private:
    // Deletes the folder and the file in it when the object goes, so a PageFile has to stay alive
    // until its page has been read.
    QTemporaryDir dir_;
    QString path_;
};

}  // namespace

// Each slot that has a partner ending in _data runs once per row of that partner. The values in a
// row are streamed in the order the columns were added and must have exactly the column types,
// hence the casts such as uint and the f suffixes.
class TestTutorialPages : public QObject {
    Q_OBJECT

private slots:
    // The fields of a text entry run text, x, y, width, size, bold, underline, italic, font,
    // colour, and each one is closed by a semicolon. The rows shorten or spoil that list to show
    // which value stands in for a field.
    void textFieldsAndDefaults_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<float>("fontDivisor");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("width");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("style");  // b, u, i for the flags that are on
        QTest::addColumn<QString>("font");
        QTest::addColumn<uint>("colour");

        // Pins the defaults for fields that are absent: width 0, size 9, no style, Arial and
        // colour 0.
        QTest::newRow("text, x and y only") << QByteArray("Hello;100;200;") << 1.0f << true << "Hello" << 100.0f
                                            << 200.0f << 0.0f << 9 << "" << "Arial" << 0u;
        QTest::newRow("ends after field 9") << QByteArray("Hi;1;2;300;12;1;0;1;Times New Roman;") << 1.0f << true
                                            << "Hi" << 1.0f << 2.0f << 300.0f << 12 << "bi" << "Times New Roman" << 0u;
        QTest::newRow("all ten fields") << QByteArray("Title;400;250;0;20;1;1;0;Arial;0,0,128;") << 1.0f << true
                                        << "Title" << 400.0f << 250.0f << 0.0f << 20 << "bu" << "Arial"
                                        << uint(frame::RGB(0, 0, 128));
        QTest::newRow("text after the last field is ignored")
            << QByteArray("A;1;2;0;9;0;0;0;Arial;255,0,0;junk") << 1.0f << true << "A" << 1.0f << 2.0f << 0.0f << 9
            << "" << "Arial" << uint(frame::RGB(255, 0, 0));
        // A number is read as far as it makes sense: " 12abc" is 12, "3e2" is 300 and "x" is 0.
        // The size 9.9 comes out as 9, and a flag counts as on for 2 and -1 alike, so anything but
        // 0 will do here.
        QTest::newRow("leading numbers") << QByteArray("A; 12abc;3e2;x;9.9;2;0;-1;") << 1.0f << true << "A" << 12.0f
                                         << 300.0f << 0.0f << 9 << "bi" << "Arial" << 0u;
        // An empty field is not an absent one. It is read as 0 or empty text instead of taking its
        // default, so the font is empty rather than Arial, and the size ends at 1 rather than 0 or
        // 9.
        QTest::newRow("empty fields are 0 and empty text")
            << QByteArray(";;;;;;;;;;") << 1.0f << true << "" << 0.0f << 0.0f << 0.0f << 1 << "" << "" << 0u;
        // 800 x 600: 9 points become 8; 1280 x 1024: 12.
        QTest::newRow("divisor 1.024") << QByteArray("A;1;2;") << 1.024f << true << "A" << 1.0f << 2.0f << 0.0f << 8
                                       << "" << "Arial" << 0u;
        // 9 / 1.024 is about 8.79 and gives 8, so the size is cut down and not rounded to nearest;
        // 9 / 0.75 is exactly 12.
        QTest::newRow("divisor 0.75") << QByteArray("A;1;2;") << 0.75f << true << "A" << 1.0f << 2.0f << 0.0f << 12
                                      << "" << "Arial" << 0u;
        // Without a y the entry is dropped. The columns after the false are only fillers, because
        // the test returns before it reads them.
        QTest::newRow("no place: left out") << QByteArray("A;1;") << 1.0f << false << "" << 0.0f << 0.0f << 0.0f
                                            << 0 << "" << "" << 0u;
        // The 2 has no semicolon behind it and so does not count as a field, which leaves this
        // entry without a y, as in the row above.
        QTest::newRow("last field without its ';'")
            << QByteArray("A;1;2") << 1.0f << false << "" << 0.0f << 0.0f << 0.0f << 0 << "" << "" << 0u;
    }

    // Puts the row's value in T1 and a fixed, valid entry in T2, so that a dropped T1 can be told
    // apart from a reader that stopped early.
    void textFieldsAndDefaults()
    {
        QFETCH(QByteArray, value);
        QFETCH(float, fontDivisor);
        QFETCH(bool, shown);
        PageFile file("T3S1", "T1=" + value + "\r\nT2=Second;5;6;\r\n");
        const TutorialPage page = ReadTutorialPage(QStringLiteral("T3S1"), file.path(), fontDivisor);
        // A key left out does not end its family.
        QCOMPARE(page.Texts.size(), std::size_t(shown ? 2 : 1));
        // T2 is the last entry whether or not T1 was kept, so this holds for every row.
        QCOMPARE(page.Texts.back().Text, QStringLiteral("Second"));
        // With T1 dropped, front() would be T2, and the checks below would compare the wrong
        // entry.
        if (!shown) return;

        const TutorialText& t = page.Texts.front();
        QTEST(t.Text, "text");
        QTEST(t.X, "x");
        QTEST(t.Y, "y");
        QTEST(t.Width, "width");
        QTEST(int(t.Size), "size");
        // The letters are added in the fixed order b, u, i, so an expected style must be written
        // in that order too: "bi", not "ib".
        QString style;
        if (t.Bold) style += QLatin1Char('b');
        if (t.Underline) style += QLatin1Char('u');
        if (t.Italic) style += QLatin1Char('i');
        QTEST(style, "style");
        QTEST(t.FontName, "font");
        QTEST(uint(t.Color), "colour");
    }

    void colours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("colour");
        QTest::newRow("plain") << "255,128,0" << uint(frame::RGB(255, 128, 0));
        // Halves go to the even neighbour: 10.5 becomes 10, 21.5 becomes 22 and 30.5 becomes 30.
        // Plain rounding up would give 11, 22 and 31.
        QTest::newRow("blanks and halves to even") << " 10.5 , 21.5, 30.5" << uint(frame::RGB(10, 22, 30));
        QTest::newRow("blue missing") << "1,2" << uint(frame::RGB(1, 2, 0));
        // With no comma the whole text is red, and the two missing parts are 0.
        QTest::newRow("no commas") << "77" << uint(frame::RGB(77, 0, 0));
        // Blue is all that follows the second comma, here "3,4", and its leading number is 3.
        QTest::newRow("blue is the rest") << "1,2,3,4" << uint(frame::RGB(1, 2, 3));
        // Parts are held to 0..255, so 300 becomes 255 and -5 becomes 0; "x" has no leading number
        // and reads as 0.
        QTest::newRow("out of range") << "300,-5,x" << uint(frame::RGB(255, 0, 0));
    }

    void colours()
    {
        QFETCH(QString, text);
        QTEST(uint(ParseTutorialColour(text)), "colour");
    }

    // A line entry holds a colour, four coordinates, pen width, box flag and fill flag; a picture
    // entry holds a file name, x, y and a visible flag. L1 stops after the coordinates to show the
    // defaults, pen width 1 and both flags off, and L3 asks for a fill without a box.
    void linesAndPictures()
    {
        PageFile file("T7S1",
                      "L1=0,0,255;10;20;30;40;\r\n"
                      "L2=255,0,0;1;2;3;4;3;1;1;\r\n"
                      "L3=0,255,0;1;2;3;4;2;0;1;\r\n"
                      "L5=0,0,0;9;9;9;9;\r\n"
                      "P1=ONE.PNG;100;200;1;\r\n"
                      "P2=TWO.PNG;1;2;0;\r\n"
                      "P3=THREE.PNG;1;2;\r\n"
                      "P4=FOUR.PNG;1;2;1;\r\n");
        const TutorialPage page = ReadTutorialPage(QStringLiteral("T7S1"), file.path(), 1.0f);

        // L4 is missing, so L5 is never read.
        QCOMPARE(page.Lines.size(), std::size_t(3));
        const TutorialLine& line = page.Lines[0];
        QCOMPARE(uint(line.Color), uint(frame::RGB(0, 0, 255)));
        QCOMPARE(line.X1, 10.0f);
        QCOMPARE(line.Y2, 40.0f);
        QCOMPARE(line.PenWidth, int16_t(1));
        QVERIFY(!line.Box && !line.Fill);
        QVERIFY(page.Lines[1].Box && page.Lines[1].Fill);
        QCOMPARE(page.Lines[1].PenWidth, int16_t(3));
        QVERIFY2(!page.Lines[2].Box && !page.Lines[2].Fill, "a fill needs the box flag");

        // A picture that isn't visible still takes its place in the list, so index 3 is P4 even
        // though P2 and P3 are hidden.
        QCOMPARE(page.Pictures.size(), std::size_t(4));
        QCOMPARE(page.Pictures[0].FileName, QStringLiteral("ONE.PNG"));
        QCOMPARE(page.Pictures[0].X, 100.0f);
        QCOMPARE(page.Pictures[0].Y, 200.0f);
        QVERIFY(page.Pictures[0].Visible);
        QVERIFY(!page.Pictures[1].Visible);
        QVERIFY2(!page.Pictures[2].Visible, "a picture without its flag stays hidden");
        // On a page whose name has 7 as its second character only the 4th picture scales.
        for (int i = 0; i < 4; ++i) QCOMPARE(page.Pictures[size_t(i)].Scaled, i == 3);
    }

    void pictureScaling_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QList<bool>>("scaled");  // pictures 1 to 4
        QTest::newRow("ordinary page") << "T4S1" << QList<bool>{true, true, true, true};
        QTest::newRow("7: only the 4th") << "T7S1" << QList<bool>{false, false, false, true};
        QTest::newRow("8: only the 2nd") << "T8S1" << QList<bool>{false, true, false, false};
        // The second character is 1; the 7 at the end of the name has no effect.
        QTest::newRow("7 elsewhere in the name") << "T1S7" << QList<bool>{true, true, true, true};
    }

    void pictureScaling()
    {
        QFETCH(QString, section);
        QFETCH(QList<bool>, scaled);
        // Pictures are numbered from 1 as in their keys, while the list of expected flags starts
        // at 0.
        for (int i = 1; i <= 4; ++i) QCOMPARE(TutorialPictureScaled(section, i), scaled[i - 1]);
    }

    // The width and height divisors of these rows equal 1024 / w and 768 / h: 1024 / 800 is 1.28
    // and 768 / 1024 is 0.75. The font divisor is a value of its own, since at 800 x 600 it is
    // 1.024 and not 1.28.
    void measureScreen_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<double>("font");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("1024 x 768") << 1024 << 768 << 1.0 << 1.0 << 1.0;
        QTest::newRow("800 x 600") << 800 << 600 << 1.024 << 1.28 << 1.28;
        QTest::newRow("1280 x 1024") << 1280 << 1024 << 0.75 << 0.8 << 0.75;
    }

    void measureScreen()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        // The results land in the shared Tutorial() object, so each row overwrites those of the
        // row before.
        MeasureScreen(w, h);
        QFETCH(double, font);
        QFETCH(double, width);
        QFETCH(double, height);
        // The comparison is relative to the size of the values, which works here because no
        // divisor is 0. The expected value is narrowed to float first, as 1.024 is not the same
        // number in double.
        QVERIFY(qFuzzyCompare(Tutorial().FontDivisor, float(font)));
        QVERIFY(qFuzzyCompare(Tutorial().WidthDivisor, float(width)));
        QVERIFY(qFuzzyCompare(Tutorial().HeightDivisor, float(height)));
    }
};

// Starts the tests without an application object, so nothing used here may create a widget.
QTEST_APPLESS_MAIN(TestTutorialPages)
#include "tst_tutorialpages.moc"
