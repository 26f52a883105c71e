// The page format and its rendering: each element's fields with their minimum and
// defaults, the key families read up to the first gap, what is drawn on the page image,
// and the labels and pictures a page takes from the pool.

#include "pageformat.h"
#include "pagepaint.h"
#include "playerfixture.h"
#include "platform/random.h"
#include "script.h"

#include <QImage>

using namespace coachpad;
using namespace coachpad::testing;

namespace {

// Gives the parts in red, green, blue order, so a row can write a colour the way the page files
// do, as (192,192,192).
QString colourText(frame::ColorRef c)
{
    return QStringLiteral("(%1,%2,%3)").arg(frame::RedOf(c)).arg(frame::GreenOf(c)).arg(frame::BlueOf(c));
}

// The elements of a page, one line each, in a form a table row can spell out.
QStringList describe(const PageReadResult& r)
{
    // A corrupt page is described by its offending key alone. Elements read before it are not
    // listed, so the expected list of such a row has exactly one entry.
    if (r.corrupt) return {QStringLiteral("corrupt ") + r.corruptKey + QLatin1Char('=') + r.corruptValue};
    QStringList out;
    const PageBackground& b = r.page.background;
    // The background line comes first for every page that is not corrupt, whether or not the page
    // has a BackGrd key, so each expected list starts with a B line.
    out << QStringLiteral("B %1 %2 %3").arg(colourText(b.color)).arg(b.dots).arg(colourText(b.dotColor));
    // The arguments are filled in one after the other, so a percent sign with a digit in a row's
    // text would be taken for a later marker; keep such texts out of the rows. The three flags run
    // together, as in "bui" or "b-i".
    for (const TextElement& t : r.page.texts)
        out << QStringLiteral("T %1 %2,%3 w%4 s%5 %6%7%8 %9 %10")
                   .arg(t.text)
                   .arg(t.x)
                   .arg(t.y)
                   .arg(t.width)
                   .arg(t.size)
                   .arg(t.bold ? 'b' : '-')
                   .arg(t.underline ? 'u' : '-')
                   .arg(t.italic ? 'i' : '-')
                   .arg(t.font)
                   .arg(colourText(t.color));
    for (const PictureElement& p : r.page.pictures) out << QStringLiteral("P %1 %2,%3").arg(p.file).arg(p.x).arg(p.y);
    // Fill is only told for a box: BF is a filled box, B an outline, and anything that is not a
    // box reads "line", whatever its fill flag says.
    for (const LineElement& l : r.page.lines)
        out << QStringLiteral("L %1 %2,%3-%4,%5 w%6 %7")
                   .arg(colourText(l.color))
                   .arg(l.x1)
                   .arg(l.y1)
                   .arg(l.x2)
                   .arg(l.y2)
                   .arg(l.width)
                   .arg(l.box ? (l.fill ? QStringLiteral("BF") : QStringLiteral("B")) : QStringLiteral("line"));
    for (const CircleElement& c : r.page.circles)
        out << QStringLiteral("C %1 %2,%3 r%4 w%5").arg(colourText(c.color)).arg(c.x).arg(c.y).arg(c.radius).arg(c.width);
    for (const AnimationElement& a : r.page.animations) out << QStringLiteral("A %1 every %2").arg(a.script).arg(a.interval);
    return out;
}

// What the reader is expected to give for a page without BackGrd. Rows that test other elements
// leave the key out and start with this line.
const QString kGrey = QStringLiteral("B (192,192,192) 0 (0,0,0)");

}  // namespace

