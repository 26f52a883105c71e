// Scrambled data files: the byte-for-byte copies, the header writer and the header check.

#include "appinfo.h"
#include "frame_testing.h"
#include "inifile.h"
#include "numbers.h"
#include "platform/profile.h"
#include "platform/windows.h"
#include "scrambler.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace frame;
using frame::testing::ScriptedDialogs;
using frame::testing::TempProgramFolder;

namespace {

// Section and file ID of the tutorial data file. They go into the header through
// WriteValidationHeader and are given again to ValidateDataFile, so a test makes the two disagree
// by changing one side only.
const QString kSection = QStringLiteral("Arrowlab - Tutorial");
const QString kFileID = QStringLiteral("Arrowlab Tutorial Data File");
// Both message tails start with a space because the expected prompt is the path exactly as passed
// to the check, with the tail appended.
const QString kMissing = QStringLiteral(" is missing. You may have to re-run this application's setup program.");
const QString kCorrupt = QStringLiteral(" is corrupt. You may have to re-run this application's setup program.");

// Gives an empty array both for an empty file and for one that cannot be opened. A test that must
// tell the two apart checks QFile::exists as well, as copyFailures does.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Scrambles in memory, byte by byte, so the length stays the same and any run of plain bytes can
// be found again by encoding that run. The cast to uint8_t keeps bytes from 128 up from turning
// negative where char is signed.
QByteArray encoded(QByteArray bytes)
{
    for (char& c : bytes) c = static_cast<char>(FileScrambler::EncodeChar(static_cast<uint8_t>(c)));
    return bytes;
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated. The array may
// start uninitialized because the loop overwrites all n bytes.
QByteArray randomBytes(qsizetype n, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(n, Qt::Uninitialized);
    for (char& c : bytes) c = static_cast<char>(random.bounded(256));
    return bytes;
}

// Makes 266 bytes: each of the 256 values once, nine bytes of mixed line ends and doubled 0x1A,
// and a closing zero. A copy that translated line ends, stopped at an end mark or treated the data
// as a C string would change or shorten them.
QByteArray allBytesWithLineEnds()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    bytes += QByteArray("\r\n\n\r\x1A\x1A\r\r\n", 9);
    bytes += '\0';
    return bytes;
}

// The plain header of the running program followed by a page section, as a data file
// holds it after decoding.
QByteArray plainDataFile(const TempProgramFolder& folder, const QString& section = kSection,
                         const QString& fileID = kFileID)
{
    const QString header = folder.file(QStringLiteral("header.txt"));
    // The header takes its App values from the AppInfo record, so InitAppInfo must have run for
    // the wanted program first. The last argument, false, leaves the text unscrambled.
    WriteValidationHeader(header, section, AppInfo().AppValidation, fileID, false);
    const QByteArray bytes = bytesOf(header) + "[T1S1]\r\nText=First page\r\n";
    QFile::remove(header);
    platform::FlushProfileFile(header);
    return bytes;
}

// The plain data file with one header key replaced (or removed when value is "-").
QByteArray plainWithKey(const TempProgramFolder& folder, const QString& key, const QString& value)
{
    const QString plain = folder.write(QStringLiteral("plain.txt"), plainDataFile(folder));
    // The "-" marker becomes std::nullopt, which removes the key. An empty string would be a value
    // and not a removal.
    if (value == QLatin1String("-"))
        platform::WriteProfileString(kSection, key, std::nullopt, plain);
    else
        WriteIniString(kSection, key, value, plain);
    const QByteArray bytes = bytesOf(plain);
    QFile::remove(plain);
    platform::FlushProfileFile(plain);
    return bytes;
}

}  // namespace

