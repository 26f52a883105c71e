// The section viewer, the title page and the main menu: the captions of Back and Next as
// the user moves through a section, leaving a section, closing the page window while a
// page waits, and the menu's ways out.

#include "mainmenu.h"
#include "playerfixture.h"

using namespace coachpad;
using namespace coachpad::testing;

// f.play holds the test until the player has finished, so everything done to a page or a menu is
// queued in a Driver beforehand. Notes taken on the way collect in d.log, which is compared after
// play returns.
class TestViewer : public QObject {
    Q_OBJECT

private slots:
    // Next, Next, Back, Back visits pages 1, 2, 3, 2 and 1. A note is taken before each click and
    // once more at the end, which makes five entries. The middle caption is &Quit because the
    // command line names a section; started from the menu, cmdMainMenu reads &Main Menu.
    void backAndNextThroughASection()
    {
        PlayerFixture f;
        const QString path = f.writeTutorial(QStringLiteral("T.TSF"));
        Driver d({});
        const auto look = [] { return pageTexts().join(',') + QLatin1Char(' ') + captions(); };
        // The look comes before the click, so each entry shows the page the click is about to
        // leave.
        for (const char* button : {"cmdNext", "cmdNext", "cmdBack", "cmdBack"}) {
            d.append(d.note(look));
            d.append(Driver::click(button));
        }
        d.append(d.note(look));  // not reached: Finish on page 1 left the section
        f.play(QStringLiteral("[T]") + path + QStringLiteral("[/T] [S]1[/S]"));
        QCOMPARE(d.log, (QStringList{
                            QStringLiteral("One &Finish|&Quit|&Next >>"),
                            QStringLiteral("Two << &Back|&Quit|&Next >>"),
                            QStringLiteral("Three << &Back|&Quit|&Finish"),
                            QStringLiteral("Two << &Back|&Quit|&Next >>"),
                            QStringLiteral("One &Finish|&Quit|&Next >>"),
                        }));
        QVERIFY(f.end.ended());
        QCOMPARE(f.leftInProgramFolder(), QStringList());
    }

    // The section has three pages, so the third click on cmdNext is its Finish. The note queued
    // after it must find no page to run on, and the empty log proves that the section was left.
    void finishOnTheLastPageLeavesTheSection()
    {
        PlayerFixture f;
        const QString path = f.writeTutorial(QStringLiteral("T.TSF"));
        Driver d({Driver::click("cmdNext"), Driver::click("cmdNext"), Driver::click("cmdNext"),
                  d.note([] { return QStringLiteral("still here"); })});
        f.play(QStringLiteral("[T]") + path + QStringLiteral("[/T] [S]1[/S]"));
        QCOMPARE(d.log, QStringList());
        QVERIFY(f.end.ended());
    }

    void closingThePageWindowEndsAndCleansUp()
    {
        PlayerFixture f;
        const QString path = f.writeTutorial(QStringLiteral("T.TSF"));
        // Taken while the page waits, so the check after play does not depend on what state()
        // holds by then.
        QString working;
        Driver d({d.note([&] {
                      working = state().WorkingCopy;
                      return QFileInfo::exists(working) ? QStringLiteral("copy there") : QStringLiteral("no copy");
                  }),
                  [] {
                      PageWindow()->close();
                      return true;
                  },
                  d.note([] { return QStringLiteral("a page after the close"); })});
        f.play(QStringLiteral("[T]") + path + QStringLiteral("[/T] [S]1[/S]"));
        // One entry only: the copy existed while the page was up, and no page followed the close.
        QCOMPARE(d.log, QStringList{QStringLiteral("copy there")});
        QVERIFY(!QFileInfo::exists(working));
        QCOMPARE(frame::frameState().FrameMode, int16_t(frame::FrameEnding));
        QVERIFY(frame::frameState().MainForm.isNull());
        QVERIFY(f.end.ended());
        // The close comes in the middle of a waiting page, yet the program may end only once; a
        // second end would add another code.
        QCOMPARE(f.end.codes.size(), 1);
        QCOMPARE(f.leftInProgramFolder(), QStringList());
    }

