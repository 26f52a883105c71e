// The staged player as a real process on a desktop of its own with a window manager,
// watched and driven as a user would: a missing or corrupt script, or no script at all,
// is reported in a box titled Coachpad in front, and once it is closed the player ends
// leaving no temporary file and no lock; a second instance ends at once, and no lock
// outlives the player's Quit.

#include "playerfixture.h"

#include "desktop.h"
#include "instancerun.h"

#include <QProcess>

using namespace coachpad::testing;
using frame::testing::TestDesktop;

class TestProcess : public QObject {
    Q_OBJECT

    QTemporaryDir programDir;
    QString exe;

    QStringList temporaryFiles() const
    {
        return QDir(programDir.path()).entryList({QStringLiteral("*.tmp"), QStringLiteral("*.TMP")}, QDir::Files);
    }

private slots:
    void initTestCase()
    {
        const QString staged = QStringLiteral(SET_STAGE_DIR "/orbitary/TUTORIAL/coachpad");
        QVERIFY2(QFile::exists(staged), qPrintable(staged));
        exe = QDir(programDir.path()).filePath(QStringLiteral("coachpad"));
        QVERIFY(QFile::copy(staged, exe));
        QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);
    }

    void badStartsAreReportedAndLeaveNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
        QTest::addColumn<bool>("named");        // the command line names the script
        QTest::newRow("missing") << QByteArray() << true;
        QTest::newRow("corrupt") << scrambled(identitySection({{"Validation", QStringLiteral("wrong")}}) + twoSectionBody())
                                 << true;
        QTest::newRow("corrupt page")
            << scrambled(identitySection() + "[Tutorial]\r\nName=N\r\nVersion=1\r\nAuthor=A\r\n[Section 1]\r\nName=S\r\n"
                                             "[Section 1 - Page 1]\r\nT1=Hello\r\n")
            << true;
        QTest::newRow("no script on the command line") << QByteArray() << false;
    }
    void badStartsAreReportedAndLeaveNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, named);
        QTemporaryDir scripts;
        const QString script = scripts.filePath(QStringLiteral("My Lesson.TSF"));
        if (!bytes.isEmpty()) {
            QFile f(script);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        TestDesktop d;
        QVERIFY2(d.ready(), qPrintable(d.error()));
        const QStringList args = named ? QStringList{QStringLiteral("[T]") + scripts.filePath(QStringLiteral("My")),
                                                     QStringLiteral("Lesson.TSF[/T]"), QStringLiteral("[S]1[/S]")}
                                       : QStringList{QStringLiteral("/DEBUG")};
        QProcess* p = d.start(exe, args, programDir.path());
        // The box, in front of the page window, is what the user sees; Enter closes it.
        QVERIFY2(d.waitForActive(QStringLiteral("^Coachpad$"), 30000), qPrintable(d.windowTitle(d.activeWindow())));
        QCOMPARE(d.stackingOrder().last(), d.activeWindow());
        d.key(QStringLiteral("Return"));
        if (p->state() != QProcess::NotRunning) QVERIFY(p->waitForFinished(15000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(temporaryFiles(), QStringList());
        QCOMPARE(QDir(d.runtimeFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void oneInstanceAndNoLockLeftBehind()
    {
        frame::testing::StagedProgram player;
        player.stageFolder = QStringLiteral(SET_STAGE_DIR "/orbitary");
        player.executable = QStringLiteral("TUTORIAL/coachpad");
        player.arguments = {QStringLiteral("[T]{folder}/TUTORIAL/ORBITARY.TSF[/T]"), QStringLiteral("[S]1[/S]")};
        player.windowTitle = QStringLiteral("^Coachpad - Orbitary");
        player.exit = [](const TestDesktop& d) { d.key(QStringLiteral("alt+q")); };
        frame::testing::CheckInstanceRun(frame::testing::RunInstances(player));
    }
};

QTEST_MAIN(TestProcess)
#include "tst_process.moc"
