// Start-up: the splash held by sleeping, old temporary files swept, the page window
// loaded before the hold and shown after it; the about box with its controls where they
// were designed.

#include "frmabout.h"
#include "playerfixture.h"
#include "platform/process.h"
#include "platform/windows.h"

#include <QLabel>

using namespace coachpad;
using namespace coachpad::testing;

namespace {

// The fake clock, noting what the screen holds when the player goes to sleep.
class WatchingClock : public frame::testing::FakeClock {
public:
    // Looks at the screen before handing over to the fake clock, so the flags describe the moment
    // the hold begins. The page flags keep the latest sleep's values, while splashShown stays true
    // once set.
    void sleep(int ms) override
    {
        pageLoaded = PageWindow() != nullptr;
        pageShown = pageLoaded && PageWindow()->isVisible();
        for (QWidget* w : QApplication::topLevelWidgets()) splashShown = splashShown || (qobject_cast<frmAbout*>(w) && w->isVisible());
        FakeClock::sleep(ms);
    }
    bool pageLoaded = false;
    // Starts true, and the other two false, so a run that never sleeps fails the checks instead of
    // passing them by default.
    bool pageShown = true;
    bool splashShown = false;
};

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void mainHoldsTheSplashAsleepThenReadsTheCommandLine()
    {
        PlayerFixture f;
        // One temporary name is in capitals and one in small letters, and both must be swept.
        // KEEP.TXT shows that other files are left alone.
        f.folder.write(QStringLiteral("VALIDATE.TMP"), "x");
        f.folder.write(QStringLiteral("tsf12.tmp"), "x");
        f.folder.write(QStringLiteral("KEEP.TXT"), "x");
        int16_t modeWhenAsked = -1;
        bool pageShownWhenAsked = false;
        // The state is noted while the message is up, since by the time Main() returns the player
        // has ended and it may have changed. The starting values, -1 and false, fail the checks if
        // no message comes.
        f.dialogs.onMessage = [&](const frame::MessageBoxCall&) {
            modeWhenAsked = frame::frameState().FrameMode;
            pageShownWhenAsked = PageWindow() && PageWindow()->isVisible();
        };
        WatchingClock clock;
        clock.time = f.clock.time;
        Main({});
        QCOMPARE(clock.sleeps, 1);
        // sleep() takes whole milliseconds, so the tolerance leaves room for rounding: 1.199 and
        // 1.201 seconds pass, 1.198 does not.
        QVERIFY(qAbs(clock.slept - 1.2) < 0.0015);
        QCOMPARE(clock.waits, 0);  // no events ran during the hold
        // Asleep, the player shows its splash and no page window: that one is only loaded.
        QVERIFY(clock.splashShown);
        QVERIFY(clock.pageLoaded);
        QVERIFY(!clock.pageShown);
        QCOMPARE(PlayerInfo().PlayerTitle, QStringLiteral("Coachpad"));
        QCOMPARE(f.leftInProgramFolder(), QStringList{QStringLiteral("KEEP.TXT")});
        QCOMPARE(modeWhenAsked, int16_t(frame::FrameRunning));
        QVERIFY(pageShownWhenAsked);
        QCOMPARE(f.dialogs.messages.size(), 1);  // the "started by another program" message
        QVERIFY(f.end.ended());
    }

    void rootFolderIsRefusedWithoutSplashOrLock()
    {
        PlayerFixture f;
        // Set up before Main() so that a lock would be made in this folder, where the last check
        // can look for it.
        frame::testing::TempRuntimeFolder runtime;
        frame::platform::SetAppPath(QStringLiteral("/"));
        bool splashSeen = false;
        f.dialogs.onMessage = [&](const frame::MessageBoxCall&) {
            // Any frmAbout counts here, visible or not, because the refusal has to come before the
            // splash is even created.
            for (QWidget* w : QApplication::topLevelWidgets()) splashSeen = splashSeen || qobject_cast<frmAbout*>(w);
        };
        Main({QStringLiteral("[T]/opt/set/TUTORIAL/ORBITARY.TSF[/T]")});
        frame::platform::SetAppPath(f.folder.path());
        QCOMPARE(f.messageTexts(), QStringList{QStringLiteral("This program cannot be located in the root directory. "
                                                              "Please move all program files to another directory.")});
        QCOMPARE(f.dialogs.messages[0].style, int(frame::vbCritical | frame::vbSystemModal));
        QCOMPARE(f.dialogs.messages[0].title, QString());
        QVERIFY(!splashSeen);
        QVERIFY(!PageWindow());
        QVERIFY(f.end.ended());
        QCOMPARE(runtime.files(), QStringList());  // the lock went too
    }

