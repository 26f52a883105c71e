// File helpers: removing by name and pattern, temporary names, and the small utilities.

#include "appinfo.h"
#include "frame_testing.h"
#include "inifile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace frame;
using frame::testing::FakeClock;
using frame::testing::TempProgramFolder;

namespace {

QStringList sorted(QStringList names)
{
    // QString's operator< goes by character code, so upper-case names come before lower-case ones:
    // "TSF12.TMP" sorts ahead of "a.tmp". Expected lists written by hand must keep that order
    // wherever they aren't sorted first.
    std::sort(names.begin(), names.end());
    return names;
}

// Hidden files are listed too, so that a leftover can't escape the comparison.
QStringList filesIn(const QString& folder) { return sorted(QDir(folder).entryList(QDir::Files | QDir::Hidden)); }

// setPermissions replaces the whole set of permissions, so naming just the read flags takes the
// write permission away.
void makeReadOnly(const QString& path) { QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser); }

}  // namespace

class TestFiles : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. Tests here change global
    // state, such as the FrameEnding mode set in one of the pause tests, so the reset belongs here
    // and not at the end of a test body, which a failing check would skip.
    void cleanup() { ResetFrameState(); }

    void removeFile_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("readOnly");
        QTest::addColumn<QString>("path");  // relative to the folder
        QTest::addColumn<QStringList>("left");

        // No two names differ by case alone, so the set can be written on a file system that
        // ignores case as well. "a.tmpx" is the near miss: it goes if a pattern matches just the
        // start of a name.
        const QStringList some = {"TMP1A2B.TMP", "a.tmp", "a.tmpx", "b.txt", "TSF12.TMP", "tsf3.tmp", "x.TmP"};
        QTest::newRow("extension in any case") << some << QStringList() << "*.tmp"
                                               << QStringList({"a.tmpx", "b.txt"});
        // Takes "TSF12.TMP" and "tsf3.tmp". "TMP1A2B.TMP" shares the extension but not the prefix,
        // and stays.
        QTest::newRow("prefix pattern") << some << QStringList() << "TSF*.TMP"
                                        << QStringList({"TMP1A2B.TMP", "a.tmp", "a.tmpx", "b.txt", "x.TmP"});
        // The mark stands for exactly one character: "a.tmp" and "x.TmP" go, while "tsf3.tmp" has
        // four before the dot and stays.
        QTest::newRow("question mark") << some << QStringList() << "?.TMP"
                                       << QStringList({"TMP1A2B.TMP", "TSF12.TMP", "a.tmpx", "b.txt", "tsf3.tmp"});
        QTest::newRow("no match") << some << QStringList() << "*.dat" << sorted(some);
        // Read as a wildcard set, "[a].tmp" would match "a.tmp" and delete the wrong file.
        QTest::newRow("brackets are plain characters")
            << QStringList({"[a].tmp", "a.tmp"}) << QStringList() << "[a].tmp" << QStringList({"a.tmp"});
        QTest::newRow("one name in other case") << some << QStringList() << "B.TXT"
                                                << QStringList({"TMP1A2B.TMP", "TSF12.TMP", "a.tmp", "a.tmpx", "tsf3.tmp",
                                                                "x.TmP"});
        // The path is joined to the folder without a slash, so the backslash itself has to work as
        // the separator, and "A.TMP" has to find "a.tmp".
        QTest::newRow("backslashes") << QStringList({"a.tmp"}) << QStringList() << "\\A.TMP" << QStringList();
        // This row and the next fix a difference: a file named exactly is removed even when
        // read-only, but a pattern passes over read-only files.
        QTest::newRow("a read-only file by name") << QStringList({"r.tmp", "s.tmp"}) << QStringList({"r.tmp"}) << "r.tmp"
                                                  << QStringList({"s.tmp"});
        QTest::newRow("a pattern leaves read-only files")
            << QStringList({"r.tmp", "s.tmp"}) << QStringList({"r.tmp"}) << "*.tmp" << QStringList({"r.tmp"});
        QTest::newRow("missing file") << QStringList({"a.tmp"}) << QStringList() << "gone.tmp" << QStringList({"a.tmp"});
        QTest::newRow("missing folder") << QStringList({"a.tmp"}) << QStringList() << "nowhere/*.tmp"
                                        << QStringList({"a.tmp"});
        // The joined path is the folder with a trailing slash, which must not be taken as
        // "everything inside".
        QTest::newRow("folder name only") << QStringList({"a.tmp"}) << QStringList() << "" << QStringList({"a.tmp"});
    }

    void removeFile()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, readOnly);
        QFETCH(QString, path);
        QFETCH(QStringList, left);

        TempProgramFolder folder;
        for (const QString& f : files) folder.write(f, "x");
        for (const QString& f : readOnly) makeReadOnly(folder.file(f));
        // A path with its own leading backslash is appended as it is; the others get a slash in
        // between.
        RemoveFile(folder.path() + (path.startsWith(QLatin1Char('\\')) ? path : QLatin1Char('/') + path));
        QCOMPARE(filesIn(folder.path()), sorted(left));
    }

    void removeFileWithEmptyPathDeletesNothing()
    {
        TempProgramFolder folder;
        folder.write(QStringLiteral("a.tmp"), "x");
        const QString before = QDir::currentPath();
        // With the folder as the working directory, an empty path or "." that was resolved against
        // it would reach "a.tmp" or the folder itself, and the checks below would show the loss.
        QDir::setCurrent(folder.path());
        RemoveFile(QString());
        RemoveFile(QStringLiteral("."));
        // Restored before the checks, because a failing QCOMPARE returns at once and would leave
        // later tests in this folder.
        QDir::setCurrent(before);
        QCOMPARE(filesIn(folder.path()), QStringList({"a.tmp"}));
        QVERIFY(QDir(folder.path()).exists());
    }

    void makeTempFileNameAndFile()
    {
        TempProgramFolder folder;
        const QString name = MakeTempFile(QStringLiteral("tsf"));
        QCOMPARE(QFileInfo(name).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
        // The prefix comes back in upper case, followed by one to four hexadecimal digits, as in
        // "TSF1A2B.TMP".
        QVERIFY2(QRegularExpression(QStringLiteral("^TSF[0-9A-F]{1,4}\\.TMP$")).match(QFileInfo(name).fileName()).hasMatch(),
                 qPrintable(name));
        // The file is created, not just named, which is what makes the name taken for the next
        // call.
        QVERIFY(QFileInfo(name).isFile());
        QCOMPARE(QFileInfo(name).size(), 0);

        const QString shortPrefix = MakeTempFile(QStringLiteral("o"));
        QVERIFY(QRegularExpression(QStringLiteral("^O[0-9A-F]{1,4}\\.TMP$")).match(QFileInfo(shortPrefix).fileName()).hasMatch());
        // A prefix is cut to three characters, so "orbit" gives "ORB"; the single "o" above isn't
        // padded.
        const QString longPrefix = MakeTempFile(QStringLiteral("orbit"));
        QVERIFY(QRegularExpression(QStringLiteral("^ORB[0-9A-F]{1,4}\\.TMP$")).match(QFileInfo(longPrefix).fileName()).hasMatch());
    }

    void makeTempFileNeverReusesAName()
    {
        // The clock stands still, so each call starts from the same number.
        FakeClock clock;
        TempProgramFolder folder;
        const QString first = MakeTempFile(QStringLiteral("tmp"));
        QVERIFY(!first.isEmpty());
        const QString second = MakeTempFile(QStringLiteral("tmp"));
        QVERIFY(!second.isEmpty());
        QVERIFY(second != first);

        // A file of the first name in other case is taken as well; it is left untouched.
        QFile::remove(first);
        // Where file names are case-sensitive, a plain check for the upper-case name would miss
        // this file.
        const QString lower = folder.write(QFileInfo(first).fileName().toLower(), "keep");
        // Starting from the same number again, the search has to pass both the lower-case file and
        // the second one, which is still on disk.
        const QString third = MakeTempFile(QStringLiteral("tmp"));
        QVERIFY(third.compare(first, Qt::CaseInsensitive) != 0);
        QVERIFY(third != second);
        QFile kept(lower);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("keep"));
    }

    void makeTempFileFailsInAMissingFolder()
    {
        TempProgramFolder folder;
        // This subfolder is never created, so no file can be made there; the failure is reported
        // as an empty name.
        platform::SetAppPath(folder.file(QStringLiteral("gone")));
        QCOMPARE(MakeTempFile(QStringLiteral("tmp")), QString());
        platform::SetAppPath(folder.path());
    }

    void isBetween_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("bound1");
        QTest::addColumn<double>("bound2");
        QTest::addColumn<bool>("inclusive");
        QTest::addColumn<bool>("expected");
        QTest::newRow("bounds in either order") << 5.0 << 10.0 << 1.0 << false << true;
        QTest::newRow("on a bound, strict") << 10.0 << 10.0 << 1.0 << false << false;
        QTest::newRow("on a bound, inclusive") << 10.0 << 10.0 << 1.0 << true << true;
        QTest::newRow("outside") << 11.0 << 1.0 << 10.0 << true << false;
    }

    void isBetween()
    {
        QFETCH(double, value);
        QFETCH(double, bound1);
        QFETCH(double, bound2);
        QFETCH(bool, inclusive);
        QFETCH(bool, expected);
        QCOMPARE(IsBetween(value, bound1, bound2, inclusive), expected);
    }

    void pauseWaitsItsTime()
    {
        FakeClock clock;
        const double start = clock.time;
        Pause(2.0);
        QVERIFY(clock.time - start >= 2.0);
        QVERIFY(clock.time - start < 2.1);
        QVERIFY(clock.waits >= 2);  // short waits, so that an ending program is seen soon
        // The whole pause must go through the clock's waits, none of it through its sleeps.
        QCOMPARE(clock.sleeps, 0);
    }

    void pauseEndsWhenTheProgramEnds()
    {
        FakeClock clock;
        const double start = clock.time;
        // A zero timer fires when events are next processed, so the mode changes during the pause
        // and not before it.
        QTimer::singleShot(0, [] { frameState().FrameMode = FrameEnding; });
        Pause(2.0);
        QVERIFY(clock.time - start < 0.2);

        const int waits = clock.waits;
        Pause(5.0);  // already ending: one turn of events only
        QCOMPARE(clock.waits, waits + 1);
    }

    void pauseOfNothingStillLetsEventsRun()
    {
        FakeClock clock;
        bool ran = false;
        // The flag can be set only if Pause processes events, even with no time to wait.
        QTimer::singleShot(0, [&ran] { ran = true; });
        Pause(0.0);
        QVERIFY(ran);
        // NaN compares false with every number, so an end condition built on a comparison might
        // never hold. The test needs no check here: returning is the result.
        Pause(qQNaN());
    }

    void charShift()
    {
        QCOMPARE(CharShiftUp(QLatin1Char('A'), 2), QLatin1Char('C'));
        QCOMPARE(CharShiftDown(QLatin1Char('C'), 2), QLatin1Char('A'));
        // Codes wrap within one byte: 255 + 1 gives 0, and below, 1 - 2 gives 255.
        QCOMPARE(CharShiftUp(QChar(0xFF), 1), QChar(0));
        QCOMPARE(CharShiftDown(QChar(1), 2), QChar(0xFF));
        // Codes are the code page's: the euro sign is 128, so one up is the byte 129.
        QCOMPARE(CharShiftUp(QChar(0x20AC), 1), QChar(0x81));
        // 127 + 5 is 132, and byte 132 in the Windows-1252 code page is the low quotation mark
        // U+201E, not U+0084.
        QCOMPARE(CharShiftUp(QChar(0x7F), 5), QChar(0x201E));
    }
};

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
