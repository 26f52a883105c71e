// The planetary system: calendar, views and stepping, on the built-in data and on a
// small data set of our own.

#include "orbitaryfixture.h"

#include <QtTest>

#include <cmath>

using namespace orbitary;
using namespace orbitary::testing;

// Drives clsSolar through a fake host that records labels, menu items, picture visibility and
// moves, so calendar and stepping can be checked without a window. Some tests construct the system
// on the built-in data; the others go through load, which writes a two-planet file, points the ini
// at it and only then constructs the system. Data rows feed the calendar, stepping and scale
// tests. Results are read back from the host, from the system itself and from the shared state()
// record.
class TestSolar : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row. The system is not built here because
    // its data source and window size must be settled before its constructor runs.
    void init()
    {
        env = std::make_unique<OrbitaryTestEnvironment>();
        host = std::make_unique<FakeHost>();
    }
    void cleanup()
    {
        // The system holds a reference to the host, so it goes first; the environment with its
        // folder goes last.
        solar.reset();
        host.reset();
        env.reset();
    }

    void builtInData()
    {
        // No DataSource entry is written by this test, which leaves the built-in planets and their
        // two views.
        solar = std::make_unique<clsSolar>(*host);
        QVERIFY(env->dialogs.messages.isEmpty());
        QCOMPARE(solar->NPlanets, int16_t(9));
        QCOMPARE(solar->NViews, int16_t(2));
        QCOMPARE(host->viewItems, QStringList({"Inner Planets", "Outer Planets"}));
        QCOMPARE(host->checkedView, int16_t(1));
        QVERIFY(host->animationEnabled);
        QCOMPARE(host->dateLabel, QStringLiteral("1/0/1996"));
        QCOMPARE(solar->Day, 0);
        QCOMPARE(host->viewpointLabel, QStringLiteral("(3.00,4.00,0.80)"));
        const QStringList names = {"Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
        for (int16_t i = 1; i <= 9; ++i) {
            QCOMPARE(solar->GetPlanetName(i), names[i - 1]);
            QCOMPARE(solar->Planet(i)->Icon(), int16_t(200 + i));
        }
        QCOMPARE(solar->GetPlanetLong(1), static_cast<float>(11.245722222222222 * vecmath::DegToRad));
        QVERIFY(qAbs(solar->GetPlanetLong(1) * vecmath::RadToDeg - 11.245722) < 1e-5);
        QCOMPARE(solar->Planet(3)->Color, frame::RGB(0, 255, 255));
        // The result arrives in the shared PlanetExchange record, so it must be read before
        // another call can refill it.
        solar->GetPlanetData(3);
        QCOMPARE(state().PlanetExchange.Period, 1.0f);
        // View 1 shows the inner planets, the outer ones are hidden.
        for (int16_t i = 1; i <= 4; ++i) QVERIFY(host->PictureShown(i));
        for (int16_t i = 5; i <= 9; ++i) QVERIFY(!host->PictureShown(i));
    }

    void nextDay_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("after1");
        QTest::addColumn<QString>("after2");
        QTest::newRow("leap year") << 2 << 28 << 1996 << "2/29/1996" << "3/1/1996";
        QTest::newRow("common year") << 2 << 28 << 1997 << "3/1/1997" << "3/2/1997";
        // The Gregorian calendar has no 2/29/1900. This row pins the program's own rule, so
        // replacing its arithmetic with QDate would fail here.
        QTest::newRow("1900 counts as a leap year") << 2 << 28 << 1900 << "2/29/1900" << "3/1/1900";
        QTest::newRow("new year") << 12 << 31 << 1999 << "1/1/2000" << "1/2/2000";
        QTest::newRow("thirty days") << 4 << 30 << 2001 << "5/1/2001" << "5/2/2001";
        // Day 0 is a valid start, the day before January 1; the built-in data begins on 1/0/1996.
        QTest::newRow("January 0") << 1 << 0 << 1996 << "1/1/1996" << "1/2/1996";
    }

    void nextDay()
    {
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(int, y);
        QFETCH(QString, after1);
        QFETCH(QString, after2);
        loadDate(m, d, y);
        solar->NextDay();
        solar->ShowCurrentDate();
        QCOMPARE(host->dateLabel, after1);
        // Day counts from the loaded starting date, not from the start of the year or month.
        QCOMPARE(solar->Day, 1);
        solar->NextDay();
        solar->ShowCurrentDate();
        QCOMPARE(host->dateLabel, after2);
        QCOMPARE(solar->Day, 2);
    }

    void previousDay_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("before");
        QTest::newRow("old year") << 1 << 1 << 1996 << "12/31/1995";
        QTest::newRow("into a leap February") << 3 << 1 << 1996 << "2/29/1996";
        QTest::newRow("into a common February") << 3 << 1 << 1997 << "2/28/1997";
        QTest::newRow("within a month") << 7 << 15 << 2000 << "7/14/2000";
    }

    void previousDay()
    {
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(int, y);
        QFETCH(QString, before);
        loadDate(m, d, y);
        solar->PreviousDay();
        solar->ShowCurrentDate();
        QCOMPARE(host->dateLabel, before);
        QCOMPARE(solar->Day, -1);
    }

    // A tick moves the date and the view's planets by the view's days per tick.
    void tickStepsTheView()
    {
        loadSmallSet();
        solar->SetView(2);
        QCOMPARE(host->dateLabel, QStringLiteral("2/28/1996"));
        // Loading and choosing the view may already have placed pictures; only the moves of the
        // tick should count.
        host->clearMoves();
        solar->StepOne();
        // One day reaches 2/29 in this leap year and the other 29 reach 3/29.
        QCOMPARE(host->dateLabel, QStringLiteral("3/29/1996"));
        QCOMPARE(solar->Day, 30);
        QCOMPARE(host->moves(1), 0);  // not in view 2
        QCOMPARE(host->moves(2), 1);
        // Planet 2 is a circle of one year: 30 days are 30/365 of a turn.
        QVERIFY(qAbs(solar->GetPlanetLong(2) - 30.0 / 365.0 * 6.28318508717958) < 1e-5);
        QVERIFY(!host->PictureShown(1));
    }

    void stepMultiCalls_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("planet");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QString>("date");
        // view 1: one day per tick; view 2: 30 days per tick; planet 1 has 88 days, planet 2 365.
        QTest::newRow("45 at 30 a tick: 1.5 rounds to 2") << 2 << 2 << 45 << 2 << "4/13/1996";
        // Halves round to the even number: 75/30 = 2.5 gives 2 calls, while 105/30 = 3.5 gives 4.
        // The date still advances by the exact 75 days.
        QTest::newRow("75 at 30 a tick: 2.5 rounds to 2") << 2 << 2 << 75 << 2 << "5/13/1996";
        QTest::newRow("105 at 30 a tick: 3.5 rounds to 4") << 2 << 2 << 105 << 4 << "6/12/1996";
        // Planets only step forward, so going back 10 days takes 88 - 10 = 78 calls, while the
        // date does go back.
        QTest::newRow("back 10 of 88") << 1 << 1 << -10 << 78 << "2/18/1996";
        // 269 days are three turns of 88 plus 5, so 5 calls are enough.
        QTest::newRow("forward whole turns skipped") << 1 << 1 << 88 * 3 + 5 << 5 << "11/23/1996";
        // 186 days back are two turns plus 10, which again leaves 88 - 10 = 78 calls.
        QTest::newRow("back whole turns skipped") << 1 << 1 << -(88 * 2 + 10) << 78 << "8/26/1995";
        QTest::newRow("0: one whole revolution") << 1 << 1 << 0 << 88 << "2/28/1996";
        // 365/30 is about 12.17, rounded to 12 calls; the date stays put.
        QTest::newRow("0 at 30 a tick") << 2 << 2 << 0 << 12 << "2/28/1996";
    }

    void stepMultiCalls()
    {
        QFETCH(int, view);
        QFETCH(int, planet);
        QFETCH(int, days);
        QFETCH(int, calls);
        QFETCH(QString, date);
        loadSmallSet();
        solar->SetView(static_cast<int16_t>(view));
        host->clearMoves();
        solar->StepMulti(days);
        QCOMPARE(host->moves(static_cast<int16_t>(planet)), calls);
        QCOMPARE(host->dateLabel, date);
        // Day follows the days asked for, not calls times step: the first row makes 2 calls of 30
        // days but must report 45.
        QCOMPARE(solar->Day, days);
    }

    // A jump forward by whole revolutions leaves a planet where it was.
    void jumpByWholeTurnsKeepsLongitude()
    {
        loadSmallSet();
        solar->SetView(1);
        const float start = solar->GetPlanetLong(1);
        solar->StepMulti(88 * 5);
        // The start is 0 here, and QCOMPARE's float tolerance is relative, so only an exact 0
        // passes.
        QCOMPARE(solar->GetPlanetLong(1), start);
    }

    // Choosing a view resets the date, redraws, and hides the planets outside it;
    // choosing it again still resets.
    void setViewResetsTheDate()
    {
        loadSmallSet();
        solar->SetView(1);
        solar->StepOne();
        solar->StepOne();
        QCOMPARE(host->dateLabel, QStringLiteral("3/1/1996"));
        const float moved = solar->GetPlanetLong(1);
        // Proves the planet really left its start; otherwise the zero expected after the reset
        // would show nothing.
        QVERIFY(moved != 0.0f);
        host->canvas.Cls();
        solar->SetView(1);
        QCOMPARE(host->dateLabel, QStringLiteral("2/28/1996"));
        QCOMPARE(solar->Day, 0);
        QCOMPARE(solar->GetPlanetLong(1), 0.0f);
        QCOMPARE(host->canvas.BackColor(), frame::RGB(0, 0, 0));  // the sky was redrawn
        solar->SetView(2);
        QVERIFY(!host->PictureShown(1));
        QVERIFY(host->PictureShown(2));
    }

    // The scale fits the view's largest orbit into the smaller side of the window.
    void ratioFollowsTheSmallerSide_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("side");
        QTest::newRow("wide") << 800 << 600 << 600;
        QTest::newRow("tall") << 500 << 900 << 500;
    }

    void ratioFollowsTheSmallerSide()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, side);
        // The size must be set before the system is built and scaled.
        host->setSize(width, height);
        solar = std::make_unique<clsSolar>(*host);
        solar->SetView(2);
        // With a side of 600 this is 600 / 9533.4, about 0.063 pixels per unit; view 1 gives about
        // 1.46.
        QCOMPARE(state().PixelsPerUnit, static_cast<float>(side / (2.12 * 4496.87492f)));
        solar->SetView(1);
        QCOMPARE(state().PixelsPerUnit, static_cast<float>(side / (2.12 * 194.218055f)));
    }