// Most checks follow one path: a plain header is built for the current program, one detail is
// changed, the bytes are scrambled with encoded, and ValidateDataFile judges the file. It answers
// 0 for an accepted file, -2 when there is no such file and -3 when the contents are refused.
// ScriptedDialogs records the messages, so the tests can compare their number and text with the
// result.
class TestScrambler : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again for each data row, but after the
    // matching _data function. Data functions therefore cannot count on the AppInfo record being
    // filled here.
    void init()
    {
        // The reset comes first so that it cannot undo the program record and the frame mode set
        // after it.
        ResetFrameState();
        InitAppInfo(Program::Arrowlab);
        frameState().FrameMode = FrameValidating;  // as the callers of the check set it
    }

    void cleanup()
    {
        ResetFrameState();
        platform::FlushProfileFile(QString());
    }

    // The random row has an odd length, 200'003, so it cannot be a whole number of buffers of any
    // even size. The last read is then a partial one, and the empty row covers a copy with nothing
    // to read.
    void copiesGiveBackTheSameBytes_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("every byte, line ends and end marks") << allBytesWithLineEnds();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("several buffers of random bytes") << randomBytes(200'003, 7);
    }

    // Goes round in both orders, decode then encode and encode then decode. With every byte value
    // in the first row, this shows that the two mappings undo each other whichever is applied
    // first. The copies return false on success.
    void copiesGiveBackTheSameBytes()
    {
        QFETCH(QByteArray, plain);
        frameState().FrameMode = FrameRunning;  // progress shown
        TempProgramFolder folder;
        const QString source = folder.write(QStringLiteral("source.bin"), plain);
        const QString decoded = folder.file(QStringLiteral("decoded.bin"));
        const QString encodedBack = folder.file(QStringLiteral("encoded.bin"));
        const QString encodedFirst = folder.file(QStringLiteral("scrambled.bin"));
        const QString decodedBack = folder.file(QStringLiteral("plain.bin"));

        QCOMPARE(DecodeFileCopy(source, decoded), false);
        QCOMPARE(EncodeFileCopy(decoded, encodedBack), false);
        QCOMPARE(bytesOf(encodedBack), plain);

        QCOMPARE(EncodeFileCopy(source, encodedFirst), false);
        const QByteArray scrambled = bytesOf(encodedFirst);
        QCOMPARE(scrambled.size(), plain.size());
        QCOMPARE(DecodeFileCopy(encodedFirst, decodedBack), false);
        QCOMPARE(bytesOf(decodedBack), plain);

        // Plain bytes below 128 must not scramble to 0x1A, the Ctrl-Z that text-mode reading on
        // Windows takes as the end of a file. Bytes from 128 up are left out of this rule.
        for (qsizetype i = 0; i < plain.size(); ++i) {
            if (static_cast<uint8_t>(plain[i]) < 128) QVERIFY(scrambled[i] != '\x1A');
        }
        QCOMPARE(platform::CurrentScreenPointer(), platform::ScreenPointer::Default);
    }

    // Here true means that the copy failed. The cases are a source that cannot be opened, a target
    // that is the source itself, and a target in a folder that does not exist; the screen pointer
    // must be back to the default after them.
    void copyFailures()
    {
        TempProgramFolder folder;
        // A source that cannot be opened leaves an empty target.
        const QString target = folder.write(QStringLiteral("target.bin"), "old");
        QCOMPARE(DecodeFileCopy(folder.file(QStringLiteral("gone.bin")), target), true);
        // The existence check is needed because bytesOf would also give an empty array if the
        // target had been deleted.
        QVERIFY(QFile::exists(target));
        QCOMPARE(bytesOf(target), QByteArray());

        // Copying a file onto itself would lose it.
        const QString self = folder.write(QStringLiteral("self.bin"), "keep me");
        // The two names differ only in case, so the same-file test has to ignore case. It also has
        // to come before the target is opened for writing, which would empty the source.
        QCOMPARE(EncodeFileCopy(self, folder.file(QStringLiteral("SELF.BIN"))), true);
        QCOMPARE(bytesOf(self), QByteArray("keep me"));

        QCOMPARE(EncodeFileCopy(self, folder.file(QStringLiteral("no/folder/out.bin"))), true);
        QCOMPARE(platform::CurrentScreenPointer(), platform::ScreenPointer::Default);
    }

    // The format "0.0##" shows at least one decimal and at most three: 1 becomes 1.0 and 12.3456
    // rounds to 12.346. The single-precision 2.99 is about 2.99000001 as a double, and the limit
    // of three decimals hides the difference.
    void versionFormat_data()
    {
        QTest::addColumn<double>("version");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1") << 1.0 << "1.0";
        QTest::newRow("2") << 2.0 << "2.0";
        QTest::newRow("1.5") << 1.5 << "1.5";
        QTest::newRow("2.99") << 2.99 << "2.99";
        QTest::newRow("2.99 single") << static_cast<double>(2.99f) << "2.99";
        QTest::newRow("1.125") << 1.125 << "1.125";
        QTest::newRow("0.9") << 0.9 << "0.9";
        QTest::newRow("12.3456") << 12.3456 << "12.346";
    }

    void versionFormat()
    {
        QFETCH(double, version);
        QFETCH(QString, expected);
        QCOMPARE(FormatNumber(version, QStringLiteral("0.0##")), expected);
    }

    // Fixes the header to the byte: key order, CR LF line ends and one Latin-1 byte per character.
    // The same text is then expected in scrambled form, and that file must pass the check.
    void headerAsWritten()
    {
        TempProgramFolder folder;
        const AppInfoRecord& app = AppInfo();
        const QByteArray expected = "[Arrowlab - Tutorial]\r\n"
                                    "AppID=" + app.AppID.toLatin1() + "\r\n"
                                    "AppName=Arrowlab\r\n"
                                    "AppVersion=1.0\r\n"
                                    "AppAuthor=" + app.AppAuthor.toLatin1() + "\r\n"
                                    "AppDisclaimer=" + app.AppDisclaimer.toLatin1() + "\r\n"
                                    "FileID=Arrowlab Tutorial Data File\r\n"
                                    "Validation=" + app.AppValidation.toLatin1() + "\r\n";

        // A file already at the path is replaced, not added to.
        const QString plain = folder.write(QStringLiteral("HEADER.TXT"), "[Old]\r\nx=1\r\n");
        WriteValidationHeader(plain, kSection, app.AppValidation, kFileID, false);
        QCOMPARE(bytesOf(plain), expected);

        const QString scrambled = folder.file(QStringLiteral("HEADER.DAT"));
        WriteValidationHeader(scrambled, kSection, app.AppValidation, kFileID, true);
        QCOMPARE(bytesOf(scrambled), encoded(expected));
        // Writing a scrambled header leaves its plain text beside it in CRVALID.TMP, and this line
        // holds the writer to that.
        QCOMPARE(bytesOf(folder.file(QStringLiteral("CRVALID.TMP"))), expected);
        QCOMPARE(ValidateDataFile(scrambled, app.AppValidation, kSection, kFileID), int16_t(0));

        // Section and file ID come from the arguments, but the version comes from the AppInfo
        // record, so switching the program is enough to turn 1.0 into 2.0.
        InitAppInfo(Program::Orbitary);
        WriteValidationHeader(plain, QStringLiteral("Orbitary"), AppInfo().AppValidation,
                              QStringLiteral("Orbitary Planetary Data File"), false);
        QCOMPARE(ReadIniString(QStringLiteral("Orbitary"), QStringLiteral("AppVersion"), QString(), plain),
                 QStringLiteral("2.0"));
    }

    // The rows fit a range that starts at 1.0 and ends just below the next whole number after the
    // program's own version. For program 2.0, a file of 1.0 or 2.99 passes and 3 is refused; for
    // program 1.0, 1.5 passes and 2 is refused. Text that is no number, or no key at all, is
    // refused too.
    void version_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("expected");
        const int v1 = static_cast<int>(Program::Arrowlab), v2 = static_cast<int>(Program::Orbitary);
        QTest::newRow("1.5 in 1.0") << v1 << "1.5" << 0;
        QTest::newRow("1 in 1.0") << v1 << "1" << 0;
        QTest::newRow("2 in 1.0") << v1 << "2" << -3;
        QTest::newRow("0.9 in 1.0") << v1 << "0.9" << -3;
        QTest::newRow("2.99 in 2.0") << v2 << "2.99" << 0;
        QTest::newRow("1.0 in 2.0") << v2 << "1.0" << 0;
        QTest::newRow("3 in 2.0") << v2 << "3" << -3;
        QTest::newRow("not a number") << v1 << "one" << -3;
        QTest::newRow("missing") << v1 << "-" << -3;
    }

    void version()
    {
        QFETCH(int, program);
        QFETCH(QString, version);
        QFETCH(int, expected);
        // Must come before plainWithKey, which builds the header from the current record. The
        // other keys then match the program, and only AppVersion can decide the result.
        InitAppInfo(static_cast<Program>(program));
        ScriptedDialogs dialogs;
        TempProgramFolder folder;
        const QString data = folder.write(QStringLiteral("DATA.DAT"),
                                          encoded(plainWithKey(folder, QStringLiteral("AppVersion"), version)));
        QCOMPARE(int(ValidateDataFile(data, AppInfo().AppValidation, kSection, kFileID)), expected);
        QCOMPARE(dialogs.messages.size(), expected == 0 ? 0 : 1);
        if (expected != 0) QCOMPARE(dialogs.messages[0].prompt, data + kCorrupt);
    }

    // Each row changes a single key of an otherwise valid header. Values are compared with regard
    // to case and in full, so a disclaimer one character short fails. Quotes around a value are
    // dropped on reading, so the quoted file ID still passes. Values come from AppInfoValues
    // because the record is not yet filled when the rows are built.
    void headerKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");  // "-": key removed
        QTest::addColumn<int>("expected");
        QTest::newRow("FileID differs only in case") << "FileID" << "arrowlab tutorial data file" << -3;
        QTest::newRow("AppName differs only in case") << "AppName" << "ARROWLAB" << -3;
        QTest::newRow("AppID of another program") << "AppID" << AppInfoValues(Program::Orbitary).AppID << -3;
        QTest::newRow("AppAuthor") << "AppAuthor" << "Someone" << -3;
        QTest::newRow("AppDisclaimer cut") << "AppDisclaimer" << AppInfoValues(Program::Arrowlab).AppDisclaimer.chopped(1)
                                           << -3;
        QTest::newRow("Validation missing") << "Validation" << "-" << -3;
        // Swaps only the last character, so the length still matches and just the comparison of
        // contents can refuse it. 0xE9 fits in one Latin-1 byte and so reaches the file unchanged.
        QTest::newRow("Validation one character off")
            << "Validation" << AppInfoValues(Program::Arrowlab).AppValidation.chopped(1) + QChar(0xE9) << -3;
        QTest::newRow("FileID missing") << "FileID" << "-" << -3;
        QTest::newRow("quoted value is the same value") << "FileID" << "\"Arrowlab Tutorial Data File\"" << 0;
    }

    void headerKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, expected);
        ScriptedDialogs dialogs;
        TempProgramFolder folder;
        const QString data = folder.write(QStringLiteral("DATA.DAT"), encoded(plainWithKey(folder, key, value)));
        QCOMPARE(int(ValidateDataFile(data, AppInfo().AppValidation, kSection, kFileID)), expected);
        if (expected == 0) {
            QVERIFY(dialogs.messages.isEmpty());
        } else {
            QCOMPARE(dialogs.messages.size(), 1);
            QCOMPARE(dialogs.messages[0].prompt, data + kCorrupt);
        }
        // The working file VALIDATE.TMP has to be gone whether the header was accepted or refused.
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("VALIDATE.TMP"))));
    }

    // The section name is found in any case, unlike the key values. One valid file is then refused
    // twice, for a section it does not hold and for a validation text that differs from its own,
    // with one message each time.
    void validFileInAnySectionCase()
    {
        ScriptedDialogs dialogs;
        TempProgramFolder folder;
        const QString data = folder.write(QStringLiteral("DATA.DAT"), encoded(plainDataFile(folder)));
        QCOMPARE(ValidateDataFile(data, AppInfo().AppValidation, kSection.toUpper(), kFileID), int16_t(0));
        QCOMPARE(ValidateDataFile(data, AppInfo().AppValidation, QStringLiteral("Orbitary"), kFileID), int16_t(-3));
        QCOMPARE(ValidateDataFile(data, QStringLiteral("other"), kSection, kFileID), int16_t(-3));
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(QFile::exists(data));
    }

    void missingFile()
    {
        ScriptedDialogs dialogs;
        TempProgramFolder folder;
        // A leftover working file must be removed even though the check ends early with no data
        // file to read.
        const QString stale = folder.write(QStringLiteral("VALIDATE.TMP"), "left from before");
        const QString data = folder.path() + QStringLiteral("\\TUTORIAL\\TUTORIAL.DAT");
        QCOMPARE(ValidateDataFile(data, AppInfo().AppValidation, kSection, kFileID), int16_t(-2));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].prompt, data + kMissing);
        QCOMPARE(dialogs.messages[0].style, int(vbCritical));
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("Arrowlab"));
        QVERIFY(!QFile::exists(stale));

        // A folder is no data file either.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("DIR.DAT")));
        QCOMPARE(ValidateDataFile(folder.file(QStringLiteral("DIR.DAT")), AppInfo().AppValidation, kSection, kFileID),
                 int16_t(-2));
    }

    // The file is stored in capitals and asked for in small letters, so the lookup must ignore
    // case even on a file system that does not.
    void fileNameInAnyCase()
    {
        ScriptedDialogs dialogs;
        TempProgramFolder folder;
        folder.write(QStringLiteral("TUTORIAL.DAT"), encoded(plainDataFile(folder)));
        QCOMPARE(ValidateDataFile(folder.file(QStringLiteral("tutorial.dat")), AppInfo().AppValidation, kSection, kFileID),
                 int16_t(0));
    }

    // The truncated row carries only a flag, because its bytes depend on a header that can be
    // written only once init has filled the record. The test body builds them.
    void corruptFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("truncate");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("truncated") << QByteArray() << true;
        QTest::newRow("random bytes") << randomBytes(64 * 1024 + 5, 11) << false;
        QTest::newRow("one byte") << QByteArray("\x1A") << false;
        QTest::newRow("scrambled nonsense") << encoded(randomBytes(4096, 3)) << false;
    }

    void corruptFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, truncate);
        ScriptedDialogs dialogs;
        TempProgramFolder folder;
        if (truncate) {
            const QByteArray whole = encoded(plainDataFile(folder));
            // Cuts inside the last header value: 20 bytes are the 11 of "Validation=" and the
            // first 9 of its value. All earlier keys stay whole, so the check has to notice the
            // short value.
            bytes = whole.left(whole.indexOf(encoded("Validation=")) + 20);
        }
        const QString data = folder.write(QStringLiteral("DATA.DAT"), bytes);
        QCOMPARE(ValidateDataFile(data, AppInfo().AppValidation, kSection, kFileID), int16_t(-3));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].prompt, data + kCorrupt);
        QCOMPARE(dialogs.messages[0].style, int(vbCritical));
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("Arrowlab"));
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("VALIDATE.TMP"))));
        // The check works beside the data file and must leave its bytes as they were, even when it
        // refuses them.
        QCOMPARE(bytesOf(data), bytes);
    }

    // The fifth argument says that the file is already plain and is to be read without decoding.
    // Both forms hold the same header, so the refusals come only from reading one form as the
    // other.
    void alreadyPlain()
    {
        ScriptedDialogs dialogs;
        TempProgramFolder folder;
        const QByteArray plain = plainDataFile(folder);
        const QString plainFile = folder.write(QStringLiteral("PLAIN.DAT"), plain);
        const QString scrambledFile = folder.write(QStringLiteral("SCRAMBLED.DAT"), encoded(plain));

        QCOMPARE(ValidateDataFile(plainFile, AppInfo().AppValidation, kSection, kFileID, true), int16_t(0));
        QCOMPARE(bytesOf(plainFile), plain);
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("VALIDATE.TMP"))));

        // Each form read as the other is refused, and neither file is touched.
        QCOMPARE(ValidateDataFile(scrambledFile, AppInfo().AppValidation, kSection, kFileID, true), int16_t(-3));
        QCOMPARE(ValidateDataFile(plainFile, AppInfo().AppValidation, kSection, kFileID, false), int16_t(-3));
        QCOMPARE(dialogs.messages.size(), 2);
        QCOMPARE(bytesOf(scrambledFile), encoded(plain));
        QCOMPARE(bytesOf(plainFile), plain);
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would not be compiled in.
QTEST_MAIN(TestScrambler)
#include "tst_scrambler.moc"
