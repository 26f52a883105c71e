// Profile files: reading, writing in place, deleting, the code page's byte path and the cache.

#include "frame_testing.h"
#include "inifile.h"
#include "platform/codepage.h"
#include "platform/profile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTest>

using namespace frame;
using frame::testing::TempProgramFolder;

namespace {

// Reads without text mode, so line ends are compared exactly as they are on disk. A missing file
// gives the same empty result as an empty one, so tests that care use QFile::exists.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A settings file with the shapes the programs' files have: odd spacing, comments,
// quotes, duplicates, and both line ends.
const QByteArray kSample =
    "key0=outside any section\r\n"
    "[Options]\r\n"
    "Speed=5\r\n"
    "  Run Slow \t=\t yes please \t\r\n"
    "Empty=\r\n"
    "Blank=   \r\n"
    "Colour=255,0,0\r\n"
    "Path=C:\\SET\\DATA\\\r\n"
    "Double=\"  quoted  \"\r\n"
    "Single='quoted'\r\n"
    "Mixed='quoted\"\r\n"
    "Nested=\"\"two\"\"\r\n"
    "Lonely=\"\r\n"
    "Inner=a \"b\" c\r\n"
    "Equals=a=b=c\r\n"
    "Speed=6\r\n"
    ";Comment=not a key\r\n"
    "no equals sign here\r\n"
    "Nbsp=\xA0x\x85\r\n"
    "\r\n"
    "[ Spaced Section ]\n"
    "Unix=lf line\n"
    "[options]\r\n"
    "Later=in the second Options\r\n";

}  // namespace