    // Rows are counted from 0, so menu(1) opens the second section, Views, whose page reads Only,
    // and menu(0) opens the first, whose page reads One. Between them the title page must be back,
    // with the section's name gone from the caption.
    void mainMenuButtonReturnsToTheTitlePageAndMenu()
    {
        PlayerFixture f;
        const QString path = f.writeTutorial(QStringLiteral("T.TSF"));
        Driver d({Driver::menu(1, "cmdViewSection"),
                  d.note([] { return pageTexts().join(',') + QLatin1Char(' ') + PageWindow()->windowTitle(); }),
                  Driver::click("cmdMainMenu"),
                  [&] {
                      // The menu is modal, so it is found as the active modal widget. False
                      // reports that it is not up yet.
                      QWidget* m = QApplication::activeModalWidget();
                      if (!m) return false;
                      // No labels may be left: the texts of the page just closed have to be gone
                      // before the menu comes up.
                      d.log << PageWindow()->windowTitle() + QStringLiteral(" labels ") +
                                   QString::number(pageTexts().size());
                      return true;
                  },
                  Driver::menu(0, "cmdViewSection"),
                  d.note([] { return pageTexts().join(','); }),
                  Driver::click("cmdMainMenu"),
                  Driver::menu(-1, "cmdQuit")});
        f.play(QStringLiteral("[T]") + path + QStringLiteral("[/T]"));
        QCOMPARE(d.log, (QStringList{QStringLiteral("Only Coachpad - Orbits: Views"),
                                     QStringLiteral("Coachpad - Orbits labels 0"), QStringLiteral("One")}));
        QCOMPARE(PageWindow()->cmdMainMenu->text(), QStringLiteral("&Main Menu"));
        QVERIFY(f.end.ended());
        QCOMPARE(f.leftInProgramFolder(), QStringList());
    }

    // The menu is built but not shown, and its handler is called directly, so no event loop is
    // needed.
    void menuHandlers()
    {
        PlayerFixture f;
        MainMenu menu;
        menu.lstSections->addItems({QStringLiteral("A"), QStringLiteral("B")});
        // Adding entries selects none of them, so there is nothing to view yet.
        QVERIFY(!menu.cmdViewSection->isEnabled());
        // A double click where no entry is selected does nothing.
        menu.lstSections_DblClick();
        QVERIFY(menu.isVisible() == false && !menu.cmdViewSection->isEnabled());
        menu.lstSections->setCurrentRow(1);
        QVERIFY(menu.cmdViewSection->isEnabled());
        // Cleared first, so that the 2 below can only come from the double click. Rows count from
        // 0 and sections from 1: row 1 is section 2.
        state().ChosenSection = 0;
        menu.lstSections_DblClick();
        QCOMPARE(state().ChosenSection, int16_t(2));
    }