    void slowStartSleepsNotAtAll()
    {
        PlayerFixture f;
        // The page window takes longer than the whole hold to load.
        f.dialogs.onMessage = [](const frame::MessageBoxCall&) {};
        struct SlowLoad : QObject {
            frame::testing::FakeClock* clock;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                // The page window's title change marks its loading. Moving the clock on by 1.5
                // seconds there uses up the whole 1.2 second hold, so no sleep should follow, not
                // even one of zero length. Returning false lets the event go on to its window.
                if (e->type() == QEvent::WindowTitleChange && o->objectName() == QLatin1String("Tutor")) clock->advance(1.5);
                return false;
            }
        } slow;
        slow.clock = &f.clock;
        // Installed on the application because the page window does not exist until Main() creates
        // it.
        qApp->installEventFilter(&slow);
        Main({});
        qApp->removeEventFilter(&slow);
        QCOMPARE(f.clock.sleeps, 0);
    }

    void aboutBoxControls_data()
    {
        QTest::addColumn<QString>("name");
        // Positions are kept in twips, 1440 to the inch, and converted in the test, so the rows
        // hold at any screen resolution. At 96 dots per inch a pixel is 15 twips, which puts cmdOK
        // at 296, 24 with a size of 80 by 24.
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("text");
        const frame::PlayerInfoRecord p = frame::PlayerInfoValues();
        QTest::newRow("lblAppName") << "lblAppName" << QRect(960, 360, 3492, 252) << "Coachpad - 32-Bit";
        QTest::newRow("lblAppVersion") << "lblAppVersion" << QRect(960, 600, 3492, 204) << "Version 1.00";
        QTest::newRow("lblAppAuthor") << "lblAppAuthor" << QRect(360, 960, 5316, 204)
                                      << p.PlayerAuthorPrefix + QStringLiteral("By Vaskorin");
        QTest::newRow("lblAppCompany") << "lblAppCompany" << QRect(360, 1320, 5316, 204) << "Distributed by Quarvell";
        QTest::newRow("lblAppCompanyInfo") << "lblAppCompanyInfo" << QRect(360, 1560, 5316, 204) << p.PlayerCompanyInfo;
        QTest::newRow("lblAppDisclaimer") << "lblAppDisclaimer" << QRect(360, 1920, 5316, 600) << p.PlayerDisclaimer;
        QTest::newRow("cmdOK") << "cmdOK" << QRect(4440, 360, 1200, 360) << "&OK";
    }
    void aboutBoxControls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, text);
        PlayerFixture f;
        frmAbout box;
        QWidget* w = box.findChild<QWidget*>(name);
        QVERIFY(w);
        using namespace frame::platform;
        QCOMPARE(w->geometry(), QRect(TwipsToPixelsX(twips.x()), TwipsToPixelsY(twips.y()), TwipsToPixelsX(twips.width()),
                                      TwipsToPixelsY(twips.height())));
        // Just one of the two casts succeeds for a given row, so each control has its text checked
        // by the line for its kind.
        if (auto* l = qobject_cast<QLabel*>(w)) QCOMPARE(l->text(), text);
        if (auto* b = qobject_cast<QPushButton*>(w)) QCOMPARE(b->text(), text);
        QCOMPARE(box.windowTitle(), QStringLiteral("About Coachpad..."));
        QVERIFY(!box.isSplash());
    }

    void identityValuesHaveTheirForms()
    {
        const frame::PlayerInfoRecord p = frame::PlayerInfoValues();
        QCOMPARE(p.PlayerID.size(), 25);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9]+[A-Z_]+$")).match(p.PlayerID).hasMatch());
        QCOMPARE(p.PlayerValidation.size(), 36);
        // Each character lies in the upper half of Latin-1, so it takes a single byte in a script
        // file.
        for (const QChar c : p.PlayerValidation) QVERIFY(c.unicode() > 160 && c.unicode() < 256);
        QVERIFY(p.PlayerAuthorPrefix.contains(QLatin1String("1996")));
        // The author text is appended directly, as the lblAppAuthor row above shows, so the prefix
        // has to bring its own spacing.
        QVERIFY(p.PlayerAuthorPrefix.endsWith(QLatin1String("  ")));
        QCOMPARE(p.PlayerVersionText, QStringLiteral("Version 1.00"));
    }

    void splashHasNoCaptionAndNoButton()
    {
        PlayerFixture f;
        // Must be set before the box is built, since the constructor decides from it whether this
        // is the splash. The test never calls show(), so the splash must make itself visible.
        frame::frameState().FrameMode = frame::FrameStarting;
        frmAbout box;
        QVERIFY(box.isSplash());
        QCOMPARE(box.windowTitle(), QString());
        QVERIFY(!box.cmdOK->isVisible());
        QVERIFY(box.isVisible());
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