// Each test works in its own TempProgramFolder: it puts bytes into a file, goes through the
// ReadIni and WriteIni functions or the platform functions with the same job, and compares values
// or raw bytes. A parsed copy of a file is cached between calls. Tests that must see the disk
// therefore flush first, and others check that the cache notices a change without a flush.
class TestProfile : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, since the cache is shared by all of them.
    void cleanup() { platform::FlushProfileFile(QString()); }

    void readString_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        // ERR is the default that readString passes, so in this column it means not found. A key
        // that is present without a value gives an empty text instead.
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain") << "Options" << "Speed" << "5";
        QTest::newRow("names in other case") << "OPTIONS" << "sPEED" << "5";
        QTest::newRow("blanks and tabs around name and value") << "Options" << "Run Slow" << "yes please";
        // The names given by the caller are trimmed just like those in the file.
        QTest::newRow("caller's name with blanks") << " Options\t" << "  Run Slow" << "yes please";
        QTest::newRow("present but empty") << "Options" << "Empty" << "";
        QTest::newRow("only blanks") << "Options" << "Blank" << "";
        QTest::newRow("commas stay one value") << "Options" << "Colour" << "255,0,0";
        QTest::newRow("backslashes stay") << "Options" << "Path" << "C:\\SET\\DATA\\";
        QTest::newRow("double quotes removed, inside kept") << "Options" << "Double" << "  quoted  ";
        QTest::newRow("single quotes removed") << "Options" << "Single" << "quoted";
        // The value opens with a single quote and closes with a double one, which is no pair, so
        // both stay.
        QTest::newRow("unmatched quotes kept") << "Options" << "Mixed" << "'quoted\"";
        // Only the outer pair goes: two quotes on either side become one.
        QTest::newRow("one pair only") << "Options" << "Nested" << "\"two\"";
        // The one character is both first and last in the value but cannot pair with itself.
        QTest::newRow("a lone quote kept") << "Options" << "Lonely" << "\"";
        QTest::newRow("quotes inside kept") << "Options" << "Inner" << "a \"b\" c";
        QTest::newRow("value holds equals signs") << "Options" << "Equals" << "a=b=c";
        QTest::newRow("first duplicate key wins") << "Options" << "Speed" << "5";
        // The lookup stays in the first section of that name. Later stands under the second
        // [options], and the two are not merged.
        QTest::newRow("first duplicate section wins") << "Options" << "Later" << "ERR";
        QTest::newRow("comment is no key") << "Options" << ";Comment" << "ERR";
        QTest::newRow("line without equals is no key") << "Options" << "no equals sign here" << "ERR";
        // Byte A0 is a no-break space, which a general Unicode trim would remove. Only blanks and
        // tabs may go, so it stays in front of the x, and byte 85 is read as an ellipsis.
        QTest::newRow("only blanks and tabs trimmed") << "Options" << "Nbsp" << QStringLiteral("\u00A0x\u2026");
        // The blanks inside the brackets are not part of the name. The lines of this section also
        // end in a bare line feed.
        QTest::newRow("section name with blanks") << "Spaced Section" << "Unix" << "lf line";
        // An empty section name does not reach the keys that stand before the first header.
        QTest::newRow("key outside sections") << "" << "key0" << "ERR";
        QTest::newRow("missing key") << "Options" << "Nothing" << "ERR";
        QTest::newRow("missing section") << "Nowhere" << "Speed" << "ERR";
    }

    void readString()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        TempProgramFolder folder;
        const QString file = folder.write(QStringLiteral("SAMPLE.INI"), kSample);
        QCOMPARE(ReadIniString(section, key, QStringLiteral("ERR"), file), expected);
    }

    void missingFileGivesDefaults()
    {
        TempProgramFolder folder;
        // This only builds the path; nothing is written to it, and the last check makes sure that
        // reading did not create the file.
        const QString file = folder.file(QStringLiteral("NONE.INI"));
        QCOMPARE(ReadIniString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("ERR"), file),
                 QStringLiteral("ERR"));
        QCOMPARE(ReadIniInt(QStringLiteral("A"), QStringLiteral("B"), -7, file), -7);
        QVERIFY(platform::ReadProfileSectionKeys(QStringLiteral("A"), file).isEmpty());
        QVERIFY(!QFile::exists(file));
    }

    void readInt_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("number") << QByteArray("42") << 42;
        QTest::newRow("negative") << QByteArray("-17") << -17;
        QTest::newRow("plus sign") << QByteArray("+8") << 8;
        QTest::newRow("leading number only") << QByteArray("12abc") << 12;
        QTest::newRow("decimal point ends it") << QByteArray("3.9") << 3;
        // The quotes are taken off before the number is read.
        QTest::newRow("quoted") << QByteArray("'7'") << 7;
        // A key that is present but holds no number gives 0; the default of 99 is for a missing
        // key only.
        QTest::newRow("not a number") << QByteArray("abc") << 0;
        QTest::newRow("sign alone") << QByteArray("-") << 0;
        QTest::newRow("empty") << QByteArray("") << 0;
        // 4294967297 is 2 to the power of 32 plus 1, and only the low 32 bits are kept, which
        // leaves 1.
        QTest::newRow("wraps at 32 bits") << QByteArray("4294967297") << 1;
    }

    void readInt()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, expected);
        TempProgramFolder folder;
        const QString file = folder.write(QStringLiteral("N.INI"), "[S]\r\nk=" + value + "\r\n");
        QCOMPARE(ReadIniInt(QStringLiteral("S"), QStringLiteral("k"), 99, file), expected);
        QCOMPARE(ReadIniInt(QStringLiteral("S"), QStringLiteral("missing"), 99, file), 99);
    }

    void longValuesAreCut()
    {
        TempProgramFolder folder;
        const QByteArray longValue(3000, 'v');
        const QString file = folder.write(QStringLiteral("L.INI"), "[S]\r\nk=" + longValue + "\r\n");
        // The value of 3000 characters is cut to its first 2047, without an error.
        QCOMPARE(ReadIniString(QStringLiteral("S"), QStringLiteral("k"), QString(), file), QString(2047, QLatin1Char('v')));
        // The limit holds for a default that is handed back as well, not only for text from the
        // file.
        QCOMPARE(ReadIniString(QStringLiteral("S"), QStringLiteral("x"), QString::fromLatin1(longValue), file).size(), 2047);
    }

    void fileNameInAnyCase()
    {
        TempProgramFolder folder;
        folder.write(QStringLiteral("SETTINGS.INI"), "[S]\nk=v\n");
        // The path has a backslash before the file name and the name in the wrong case; both must
        // still lead to SETTINGS.INI.
        const QString asWritten = folder.path() + QStringLiteral("\\settings.ini");
        QCOMPARE(ReadIniString(QStringLiteral("S"), QStringLiteral("k"), QString(), asWritten), QStringLiteral("v"));
        WriteIniString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("w"), asWritten);
        // On a file system that tells case apart, a write under the name as given would create a
        // second file and leave the real one stale.
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("settings.ini"))));
        QCOMPARE(bytesOf(folder.file(QStringLiteral("SETTINGS.INI"))), QByteArray("[S]\nk=w\n"));
    }

    void write_data()
    {
        QTest::addColumn<QByteArray>("before");  // "-" for no file
        QTest::addColumn<QString>("op");         // set, deleteKey or deleteSection
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");  // "-" for no file

        // Mixes line ends, odd spacing, bytes above 7F and a last line without an end. A write
        // that rebuilt the whole file instead of touching one line would change some of these and
        // fail the byte comparison.
        const QByteArray file = "; settings\r\n"
                                "[A]\r\n"
                                "  One = 1 \r\n"
                                "Two=2\n"
                                "\r\n"
                                "[B]\r\n"
                                "Three=\xE9\xA0\r\n"
                                "\r\n"
                                "[C]\r\n"
                                "Four=4";

        // The key keeps the spelling from the file although the caller wrote it in lower case, and
        // the line keeps its bare line feed.
        QTest::newRow("replace in place") << file << "set" << "A" << "two" << "22"
                                          << QByteArray("; settings\r\n[A]\r\n  One = 1 \r\nTwo=22\n\r\n[B]\r\n"
                                                        "Three=\xE9\xA0\r\n\r\n[C]\r\nFour=4");
        // The changed line is written afresh without its blanks. The name is still One, as in the
        // file, not the caller's ONE.
        QTest::newRow("replace a spaced key") << file << "set" << "a" << "ONE" << "x"
                                              << QByteArray("; settings\r\n[A]\r\nOne=x\r\nTwo=2\n\r\n[B]\r\n"
                                                            "Three=\xE9\xA0\r\n\r\n[C]\r\nFour=4");
        // The new value equals the old one, so not a byte may change, not even the missing last
        // line end.
        QTest::newRow("same value leaves the file") << file << "set" << "A" << "Two" << "2" << file;
        // The key goes after the last line with text in it and before the blank line, so the gap
        // between the sections is kept.
        QTest::newRow("new key ends its section") << file << "set" << "B" << "New" << "n"
                                                  << QByteArray("; settings\r\n[A]\r\n  One = 1 \r\nTwo=2\n\r\n[B]\r\n"
                                                                "Three=\xE9\xA0\r\nNew=n\r\n\r\n[C]\r\nFour=4");
        // The last line first gets the line end it lacked; otherwise the new key would run on from
        // Four=4.
        QTest::newRow("new key after a last line without line end")
            << file << "set" << "c" << "Five" << "5"
            << QByteArray("; settings\r\n[A]\r\n  One = 1 \r\nTwo=2\n\r\n[B]\r\nThree=\xE9\xA0\r\n\r\n[C]\r\n"
                          "Four=4\r\nFive=5\r\n");
        QTest::newRow("new section ends the file")
            << file << "set" << "D" << "Six" << "6"
            << QByteArray("; settings\r\n[A]\r\n  One = 1 \r\nTwo=2\n\r\n[B]\r\nThree=\xE9\xA0\r\n\r\n[C]\r\n"
                          "Four=4\r\n[D]\r\nSix=6\r\n");
        QTest::newRow("creates the file") << QByteArray("-") << "set" << "S" << "k" << "v"
                                          << QByteArray("[S]\r\nk=v\r\n");
        // An empty value writes the key with nothing after the equals sign. Deleting is asked for
        // differently, with std::nullopt as the value.
        QTest::newRow("empty value written") << QByteArray("[S]\r\n") << "set" << "S" << "k" << ""
                                             << QByteArray("[S]\r\nk=\r\n");
        QTest::newRow("delete a key") << file << "deleteKey" << "A" << "one" << ""
                                      << QByteArray("; settings\r\n[A]\r\nTwo=2\n\r\n[B]\r\n"
                                                    "Three=\xE9\xA0\r\n\r\n[C]\r\nFour=4");
        // Everything from the header up to the next header goes, including the blank line between
        // them.
        QTest::newRow("delete a section") << file << "deleteSection" << "b" << "" << ""
                                          << QByteArray("; settings\r\n[A]\r\n  One = 1 \r\nTwo=2\n\r\n[C]\r\nFour=4");
        QTest::newRow("delete a missing key") << file << "deleteKey" << "A" << "Nine" << "" << file;
        // Deleting from a missing file counts as done and must not create the file.
        QTest::newRow("delete in a missing file") << QByteArray("-") << "deleteSection" << "A" << "" << ""
                                                  << QByteArray("-");
        // As with reading, only the first section of that name is changed.
        QTest::newRow("first of duplicate sections")
            << QByteArray("[S]\nk=1\n[S]\nk=2\n") << "set" << "s" << "k" << "3" << QByteArray("[S]\nk=3\n[S]\nk=2\n");
    }

    void write()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, op);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);

        TempProgramFolder folder;
        const QString file = folder.file(QStringLiteral("W.INI"));
        if (before != "-") folder.write(QStringLiteral("W.INI"), before);
        // Read first, so that the write goes through a cached copy.
        ReadIniString(section, key, QString(), file);

        bool written = false;
        if (op == QLatin1String("set"))
            written = platform::WriteProfileString(section, key, value, file);
        else if (op == QLatin1String("deleteKey"))
            written = platform::WriteProfileString(section, key, std::nullopt, file);
        else
            written = platform::WriteProfileString(section, std::nullopt, std::nullopt, file);
        // True is expected for every row, including those where there was nothing to change or
        // delete.
        QVERIFY(written);

        if (after == "-") {
            QVERIFY(!QFile::exists(file));
        } else {
            QCOMPARE(bytesOf(file), after);
        }
        // Reads back through the cache, which must agree with the bytes just checked on disk.
        if (op == QLatin1String("set")) {
            QCOMPARE(ReadIniString(section, key, QStringLiteral("ERR"), file), value);
        } else if (op == QLatin1String("deleteKey")) {
            QCOMPARE(ReadIniString(section, key, QStringLiteral("ERR"), file), QStringLiteral("ERR"));
        } else {
            QVERIFY(platform::ReadProfileSectionKeys(section, file).isEmpty());
        }
    }

    void everyByteSurvives()
    {
        // Every byte but the line end itself; blanks, tabs and quotes sit inside the value,
        // where they are not trimmed.
        QByteArray bytes;
        // Starts at 1, so with the line feed left out as well, 254 bytes are tried. A carriage
        // return is among them: in the middle of a value it does not end the line.
        for (int b = 1; b <= 255; ++b) {
            if (b != '\n') bytes += static_cast<char>(b);
        }
        const QString value = QLatin1Char('x') + platform::FromAnsi(bytes) + QLatin1Char('x');
        TempProgramFolder folder;
        const QString file = folder.file(QStringLiteral("BYTES.INI"));
        WriteIniString(QStringLiteral("S"), QStringLiteral("k"), value, file);
        QCOMPARE(bytesOf(file), "[S]\r\nk=x" + bytes + "x\r\n");
        // Without the flush the value could come from the cached copy, and the way back from bytes
        // to text would go untested.
        FlushIniFile(file);
        QCOMPARE(ReadIniString(QStringLiteral("S"), QStringLiteral("k"), QString(), file), value);
    }

    void textsCrossInTheCodePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readBack");
        const QString euro = QStringLiteral("5 \u20AC");
        // The euro sign is one byte, 80, in this code page, although its code point is U+20AC.
        QTest::newRow("euro sign") << euro << QByteArray("5 \x80") << euro;
        const QString quoted = QStringLiteral("\u201CRun\u201D \u2018slow\u2019 \u2013 \u2026");
        QTest::newRow("curly quotes, dash, ellipsis")
            << quoted << QByteArray("\x93Run\x94 \x91slow\x92 \x96 \x85") << quoted;
        const QString latin = QStringLiteral("caf\u00E9 \u00A9 \u00FF");
        QTest::newRow("Latin-1 letters") << latin << QByteArray("caf\xE9 \xA9 \xFF") << latin;
        // These bytes have no character assigned. They cross as the code points of the same
        // number, so nothing is lost on the way out and back.
        const QString unassigned = QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
        QTest::newRow("the five unassigned bytes") << unassigned << QByteArray("\x81\x8D\x8F\x90\x9D") << unassigned;
        // Omega has no byte here. Neither has U+0080, because byte 80 already stands for the euro
        // sign. Each is written as a question mark, and the original cannot be read back.
        QTest::newRow("not in the code page") << QStringLiteral("\u03A9 \u0080") << QByteArray("? ?") << QStringLiteral("? ?");
    }

    void textsCrossInTheCodePage()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readBack);
        TempProgramFolder folder;
        const QString file = folder.file(QStringLiteral("TEXT.INI"));
        WriteIniString(QStringLiteral("Main"), QStringLiteral("ExDescription"), text, file);
        QCOMPARE(bytesOf(file), "[Main]\r\nExDescription=" + bytes + "\r\n");
        FlushIniFile(file);
        QCOMPARE(ReadIniString(QStringLiteral("Main"), QStringLiteral("ExDescription"), QString(), file), readBack);
        // A key named in the code page is found in any case.
        WriteIniString(QStringLiteral("\u0160tart"), QStringLiteral("k"), QStringLiteral("v"), file);
        // The section is asked for with a small s with caron where the file has the capital, so
        // ignoring case has to work beyond the ASCII letters.
        QCOMPARE(ReadIniString(QStringLiteral("\u0161TART"), QStringLiteral("K"), QString(), file), QStringLiteral("v"));
    }

    void sectionKeys()
    {
        TempProgramFolder folder;
        const QString file = folder.write(QStringLiteral("SAMPLE.INI"), kSample);
        // Names come in file order and in the file's spelling. Speed is listed once despite its
        // duplicate. The comment, the line without an equals sign and the key of the second
        // [options] do not appear.
        QCOMPARE(platform::ReadProfileSectionKeys(QStringLiteral("options"), file),
                 QStringList({"Speed", "Run Slow", "Empty", "Blank", "Colour", "Path", "Double", "Single", "Mixed",
                              "Nested", "Lonely", "Inner", "Equals", "Nbsp"}));
    }

    void readsParseOnceUntilTheFileChanges()
    {
        TempProgramFolder folder;
        QByteArray text = "[S]\r\n";
        for (int i = 0; i < 500; ++i) text += "k" + QByteArray::number(i) + "=" + QByteArray::number(i * 3) + "\r\n";
        const QString file = folder.write(QStringLiteral("BIG.INI"), text);

        // The counter runs on across tests, so only differences from this value mean anything.
        const int64_t before = platform::ProfileParseCount();
        for (int i = 0; i < 500; ++i)
            QCOMPARE(ReadIniInt(QStringLiteral("S"), QStringLiteral("K%1").arg(i), -1, file), i * 3);
        // All 500 reads, each with a capital K where the file has a small one, share a single
        // parse.
        QCOMPARE(platform::ProfileParseCount() - before, 1);

        // Our own writes keep the cached copy current.
        WriteIniString(QStringLiteral("S"), QStringLiteral("k1"), QStringLiteral("new"), file);
        QCOMPARE(ReadIniString(QStringLiteral("S"), QStringLiteral("k1"), QString(), file), QStringLiteral("new"));
        // Still one parse in all: the write brought the cached copy up to date and did not force
        // the file to be read again.
        QCOMPARE(platform::ProfileParseCount() - before, 1);

        // Written by other means: seen without a flush.
        folder.write(QStringLiteral("BIG.INI"), "[S]\nk1=other\n");
        QCOMPARE(ReadIniString(QStringLiteral("S"), QStringLiteral("k1"), QString(), file), QStringLiteral("other"));
        // The new content has no k2, so a value here would have to come from the old copy.
        QCOMPARE(ReadIniString(QStringLiteral("S"), QStringLiteral("k2"), QStringLiteral("ERR"), file), QStringLiteral("ERR"));

        // Replaced by a new file of the same size, as an atomic save does.
        QSaveFile save(file);
        // QSaveFile writes to a temporary file and renames it over the target on commit. Size and
        // name stay the same while the file behind them is another one, so comparing sizes would
        // not be enough to notice.
        QVERIFY(save.open(QIODevice::WriteOnly));
        save.write("[S]\nk1=OTHER\n");
        QVERIFY(save.commit());
        QCOMPARE(ReadIniString(QStringLiteral("S"), QStringLiteral("k1"), QString(), file), QStringLiteral("OTHER"));

        // Removed: defaults again.
        QFile::remove(file);
        // The cached copy must not outlive the file it was read from.
        QCOMPARE(ReadIniString(QStringLiteral("S"), QStringLiteral("k1"), QStringLiteral("ERR"), file), QStringLiteral("ERR"));

        // Renamed away.
        folder.write(QStringLiteral("BIG.INI"), "[S]\nk1=last\n");
        QCOMPARE(ReadIniString(QStringLiteral("S"), QStringLiteral("k1"), QString(), file), QStringLiteral("last"));
        QVERIFY(QFile::rename(file, folder.file(QStringLiteral("OLD.INI"))));
        // The file is gone from this name, so the write has to start a new one. Using the cached
        // copy would bring k1=last back into it.
        QVERIFY(platform::WriteProfileString(QStringLiteral("S"), QStringLiteral("k2"), QStringLiteral("v"), file));
        QCOMPARE(bytesOf(file), QByteArray("[S]\r\nk2=v\r\n"));
        // The renamed file must not receive the write, although its content was cached under the
        // old name.
        QCOMPARE(bytesOf(folder.file(QStringLiteral("OLD.INI"))), QByteArray("[S]\nk1=last\n"));
    }

    void flushRereadsAFileRewrittenInPlace()
    {
        TempProgramFolder folder;
        const QString file = folder.write(QStringLiteral("F.INI"), "[S]\nk=aaa\n");
        QCOMPARE(ReadIniString(QStringLiteral("S"), QStringLiteral("k"), QString(), file), QStringLiteral("aaa"));
        folder.write(QStringLiteral("F.INI"), "[S]\nk=bbb\n");  // same size, same file
        // The size and the file are unchanged and the two writes are close together, so the change
        // may not be noticed from outside; the flush forces a new read.
        FlushIniFile(file);
        QCOMPARE(ReadIniString(QStringLiteral("S"), QStringLiteral("k"), QString(), file), QStringLiteral("bbb"));
    }

    void writeFailuresAreSilent()
    {
        TempProgramFolder folder;
        const QString file = folder.file(QStringLiteral("no/such/folder/X.INI"));
        WriteIniString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"), file);
        // The same failure that WriteIniString passes over without a word is reported here as
        // false.
        QVERIFY(!platform::WriteProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"), file));
        // A failed write must not leave its value in the cache, where this read would find it.
        QCOMPARE(ReadIniString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("ERR"), file), QStringLiteral("ERR"));
        // A folder in place of the file is neither read nor replaced.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("D.INI")));
        QVERIFY(!platform::WriteProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"),
                                              folder.file(QStringLiteral("D.INI"))));
        QVERIFY(QFileInfo(folder.file(QStringLiteral("D.INI"))).isDir());
    }
};

// No widgets are used, so the tests run on a QCoreApplication and need no display.
QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
