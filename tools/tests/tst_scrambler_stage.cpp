// The data file made at build time from a plain source, and the scrambler's commands.

#include "appinfo.h"
#include "frame_testing.h"
#include "scrambler.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using namespace frame;
using frame::testing::ScriptedDialogs;
using frame::testing::TempProgramFolder;

namespace {

// Section and file kind have to match those the fixture was built with. The section differs from
// the plain program name, so it is passed explicitly.
const QString kSection = QStringLiteral("Arrowlab - Tutorial");
const QString kFileID = QStringLiteral("Arrowlab Tutorial Data File");

// A file that cannot be opened gives an empty array, which the content checks below then reject.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Run {
    // Stays -1 unless the tool ended normally, so a crash or a timeout cannot pass for one of the
    // expected codes 0, 1 or 2.
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the built tool as a separate process and collects its exit code and both output streams. A
// tool that does not start or finish within 30 seconds gives the untouched Run.
Run scrambler(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(SCRAMBLER_TOOL), args);
    Run r;
    if (!p.waitForFinished(30000)) return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

}  // namespace

// Checks the scrambler from two sides: the frame's functions called in this process, and the
// command-line tool run as a child process. Files written by one side are read by the other. The
// child sets up its own program identity, so InitAppInfo here affects only the calls made in this
// process.
class TestScramblerStage : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ResetFrameState();
        InitAppInfo(Program::Arrowlab);
        frameState().FrameMode = FrameValidating;
    }
    void cleanup() { ResetFrameState(); }

    void builtFileValidatesAndHoldsTheSource()
    {
        ScriptedDialogs dialogs;
        TempProgramFolder folder;
        const QString built = QStringLiteral(FIXTURE_SCRAMBLED);
        QCOMPARE(ValidateDataFile(built, AppInfo().AppValidation, kSection, kFileID), int16_t(0));
        QVERIFY(dialogs.messages.isEmpty());

        // Header first, then the source byte for byte (its mixed line ends included).
        const QString plain = folder.file(QStringLiteral("PLAIN.TXT"));
        QCOMPARE(DecodeFileCopy(built, plain), false);
        const QByteArray decoded = bytesOf(plain);
        QVERIFY(decoded.startsWith("[Arrowlab - Tutorial]\r\nAppID=" + AppInfo().AppID.toLatin1() + "\r\n"));
        const QByteArray source = bytesOf(QStringLiteral(FIXTURE_PLAIN));
        // Makes sure the fixture really mixes both line ends; without that, the comparison below
        // would say nothing about their being kept.
        QVERIFY(source.contains("\r\n") && source.contains("direction.\n"));
        QVERIFY(decoded.endsWith("\r\nValidation=" + AppInfo().AppValidation.toLatin1() + "\r\n" + source));

        // Another program does not take it.
        InitAppInfo(Program::Orbitary);
        // AppInfo() now describes the other program, while section and file kind stay the same, so
        // the refusal comes from the program's identity or validation text alone.
        QCOMPARE(ValidateDataFile(built, AppInfo().AppValidation, kSection, kFileID), int16_t(-3));
    }

    void commands()
    {
        TempProgramFolder folder;
        const QString header = folder.file(QStringLiteral("HEADER.DAT"));
        const QStringList kind = {QStringLiteral("--section"), QStringLiteral("Orbitary"), QStringLiteral("--fileid"),
                                  QStringLiteral("Orbitary Planetary Data File")};

        // A scrambled header of another program, with a validation text given as bytes.
        Run r = scrambler(QStringList{"header", "orbitary", header, "--validation-hex", "a1b2c3"} + kind);
        QCOMPARE(r.code, 0);
        InitAppInfo(Program::Orbitary);
        ScriptedDialogs dialogs;
        QCOMPARE(ValidateDataFile(header, QString::fromLatin1("\xA1\xB2\xC3"), QStringLiteral("Orbitary"),
                                  QStringLiteral("Orbitary Planetary Data File")),
                 int16_t(0));

        r = scrambler(QStringList{"validate", "orbitary", header, "--validation-hex", "a1b2c3"} + kind);
        QCOMPARE(r.code, 0);
        r = scrambler(QStringList{"validate", "orbitary", header} + kind);  // the program's own validation
        // Without the option the tool falls back on the text expected for this file kind, which is
        // not the one written above.
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains("is corrupt."));

        // Decoding for inspection, to a file or to standard output.
        const QString plain = folder.file(QStringLiteral("HEADER.TXT"));
        QCOMPARE(scrambler({"decode", header, plain}).code, 0);
        QVERIFY(bytesOf(plain).startsWith("[Orbitary]\r\nAppID=" + AppInfo().AppID.toLatin1() + "\r\nAppName=Orbitary\r\n"
                                          "AppVersion=2.0\r\n"));
        r = scrambler({"decode", header});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, bytesOf(plain));

        // Encoding the plain form gives the scrambled file back.
        const QString again = folder.file(QStringLiteral("AGAIN.DAT"));
        QCOMPARE(scrambler({"encode", plain, again}).code, 0);
        // Equality to the byte shows that scrambling depends on the content alone, with nothing
        // random or taken from the time of the run.
        QCOMPARE(bytesOf(again), bytesOf(header));
    }

    void refusals()
    {
        TempProgramFolder folder;
        const QString out = folder.file(QStringLiteral("OUT.DAT"));
        QCOMPARE(scrambler({"build", "nosuchprogram", QStringLiteral(FIXTURE_PLAIN), out, "--fileid", "x"}).code, 1);
        QCOMPARE(scrambler({"build", "arrowlab", QStringLiteral(FIXTURE_PLAIN), out}).code, 1);  // no file kind
        // Program and file kind are acceptable here, so the run gets as far as reading the source
        // and stops there.
        QCOMPARE(scrambler({"build", "arrowlab", folder.file(QStringLiteral("gone.txt")), out, "--fileid", "x"}).code, 1);
        QCOMPARE(scrambler({"header", "arrowlab", out, "--fileid", "x", "--validation-hex", "xyz"}).code, 1);
        // An unknown command is wrong usage and gives 2; the refusals above had a known command
        // and give 1.
        QCOMPARE(scrambler({"frobnicate"}).code, 2);
        // None of the refused build and header calls may leave a target behind, not even an empty
        // one.
        QVERIFY(!QFile::exists(out));
        QCOMPARE(scrambler({"decode", folder.file(QStringLiteral("gone.dat")), out}).code, 1);
    }
};

QTEST_GUILESS_MAIN(TestScramblerStage)
#include "tst_scrambler_stage.moc"
