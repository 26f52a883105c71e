// The start-up sequence, the splash hold and the about box.

#include "appinfo.h"
#include "frame_testing.h"
#include "frmabout.h"
#include "helpers.h"
#include "platform/process.h"
#include "platform/windows.h"
#include "startup.h"
#include "twips.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <csignal>

using namespace frame;
using namespace frame::testing;

namespace {

// Runs the start-up sequence through RunMain and checks what it leaves behind: the result, the
// recorded end codes, the lock file and socket, and the splash. steps() builds the sequence, with
// the test's own code as its initialise step, so a test can look at the program in mid-start.
// Temporary folders, a fake clock, scripted dialogs and an end recorder are set up before RunMain
// is called. findAbout() searches the top-level widgets, so null means that neither splash nor
// about box exists. Further tests build the about box straight from the AppInfo record, which
// InitAppInfo has to fill first.
frmAbout* findAbout()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* a = qobject_cast<frmAbout*>(w)) return a;
    }
    return nullptr;
}

// The key set here becomes part of the lock file's name. Tests that work out the lock or socket
// path themselves repeat the same key, so a change here must be made there too.
StartupSteps steps(std::function<void()> initialise = {})
{
    StartupSteps s;
    s.programKey = QStringLiteral("startuptest");
    s.appName = QStringLiteral("Raybench");
    s.initAppInfo = [] { InitAppInfo(Program::Raybench); };
    s.initialise = std::move(initialise);
    return s;
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so a FrameMode or MainForm
    // set by one row does not reach the next.
    void init() { ResetFrameState(); }

    void holdsSplashForItsTime_data()
    {
        // The three columns are in seconds. A row's values must have exactly the column's type,
        // hence 1000.0 and not 1000.
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("initSeconds");
        QTest::addColumn<double>("expectedShown");
        // 0.3 s of initialisation leaves 0.9 s to wait.
        QTest::newRow("quick initialisation is held to 1.2 s") << 1000.0 << 0.3 << 1.2;
        QTest::newRow("slow initialisation is not held") << 1000.0 << 2.0 << 2.0;
        // A day has 86400 s, so this hold runs past midnight. The test takes a plain difference,
        // so the unload time has to read about 86400.7 and not 0.7.
        QTest::newRow("a start just before midnight") << 86399.5 << 0.3 << 1.2;
    }

    void holdsSplashForItsTime()
    {
        QFETCH(double, start);
        QFETCH(double, initSeconds);
        QFETCH(double, expectedShown);
        TempProgramFolder folder;
        FakeClock clock(start);
        EndRecorder ends;
        bool splashDuringInit = false;
        // No count of waits is -1, so the comparison in the slow row fails if the initialise step
        // never ran.
        int waitsAfterInit = -1;
        const StartResult r = RunMain(steps([&] {
            splashDuringInit = findAbout() && findAbout()->isVisible();
            // Moving the fake clock makes the initialisation seem to last initSeconds without a
            // real delay. The waits are counted after it, so that only those of the hold make a
            // difference later.
            clock.advance(initSeconds);
            waitsAfterInit = clock.waits;
        }));
        QCOMPARE(r, StartResult::Running);
        QVERIFY(!ends.ended());
        QVERIFY(splashDuringInit);
        const StartupTimes t = LastStartupTimes();
        QCOMPARE(t.splashShown, start);
        // The hold waits in whole milliseconds, so it may end up to one millisecond late.
        const double shown = t.splashUnloaded - t.splashShown;
        // The lower slack of 1e-9 takes up floating-point rounding in the subtraction. The upper
        // one allows the late millisecond and half of another: 1.2 s passes up to just under
        // 1.2015 s.
        QVERIFY2(shown >= expectedShown - 1e-9 && shown < expectedShown + 0.0015, qPrintable(QString::number(shown)));
        if (initSeconds >= 1.2) QCOMPARE(clock.waits, waitsAfterInit);  // no wait at all
        QVERIFY(findAbout() == nullptr);
        QCOMPARE(frameState().FrameMode, int16_t(FrameRunning));
        QCOMPARE(platform::CurrentScreenPointer(), platform::ScreenPointer::Default);
    }

    // A start from the root directory ends with code 0 after one message, before the splash, the
    // initialise step and the application record.
    void refusesDriveRoot()
    {
        TempRuntimeFolder runtime;
        platform::SetAppPath(QStringLiteral("/"));
        ScriptedDialogs dialogs;
        bool splashSeen = false;
        // The splash is looked for while the message is up. A look after RunMain could not tell a
        // splash that was shown and removed from one that never existed.
        dialogs.onMessage = [&](const MessageBoxCall&) { splashSeen = findAbout() != nullptr; };
        EndRecorder ends;
        bool initialised = false;
        const StartResult r = RunMain(steps([&] { initialised = true; }));
        // The path is reset before the first check, because a failing QCOMPARE returns at once and
        // would leave the root as the program folder for later tests.
        platform::SetAppPath(QString());
        QCOMPARE(r, StartResult::Ended);
        QCOMPARE(ends.codes, QList<int>{0});
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].prompt, QStringLiteral("Raybench cannot be located in the root directory!!"));
        QCOMPARE(dialogs.messages[0].style, int(vbExclamation | vbSystemModal));
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("Raybench"));
        QVERIFY(!splashSeen);
        QVERIFY(!initialised);
        QVERIFY(findAbout() == nullptr);
        QVERIFY(AppInfo().AppName.isEmpty());  // ended before the record was filled
        QCOMPARE(runtime.files(), QStringList());  // the lock went with the program
    }

    // The lock is held while the program runs and goes with every end of it; a second
    // start is refused and leaves the running one's lock as it was.
    void singleInstanceLockGoesWithTheProgram()
    {
        TempRuntimeFolder runtime;
        TempProgramFolder folder;
        FakeClock clock;
        EndRecorder ends;
        QCOMPARE(RunMain(steps()), StartResult::Running);
        // The path depends on the key and the program folder, so both must be the ones RunMain
        // worked with.
        const QString lockPath = platform::SingleInstanceLockFile(QStringLiteral("startuptest"), folder.path());
        // The listing holds the lock file alone. The socket in the same folder does not appear in
        // it and is checked by its own path below.
        QCOMPARE(runtime.files(), QStringList{QFileInfo(lockPath).fileName()});
        QVERIFY(QFileInfo(lockPath).fileName().startsWith(QLatin1String("teaching-set-startuptest-")));
        // A second QLockFile on the same path competes with the program's lock even within one
        // process. A timeout of 0 makes tryLock answer at once.
        QLockFile other(lockPath);
        QVERIFY(!other.tryLock(0));  // held
        // Beside it, the socket on which later starts are heard.
        const QString socket = platform::SingleInstanceSocket(QStringLiteral("startuptest"), folder.path());
        QCOMPARE(QFileInfo(socket).path(), QFileInfo(lockPath).path());
        QVERIFY(QFileInfo::exists(socket));
        // With the recorder in place the call returns here and its code lands in ends, so the test
        // can look at what was cleaned up.
        platform::EndProgram(0);
        QCOMPARE(ends.codes, QList<int>{0});
        QCOMPARE(runtime.files(), QStringList());
        QVERIFY(!QFileInfo::exists(socket));
        QVERIFY(other.tryLock(0));  // free again
        other.unlock();
    }

    // A later start's request brings the running program forward: the box that waits, else
    // the main window, de-minimised and active. Anything else on the socket changes nothing.
    void laterStartBringsTheProgramForward_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("box");
        QTest::addColumn<bool>("forward");
        const QByteArray request = platform::FrontRequest();
        QTest::newRow("the main window") << request << false << true;
        QTest::newRow("the box that waits") << request << true << true;
        QTest::newRow("other bytes") << QByteArray("hello\n") << false << false;
        // This row and the next are one byte short and one byte long, so only an exact match of
        // the whole request counts.
        QTest::newRow("the request's start only") << request.left(request.size() - 1) << false << false;
        QTest::newRow("the request and more") << request + "x" << false << false;
        QTest::newRow("nothing") << QByteArray() << false << false;
    }

    void laterStartBringsTheProgramForward()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, box);
        QFETCH(bool, forward);
        TempRuntimeFolder runtime;
        TempProgramFolder folder;
        FakeClock clock;
        EndRecorder ends;
        QWidget main;
        QCOMPARE(RunMain(steps([&] {
                     // The main window is registered inside the initialise step, as part of the
                     // start and not before it.
                     frameState().MainForm = &main;
                     main.show();
                 })),
                 StartResult::Running);
        main.showMinimized();
        // Another window takes the activation first, so that a later change of the active window
        // can only come from the request.
        QWidget other;  // the window the user works in
        other.show();
        other.activateWindow();
        // The window system activates windows asynchronously, so the check is repeated until it
        // holds or times out.
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        QVERIFY(main.isMinimized());
        // Declared after its parent main, the dialog is destroyed first. In the other order main
        // would try to delete a child that lives on the stack.
        QDialog waiting(&main);
        if (box) {
            // Modality has to be set before show(), as Qt ignores a change on a visible window.
            // show() is used because exec() would block the test here.
            waiting.setWindowModality(Qt::ApplicationModal);
            waiting.show();
        }

        QLocalSocket later;
        later.connectToServer(platform::SingleInstanceSocket(QStringLiteral("startuptest"), folder.path()));
        QVERIFY(later.waitForConnected(5000));
        later.write(bytes);
        // With nothing to write waitForBytesWritten returns false, so the empty row is let through
        // by the second condition.
        QVERIFY(later.waitForBytesWritten(5000) || bytes.isEmpty());
        later.disconnectFromServer();
        QWidget* const front = box ? static_cast<QWidget*>(&waiting) : &main;
        if (forward) {
            // The main window must be de-minimised in the box row too, although there the dialog
            // is the one that becomes active.
            QTRY_VERIFY(QApplication::activeWindow() == front && !main.isMinimized());
        } else {
            QTest::qWait(300);  // bounded: nothing happens
            QVERIFY(main.isMinimized());
            QCOMPARE(QApplication::activeWindow(), &other);
        }
        // main is a local variable, so the frame state must let go of it before the function
        // returns.
        frameState().MainForm = nullptr;
        // Ends the running instance, which gives up its lock and socket while the temporary
        // folders still exist.
        platform::EndProgram(0);
    }

    // Started with hangups ignored (nohup), the program keeps them ignored; a terminating
    // signal still ends it and takes its lock with it.
    void ignoredHangupStaysIgnored()
    {
        TempRuntimeFolder runtime;
        TempProgramFolder folder;
        FakeClock clock;
        EndRecorder ends;
        // The word struct is needed because sigaction is also the name of the function.
        struct sigaction before {};
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        // Sets SIGHUP to ignored, as nohup does, and keeps the earlier setting in before so that
        // it can be put back.
        QCOMPARE(::sigaction(SIGHUP, &ignore, &before), 0);
        QCOMPARE(RunMain(steps()), StartResult::Running);
        // The two settings are read with a null new action, which changes nothing. They are copied
        // out before SIGHUP is restored and the program ended, and checked only after that, so a
        // failed check leaves neither behind.
        struct sigaction hangup {};
        struct sigaction terminate {};
        ::sigaction(SIGHUP, nullptr, &hangup);
        ::sigaction(SIGTERM, nullptr, &terminate);
        ::sigaction(SIGHUP, &before, nullptr);
        platform::EndProgram(0);
        QVERIFY(hangup.sa_handler == SIG_IGN);
        // Neither ignored nor default means that a handler of the program's own is installed.
        QVERIFY(terminate.sa_handler != SIG_IGN && terminate.sa_handler != SIG_DFL);
    }

    void refusedSecondStartKeepsTheFirstsLock()
    {
        TempRuntimeFolder runtime;
        TempProgramFolder folder;
        FakeClock clock;
        EndRecorder ends;
        // Another instance holds the lock of this program and folder.
        QLockFile first(platform::SingleInstanceLockFile(QStringLiteral("startuptest"), folder.path()));
        QVERIFY(first.tryLock(0));
        QFile lock(first.fileName());
        QVERIFY(lock.open(QIODevice::ReadOnly));
        // The bytes of the lock file are kept to show later that the refused start neither rewrote
        // nor replaced them.
        const QByteArray held = lock.readAll();
        lock.close();
        // It listens where later starts ask it to come forward.
        QLocalServer running;
        // The server must listen before RunMain, since the refused start connects during that
        // call. The connection then waits in the queue until it is taken below.
        QVERIFY(running.listen(platform::SingleInstanceSocket(QStringLiteral("startuptest"), folder.path())));
        bool initialised = false;
        QCOMPARE(RunMain(steps([&] { initialised = true; })), StartResult::Ended);
        QCOMPARE(ends.codes, QList<int>{0});
        QVERIFY(!initialised);
        // The refused start asked it, with the request and nothing more.
        QVERIFY(running.waitForNewConnection(5000));
        // The socket belongs to the server and is deleted with it.
        QLocalSocket* asked = running.nextPendingConnection();
        QByteArray heard;
        while (asked->state() == QLocalSocket::ConnectedState && asked->waitForReadyRead(2000)) heard += asked->readAll();
        // Picks up bytes that came together with the disconnect, after which the loop no longer
        // reads.
        heard += asked->readAll();
        QCOMPARE(heard, platform::FrontRequest());
        QVERIFY(lock.open(QIODevice::ReadOnly));
        // isLocked() below tells only what the first lock object believes, so the file itself is
        // compared as well.
        QCOMPARE(lock.readAll(), held);
        QVERIFY(first.isLocked());
    }

    void driveRoots_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("root");
        QTest::newRow("slash") << "/" << true;
        QTest::newRow("double slash") << "//" << true;
        QTest::newRow("C:\\") << "C:\\" << true;
        QTest::newRow("d:/") << "d:/" << true;
        // A drive letter and colon count as a root even without a slash, in either case of the
        // letter. One folder name after it, as in C:\SET, makes it an ordinary folder.
        QTest::newRow("C:") << "C:" << true;
        QTest::newRow("folder") << "/opt/set" << false;
        QTest::newRow("windows folder") << "C:\\SET" << false;
        QTest::newRow("empty") << "" << false;
    }

    void driveRoots()
    {
        QFETCH(QString, folder);
        QFETCH(bool, root);
        QCOMPARE(platform::IsDriveRoot(folder), root);
    }

    void aboutBoxLayout_data()
    {
        QTest::addColumn<bool>("company");
        QTest::addColumn<bool>("companyInfo");
        // Positions and heights are in twips. Each missing distributor line takes 200 twips out,
        // so the disclaimer rises from 1700 to 1500 to 1300, and the client height stays 1000
        // below it.
        QTest::addColumn<int>("disclaimerTop");
        QTest::addColumn<int>("clientHeight");
        QTest::addColumn<int>("infoTop");
        QTest::newRow("both distributor lines") << true << true << 1700 << 2700 << 1400;
        // The last value is not checked in this row, because the web site line is hidden.
        QTest::newRow("no distributor lines") << false << false << 1300 << 2300 << 1200;
        // Without the company line the web site line moves up into its place, from 1400 to 1200.
        QTest::newRow("web site line only") << false << true << 1500 << 2500 << 1200;
    }

    void aboutBoxLayout()
    {
        QFETCH(bool, company);
        QFETCH(bool, companyInfo);
        QFETCH(int, disclaimerTop);
        QFETCH(int, clientHeight);
        QFETCH(int, infoTop);
        InitAppInfo(Program::Raybench);
        // Clearing must come after InitAppInfo, which fills the fields, and before the box is
        // built from them.
        if (!company) AppInfo().AppCompany.clear();
        if (!companyInfo) AppInfo().AppCompanyInfo.clear();
        frmAbout box;
        QCOMPARE(box.windowTitle(), QStringLiteral("About Raybench..."));
        QVERIFY(!box.isSplash());
        // The box is not shown in this test, so isVisible() would be false for its children
        // whatever their state. isHidden() tells whether a control itself was hidden.
        QVERIFY(!box.cmdOK->isHidden());
        // One pixel is 15 twips, so a control cannot sit exactly at 1700: 113 pixels are 1695
        // twips. The slack is one pixel here and two for the client height.
        QVERIFY(qAbs(TopTwips(box.lblDisclaimer) - disclaimerTop) <= 15);
        QVERIFY2(qAbs(ClientHeight(&box) - clientHeight) <= 30, qPrintable(QString::number(ClientHeight(&box))));
        QCOMPARE(box.lblCompany->isHidden(), !company);
        QCOMPARE(box.lblCompanyInfo->isHidden(), !companyInfo);
        if (company) QCOMPARE(box.lblCompany->text(), QStringLiteral("Distributed by Quarvell"));
        if (companyInfo) {
            QVERIFY(qAbs(TopTwips(box.lblCompanyInfo) - infoTop) <= 15);
            QVERIFY(qAbs(LeftTwips(box.lblCompanyInfo) - 500) <= 15);
            QVERIFY(qAbs(WidthTwips(box.lblCompanyInfo) - 5000) <= 15);
        }
        QCOMPARE(box.lblAppName->text(), QStringLiteral("Raybench - 32-Bit"));
        QCOMPARE(box.lblVersion->text(), QStringLiteral("Version 1.00 "));
        QVERIFY(box.lblAuthor->text().endsWith(QStringLiteral("  By Vaskorin")));
        QVERIFY(box.fraDivider->isHidden());
    }

    void aboutBoxIsModalWithOK()
    {
        InitAppInfo(Program::Orbitary);
        QWidget owner;
        bool wasModal = false;
        QString caption;
        // ShowAboutBox returns only once the box is closed, so the click is queued first and runs
        // in the box's own event loop. The findings go into locals because the box is gone
        // afterwards.
        QTimer::singleShot(0, [&] {
            frmAbout* box = findAbout();
            QVERIFY(box);
            wasModal = box->isModal();
            caption = box->windowTitle();
            QTest::mouseClick(box->cmdOK, Qt::LeftButton);
        });
        ShowAboutBox(&owner);
        QVERIFY(wasModal);
        QCOMPARE(caption, QStringLiteral("About Orbitary..."));
        QVERIFY(findAbout() == nullptr);
    }

    void splashHasNoCaptionNoOkAndStaysOnTop()
    {
        InitAppInfo(Program::Arrowlab);
        // The mode must be set before construction, for it decides whether the box becomes a
        // splash. As a splash it also shows itself, without a show() here.
        frameState().FrameMode = FrameStarting;
        frmAbout splash;
        QVERIFY(splash.isSplash());
        QVERIFY(splash.isVisible());
        QVERIFY(!splash.isModal());
        QVERIFY(splash.windowTitle().isEmpty());
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(splash.cmdOK->isHidden());
        QVERIFY(!splash.cmdOK->isEnabled());
    }

    void appInfoValues_data()
    {
        // The enum travels as an int, so it needs no meta-type of its own, and is cast back in the
        // test.
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("idLength");
        QTest::addColumn<QString>("versionText");
        QTest::newRow("raybench") << int(Program::Raybench) << "Raybench" << 25 << "Version 1.00 ";
        QTest::newRow("arrowlab") << int(Program::Arrowlab) << "Arrowlab" << 27 << "Version 1.00 ";
        QTest::newRow("orbitary") << int(Program::Orbitary) << "Orbitary" << 28 << "Version 2.00 ";
    }

    void appInfoValues()
    {
        QFETCH(int, program);
        QFETCH(QString, name);
        QFETCH(int, idLength);
        QFETCH(QString, versionText);
        const AppInfoRecord r = AppInfoValues(static_cast<Program>(program));
        QCOMPARE(r.AppName, name);
        QCOMPARE(r.AppVersionText, versionText);
        QCOMPARE(r.AppID.size(), idLength);
        // Static, so that the pattern is compiled once for all rows.
        static const QRegularExpression idForm(QStringLiteral("^[0-9]+[A-Z_]+$"));
        QVERIFY(idForm.match(r.AppID).hasMatch());
        QCOMPARE(r.AppValidation.size(), 59);
        // Each character lies from 161 to 255, above the no-break space and within Latin-1.
        for (QChar c : r.AppValidation) QVERIFY(c.unicode() > 160 && c.unicode() <= 255);
        QVERIFY(r.AppCopyright.contains(QStringLiteral("1996")));
        QVERIFY(r.AppCopyright.endsWith(QStringLiteral("  ")));
        QVERIFY(r.AppCompanyInfo.startsWith(QStringLiteral("Web Site: ")));
        // The validation text is the same for the three programs.
        QCOMPARE(r.AppValidation, AppInfoValues(Program::Raybench).AppValidation);
        QVERIFY(r.AppNameSuffix.isEmpty() && r.AppVersionSuffix.isEmpty());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
