// Loading a script: the identity check, the header and sections, the corrupt-script
// messages, single-section and menu starts, and that no copy of the script stays behind.

#include "playerfixture.h"
#include "script.h"

#include <QRandomGenerator>

using namespace coachpad;
using namespace coachpad::testing;

namespace {

// Begins with a space because the player puts the script's path in front of it. The tests compare
// path and text as one string, so the path must appear just as the command line gave it.
const QString kNotAScript = QStringLiteral(
    " is either not a tutorial script file or corrupt. Please re-install the program that Coachpad came with.");
// Shown on its own, without a path, once the identity check has passed and something later fails,
// be it the contents or the making of the working copy.
const QString kCorrupt = QStringLiteral("The tutorial script file is corrupt! Unable to continue with the tutorial.");

using Changes = std::map<QString, std::optional<QString>>;

}  // namespace

// Most tests write a script, run the player through f.play() and then read what the fixture
// recorded: the messages, whether the end was reached and which files stayed in the program
// folder. Where a test needs a user's hand, the Driver is set up before f.play(), because by the
// time that call returns the player has already ended.
class TestScript : public QObject {
    Q_OBJECT

private slots:
    // Scripts the identity check refuses: the "not a tutorial script" message, and the end.
    void refusedIdentity_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const frame::PlayerInfoRecord p = frame::PlayerInfoValues();
        const QByteArray body = twoSectionBody();
        // Each change either replaces one identity value or, with std::nullopt, drops its key. The
        // body stays valid, so a refusal can only come from the identity section.
        const auto with = [&](Changes c) { return scrambled(identitySection(c) + body); };
        for (const char* key : {"AppID", "AppName", "AppVersion", "AppAuthor", "AppDisclaimer", "FileID", "Validation"})
            QTest::newRow(qPrintable(QStringLiteral("%1 missing").arg(QLatin1String(key))))
                << with({{QLatin1String(key), std::nullopt}});
        QTest::newRow("AppID of another program") << with({{"AppID", frame::AppInfoValues(frame::Program::Orbitary).AppID}});
        // The name must match in case as well, unlike FileID, which fileKindIsComparedInAnyCase()
        // shows is accepted in lower case.
        QTest::newRow("AppName in other case") << with({{"AppName", QStringLiteral("COACHPAD")}});
        // 2 and 0.99 lie on either side of the player's 1.00, so neither an "at least" nor an "at
        // most" comparison would satisfy both rows.
        QTest::newRow("AppVersion 2") << with({{"AppVersion", QStringLiteral("2")}});
        QTest::newRow("AppVersion 0.99") << with({{"AppVersion", QStringLiteral("0.99")}});
        QTest::newRow("AppAuthor other") << with({{"AppAuthor", QStringLiteral("Someone")}});
        // Only the last character is missing, so a comparison that accepts a matching beginning
        // would let this through.
        QTest::newRow("AppDisclaimer cut") << with({{"AppDisclaimer", p.PlayerDisclaimer.chopped(1)}});
        QTest::newRow("FileID of another kind") << with({{"FileID", QStringLiteral("Orbitary Planetary Data File")}});
        // The length stays the same and only the last character changes, to one from the same 161
        // to 255 range as the rest. The row tests something only while the real value does not
        // itself end in 0xE9.
        QTest::newRow("Validation one byte off") << with({{"Validation", p.PlayerValidation.chopped(1) + QChar(0xE9)}});
        // The identity is correct and readable, but without /NODECODE the player decodes it first
        // and so spoils it. noDecodePlaysAPlainScript() is the counterpart.
        QTest::newRow("plain text, not scrambled") << identitySection() + body;
        // The cut is made after scrambling, so these are the first 200 bytes of an otherwise good
        // file.
        QTest::newRow("truncated") << scrambled(identitySection() + body).left(200);
        QTest::newRow("empty file") << QByteArray();
        QByteArray noise(4000, '\0');
        // The fixed seed gives the same 4000 bytes on each run, so a failure here can be repeated.
        QRandomGenerator rng(7);
        for (char& c : noise) c = static_cast<char>(rng.bounded(256));
        QTest::newRow("random bytes") << noise;
    }
    void refusedIdentity()
    {
        QFETCH(QByteArray, bytes);
        PlayerFixture f;
        const QString path = f.writeScript(QStringLiteral("BAD.TSF"), bytes);
        f.play(QStringLiteral("[T]") + path + QStringLiteral("[/T] [S]1[/S]"));
        // Comparing the whole list also proves that no second message follows the refusal. A
        // failed QCOMPARE leaves the test, so messages[0] below is read only when there is an
        // entry.
        QCOMPARE(f.messageTexts(), QStringList{path + kNotAScript});
        QCOMPARE(f.dialogs.messages[0].icon(), int(frame::vbCritical));
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("Coachpad"));
        QVERIFY(f.end.ended());
        QCOMPARE(f.leftInProgramFolder(), QStringList());
    }

    // The file is never written. The user gets the same text as for a refused script, with no
    // separate "not found" message, and here no section is asked for.
    void missingScriptIsRefusedAlike()
    {
        PlayerFixture f;
        const QString path = QDir(f.scripts.path()).filePath(QStringLiteral("NONE.TSF"));
        f.play(QStringLiteral("[T]") + path + QStringLiteral("[/T]"));
        QCOMPARE(f.messageTexts(), QStringList{path + kNotAScript});
        QVERIFY(f.end.ended());
        QCOMPARE(f.leftInProgramFolder(), QStringList());
    }

    void fileKindIsComparedInAnyCase()
    {
        PlayerFixture f;
        const QString path = f.writeScript(QStringLiteral("A.TSF"),
            scrambled(identitySection({{"FileID", QStringLiteral("tutorial script file")}}) + twoSectionBody()));
        // CheckScriptHeader() returns true when it refuses a script, so the negation means
        // accepted.
        QVERIFY(!CheckScriptHeader(path, QStringLiteral("Coachpad"), ScriptFileID, PlayerInfo().PlayerValidation, false));
        // The check's own decoded copy is gone again.
        QCOMPARE(f.leftInProgramFolder(), QStringList());
    }

    void noDecode()
    {
        PlayerFixture f;
        // A scrambled script read as plain text: the keys cannot be read.
        const QString scrambledPath = f.writeTutorial(QStringLiteral("S.TSF"));
        f.play(QStringLiteral("[T]") + scrambledPath + QStringLiteral("[/T] /NODECODE [S]1[/S]"));
        QCOMPARE(f.messageTexts(),
                 QStringList{scrambledPath + QStringLiteral(" is either no a tutorial script file or corrupt. Please "
                                                            "re-install the program that Coachpad came with.")});
        QCOMPARE(f.leftInProgramFolder(), QStringList());
    }

    void noDecodePlaysAPlainScript()
    {
        PlayerFixture f;
        const QString plain = f.writeScript(QStringLiteral("P.TSF"), identitySection() + twoSectionBody());
        // The noted text belongs to section 2, which shows that the requested section was reached
        // and not merely that some page opened. The click then ends the run, without which
        // f.play() would go on waiting. The switch is in lower case here and in capitals in
        // noDecode(), and both must work.
        Driver d({d.note([] { return pageTexts().join(','); }), Driver::click("cmdMainMenu")});
        f.play(QStringLiteral("[T]") + plain + QStringLiteral("[/T] /nodecode [S]2[/S]"));
        QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(f.messageTexts().join('\n')));
        QCOMPARE(d.log, QStringList{QStringLiteral("Only")});
        QCOMPARE(f.leftInProgramFolder(), QStringList());
    }

    // Scripts that pass the identity check but are corrupt inside.
    void corruptInside_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("section");
        // The extra message expected first when /debug is given; empty where the player has none
        // to add.
        QTest::addColumn<QString>("debugText");

        // One sound section with one page, so that the header rows fail because of the header
        // alone.
        const QByteArray sections = "[Section 1]\r\nName=A\r\n[Section 1 - Page 1]\r\nT1=x;1;2;\r\n";
        QTest::newRow("no Name") << "[Tutorial]\r\nVersion=1\r\nAuthor=B\r\n" + sections << "1"
                                 << "Tutorial Script File CORRUPT! Error: No Name for Tutorial.";
        QTest::newRow("no Version") << "[Tutorial]\r\nName=N\r\nAuthor=B\r\n" + sections << "1"
                                    << "Tutorial Script File CORRUPT! Error: No Version for Tutorial.";
        // The value is present and numeric, but -0.6 rounds to -1 and is then reported just like a
        // missing version. Text that is no number gets the same answer in the next row.
        QTest::newRow("Version rounds to -1") << "[Tutorial]\r\nName=N\r\nVersion=-0.6\r\nAuthor=B\r\n" + sections << "1"
                                              << "Tutorial Script File CORRUPT! Error: No Version for Tutorial.";
        QTest::newRow("Version not a number") << "[Tutorial]\r\nName=N\r\nVersion=new\r\nAuthor=B\r\n" + sections << "1"
                                              << "Tutorial Script File CORRUPT! Error: No Version for Tutorial.";
        QTest::newRow("no Author") << "[Tutorial]\r\nName=N\r\nVersion=1\r\n" + sections << "1"
                                   << "Tutorial Script File CORRUPT! Error: No Author for Tutorial.";
        const QByteArray header = "[Tutorial]\r\nName=N\r\nVersion=1\r\nAuthor=B\r\n";
        // Sections are counted from 1 up to the first gap, so a lone Section 2 gives a count of
        // none.
        QTest::newRow("no sections") << header + "[Section 2]\r\nName=Gap\r\n" << "1"
                                     << "Tutorial Script File CORRUPT! Error: No Sections found in Tutorial";
        // The page heading exists and holds a valid T2, yet without T1 the page does not count.
        QTest::newRow("section without pages") << header + "[Section 1]\r\nName=A\r\n[Section 1 - Page 1]\r\nT2=x;1;2;\r\n"
                                               << "1" << "Tutorial Script File CORRUPT! No Pages in SECTION #1";
        // The script itself is sound and only the request is wrong. Zero is an error, whereas a
        // number beyond the count leads to the menu, as sectionBeyondTheCountShowsTheMenu() shows.
        QTest::newRow("section 0") << header + sections << "0" << "";
        // The valid T1 is needed for the page to count at all; only then does the player get as
        // far as the bad T2, and it quotes that line with its section heading.
        QTest::newRow("text with too few fields")
            << header + "[Section 1]\r\nName=A\r\n[Section 1 - Page 1]\r\nT1=x;1;2;\r\nT2=Hello\r\n" << "1"
            << "Tutorial Script File CORRUPT! Error in SECTION: Section 1 - Page 1 in LINE: T2=Hello";
        QTest::newRow("circle with three fields")
            << header + "[Section 1]\r\nName=A\r\n[Section 1 - Page 1]\r\nT1=x;1;2;\r\nC1=(255,0,0);100;100;\r\n" << "1"
            << "Tutorial Script File CORRUPT! Error in SECTION: Section 1 - Page 1 in LINE: C1=(255,0,0);100;100;";
    }
    void corruptInside()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, section);
        QFETCH(QString, debugText);
        // Each row runs twice, with a fresh fixture so that messages do not add up. "no Name", for
        // example, gives one message without /debug and two with it, the detailed one first and
        // the general one last.
        for (const bool debug : {false, true}) {
            PlayerFixture f;
            const QString path = f.writeTutorial(QStringLiteral("C.TSF"), body);
            f.play(QStringLiteral("[T]") + path + QStringLiteral("[/T] [S]") + section + QStringLiteral("[/S]") +
                   (debug ? QStringLiteral(" /debug") : QString()));
            QStringList expected;
            if (debug && !debugText.isEmpty()) expected << debugText;
            expected << kCorrupt;
            QCOMPARE(f.messageTexts(), expected);
            if (debug && !debugText.isEmpty()) QCOMPARE(f.dialogs.messages[0].icon(), int(frame::vbExclamation));
            QCOMPARE(f.dialogs.messages.last().icon(), int(frame::vbCritical));
            QVERIFY(f.end.ended());
            QCOMPARE(f.leftInProgramFolder(), QStringList());
        }
    }

    // The version as the title page shows it.
    void versionOnTheTitlePage_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "1.25" << "1.25";
        QTest::newRow("as written") << "2.5" << "2.50";
        // 1E39 is above the largest Single, about 3.4E38. The script still plays and the title
        // page shows zero, with no message.
        QTest::newRow("beyond a Single") << "1E39" << "0.00";
        QTest::newRow("beyond a Single, negative") << "-1E39" << "0.00";
        // The leading number is used and the rest dropped, whereas a version with no leading
        // number, such as "new" in corruptInside_data(), is refused.
        QTest::newRow("trailing text") << "3x" << "3.00";
    }
    void versionOnTheTitlePage()
    {
        QFETCH(QString, version);
        QFETCH(QString, shown);
        PlayerFixture f;
        const QString path = f.writeTutorial(QStringLiteral("V.TSF"),
                                             "[Tutorial]\r\nName=N\r\nVersion=" + version.toLatin1() +
                                                 "\r\nAuthor=B\r\n[Section 1]\r\nName=A\r\n[Section 1 - Page 1]\r\nT1=x;1;2;\r\n");
        QString line;
        // A step that returns false is tried again later, so this one waits until the title page
        // is up as a modal window. The lines have to be read there, while f.play() is still
        // running.
        Driver d({[&] {
                      if (!QApplication::activeModalWidget()) return false;
                      line = Tutorial().TitlePageLines().value(1).first + Tutorial().TitlePageLines().value(1).second;
                      return true;
                  },
                  Driver::menu(-1, "cmdQuit")});
        f.play(QStringLiteral("[T]") + path + QStringLiteral("[/T]"));
        QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(f.messageTexts().join('\n')));
        QCOMPARE(line, QStringLiteral("Tutorial Version: ") + shown);
    }

    void sectionWithinTheCountIsPlayedAloneThenTheEnd()
    {
        PlayerFixture f;
        const QString path = f.writeTutorial(QStringLiteral("T.TSF"));
        // Section 2 is the last of two, so it is within the count and no menu appears. With no
        // menu to go back to, cmdMainMenu finishes the run.
        Driver d({d.note(captions), d.note([] { return PageWindow()->windowTitle(); }), Driver::click("cmdMainMenu")});
        f.play(QStringLiteral("[T]") + path + QStringLiteral("[/T] [S]2[/S]"));
        QCOMPARE(d.log, (QStringList{QStringLiteral("&Finish|&Quit|&Next >>"), QStringLiteral("Coachpad - Orbits: Views")}));
        QVERIFY(f.dialogs.messages.isEmpty());
        QVERIFY(f.end.ended());
        // The working copy does not outlive a single-section run.
        QCOMPARE(f.leftInProgramFolder(), QStringList());
    }

    void sectionBeyondTheCountShowsTheMenu()
    {
        PlayerFixture f;
        const QString path = f.writeTutorial(QStringLiteral("T.TSF"));
        QStringList listed;
        // The menu exists only while f.play() runs, so its entries are copied out within the step
        // and compared afterwards.
        Driver d({[&] {
                      QWidget* m = QApplication::activeModalWidget();
                      if (!m) return false;
                      auto* list = m->findChild<QListWidget*>(QStringLiteral("lstSections"));
                      for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
                      return true;
                  },
                  Driver::menu(-1, "cmdQuit")});
        f.play(QStringLiteral("[T]") + path + QStringLiteral("[/T] [S]3[/S]"));
        QCOMPARE(listed, (QStringList{QStringLiteral("Kepler"), QStringLiteral("Views")}));
        QCOMPARE(PageWindow()->cmdMainMenu->text(), QStringLiteral("&Main Menu"));
        QCOMPARE(PageWindow()->windowTitle(), QStringLiteral("Coachpad - Orbits"));
        QVERIFY(f.end.ended());
        QCOMPARE(f.leftInProgramFolder(), QStringList());
    }

    void leftoverCopiesGoButOnlyInTheProgramFolder()
    {
        PlayerFixture f;
        f.folder.write(QStringLiteral("TSF1A2B.TMP"), "old");
        const QString path = f.writeTutorial(QStringLiteral("T.TSF"));
        // The name fits the pattern of a leftover copy, but the file lies beside the script, where
        // the sweep must not reach.
        const QString beside = f.writeScript(QStringLiteral("TSF0001.TMP"), "not ours");
        Driver d({Driver::click("cmdMainMenu")});
        f.play(QStringLiteral("[T]") + path + QStringLiteral("[/T] [S]2[/S]"));
        QCOMPARE(f.leftInProgramFolder(), QStringList());
        QVERIFY(QFile::exists(beside));
    }

    void scriptFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("full path") << "/opt/set/TUTORIAL/ORBITARY.TSF" << "/opt/set/TUTORIAL/";
        QTest::newRow("backslashes") << "C:\\SET\\TUTORIAL\\DEMO.TSF" << "C:/SET/TUTORIAL/";
        // A name without a folder is taken from the current directory, and the result ends in a
        // slash like the others.
        QTest::newRow("bare name") << "DEMO.TSF" << QDir::currentPath() + QStringLiteral("/");
    }
    void scriptFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QCOMPARE(ScriptFolderOf(path), folder);
    }

    void scriptThatCannotBeCopiedIsReportedNotPlayedEmpty()
    {
        PlayerFixture f;
        const QString plain = f.writeScript(QStringLiteral("P.TSF"), identitySection() + twoSectionBody());
        // A program folder that takes no working copy (here: one that is gone).
        const QString gone = QDir(f.scripts.path()).filePath(QStringLiteral("gone"));
        // The folder is never created, so the working copy cannot be written. The script is sound
        // and plain, which leaves the copy as the only cause of the message. The path is put back
        // below.
        frame::platform::SetAppPath(gone);
        f.play(QStringLiteral("[T]") + plain + QStringLiteral("[/T] /NODECODE [S]1[/S]"));
        QCOMPARE(f.messageTexts(), QStringList{kCorrupt});
        QVERIFY(f.end.ended());
        frame::platform::SetAppPath(f.folder.path());
    }

    void decodingFailuresAreReported()
    {
        PlayerFixture f;
        const QString path = f.writeTutorial(QStringLiteral("T.TSF"));
        // UnscrambleFile() returns true on failure. An absent source and a target in an absent
        // folder both fail, and the folder is not created on the way.
        QVERIFY(UnscrambleFile(path + QStringLiteral(".missing"), f.folder.file(QStringLiteral("A.TMP"))));
        QVERIFY(UnscrambleFile(path, QDir(f.scripts.path()).filePath(QStringLiteral("no/such/folder/B.TMP"))));
        QVERIFY(!UnscrambleFile(path, f.folder.file(QStringLiteral("C.TMP"))));
        QFile c(f.folder.file(QStringLiteral("C.TMP")));
        QVERIFY(c.open(QIODevice::ReadOnly));
        // Decoding must give back the original byte for byte, line ends included.
        QCOMPARE(c.readAll(), identitySection() + twoSectionBody());
    }
};

QTEST_MAIN(TestScript)
#include "tst_script.moc"