// The reader is tested through ReadPage and describe, the painters through a PageContent built by
// hand and pixels read back, and the page window through DisplayPage on a script written for the
// test.
class TestPageFormat : public QObject {
    Q_OBJECT

private slots:
    void fields_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("fields");
        // A semicolon closes a field rather than separating two, so three semicolons give three
        // fields and no empty fourth.
        QTest::newRow("three fields") << "(0,0,255);40;(255,255,255);" << QStringList{"(0,0,255)", "40", "(255,255,255)"};
        QTest::newRow("text after the last ; ignored") << "a;b;tail" << QStringList{"a", "b"};
        // An empty field keeps its place; otherwise the fields after it would move up and be read
        // as something else.
        QTest::newRow("empty fields") << ";;x;" << QStringList{"", "", "x"};
        // Text without a semicolon gives no field at all, which is why an element written that way
        // counts as corrupt in the page rows below.
        QTest::newRow("no ;") << "Hello" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void fields()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, fields);
        QCOMPARE(SplitFields(value), fields);
    }

    // Colour fields through the frame's colour texts; one the page cannot read takes the
    // field's default.
    void colours_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("colour");
        // A smallest valid text, put beside the key under test in rows about other elements. The
        // element count in colours() relies on each row having exactly one text.
        const QString t = QStringLiteral("T1=a;1;1;");
        // A colour is one number, red + 256 * green + 65536 * blue. Here that is 0 + 65280 +
        // 16711680 = 16776960.
        QTest::newRow("text") << "T1=a;1;1;0;10;0;0;0;Arial;(0,255,255);" << "T" << 16776960;
        // The 300 is carried into the number as it stands, neither cut to 255 nor refused, so the
        // result equals 256 + 44 and would read back as green 1, red 44.
        QTest::newRow("parts are not held to 0..255") << "T1=a;1;1;0;10;0;0;0;Arial;(300,0,0);" << "T" << 300;
        QTest::newRow("blanks") << "T1=a;1;1;0;10;0;0;0;Arial;( 255 , 0 , 0 );" << "T" << 255;
        QTest::newRow("unreadable text colour: black") << "T1=a;1;1;0;10;0;0;0;Arial;red;" << "T" << 0;
        QTest::newRow("background") << "BackGrd=(128,0,128);\n" + t << "B" << 8388736;
        // Two parts are not a colour. The default belongs to the field, not to the failure: grey
        // for a background, black for dots, texts, lines and circles.
        QTest::newRow("unreadable background: grey") << "BackGrd=(1,2);\n" + t << "B" << int(frame::RGB(192, 192, 192));
        QTest::newRow("unreadable dot colour: black") << "BackGrd=(0,0,64);5;white;\n" + t << "D" << 0;
        QTest::newRow("line") << t + "\nL1=(0,0,255);1;2;3;4;" << "L" << int(frame::RGB(0, 0, 255));
        QTest::newRow("unreadable line colour: black") << t + "\nL1=(0,0);1;2;3;4;" << "L" << 0;
        // The empty first field still counts, so the circle has the four fields it needs. The page
        // is not corrupt; only the colour falls back.
        QTest::newRow("unreadable circle colour: black") << t + "\nC1=;1;2;3;" << "C" << 0;
    }
    void colours()
    {
        QFETCH(QString, keys);
        QFETCH(QString, field);
        QFETCH(int, colour);
        PlayerFixture f;
        // Rows write plain line feeds for legibility; the file gets carriage return and line feed
        // pairs.
        const QString file = f.writeScript(QStringLiteral("PAGE.TXT"),
                                           "[P]\r\n" + keys.toLatin1().replace('\n', "\r\n") + "\r\n");
        const PageReadResult r = ReadPage(QStringLiteral("P"), file);
        QVERIFY(!r.corrupt);
        const PageContent& p = r.page;
        // The count is checked first because value(0) on an empty list hands back a default
        // element instead of failing, and its colour could pass for the expected one. A line or
        // circle row holds the text as well, hence 2.
        QCOMPARE(p.texts.size() + p.lines.size() + p.circles.size(), field == "L" || field == "C" ? 2 : 1);
        const std::map<QString, frame::ColorRef> read = {
            {QStringLiteral("T"), p.texts.value(0).color},        {QStringLiteral("B"), p.background.color},
            {QStringLiteral("D"), p.background.dotColor},         {QStringLiteral("L"), p.lines.value(0).color},
            {QStringLiteral("C"), p.circles.value(0).color}};
        // A field letter that is not in the map makes at() throw, so a new letter in the rows
        // needs an entry above.
        QCOMPARE(read.at(field), colour);
    }

    // One page section per row: its keys, and what the reader makes of them.
    void page_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("elements");
        // Text, x and y are all a T element must have. The rest defaults to width 0, size 10, no
        // flags, Arial and black.
        QTest::newRow("no BackGrd: grey, no dots") << "T1=Hello;20;30;"
            << QStringList{kGrey, "T Hello 20,30 w0 s10 --- Arial (0,0,0)"};
        QTest::newRow("BackGrd with dots, dot colour default") << "BackGrd=(0,0,64);200;\nT1=x;1;2;"
            << QStringList{"B (0,0,64) 200 (0,0,0)", "T x 1,2 w0 s10 --- Arial (0,0,0)"};
        QTest::newRow("BackGrd with one field") << "BackGrd=(0,0,64);\nT1=x;1;2;"
            << QStringList{"B (0,0,64) 0 (0,0,0)", "T x 1,2 w0 s10 --- Arial (0,0,0)"};
        // The dot count is cut, not rounded: 7.9 gives 7. Positions behave differently, as the
        // 7.5px in a later row shows.
        QTest::newRow("BackGrd dots: whole part") << "BackGrd=(1,2,3);7.9;(9,9,9);\nT1=x;1;2;"
            << QStringList{"B (1,2,3) 7 (9,9,9)", "T x 1,2 w0 s10 --- Arial (0,0,0)"};
        QTest::newRow("text with every field") << "T1=Big;5;6;300;14;1;1;1;Times New Roman;(255,0,0);"
            << QStringList{kGrey, "T Big 5,6 w300 s14 bui Times New Roman (255,0,0)"};
        // The position 7.5px is read as 7.5 and rounded to 8, while the size keeps its fraction.
        // The flags -1, 0 and 2 give bold, no underline and italic, so "b-i".
        QTest::newRow("flags on when not 0, numbers by their start") << "T1=F;7.5px;8;0;9.5;-1;0;2;Arial;"
            << QStringList{kGrey, "T F 8,8 w0 s9.5 b-i Arial (0,0,0)"};
        // Four fields are closed, so 3 is the width. The unclosed tail is not taken as the size,
        // which stays 10.
        QTest::newRow("text after the last ; ignored") << "T1=Hi;1;2;3;trailing"
            << QStringList{kGrey, "T Hi 1,2 w3 s10 --- Arial (0,0,0)"};
        // With no T3 the reading of texts stops, and T4 is dropped without an error. Each family
        // is counted for itself: P2 is dropped because there is no P1, although T2 exists.
        QTest::newRow("family up to the first gap") << "T1=a;1;1;\nT2=b;2;2;\nT4=d;4;4;\nP2=skip.xpm;1;1;"
            << QStringList{kGrey, "T a 1,1 w0 s10 --- Arial (0,0,0)", "T b 2,2 w0 s10 --- Arial (0,0,0)"};
        QTest::newRow("picture") << "T1=a;1;1;\nP1=SUN.XPM;10;20;"
            << QStringList{kGrey, "T a 1,1 w0 s10 --- Arial (0,0,0)", "P SUN.XPM 10,20"};
        // The box and fill letters count only as capitals. L2 with a small b is a plain line, and
        // its F changes nothing in the description; L4 with a small f is a box without fill. L3
        // stops after its five required fields and gets width 1.
        QTest::newRow("filled box, box, line, defaults")
            << "T1=a;1;1;\nL1=(0,0,0);10;10;200;100;3;B;F;\nL2=(0,0,0);10;10;200;100;3;b;F;\nL3=(1,1,1);1;2;3;4;\n"
               "L4=(0,0,0);1;2;3;4;1;B;f;"
            << QStringList{kGrey,
                           "T a 1,1 w0 s10 --- Arial (0,0,0)",
                           "L (0,0,0) 10,10-200,100 w3 BF",
                           "L (0,0,0) 10,10-200,100 w3 line",
                           "L (1,1,1) 1,2-3,4 w1 line",
                           "L (0,0,0) 1,2-3,4 w1 B"};
        QTest::newRow("circle, pen width default") << "T1=a;1;1;\nC1=(255,0,0);100;100;50;"
            << QStringList{kGrey, "T a 1,1 w0 s10 --- Arial (0,0,0)", "C (255,0,0) 100,100 r50 w1"};
        // The fourth field is the interval, and the script is what remains when it is cut out: 200
        // leaves the A1 line and the coordinates close up behind MOVE REPEAT. In A2 the empty
        // third field stays in the script, so it ends in two semicolons.
        QTest::newRow("animation: interval taken out of its script")
            << "T1=a;1;1;\nA1=Always;1;MOVE REPEAT;200;10;10;20;10;\nA2=Done A1;2;;0;"
            << QStringList{kGrey, "T a 1,1 w0 s10 --- Arial (0,0,0)",
                           "A Always;1;MOVE REPEAT;10;10;20;10; every 200", "A Done A1;2;; every 0"};
        // Fewer fields than an element needs: the page is corrupt, named by its line.
        QTest::newRow("T without ;") << "T1=a;1;1;\nT2=Hello" << QStringList{"corrupt T2=Hello"};
        // These rows stop one field short of the minimum: three for T and P, five for L, four for
        // C and A. One bad element spoils the whole page, even after a valid T1.
        QTest::newRow("T with two") << "T1=a;1;" << QStringList{"corrupt T1=a;1;"};
        QTest::newRow("P with two") << "T1=a;1;1;\nP1=x.xpm;1;" << QStringList{"corrupt P1=x.xpm;1;"};
        QTest::newRow("L with four") << "T1=a;1;1;\nL1=(0,0,0);1;2;3;" << QStringList{"corrupt L1=(0,0,0);1;2;3;"};
        QTest::newRow("C with three") << "T1=a;1;1;\nC1=(0,0,0);1;2;" << QStringList{"corrupt C1=(0,0,0);1;2;"};
        QTest::newRow("A with three") << "T1=a;1;1;\nA1=Always;1;MOVE;" << QStringList{"corrupt A1=Always;1;MOVE;"};
        // Leaving BackGrd out is allowed, but once the key is there it must have at least its
        // colour field closed.
        QTest::newRow("BackGrd without ;") << "BackGrd=(0,0,0)\nT1=a;1;1;" << QStringList{"corrupt BackGrd=(0,0,0)"};
    }
    void page()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, elements);
        PlayerFixture f;
        const QString file = f.writeScript(QStringLiteral("PAGE.TXT"),
                                           "[Section 1 - Page 1]\r\n" + keys.toLatin1().replace('\n', "\r\n") + "\r\n");
        // The section name is passed without its brackets and must match the header written above.
        QCOMPARE(describe(ReadPage(QStringLiteral("Section 1 - Page 1"), file)), elements);
    }

    // Counting runs from page 1 and stops at the first page without a T1. Page 3 has a T2 and a
    // line but no T1, so page 4 is not reached and the answer is 2, not 3.
    void pagesCountOnlyWithT1()
    {
        PlayerFixture f;
        const QString file = f.writeScript(QStringLiteral("P.TXT"),
                                           "[Section 1 - Page 1]\r\nT1=a;1;1;\r\n[Section 1 - Page 2]\r\nT1=b;1;1;\r\n"
                                           "[Section 1 - Page 3]\r\nT2=c;1;1;\r\nL1=(0,0,0);1;1;2;2;\r\n"
                                           "[Section 1 - Page 4]\r\nT1=d;1;1;\r\n");
        QCOMPARE(CountPages(file, 1), int16_t(2));
        // A section with no pages counts as 0.
        QCOMPARE(CountPages(file, 2), int16_t(0));
    }

    // What the painters put on the page image.
    void drawing()
    {
        // Nothing here reads a script: the page is built by hand, so a failure lies in the
        // painters and not in the reader. Positions are in pixels.
        frame::Canvas c(QSize(PageWidth, PageHeight));
        c.SetScaleMode(frame::vbPixels);
        PageContent page;
        page.background = PageBackground{frame::RGB(0, 0, 64), 0, 0};
        page.circles << CircleElement{frame::RGB(255, 0, 0), 100, 100, 50, 1};
        page.lines << LineElement{frame::RGB(0, 0, 0), 200, 10, 300, 100, 3, true, true};
        page.lines << LineElement{frame::RGB(255, 255, 0), 400, 10, 500, 100, 1, true, false};
        // Fill is set on purpose although this is no box; it must still come out as a plain line.
        page.lines << LineElement{frame::RGB(0, 255, 0), 10, 300, 110, 300, 3, false, true};
        PaintPage(c, page, false);
        const frame::ColorRef blue = frame::RGB(0, 0, 64);
        // With centre 100,100 and radius 50 the outline passes through 150,100 and 100,50, the two
        // points read here.
        QCOMPARE(c.PixelColor(150, 100), frame::RGB(255, 0, 0));  // on the circle
        QCOMPARE(c.PixelColor(100, 50), frame::RGB(255, 0, 0));
        QCOMPARE(c.PixelColor(100, 100), blue);                    // an outline only
        QCOMPARE(c.PixelColor(152, 100), blue);                    // pen width 1
        QCOMPARE(c.PixelColor(250, 50), frame::RGB(0, 0, 0));      // filled box
        QCOMPARE(c.PixelColor(400, 50), frame::RGB(255, 255, 0));  // box outline
        QCOMPARE(c.PixelColor(450, 50), blue);
        // A pen 3 wide on row 300 covers rows 299 to 301, so 301 is green and 303 is background
        // again.
        QCOMPARE(c.PixelColor(60, 301), frame::RGB(0, 255, 0));    // a line 3 wide
        QCOMPARE(c.PixelColor(60, 303), blue);
    }

    void gridShowsOverTheBackground()
    {
        // The same painter with its last argument true draws the grid. The points read lie on grid
        // lines near the left, bottom and right edges, and 5,5 lies between lines.
        frame::Canvas c(QSize(PageWidth, PageHeight));
        c.SetScaleMode(frame::vbPixels);
        PageContent page;
        page.background.color = frame::RGB(0, 0, 64);
        PaintPage(c, page, true);
        const frame::ColorRef grey = frame::RGB(128, 128, 128);
        QCOMPARE(c.PixelColor(10, 5), grey);
        QCOMPARE(c.PixelColor(5, 430), grey);
        QCOMPARE(c.PixelColor(590, 439), grey);
        QCOMPARE(c.PixelColor(5, 5), frame::RGB(0, 0, 64));
    }

    void dotsAreScatteredInTheirColour()
    {
        frame::Canvas c(QSize(PageWidth, PageHeight));
        PaintBackground(c, PageBackground{frame::RGB(0, 0, 64), 200, frame::RGB(0, 0, 0)});
        int black = 0, other = 0;
        for (int y = 0; y < PageHeight; ++y)
            for (int x = 0; x < PageWidth; ++x) {
                const frame::ColorRef p = c.PixelColor(x, y);
                // Black is the colour number 0. Anything neither black nor the background is
                // counted apart, which would show blended or wrongly coloured dots.
                if (p == 0) ++black;
                else if (p != frame::RGB(0, 0, 64)) ++other;
            }
        // The places are random, so the count cannot be fixed: two dots on one pixel lower it, and
        // nothing may raise it above 200, as each dot is a single pixel. On a page of 600 by 440
        // few dots meet, so 180 leaves ample room.
        QVERIFY2(black > 180 && black <= 200, qPrintable(QString::number(black)));  // a few may meet
        QCOMPARE(other, 0);
    }

    void fontsOfThePagesAreInstalledFaces()
    {
        QCOMPARE(PageFont(QStringLiteral("Arial"), 10, false, false, false).family(), QStringLiteral("Liberation Sans"));
        // The face name is matched whatever its case.
        QCOMPARE(PageFont(QStringLiteral("times new roman"), 10, false, false, false).family(),
                 QStringLiteral("Liberation Serif"));
        QCOMPARE(PageFont(QStringLiteral("Courier New"), 10, false, false, false).family(), QStringLiteral("Liberation Mono"));
        // A size of 0 means the default of 10 points, not an invisible text.
        QCOMPARE(PageFont(QStringLiteral("MS Sans Serif"), 0, true, false, false).pointSizeF(), 10.0);
        // family() only repeats the name that was asked for; QFontInfo tells which face is really
        // used, so this fails where Liberation Sans is not installed.
        QCOMPARE(QFontInfo(PageFont(QStringLiteral("Arial"), 10, false, false, false)).family(),
                 QStringLiteral("Liberation Sans"));
    }

    // A page's text looks like ordinary text: on the page window each letter of a word
    // stands where its own advance puts it, as the letters printed one after the other do.
    void pageTextStandsEvenly_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("word");
        // The word must equal the element's text, and the colour must stay pure yellow, because
        // the comparison below counts only pixels of exactly that colour.
        QTest::newRow("body text") << "T1=Measure;20;30;0;10;0;0;0;Arial;(255,255,0);" << "Measure";
        QTest::newRow("bold heading") << "T1=astronomical;20;30;0;16;1;0;0;Arial;(255,255,0);" << "astronomical";
        QTest::newRow("small italic") << "T1=distance;20;30;0;8;0;0;1;Arial;(255,255,0);" << "distance";
    }
    void pageTextStandsEvenly()
    {
        QFETCH(QString, element);
        QFETCH(QString, word);
        PlayerFixture f;
        ShowPageWindow();
        // DisplayPage reads its section from the working copy, so the file is named before the
        // reset and the display; displayPage() below keeps the same order.
        state().WorkingCopy = f.writeScript(QStringLiteral("W.TXT"), "[P]\r\nBackGrd=(0,0,64);\r\n" + element.toLatin1() + "\r\n");
        Tutorial().ResetTutorial();
        Tutorial().Section().Page().DisplayPage(QStringLiteral("P"));
        QLabel* label = PageWindow()->lblElement(1);
        // The test ends here if the label is missing, before its geometry is used.
        QVERIFY(label && label->text() == word);
        const QImage shown = PageWindow()->grab(label->geometry()).toImage();

        // The comparison image takes the label's size and font and the page's colours, so that the
        // placing of the letters is the only thing left to differ.
        frame::Canvas letters(label->size(), frame::RGB(0, 0, 64));
        letters.SetScaleMode(frame::vbPixels);
        letters.SetFont(label->font());
        letters.SetForeColor(frame::RGB(255, 255, 0));
        for (const QChar letter : word) letters.Print(QString(letter), false);

        // The ink of each, from its first column.
        const auto ink = [](const QImage& image) {
            // Cropping to the ink makes the result independent of where the word starts in each
            // image. An image without ink leaves the rectangle empty, the row loop does not run,
            // and the list stays empty.
            QRect bounds;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) == qRgb(255, 255, 0)) bounds |= QRect(x, y, 1, 1);
            QStringList rows;
            for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
                QString row;
                for (int x = bounds.left(); x <= bounds.right(); ++x) row += image.pixel(x, y) == qRgb(255, 255, 0) ? '#' : '.';
                rows << row;
            }
            return rows;
        };
        const QStringList expected = ink(letters.Image());
        // Without this check two blank images would compare as equal and the test would pass.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(ink(shown), expected);
    }

    // On the page window: labels and pictures from the pool, numbered from 1 per page.
    void displayPage()
    {
        PlayerFixture f;
        ShowPageWindow();
        // Saved in capitals while the page asks for real.png: pictures must be found whatever the
        // case of their name. Only the size matters, as the pixels are never set.
        QImage(8, 6, QImage::Format_RGB32).save(QDir(f.scripts.path()).filePath(QStringLiteral("REAL.PNG")));
        state().ScriptFolder = f.scripts.path() + QLatin1Char('/');
        state().WorkingCopy = f.writeScript(QStringLiteral("W.TXT"),
            "[P]\r\nBackGrd=(0,0,64);\r\nT1=Hello;20;30;\r\nT2=Wrapped words in a narrow label;100;200;40;12;1;0;1;Arial;(255,255,0);\r\n"
            "P1=missing.png;5;5;\r\nP2=real.png;50;60;\r\n");
        Tutorial().ResetTutorial();
        Tutorial().Section().Page().DisplayPage(QStringLiteral("P"));
        Tutor* p = PageWindow();
        QLabel* t1 = p->lblElement(1);
        QVERIFY(t1 && t1->isVisible() && t1->isEnabled());
        QCOMPARE(t1->text(), QStringLiteral("Hello"));
        QCOMPARE(t1->pos(), QPoint(20, 30));
        QCOMPARE(t1->font().pointSizeF(), 10.0);
        QCOMPARE(t1->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(t1->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QLabel* t2 = p->lblElement(2);
        QCOMPARE(t2->width(), 40);
        // At 12 points the text cannot fit a width of 40 on one line, so the label must have grown
        // downwards beyond two line heights.
        QVERIFY(t2->height() > 2 * QFontMetrics(t2->font()).height());  // wrapped onto several lines
        QVERIFY(t2->font().bold() && t2->font().italic());
        QCOMPARE(t2->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        // The picture that cannot be loaded keeps its number and shows nothing.
        QVERIFY(p->imgElement(1) && p->imgElement(1)->pixmap().isNull());
        QCOMPARE(p->imgElement(2)->pixmap().size(), QSize(8, 6));
        // The label takes its position from the page and its size from the picture, 8 by 6.
        QCOMPARE(p->imgElement(2)->geometry(), QRect(50, 60, 8, 6));
        // A point clear of all the elements, so it shows the background alone.
        QCOMPARE(p->canvas().PixelColor(300, 300), frame::RGB(0, 0, 64));
        // A missing picture is passed over in silence; no message box may interrupt the page.
        QVERIFY(f.dialogs.messages.isEmpty());

        // The next page numbers from 1 again; nothing of this page stays.
        state().WorkingCopy = f.writeScript(QStringLiteral("W2.TXT"), "[Q]\r\nT1=Next;1;1;\r\n");
        Tutorial().ResetTutorial();
        Tutorial().Section().Page().DisplayPage(QStringLiteral("Q"));
        QCOMPARE(pageTexts(), QStringList{QStringLiteral("Next")});
        QVERIFY(!p->imgElement(1) && !p->imgElement(2));
        // The new page has no BackGrd, so it must be painted in the default grey and not keep the
        // blue of the page before.
        QCOMPARE(p->canvas().PixelColor(300, 300), frame::RGB(192, 192, 192));
    }
};

// The test class is declared in this source file, so the code moc generates for it has to be
// included after the class.
QTEST_MAIN(TestPageFormat)
#include "tst_pageformat.moc"
