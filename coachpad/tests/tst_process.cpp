// The staged player as a real process, in a program folder of its own: a second
// instance ends at once, and a missing or corrupt script is reported and leaves no
// temporary file behind.

#include "playerfixture.h"

#include <QElapsedTimer>
#include <QProcess>

using namespace coachpad::testing;

// Runs the player as separate processes and judges it from outside: by how it ends, by its message
// log and by the temporary files in its folder. initTestCase first copies the program into
// programDir, so files from the staged folder cannot disturb the counts. All runs share that
// folder, so what one run leaves behind is visible to the next.
class TestProcess : public QObject {
    Q_OBJECT

    QTemporaryDir programDir;
    QString exe;

    // Each run gets its own log path, so the messages of two players alive together cannot mix.
    // The offscreen platform needs no display.
    QProcessEnvironment environment(const QString& messageLog) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("COACHPAD_MESSAGE_LOG"), messageLog);
        return env;
    }
    // A file matching both patterns is listed once and the list is sorted by name, so its size is
    // a file count and two listings can be compared directly.
    QStringList temporaryFiles() const
    {
        return QDir(programDir.path()).entryList({QStringLiteral("*.tmp"), QStringLiteral("*.TMP")}, QDir::Files);
    }
    // A log that was never created reads as no messages. The newline after the last entry adds
    // nothing: "a\nb\n" gives two lines.
    static QStringList lines(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        const QString staged = QStringLiteral(COACHPAD_EXE);
        QVERIFY2(QFile::exists(staged), qPrintable(staged));
        QVERIFY(staged.endsWith(QLatin1String("/orbitary/TUTORIAL/coachpad")));
        exe = QDir(programDir.path()).filePath(QStringLiteral("coachpad"));
        QVERIFY(QFile::copy(staged, exe));
        QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);
    }

    void badScriptsAreReportedAndLeaveNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << "is either not a tutorial script file or corrupt.";
        QTest::newRow("corrupt") << scrambled(identitySection({{"Validation", QStringLiteral("wrong")}}) + twoSectionBody())
                                 << "is either not a tutorial script file or corrupt.";
        // This row passes the identity check and fails later: T1=Hello lacks the fields of a line
        // such as T1=x;1;2; and so brings the other message.
        QTest::newRow("corrupt page")
            << scrambled(identitySection() + "[Tutorial]\r\nName=N\r\nVersion=1\r\nAuthor=A\r\n[Section 1]\r\nName=S\r\n"
                                             "[Section 1 - Page 1]\r\nT1=Hello\r\n")
            << "The tutorial script file is corrupt! Unable to continue with the tutorial.";
    }
    void badScriptsAreReportedAndLeaveNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir scripts;
        const QString script = scripts.filePath(QStringLiteral("My Lesson.TSF"));
        if (!bytes.isEmpty()) {
            QFile f(script);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const QString log = scripts.filePath(QStringLiteral("messages.txt"));
        QProcess p;
        p.setProcessEnvironment(environment(log));
        p.setWorkingDirectory(programDir.path());
        // The path has a space and goes in as two arguments, the way an unquoted command line is
        // split. The player has to join them again: the "corrupt page" row gets its own message
        // only if the file is found.
        p.start(exe, {QStringLiteral("[T]") + scripts.filePath(QStringLiteral("My")), QStringLiteral("Lesson.TSF[/T]"),
                      QStringLiteral("[S]1[/S]")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        const QStringList shown = lines(log);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith(QLatin1String("Coachpad|16|")), qPrintable(shown[0]));
        QVERIFY2(shown[0].contains(message), qPrintable(shown[0]));
        QCOMPARE(temporaryFiles(), QStringList());
    }

    void secondInstanceEndsAtOnce()
    {
        QTemporaryDir scripts;
        const QString script = scripts.filePath(QStringLiteral("GOOD.TSF"));
        {
            QFile f(script);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(scrambled(identitySection() + twoSectionBody()));
        }
        const QString firstLog = scripts.filePath(QStringLiteral("first.txt"));
        QProcess first;
        first.setProcessEnvironment(environment(firstLog));
        first.setWorkingDirectory(programDir.path());
        first.start(exe, {QStringLiteral("[T]") + script + QStringLiteral("[/T]"), QStringLiteral("[S]1[/S]")});
        QVERIFY(first.waitForStarted(10000));
        // Past the splash and the check, playing its page: only the working copy is there.
        QElapsedTimer wait;
        wait.start();
        const auto playing = [&] {
            const QStringList files = temporaryFiles();
            return files.size() == 1 && files[0].startsWith(QLatin1String("TSF"));
        };
        while (!playing() && wait.elapsed() < 20000) QTest::qWait(50);
        // The loop gives up after 20 seconds without failing; the count below does that. It is
        // taken again after a pause because a single file may be a passing state.
        QTest::qWait(300);
        QCOMPARE(temporaryFiles().size(), 1);
        QCOMPARE(first.state(), QProcess::Running);
        const QStringList before = temporaryFiles();

        const QString secondLog = scripts.filePath(QStringLiteral("second.txt"));
        QProcess second;
        second.setProcessEnvironment(environment(secondLog));
        second.setWorkingDirectory(programDir.path());
        QElapsedTimer timer;
        timer.start();
        second.start(exe, {QStringLiteral("[T]") + script + QStringLiteral("[/T]")});
        QVERIFY(second.waitForFinished(10000));
        QVERIFY2(timer.elapsed() < 4000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!QFile::exists(secondLog));  // silently
        QCOMPARE(temporaryFiles(), before);  // the first one's working copy untouched
        QCOMPARE(first.state(), QProcess::Running);
        // A killed player cannot remove its working copy, which may stay until programDir goes.
        // Slots run in the order they are declared, so the bad-script rows, which expect no
        // temporary files, come before this test.
        first.kill();
        first.waitForFinished(5000);
    }
};

QTEST_MAIN(TestProcess)
#include "tst_process.moc"