    // An entry is selected before the close on purpose. Selecting is not choosing: ChosenSection
    // must stay 0, where viewing row 0 would have made it 1.
    void closingTheMenuWindowQuits()
    {
        PlayerFixture f;
        const QString path = f.writeTutorial(QStringLiteral("T.TSF"));
        Driver d({[] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m) return false;
            qobject_cast<MainMenu*>(m)->lstSections->setCurrentRow(0);
            m->close();
            return true;
        }});
        f.play(QStringLiteral("[T]") + path + QStringLiteral("[/T]"));
        QCOMPARE(state().ChosenSection, int16_t(0));
        QVERIFY(f.end.ended());
        QCOMPARE(f.leftInProgramFolder(), QStringList());
    }

    // The label turns plural as soon as the letters "and" occur anywhere in the author, whatever
    // their case. Alexander and ANDERS therefore count as several authors, while Vaskorin does
    // not. These rows hold that rule in place.
    void titlePageLines_data()
    {
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("label");
        QTest::newRow("one author") << "Vaskorin" << "Tutorial Author: ";
        QTest::newRow("two joined by and") << "Ann and Bob" << "Tutorial Authors: ";
        QTest::newRow("the letters in a name") << "Alexander" << "Tutorial Authors: ";
        QTest::newRow("any case") << "ANDERS" << "Tutorial Authors: ";
    }
    void titlePageLines()
    {
        QFETCH(QString, author);
        QFETCH(QString, label);
        clsTutorial t;
        t.Name = QStringLiteral("Orbits");
        // 1.25 is exact as a float, so no stray digits can show up in the printed version.
        t.Version = 1.25f;
        t.Author = author;
        t.NSections = 3;
        const auto lines = t.TitlePageLines();
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0].first + lines[0].second, QStringLiteral("Name of Tutorial: Orbits"));
        QCOMPARE(lines[1].first + lines[1].second, QStringLiteral("Tutorial Version: 1.25"));
        QCOMPARE(lines[2].first, label);
        QCOMPARE(lines[3].first + lines[3].second, QStringLiteral("Number of Sections: 3"));
    }

    void titlePageIsPrintedOnThePage()
    {
        PlayerFixture f;
        ShowPageWindow();
        Tutorial().Name = QStringLiteral("Orbits");
        Tutorial().ShowTitlePage();
        // Black text starts 20 pixels in; nothing is printed above it.
        const frame::Canvas& c = PageWindow()->canvas();
        // Both stay -1 if no black pixel is found, which fails the range checks.
        int top = -1, left = -1;
        // Rows are searched from the top for the first black pixel, then columns from the left.
        // The inner break leaves one loop only, so the outer loop also stops on the found value.
        for (int y = 0; y < 60 && top < 0; ++y)
            for (int x = 0; x < 300; ++x)
                if (c.PixelColor(x, y) == 0) {
                    top = y;
                    break;
                }
        for (int x = 0; x < 60 && left < 0; ++x)
            for (int y = 0; y < 200; ++y)
                if (c.PixelColor(x, y) == 0) {
                    left = x;
                    break;
                }
        // The few pixels above 20 allow for the space a font leaves around its letters.
        QVERIFY2(top >= 20 && top < 26, qPrintable(QString::number(top)));
        QVERIFY2(left >= 20 && left < 24, qPrintable(QString::number(left)));
    }

    // Black letters would vanish on a dark page, so the title page must print in white and leave
    // the page's colour as it is.
    void titlePageStaysReadableOnADarkPage()
    {
        PlayerFixture f;
        ShowPageWindow();
        Tutorial().Name = QStringLiteral("Orbits");
        frame::Canvas& c = PageWindow()->canvas();
        c.SetBackColor(frame::RGB(0, 0, 40));  // the last page shown was dark
        Tutorial().ShowTitlePage();
        QCOMPARE(c.BackColor(), frame::RGB(0, 0, 40));
        // Counts pure white in the 180 by 20 pixels where the first line stands. Blended pixels at
        // the edges of letters do not count, and asking for more than 50 rules out a few stray
        // ones.
        int white = 0;
        for (int y = 20; y < 40; ++y)
            for (int x = 20; x < 200; ++x) white += c.PixelColor(x, y) == frame::RGB(255, 255, 255);
        QVERIFY(white > 50);
    }

    // Pixel (10, 5) must lie on a grid line and (5, 5) between the lines, where the page's own
    // BackGrd colour shows. That holds only if the grid is drawn after the background is filled.
    // The section has one page, so the click on cmdNext finishes it.
    void gridSwitchDrawsTheGridUnderEachPage()
    {
        PlayerFixture f;
        const QString path = f.writeTutorial(QStringLiteral("G.TSF"),
            "[Tutorial]\r\nName=G\r\nVersion=1\r\nAuthor=A\r\n[Section 1]\r\nName=S\r\n"
            "[Section 1 - Page 1]\r\nBackGrd=(0,0,64);\r\nT1=x;300;300;\r\n");
        Driver d({d.note([] {
                      const frame::Canvas& c = PageWindow()->canvas();
                      return QStringLiteral("%1 %2").arg(c.PixelColor(10, 5)).arg(c.PixelColor(5, 5));
                  }),
                  Driver::click("cmdNext")});
        f.play(QStringLiteral("[T]") + path + QStringLiteral("[/T] [S]1[/S] /grid"));
        QCOMPARE(d.log, QStringList{QStringLiteral("%1 %2").arg(frame::RGB(128, 128, 128)).arg(frame::RGB(0, 0, 64))});
    }

    void pageWindowIsDesigned()
    {
        PlayerFixture f;
        ShowPageWindow();
        Tutor* p = PageWindow();
        QCOMPARE(p->size(), QSize(600, 440));
        QCOMPARE(p->canvas().PixelSize(), QSize(600, 440));
        // The button bar sits in the lower right corner: 360 + 240 = 600 and 416 + 24 = 440. Back
        // and Next, 80 wide each, leave 80 to 160 free between them.
        QCOMPARE(p->picCommands->geometry(), QRect(360, 416, 240, 24));
        QCOMPARE(p->cmdBack->geometry(), QRect(0, 0, 80, 24));
        QCOMPARE(p->cmdNext->geometry(), QRect(160, 0, 80, 24));
        QCOMPARE(p->windowTitle(), QStringLiteral("Coachpad - [(Tutorial Name)]"));
        // The page window registers itself as the main form; closing it must clear this again, as
        // closingThePageWindowEndsAndCleansUp checks.
        QCOMPARE(frame::frameState().MainForm.data(), p);
    }
};

QTEST_MAIN(TestViewer)
#include "tst_viewer.moc"
