// The command line: where the script path, the start section and the switches are found,
// and what the player does with a line that names no script.

#include "commandline.h"
#include "playerfixture.h"

using namespace coachpad;
using namespace coachpad::testing;

// The parser is tested alone on plain strings. The last two tests run the player through
// PlayerFixture, which keeps the messages shown and whether the program ended, so both can be
// checked afterwards.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("hasScript");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("section");  // -1: none
        QTest::addColumn<QString>("switches");

        // Section and switches are read even when there is no script, so hasScript is what tells
        // whether a lesson was named.
        QTest::newRow("no [T]") << "/GRID [S]1[/S]" << false << "" << 1 << "G";
        QTest::newRow("empty line") << "" << false << "" << -1 << "";
        QTest::newRow("orbitary's line")
            << "/opt/set/orbitary/TUTORIAL/coachpad [T]/opt/set/orbitary/TUTORIAL/ORBITARY.TSF[/T] [S]1[/S]" << true
            << "/opt/set/orbitary/TUTORIAL/ORBITARY.TSF" << 1 << "";
        QTest::newRow("blanks in the path") << "[T]/home/ann/My Lessons/first one.tsf[/T]" << true
                                            << "/home/ann/My Lessons/first one.tsf" << -1 << "";
        QTest::newRow("lower-case markers keep the path's case")
            << "[t]/Set/Tutorial/Demo.tsf[/t] [s]2[/s]" << true << "/Set/Tutorial/Demo.tsf" << 2 << "";
        QTest::newRow("switches outside, any case") << "/grid [T]/a/b.tsf[/T] /Debug /NoDecode" << true << "/a/b.tsf"
                                                    << -1 << "GDN";
        // The script path is left out of the search for switches; otherwise a folder called GRID
        // or debug would turn one on.
        QTest::newRow("switch words inside the path count for nothing")
            << "[T]/opt/nodecode-demo/GRID/debug/x.tsf[/T]" << true << "/opt/nodecode-demo/GRID/debug/x.tsf" << -1 << "";
        QTest::newRow("/NODECODE inside the path, /GRID outside")
            << "[T]/srv/x/NODECODE/a.tsf[/T] /GRID" << true << "/srv/x/NODECODE/a.tsf" << -1 << "G";
        // An unclosed [T] runs to the next marker or to the end of the line, and blanks at its end
        // are dropped in both cases.
        QTest::newRow("[T] without [/T]: to the end, blanks dropped") << "[T]/a/b c.tsf   " << true << "/a/b c.tsf"
                                                                      << -1 << "";
        QTest::newRow("[T] without [/T]: to the next marker") << "[T]/a/b.tsf [S]3[/S] /DEBUG" << true << "/a/b.tsf"
                                                              << 3 << "D";
        QTest::newRow("[S] without [/S] is ignored") << "[T]/a.tsf[/T] [S]2" << true << "/a.tsf" << -1 << "";
        // A closed [S] whose text is no number gives section 0, while an unclosed one gives no
        // section at all.
        QTest::newRow("section not a number") << "[T]/a.tsf[/T] [S]x[/S]" << true << "/a.tsf" << 0 << "";
        // A half goes to the even neighbour, so 2.5 gives 2 and not 3.
        QTest::newRow("section 2.5 rounds to even") << "[T]/a.tsf[/T] [S]2.5[/S]" << true << "/a.tsf" << 2 << "";
        // A number too large for 16 bits is dropped and not cut down, so the result is the same as
        // with no [S].
        QTest::newRow("section beyond 16 bits") << "[T]/a.tsf[/T] [S]99999[/S]" << true << "/a.tsf" << -1 << "";
    }
    void parse()
    {
        QFETCH(QString, line);
        QFETCH(bool, hasScript);
        QFETCH(QString, path);
        QFETCH(int, section);
        QFETCH(QString, switches);
        const PlayerCommandLine c = ParsePlayerCommandLine(line);
        QCOMPARE(c.hasScript, hasScript);
        QCOMPARE(c.scriptPath, path);
        // The section is optional. Mapping a missing one to -1 keeps it apart from the 0 that
        // "[S]x[/S]" gives.
        QCOMPARE(c.section ? int(*c.section) : -1, section);
        // The letters are added in the fixed order G, D, N, whatever the order on the line, so one
        // string can state all three flags.
        QString seen;
        if (c.grid) seen += QLatin1Char('G');
        if (c.debug) seen += QLatin1Char('D');
        if (c.noDecode) seen += QLatin1Char('N');
        QCOMPARE(seen, switches);
    }

    // A path with a blank may arrive as two arguments. Joining them with one blank restores "/a/My
    // Lessons/x.tsf" between its markers, which the parser needs to find the path whole.
    void argumentsAreJoinedWithSingleBlanks()
    {
        QCOMPARE(JoinCommandLine({QStringLiteral("[T]/a/My"), QStringLiteral("Lessons/x.tsf[/T]"), QStringLiteral("[S]1[/S]")}),
                 QStringLiteral("[T]/a/My Lessons/x.tsf[/T] [S]1[/S]"));
    }

    void noScriptTellsTheUserAndEnds()
    {
        PlayerFixture f;
        // The line holds a switch but no [T], so it counts as naming no script.
        f.play(QStringLiteral("/GRID"));
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].prompt,
                 QStringLiteral("Coachpad is supposed to be called by another program. Please use the main program to "
                                "call this program. Thanks!"));
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("Coachpad"));
        QCOMPARE(f.dialogs.messages[0].icon(), int(frame::vbCritical));
        QVERIFY(f.end.ended());
        // The page window, already shown, goes with it.
        QVERIFY(PageWindow()->IsUnloaded());
        QVERIFY(!PageWindow()->isVisible());
    }

    // The file is written as Lesson.tsf and asked for as LESSON.TSF. Only the file name differs in
    // case; the folder is passed as it is on disk.
    void mixedCasePathIsFoundAsOnACaseBlindSystem()
    {
        PlayerFixture f;
        const QString path = f.writeTutorial(QStringLiteral("Lesson.tsf"));
        const QString asTyped = QFileInfo(path).absolutePath() + QStringLiteral("/LESSON.TSF");
        // The click is set up before play is called, because the test expects the player to have
        // ended by the time play returns.
        Driver d({Driver::click("cmdMainMenu")});
        f.play(QStringLiteral("[T]") + asTyped + QStringLiteral("[/T] [S]2[/S]"));
        QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(f.messageTexts().join('\n')));
        // The name comes from inside the script, so it shows that the file was not only found but
        // also read.
        QCOMPARE(Tutorial().Name, QStringLiteral("Orbits"));
        QVERIFY(f.end.ended());
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