private:
    // The small data set with its starting date moved.
    void loadDate(int m, int d, int y)
    {
        QByteArray body = smallDataBody();
        // If the data body stops containing this exact text, the replacement silently does nothing
        // and the tests start on the old date.
        body.replace("Date=2/28/1996", "Date=" + QByteArray::number(m) + '/' + QByteArray::number(d) + '/' +
                                           QByteArray::number(y));
        load(body);
    }
    void loadSmallSet() { load(smallDataBody()); }
    void load(const QByteArray& body)
    {
        const QString path = writeDataFile(env->folder, QStringLiteral("SMALL.ORB"), body);
        // The constructor takes its data from this entry, so the file and the entry must both
        // exist before it runs.
        frame::WriteIniString(QStringLiteral("Orbitary"), QStringLiteral("DataSource"), path, OrbitaryIniPath());
        solar = std::make_unique<clsSolar>(*host);
        // Two planets show that the small file was used and not the nine built in. A failure here
        // returns only from load; the calling test runs on.
        QCOMPARE(solar->NPlanets, int16_t(2));
        env->dialogs.messages.clear();
    }

    // Declaration order matters: members are destroyed in reverse, the same order as in cleanup.
    std::unique_ptr<OrbitaryTestEnvironment> env;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<clsSolar> solar;
};

// The fake host replaces the window, so no GUI application object is needed.
QTEST_GUILESS_MAIN(TestSolar)
#include "tst_solar.moc"
